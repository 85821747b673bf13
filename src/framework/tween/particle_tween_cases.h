// A case that waits for a particle system to finish: it completes on the first step at which the system
// (with its child systems) is no longer alive, a system already stopped included; it has no end value. It
// is valid while the system's object exists.
#pragma once

#include "engine/render/particle_system.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class ParticleTweenCases {
public:
    class Wait final : public PooledTweenCase<Wait, TweenCase> {
    public:
        Engine::ParticleSystem* target = nullptr;
        void Invoke(float) override {
            if (!target->IsAlive()) Complete();
        }
        void ApplyEndValue() override {}

    protected:
        void ClearValues() override { target = nullptr; }
    };

    static TweenCaseHandle WaitForEnd(Engine::ParticleSystem* particleSystem, float delay = 0.0f,
                                      bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
