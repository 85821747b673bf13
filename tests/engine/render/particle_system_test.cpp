// Particle systems: a play's life (alive before its first particle, emitting for its duration, dying out
// after), looping, the two ways to stop, the forms that reach child systems, deactivation, and drawing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_frame.h"
#include "engine/time/time.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::ParticleSystem;
using Engine::ParticleSystemStopBehavior;

// Checks particle systems by counting and by state rather than by pixels. The fixture owns a world
// that advances 0.1 s per frame; Make hands out a system at rest with known settings, a test
// changes what it needs, calls Play, and Run moves time on. Expected counts follow from frames ×
// 0.1 s against the duration and the particle lifetime, and checks sit a frame or so away from
// those limits. Drawing is tested by letting a system fill a RenderFrame directly, so no backend
// takes part.
class ParticleSystemTest : public ::testing::Test {
protected:
    // 10 frames per second, so seconds convert to frames exactly.
    ParticleSystemTest() : world_(0.1) {}

    // With these settings a playing system makes one particle per frame (10 per second × 0.1 s),
    // and each lives five frames. The duration of 1 s is ten frames.
    ParticleSystem* Make(const char* name = "Sparks", Engine::Transform* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent, false);
        auto* system = object->AddComponent<ParticleSystem>();
        // Clearing matters as well as stopping: a particle left from that automatic play would
        // upset the counts and the IsAlive checks.
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on being added
        system->playOnAwake = false;
        system->duration = 1.0f;
        system->startLifetime = 0.5f;
        system->rateOverTime = 10.0f;
        return system;
    }
    void Run(int frames) { world_.Step(frames); }

    TestWorld world_;
};

// The emission rate is 0 in both systems, so the burst is the only source of particles and the
// quiet one never has any.
TEST_F(ParticleSystemTest, APlayIsAliveFromItsStartUntilItsLastParticleDies) {
    ParticleSystem* system = Make();
    system->rateOverTime = 0.0f;
    system->burstCount = 3;
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    EXPECT_TRUE(system->IsAlive());
    EXPECT_EQ(system->particleCount(), 3) << "the burst comes at the start";

    ParticleSystem* quiet = Make("Quiet");
    quiet->rateOverTime = 0.0f;
    quiet->Play();
    EXPECT_TRUE(quiet->IsAlive()) << "alive while playing, before any particle";
    // Nine frames are 0.9 s, still inside the 1 s duration; two more make 1.1 s. The exact end at
    // frame ten is stepped over, not tested.
    Run(9);
    EXPECT_TRUE(quiet->IsAlive());
    Run(2);
    EXPECT_FALSE(quiet->IsAlive()) << "a play without particles ends with its duration";
    EXPECT_FALSE(system->IsAlive()) << "the burst lived 0.5 s";
}

TEST_F(ParticleSystemTest, EmissionRunsForTheDurationAndTheParticlesDieOutAfter) {
    ParticleSystem* system = Make();
    system->Play();
    Run(5);  // 0.5 s at 10 per second; each lives 0.5 s
    EXPECT_EQ(system->particleCount(), 5);
    Run(6);  // past the duration: emission ends
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive()) << "its last particles still fly";
    // Sixteen frames in all, 1.6 s: a particle made as late as 1.0 s has died by 1.5 s.
    Run(5);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying());

    ParticleSystem* looping = Make("Fountain");
    looping->looping = true;
    looping->Play();
    // 3.5 s is halfway through the fourth pass of the 1 s duration, so emission here can't be left
    // over from the first.
    Run(35);
    EXPECT_TRUE(looping->isEmitting()) << "a looping system starts over";
    EXPECT_TRUE(looping->IsAlive());
}

TEST_F(ParticleSystemTest, StoppingEndsTheEmissionAndClearingTheParticlesToo) {
    ParticleSystem* fading = Make("Fading");
    ParticleSystem* cleared = Make("Cleared");
    fading->Play();
    cleared->Play();
    Run(3);
    // Both systems are 0.3 s into their play here, so emission would have gone on for another 0.7
    // s without the stop.
    fading->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    cleared->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(cleared->IsAlive());
    EXPECT_EQ(cleared->particleCount(), 0);
    EXPECT_TRUE(fading->IsAlive()) << "the particles already made die on their own";
    const int left = fading->particleCount();
    Run(1);
    EXPECT_LT(fading->particleCount(), left + 1) << "no new particle after a stop";
    // Six frames since the stop, 0.6 s, outlast the 0.5 s lifetime of even the newest particle.
    Run(5);
    EXPECT_FALSE(fading->IsAlive());

    fading->Play();
    EXPECT_TRUE(fading->isEmitting()) << "a stopped system plays again from its start";
    EXPECT_FLOAT_EQ(fading->time(), 0.0f);
}

// The systems form a chain, root, smoke, debris, so reaching debris means going below the direct
// children. The flag passed to Play, IsAlive and Stop decides whether the call covers the systems
// below or the root alone.
TEST_F(ParticleSystemTest, TheChildFormsReachEverySystemBelowTheObject) {
    ParticleSystem* root = Make("Explosion");
    root->rateOverTime = 0.0f;
    // With no particles and one frame of duration the root finishes quickly, while smoke keeps the
    // 1 s from Make. That gap is what tells IsAlive(false) from IsAlive(true).
    root->duration = 0.1f;
    ParticleSystem* smoke = Make("Smoke", root->transform());
    ParticleSystem* debris = Make("Debris", smoke->transform());
    debris->gameObject()->SetActive(false);

    root->Play(false);
    EXPECT_FALSE(smoke->isPlaying());
    root->Play();
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(debris->isPlaying()) << "an inactive system does not play";
    Run(2);  // the root's own play has ended
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive(true)) << "a child still plays";

    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->IsAlive(true));
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationPlaysAfreshWhenSetToPlayOnAwake) {
    ParticleSystem* system = Make();
    // Make turned this off; without it the reactivated system would stay at rest. A time of 0
    // afterwards shows a new play, not the old one resumed at 0.3 s.
    system->playOnAwake = true;
    system->Play();
    Run(3);
    system->gameObject()->SetActive(false);
    EXPECT_FALSE(system->IsAlive());
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAtTheirPlacesFadingOverTheirLife) {
    ParticleSystem* system = Make();
    system->rateOverTime = 0.0f;
    system->burstCount = 2;
    // No speed, so a particle's position is exactly where it was made.
    system->startSpeed = 0.0f;
    system->startColor = Engine::Color{1, 0.5f, 0, 1};
    system->transform()->SetPosition({1, 2, 3});
    system->Play();
    Run(1);
    system->transform()->SetPosition({9, 9, 9});  // particles stay where they were made
    Engine::RenderFrame frame;
    system->Emit(frame);
    ASSERT_EQ(frame.sprites.size(), 2u);
    EXPECT_EQ(frame.sprites[0].position, glm::vec3(1, 2, 3));
    // Alpha falls linearly with age: 1 − 0.1 / 0.5 = 0.8.
    EXPECT_NEAR(frame.sprites[0].color.a, 0.8f, 1e-5f) << "0.1 s of a 0.5 s life";
    EXPECT_EQ(frame.sprites[0].sprite, "particle_dot");

    Engine::Time::SetTimeScale(0.0f);
    // At normal speed these ten frames would be 1 s, twice the particles' lifetime.
    Run(10);
    EXPECT_EQ(system->particleCount(), 2) << "frozen while the time scale is 0";
}

}  // namespace
}  // namespace EngineTest
