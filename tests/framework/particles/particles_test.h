// Fixture for the particles controller: a test world with the tween runner, a controller on its own
// object (not yet initialised), and templates: "Sparks" (a burst that has died out 0.15 s after it starts,
// carrying a behaviour that notes its hooks), "Fountain" (looping, with a child system) and "Husk"
// (no particle system). Cleanup passes run on frames 7, 14, 21, ... after Init.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "engine/render/particle_system.h"
#include "framework/particles/particle_behaviour.h"
#include "framework/particles/particles_controller.h"
#include "framework/tween/tween_test.h"

namespace FrameworkTest {

class NotingBehaviour : public Virelo::ParticleBehaviour {
    ENGINE_COMPONENT(NotingBehaviour, "FrameworkTest.NotingBehaviour")
public:
    explicit NotingBehaviour(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPlayed() override { journal_->push_back("played"); }
    void OnDisabled() override { journal_->push_back("behaviour disabled"); }

private:
    std::vector<std::string>* journal_;
};

class ParticlesTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        Engine::TemplateLibrary::Clear();
        Engine::TemplateLibrary::Register("Sparks", [this](Engine::GameObject* root) {
            Burst(*root->AddComponent<Engine::ParticleSystem>());
            root->AddComponent<NotingBehaviour>(&journal_);
        });
        Engine::TemplateLibrary::Register("Fountain", [](Engine::GameObject* root) {
            root->AddComponent<Engine::ParticleSystem>()->looping = true;
            Engine::GameObject* spray = Engine::GameObject::Create("Spray", root);
            spray->AddComponent<Engine::ParticleSystem>()->looping = true;
        });
        Engine::TemplateLibrary::Register("Husk", [](Engine::GameObject*) {});
        controller_ = Engine::GameObject::Create("Particles")->AddComponent<Virelo::ParticlesController>();
    }
    void TearDown() override { Engine::TemplateLibrary::Clear(); }

    // Three particles at the start, none after; all gone 0.15 s (9 frames) later.
    static void Burst(Engine::ParticleSystem& system) {
        system.playOnAwake = false;
        system.burstCount = 3;
        system.rateOverTime = 0.0f;
        system.duration = 0.1f;
        system.startLifetime = 0.15f;
    }
    void InitWith(std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [name, prefab] : entries)
            controller_->particles.push_back(std::make_shared<Virelo::Particle>(name, prefab));
        controller_->Init();
    }
    std::vector<std::string> Errors() { return log().Lines(Engine::LogLevel::Error); }

    Virelo::ParticlesController* controller_ = nullptr;
};

}  // namespace FrameworkTest
