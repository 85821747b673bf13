#include "gameplay/drops/custom_drop_item.h"

#include "framework/pool/pool_extensions.h"

namespace Virelo {

void CustomDropItem::Init() {
    if (pool_ != nullptr) return;
    pool_ = std::make_unique<Pool>(settings_.prefab);
}

Engine::GameObject* CustomDropItem::GetObject(const DropData& /*data*/) {
    if (pool_ == nullptr) return nullptr;
    return pool_->GetObject();
}

void CustomDropItem::Release() {
    if (pool_ == nullptr) return;
    PoolExtensions::DestroyPool(pool_.get());
    pool_.reset();
}

}  // namespace Virelo
