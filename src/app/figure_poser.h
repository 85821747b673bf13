// Poses a figure from its animator each frame, as clips would: while "Movement Speed" is above zero the
// legs swing and the body bobs at a stride rate that follows it; each "Impact" trigger (a shot, or a hit
// taken) kicks the arms and the gun back for kRecoilDuration and is consumed, as a state machine's
// transition would; while "Dying" is set the figure tips over on its back over kFallDuration and stays
// down (resetting the trigger, as a reused figure's look reset does, stands it up again). The gun's holder
// follows the hands, written only while they are off their rest place.
//
// Runs in the late step, after the game's routines set this frame's parameters. The animator's version
// is compared each frame and its parameters read by name only after a write, so an idle figure costs a
// compare and a few additions.
#pragma once

#include <cstdint>

#include "app/figure_renderer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"

namespace Virelo {

class FigurePoser : public Engine::Component {
    ENGINE_COMPONENT(FigurePoser, "Virelo.FigurePoser")
public:
    static constexpr const char* kMovementSpeed = "Movement Speed";
    static constexpr const char* kImpact = "Impact";
    static constexpr const char* kDying = "Dying";
    static constexpr float kStrideRate = 10.0f;  // radians of stride phase per second at speed 1
    static constexpr float kLegSwing = 0.55f;    // radians
    static constexpr float kBobHeight = 0.035f;  // of the figure's height
    static constexpr float kRecoilDistance = 0.09f;
    static constexpr float kRecoilDuration = 0.12f;
    static constexpr float kRecoilKick = 0.25f;  // the share of the recoil spent going back
    static constexpr float kFallDuration = 0.45f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<FigureRenderer> figure;
    Engine::Ref<Engine::Transform> grip;  // the gun's holder, in the figure's space

    // Wires a poser onto the figure's object.
    static FigurePoser* Attach(FigureRenderer& figure, Engine::Animator& animator, Engine::Transform* grip);

    void LateUpdate() override;

private:
    void ReadAnimator(Engine::Animator& a);
    void PlaceGrip(const FigureRenderer& f);

    uint32_t seenVersion_ = UINT32_MAX;
    float speed_ = 0.0f;
    bool dying_ = false;
    float phase_ = 0.0f;
    float recoilAge_ = kRecoilDuration;
    float fallAge_ = 0.0f;
    bool gripAtRest_ = true;
};

}  // namespace Virelo
