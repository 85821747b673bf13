// Both effects are single bursts that end on their own (never looping), so a cleanup pass can hand their
// objects back to their pools; neither plays on activation, since the controller starts each play itself
// (and holds a delayed one back until its time).
#include "app/particle_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/render/particle_system.h"

namespace Virelo {
namespace {

void RegisterBurst(std::string_view name, const BurstLook& look) {
    if (Engine::TemplateLibrary::Has(name)) return;
    Engine::TemplateLibrary::Register(std::string(name),
                                      [look](Engine::GameObject* root) { AddBurst(root, look); });
}

}  // namespace

Engine::ParticleSystem* AddBurst(Engine::GameObject* object, const BurstLook& look) {
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->playOnAwake = false;
    system->looping = false;
    system->duration = look.duration;
    system->rateOverTime = 0.0f;
    system->burstCount = look.count;
    system->maxParticles = look.count;
    system->startLifetime = look.lifetime;
    system->startSpeed = look.speed;
    system->startSize = look.size;
    system->gravityModifier = look.gravity;
    system->spread = look.spread;
    system->startColor = look.color;
    return system;
}

void RegisterParticleTemplates() {
    RegisterBurst(kSparkBurstTemplate,
                  {14, 0.35f, 5.0f, 0.12f, 0.6f, 0.9f, Engine::Color{1.0f, 0.8f, 0.3f, 1.0f}});
    RegisterBurst(kSmokePuffTemplate,
                  {8, 0.8f, 1.2f, 0.45f, -0.05f, 0.7f, Engine::Color{0.6f, 0.6f, 0.65f, 0.8f}});
}

}  // namespace Virelo
