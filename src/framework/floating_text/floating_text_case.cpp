#include "framework/floating_text/floating_text_case.h"

#include "engine/core/template_library.h"
#include "framework/floating_text/floating_text_base_behavior.h"
#include "framework/pool/pool_manager.h"

namespace Virelo {

bool FloatingTextCase::HasBehavior() const {
    return !floatingTextBehavior.empty() &&
           Engine::TemplateLibrary::Carries<FloatingTextBaseBehavior>(floatingTextBehavior);
}

void FloatingTextCase::Init() {
    DestroyPool();
    pool_ = std::make_unique<Pool>(floatingTextBehavior);
}

void FloatingTextCase::DestroyPool() {
    if (pool_ == nullptr) return;
    PoolManager::DestroyPool(pool_.get());
    pool_.reset();
}

}  // namespace Virelo
