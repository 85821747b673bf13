// The game's particle effects, templates registered from code so the particles controller can pool them:
// a spark burst where a bullet strikes, and a puff of smoke where something breaks apart.
#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Virelo {

// One burst of particles that ends on its own: started by whoever owns it, never on activation.
struct BurstLook {
    int count;
    float lifetime;
    float speed;
    float size;
    float gravity;
    float spread;
    Engine::Color color;
    float duration = 0.1f;
};

// Adds a particle system set up as the burst to the object.
Engine::ParticleSystem* AddBurst(Engine::GameObject* object, const BurstLook& look);

inline constexpr std::string_view kSparkBurstTemplate = "Spark Burst";
inline constexpr std::string_view kSmokePuffTemplate = "Smoke Puff";

// Registers the templates once; later calls do nothing.
void RegisterParticleTemplates();

}  // namespace Virelo
