// The shipped particle effects: each bursts when played through the controller and ends on its own, so
// its object goes back to its pool.
#include <gtest/gtest.h>

#include "app/particle_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "framework/particles/particles_controller.h"
#include "framework/tween/tween.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

class ParticleTemplatesTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        Engine::TemplateLibrary::Clear();
        Engine::GameObject::Create("Runner")->AddComponent<Tween>()->Init(300, 30, 0);
        RegisterParticleTemplates();
        RegisterParticleTemplates();  // a second call changes nothing
    }
    void TearDown() override { Engine::TemplateLibrary::Clear(); }
};

TEST_F(ParticleTemplatesTest, EachEffectBurstsAndIsRetiredOnItsOwn) {
    auto* controller = Engine::GameObject::Create("Particles")->AddComponent<ParticlesController>();
    for (std::string_view name : {kSparkBurstTemplate, kSmokePuffTemplate})
        controller->particles.push_back(std::make_shared<Particle>(std::string(name), std::string(name)));
    controller->Init();
    EXPECT_TRUE(log().Lines(Engine::LogLevel::Error).empty());

    for (std::string_view name : {kSparkBurstTemplate, kSmokePuffTemplate}) {
        SCOPED_TRACE(name);
        std::shared_ptr<ParticleCase> played = ParticlesController::PlayParticle(name);
        Engine::ParticleSystem* system = played->ParticleSystem();
        ASSERT_NE(system, nullptr);
        EXPECT_GT(system->particleCount(), 0) << "a burst at the start";
        StepSeconds(1.5);
        EXPECT_FALSE(system->gameObject()->activeSelf()) << "back in its pool";
    }
}

}  // namespace
}  // namespace Virelo
