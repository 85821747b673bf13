#include "gameplay/drops/custom_drop_item.h"

#include <string>

#include "framework/pool/pool_extensions.h"

namespace Virelo {

void CustomDropItem::Init() {
    if (pool_ != nullptr) return;
    // Named by type as well as template: level building pools templates under their own names, and two
    // drop types may share a template; a pool whose name is taken would give no pickups at all.
    pool_ = std::make_unique<Pool>(
        settings_.prefab,
        settings_.prefab + " " + std::string(EnumName(settings_.dropableItemType)) + " Drop");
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
