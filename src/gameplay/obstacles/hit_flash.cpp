/*
 * Starts a short emission tween on a renderer's own material and hands the caller the handle to
 * track or stop it.
 */
#include "gameplay/obstacles/hit_flash.h"

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/tween/material_tween_cases.h"

namespace Virelo {

TweenCaseHandle HitFlash::Start(Engine::Renderer* renderer) {
    if (renderer == nullptr) return {};
    renderer->material();  // the renderer's own copy from now on
    const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
    if (!material) return {};
    // The callback may run after the renderer is gone, so it holds a weak reference and checks it.
    Engine::Ref<Engine::Renderer> ref(renderer);
    TweenCaseHandle flash =
        MaterialTweenCases::ColorTo(material, kProperty, Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, kDuration)
            .OnComplete([ref] {
                if (Engine::Renderer* r = ref.Get()) r->material()->SetColor(kProperty, Engine::Color::Clear);
            });
    // If the easing is not found, the flash still runs, just without this curve.
    if (auto easing = Ease::GetCustomEasing(kEasing)) flash.SetEasingFunction(easing);
    return flash;
}

}  // namespace Virelo
