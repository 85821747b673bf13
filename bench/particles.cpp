// Particles and floating texts under a game's load: 20 looping pooled effects holding 500 live particles
// between them (25 each: 25 a second, living 1 s) and 50 drifting floating texts, stepped through the
// world's whole frame (headless), the cleanup pass included every 7th frame. Reported per frame, with heap
// allocations per frame once every system has filled up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/floating_text/floating_text_behavior.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/particles/particles_controller.h"
#include "framework/pool/pool_manager.h"
#include "framework/tween/tween.h"

namespace {

constexpr int kSystems = 20;
constexpr int kParticlesPerSystem = 25;
constexpr int kTexts = 50;

void RegisterTemplates() {
    Engine::TemplateLibrary::Register("Bench Fountain", [](Engine::GameObject* root) {
        auto* system = root->AddComponent<Engine::ParticleSystem>();
        system->playOnAwake = false;
        system->looping = true;
        system->rateOverTime = static_cast<float>(kParticlesPerSystem);
        system->startLifetime = 1.0f;
        system->maxParticles = kParticlesPerSystem;  // a steady 25: one is born as the oldest dies
    });
    Engine::TemplateLibrary::Register<Engine::RectTransform>("Bench Damage", [](Engine::GameObject* root) {
        auto* behavior = root->AddComponent<Virelo::FloatingTextBehavior>();
        behavior->textRef = root->AddComponent<Engine::Text>();
        behavior->time = 1.0e6f;  // drifting for the whole run
    });
}

struct Scene {
    Scene() : world(std::make_unique<Engine::ManualClock>(1.0 / 60.0)) {
        Engine::TemplateLibrary::Clear();
        RegisterTemplates();
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        auto* particles =
            Engine::GameObject::Create("Particles")->AddComponent<Virelo::ParticlesController>();
        particles->particles.push_back(std::make_shared<Virelo::Particle>("Fountain", "Bench Fountain"));
        particles->Init();
        auto* texts = Engine::GameObject::Create("Texts")->AddComponent<Virelo::FloatingTextController>();
        texts->floatingTextCases.emplace_back("Damage", "Bench Damage");
        texts->Init();
        for (int i = 0; i < kSystems; ++i) {
            auto played = Virelo::ParticlesController::PlayParticle("Fountain");
            played->SetPosition(glm::vec3(i, 0, 0));
            systems.push_back(played->ParticleSystem());
        }
        for (int i = 0; i < kTexts; ++i)
            Virelo::FloatingTextController::Spawn("Damage", std::to_string(i), glm::vec3(i, 1, 0));
    }
    ~Scene() {
        Virelo::ParticlesController::ResetStatics();
        Virelo::Tween::ResetStatics();
        Engine::TemplateLibrary::Clear();
        Virelo::PoolManager::ResetStatics();
    }
    int LiveParticles() const {
        int live = 0;
        for (const Engine::ParticleSystem* system : systems)
            live += system->particleCount();
        return live;
    }
    Engine::World world;
    std::vector<Engine::ParticleSystem*> systems;
};

void BM_ParticlesAndFloatingTextsFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    Scene scene;
    for (int i = 0; i < 90; ++i)  // 1.5 s: every system has reached its steady count
        scene.world.Step();
    BenchAllocations::StepFrames(state, scene.world, kSystems * kParticlesPerSystem + kTexts,
                                 "seconds_per_item");
    state.counters["live_cases"] = static_cast<double>(Virelo::ParticlesController::ActiveCount());
    state.counters["live_particles"] = scene.LiveParticles();
}
BENCHMARK(BM_ParticlesAndFloatingTextsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
