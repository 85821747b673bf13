// The small world-space bar above a character or an enemy. It fades in and out over 0.3 s through its
// canvas group, shows current / maximum in its fill and mask images, and faces the main camera.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class IHealth;

class HealthbarBehaviour : public Engine::Component {
    ENGINE_COMPONENT(HealthbarBehaviour, "Virelo.HealthbarBehaviour")
public:
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kMaskDuration = 0.3f;
    static constexpr float kDamageFadeDuration = 0.5f;

    Engine::Ref<Engine::Transform> healthBarTransform;
    glm::vec3 healthbarOffset{0.0f, 2.0f, 0.0f};
    Engine::Ref<Engine::CanvasGroup> healthBarCanvasGroup;
    Engine::Ref<Engine::Image> healthFillImage;
    Engine::Ref<Engine::Image> maskFillImage;
    Engine::Color standartHealthbarColor{0.2f, 0.85f, 0.3f, 1.0f};

    void Init(Engine::Transform* target, const IHealth* health, bool alwaysVisible);
    void FaceCamera();
    void Show();
    void Hide();
    void Refresh();
    void HideImmediately();
    // Unless hidden: the fill jumps to the health and the mask follows over 0.3 s; a bar that is not
    // always visible fades in once when below full, and out again when full.
    void RefreshAnimated();

    bool IsHidden() const { return hidden_; }
    Engine::Transform* BarTransform() const { return healthBarTransform.Get(); }
    const glm::vec3& Offset() const { return healthbarOffset; }

    void OnDestroy() override {
        fade_.Kill();
        fill_.Kill();
    }

private:
    void SetBarActive(bool active);
    float FillShare() const;

    const IHealth* health_ = nullptr;
    Engine::Ref<Engine::Transform> target_;
    TweenCaseHandle fade_;
    TweenCaseHandle fill_;
    bool alwaysVisible_ = false;
    bool initialised_ = false;
    bool shownByDamage_ = false;
    bool hidden_ = true;
};

}  // namespace Virelo
