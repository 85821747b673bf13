/*
 * Turns the animator's parameters into a pose each frame and moves the gun's holder to match.
 * Attach sets the references; LateUpdate then advances the timers, sets the pose on the figure and
 * calls PlaceGrip, which reads that pose back and so must follow SetPose.
 */
#include "app/figure_poser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace Virelo {

FigurePoser* FigurePoser::Attach(FigureRenderer& figure, Engine::Animator& animator,
                                 Engine::Transform* grip) {
    auto* poser = figure.gameObject()->AddComponent<FigurePoser>();
    poser->figure = &figure;
    poser->animator = &animator;
    if (grip != nullptr) {
        poser->grip = Engine::Ref<Engine::Transform>(grip->gameObject(), grip);
        // Placed at once, because LateUpdate leaves the holder alone while the figure stays at
        // rest.
        poser->PlaceGrip(figure);
    }
    return poser;
}

void FigurePoser::ReadAnimator(Engine::Animator& a) {
    speed_ = std::max(0.0f, a.GetFloat(kMovementSpeed));
    dying_ = a.GetTrigger(kDying);
    if (a.GetTrigger(kImpact)) {
        a.ResetTrigger(kImpact);
        // A new impact during a recoil starts it again from zero.
        recoilAge_ = 0.0f;
    }
    // Read after ResetTrigger, so that the reset itself is not taken for a new write next frame.
    seenVersion_ = a.version();
}

void FigurePoser::LateUpdate() {
    Engine::Animator* a = animator.Get();
    FigureRenderer* f = figure.Get();
    if (a == nullptr || f == nullptr) return;
    if (a->version() != seenVersion_) ReadAnimator(*a);
    const float dt = Engine::Time::DeltaTime();

    FigurePose pose;
    if (dying_) {
        // The clamp holds the fall at 1, which keeps the figure down. Halfway, at 0.225 s, the
        // fall is 0.25.
        fallAge_ = std::min(fallAge_ + dt, kFallDuration);
        const float t = fallAge_ / kFallDuration;
        pose.fall = t * t;  // gathering speed as it goes over
    } else {
        fallAge_ = 0.0f;
        if (speed_ > 0.0f) {
            // Wrapping at a full turn keeps the phase small, so it loses no float precision on
            // long runs.
            phase_ = std::fmod(phase_ + dt * kStrideRate * speed_, 2.0f * Engine::Mathf::PI);
            pose.legSwing = kLegSwing * std::sin(phase_);
            pose.bob = kBobHeight * f->look().height * std::abs(std::sin(phase_));
        }
    }
    if (recoilAge_ < kRecoilDuration) {
        recoilAge_ = std::min(recoilAge_ + dt, kRecoilDuration);
        const float t = recoilAge_ / kRecoilDuration;
        // Rises to 1 over the first 0.03 s, then eases back: at 0.075 s, t is 0.625 and the result
        // 0.5.
        const float out = t < kRecoilKick ? t / kRecoilKick : (1.0f - t) / (1.0f - kRecoilKick);
        pose.recoil = kRecoilDistance * out;
    }
    f->SetPose(pose);
    const bool atRest = pose.bob == 0.0f && pose.recoil == 0.0f && pose.fall == 0.0f;
    // The second test gives one more placement on the frame the figure comes to rest; without it
    // the holder would keep its last offset.
    if (!atRest || !gripAtRest_) PlaceGrip(*f);
    gripAtRest_ = atRest;
}

void FigurePoser::PlaceGrip(const FigureRenderer& f) {
    Engine::Transform* holder = grip.Get();
    if (holder == nullptr) return;
    // Running only lifts the hands: the common case needs no matrices.
    const FigurePose& pose = f.pose();
    if (pose.recoil == 0.0f && pose.fall == 0.0f) {
        holder->SetLocalPosition(f.hand() + glm::vec3(0.0f, pose.bob, 0.0f));
        holder->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    glm::vec3 position;
    glm::quat rotation;
    f.GripPose(position, rotation);
    holder->SetLocalPosition(position);
    holder->SetLocalRotation(rotation);
}

}  // namespace Virelo
