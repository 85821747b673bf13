/*
 * Starts a case that waits for a particle system to finish. The duration is endless, so the end
 * comes from Wait::Invoke, which completes the case once the system is no longer alive.
 */
#include "framework/tween/particle_tween_cases.h"

#include "framework/tween/system_tween_cases.h"

namespace Virelo {

TweenCaseHandle ParticleTweenCases::WaitForEnd(Engine::ParticleSystem* particleSystem, float delay,
                                               bool unscaled, UpdateMethod method) {
    if (MissingTweenTarget(particleSystem,
                           "[Tween] ParticleTweenCases.WaitForEnd was asked for without a particle system"))
        return {};
    Wait* made = Wait::Make();
    made->target = particleSystem;
    made->Configure(particleSystem->gameObject(), SystemTweenCases::kEndless, delay, unscaled, method);
    return made->StartTween();
}

}  // namespace Virelo
