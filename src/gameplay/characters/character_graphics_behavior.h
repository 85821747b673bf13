// Drives a person's animator and material: moving and idle looks, shooting impacts, the red hit flash
// (on the renderer's own material copy, so one hit never lights the whole squad), the dead look, the
// gun pose and the dying state. Also used by enemies.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class CharacterGraphicsBehavior : public Engine::Component {
    ENGINE_COMPONENT(CharacterGraphicsBehavior, "Virelo.CharacterGraphicsBehavior")
public:
    static constexpr float kFlashDuration = 0.15f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Renderer> characterRenderer;
    std::string defaultPose;

    void ResetLook();
    void SetMovingLook();
    void SetIdleLook();
    void SetShooting(bool shooting);
    void SetShootingSpeed(float speed);
    void PlayShift(float distance, float duration, const Engine::AnimationCurve& curve);
    void PlayImpact();
    void Flash();
    void SetDeadLook();
    void SetPose(const std::string& clip);
    void PlayDying();

    void Awake() override;
    void OnDestroy() override;

private:
    void SetLayerWeights(float weight);
    void SetRim(bool on);

    TweenCaseHandle flash_;
    TweenCaseHandle shift_;
    Engine::Color rampMin_ = Engine::Color::White;
    Engine::Color rampMax_ = Engine::Color::White;
};

}  // namespace Virelo
