// The particles controller: registration and its faults, pooled plays retired by the cleanup pass and
// reused, delayed starts, expiry by duration, force stops, plays that find nothing, and the controller's
// destruction.
#include <gmock/gmock.h>

#include "engine/content/key_hash.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "framework/pool/pool_manager.h"
#include "particles_test.h"

namespace FrameworkTest {
namespace {

using Engine::ParticleSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Virelo::ParticleCase;
using Virelo::ParticlesController;

// A registered particle can be found by name or by the hash of its name, and its pool is called
// "Particle_" plus that name. Registering returns the hash, or -1 when the particle is refused.
TEST_F(ParticlesTest, RegistrationRefusesFaultyAndRepeatedParticlesAndKeepsTheFirst) {
    InitWith({{"Sparks", "Sparks"}});
    const int32_t sparks = Engine::KeyHash("Sparks");
    EXPECT_TRUE(ParticlesController::HasParticle("Sparks"));
    EXPECT_TRUE(ParticlesController::HasParticle(sparks));
    EXPECT_TRUE(Virelo::PoolManager::HasPool("Particle_Sparks"));
    log().Clear();

    struct Case {
        const char* name;
        const char* prefab;
        const char* error;
    };
    const Case cases[] = {
        {"", "Sparks", "[Particle Controller]: Particle can't be initialized with empty name!"},
        {"Smoke", "", "[Particle Controller]: Particle can't be initialized without linked prefab!"},
        {"Smoke", "No Such Template",
         "[Particle Controller]: Particle can't be initialized without linked prefab!"},
        {"Sparks", "Fountain", "[Particle Controller]: Particle with name Sparks already register!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log().Clear();
        EXPECT_EQ(ParticlesController::RegisterParticle(c.name, c.prefab), -1);
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.error));
    }
    // Two of the refused attempts used this name, and neither may leave a half-registered entry
    // behind.
    EXPECT_FALSE(ParticlesController::HasParticle("Smoke"));
    std::shared_ptr<ParticleCase> played = ParticlesController::PlayParticle(sparks);
    EXPECT_EQ(played->ParticleSystem()->gameObject()->name(), "Particle_Sparks e0") << "the first stays";
    EXPECT_EQ(ParticlesController::RegisterParticle("Fountain", "Fountain"), Engine::KeyHash("Fountain"));
}

// A faulty particle is still constructed: the fault is logged at once, then again by Init(), which
// leaves the particle uninitialised and without a pool.
TEST_F(ParticlesTest, AParticleLogsItsFaultsWhenMadeAndWhenInitialised) {
    Virelo::Particle unnamed("", "Sparks");
    Virelo::Particle unlinked("Smoke", "");
    EXPECT_THAT(Errors(), ElementsAre("[Particles]: Particle name can't be empty!",
                                      "[Particles]: Prefab isn't linked for Smoke particle"));
    EXPECT_EQ(unlinked.ParticleName(), "Smoke") << "kept as authored";
    log().Clear();
    unlinked.Init();
    EXPECT_FALSE(unlinked.IsInitialised());
    EXPECT_EQ(unlinked.ParticlePool(), nullptr);

    // This template exists but has no ParticleSystem. Init() logs that and still creates the pool,
    // and a second Init() adds no second message.
    Virelo::Particle husk("Husk", "Husk");
    husk.Init();
    husk.Init();
    EXPECT_THAT(Errors(), ElementsAre("[Particles]: Prefab isn't linked for Smoke particle",
                                      "[Particles]: Particle (Husk) prefab doesn't contain a ParticleSystem "
                                      "component!"))
        << "once only";
    EXPECT_TRUE(Virelo::PoolManager::HasPool("Particle_Husk"));
    husk.DestroyPool();
    EXPECT_FALSE(husk.IsInitialised());
    EXPECT_FALSE(Virelo::PoolManager::HasPool("Particle_Husk"));
}

// Cleanup passes come every 7 frames, so a finished effect stays active until the next one. Here
// the effect dies between frames 7 and 10 and is retired at frame 14.
TEST_F(ParticlesTest, AFinishedPooledEffectIsRetiredByTheNextPassAndItsObjectReused) {
    InitWith({{"Sparks", "Sparks"}});
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    int first = 0;
    int second = 0;
    std::shared_ptr<ParticleCase> played = ParticlesController::PlayParticle("Sparks");
    // The second SetDisabledCallback() replaces the first: a case holds one callback, not a list.
    played->SetParent(holder->transform(), glm::vec3(0, 1, 0))
        .SetDisabledCallback([&] { ++first; })
        .SetDisabledCallback([&] { ++second; });
    ParticleSystem* system = played->ParticleSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_THAT(journal_, ElementsAre("played"));

    Step(7);  // first pass: still alive
    EXPECT_TRUE(system->gameObject()->activeSelf());
    Step(3);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->gameObject()->activeSelf()) << "no pass since it died";
    Step(4);  // second pass
    EXPECT_FALSE(system->gameObject()->activeSelf());
    EXPECT_EQ(system->transform()->parent(), nullptr) << "a pooled effect is detached";
    EXPECT_EQ(first, 0) << "replaced by the second callback";
    EXPECT_EQ(second, 1);
    EXPECT_THAT(journal_, ElementsAre("played", "behaviour disabled"));

    std::shared_ptr<ParticleCase> again = ParticlesController::PlayParticle("Sparks");
    EXPECT_EQ(again->ParticleSystem(), system) << "the pool hands the same object out again";
    // Three more passes, enough to retire the second play as well. The first case's callback must
    // stay at one raise although both cases used the same object.
    Step(21);
    EXPECT_EQ(second, 1) << "a retired case is not raised again";
}

// A delayed play takes its object from the pool at once but counts as pending, not active.
// Otherwise the first pass would find it not alive and retire it before it had started.
TEST_F(ParticlesTest, ADelayedPlayStaysStoppedUntilItsDelayAndOnlyThenCanBeRetired) {
    InitWith({{"Sparks", "Sparks"}});
    int disabled = 0;
    std::shared_ptr<ParticleCase> played = ParticlesController::PlayParticle("Sparks", 0.5f);
    played->SetDisabledCallback([&] { ++disabled; });
    ParticleSystem* system = played->ParticleSystem();
    EXPECT_TRUE(system->gameObject()->activeSelf()) << "held from the pool meanwhile";
    EXPECT_FALSE(system->IsAlive()) << "stopped at once";
    EXPECT_EQ(ParticlesController::PendingCount(), 1u);

    StepSeconds(0.45);  // passes at frames 7, 14 and 21 have run
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->gameObject()->activeSelf());
    EXPECT_EQ(disabled, 0) << "a pending start is out of the passes' reach";
    // 0.45 + 0.1 = 0.55 s, just past the delay of 0.5 s.
    StepSeconds(0.1);
    EXPECT_TRUE(system->IsAlive()) << "started after 0.5 s of game time";
    EXPECT_EQ(ParticlesController::PendingCount(), 0u);
    // Long enough for the effect to die out and for a pass to retire it, which raises the callback
    // once.
    StepSeconds(0.5);
    EXPECT_FALSE(system->gameObject()->activeSelf());
    EXPECT_EQ(disabled, 1);
}

// Two delayed plays lose their reason to start: one because its system is destroyed, the other
// because its case is disabled first. Both leave the pending list without joining the active one,
// and the destroyed one's callback is not raised.
TEST_F(ParticlesTest, ADelayedStartIsDroppedWhenItsSystemIsGoneOrItsCaseEnded) {
    InitWith({{"Sparks", "Sparks"}});
    Engine::GameObject* scene = Engine::GameObject::Create("Scene Sparks");
    Burst(*scene->AddComponent<ParticleSystem>());
    int raised = 0;
    ParticlesController::PlayParticle(scene->GetComponent<ParticleSystem>(), 0.2f)->SetDisabledCallback([&] {
        ++raised;
    });
    std::shared_ptr<ParticleCase> ended = ParticlesController::PlayParticle("Sparks", 0.2f);
    ended->Disable();
    EXPECT_EQ(raised, 0);
    Engine::Object::Destroy(scene);
    // Past the 0.2 s delay, so both starts have come due and been dropped.
    StepSeconds(0.3);
    EXPECT_EQ(ParticlesController::PendingCount(), 0u);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u) << "neither start joined the running cases";
    EXPECT_FALSE(ended->ParticleSystem()->IsAlive()) << "an ended case does not start";
    EXPECT_EQ(raised, 0);
    EXPECT_THAT(Errors(), IsEmpty());

    // With no tween runner to wait on, a delayed play starts at once rather than never.
    Engine::Object::Destroy(Engine::GameObject::Find("Runner"));
    Step();
    std::shared_ptr<ParticleCase> early = ParticlesController::PlayParticle("Sparks", 0.2f);
    EXPECT_TRUE(early->ParticleSystem()->IsAlive());
    EXPECT_EQ(ParticlesController::PendingCount(), 0u);
    EXPECT_EQ(ParticlesController::ActiveCount(), 1u);
}

// Compares a pooled effect with one that belongs to the scene. Both are stopped and raise their
// callbacks when the time is up, but just the pooled one is detached and deactivated; the scene's
// object keeps its parent.
TEST_F(ParticlesTest, ExpiryByDurationDisablesTheCaseAndRaisesItsCallbackOnce) {
    InitWith({{"Fountain", "Fountain"}});
    Engine::GameObject* gate = Engine::GameObject::Create("Gate");
    Engine::GameObject* glow = Engine::GameObject::Create("Glow", gate);
    glow->AddComponent<ParticleSystem>()->looping = true;

    int pooledRaised = 0;
    int sceneRaised = 0;
    std::shared_ptr<ParticleCase> pooled = ParticlesController::PlayParticle("Fountain");
    pooled->SetParent(gate->transform(), glm::vec3(0)).SetDuration(0.05f).SetDisabledCallback([&] {
        ++pooledRaised;
    });
    ParticlesController::PlayParticle(glow->GetComponent<ParticleSystem>())
        ->SetDuration(0.05f)
        .SetDisabledCallback([&] { ++sceneRaised; });
    // One pass is enough, because the 0.05 s duration has run out by frame 7.
    Step(7);
    EXPECT_EQ(pooledRaised, 1) << "looping systems never die out: only the end time retires them";
    EXPECT_EQ(sceneRaised, 1);
    EXPECT_FALSE(pooled->ParticleSystem()->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_EQ(pooled->ParticleSystem()->transform()->parent(), nullptr);
    EXPECT_EQ(glow->transform()->parent(), gate->transform()) << "a scene system keeps its place";
    EXPECT_FALSE(glow->GetComponent<ParticleSystem>()->IsAlive());
    // Two more passes must not raise either callback again.
    Step(14);
    EXPECT_EQ(pooledRaised, 1);
    EXPECT_EQ(sceneRaised, 1);
}

// ForceStop() raises the callback itself, before a pass has run. The next pass then merely takes
// the case off the active list, and the object stays active because it came from the scene and not
// from a pool.
TEST_F(ParticlesTest, AForceStopRaisesOnceAndLeavesTheObjectToItsOwner) {
    InitWith({});
    Engine::GameObject* obstacle = Engine::GameObject::Create("Obstacle");
    Engine::GameObject* debris = Engine::GameObject::Create("Debris", obstacle);
    auto* system = debris->AddComponent<ParticleSystem>();
    system->looping = true;
    int raised = 0;
    std::shared_ptr<ParticleCase> played = ParticlesController::PlayParticle(system);
    played->SetDisabledCallback([&] { ++raised; });
    played->ForceStop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(played->IsForceStopped());
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(system->IsAlive());
    Step(14);
    EXPECT_EQ(raised, 1) << "the pass takes it out without raising again";
    EXPECT_TRUE(debris->activeSelf());
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);

    // A case the caller disabled itself is taken out without a second raise either.
    std::shared_ptr<ParticleCase> replay = ParticlesController::PlayParticle(system);
    replay->SetDisabledCallback([&] { ++raised; });
    // Disable() also raises at once, so the shared counter goes from 1 to 2 here and must stay
    // there after the pass.
    replay->Disable();
    EXPECT_EQ(raised, 2);
    Step(7);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
}

// The pass walks the active list from the end, which lets a callback add a case while the walk is
// going on. The new case is not retired in the same pass and remains as the one active case.
TEST_F(ParticlesTest, ACallbackMayPlayAnotherEffectDuringThePass) {
    InitWith({{"Sparks", "Sparks"}});
    std::vector<std::string> order;
    ParticlesController::PlayParticle("Sparks")->SetDisabledCallback([&] {
        order.push_back("first ended");
        ParticlesController::PlayParticle("Sparks")->SetDisabledCallback(
            [&] { order.push_back("second ended"); });
    });
    ParticlesController::PlayParticle("Sparks")->SetDisabledCallback([&] { order.push_back("third ended"); });
    // The second pass, at frame 14, retires both effects. The one started from the callback begins
    // at that moment and needs the next 14 frames to be retired in turn.
    Step(14);
    EXPECT_THAT(order, ElementsAre("third ended", "first ended")) << "from the last entry to the first";
    EXPECT_EQ(ParticlesController::ActiveCount(), 1u);
    Step(14);
    EXPECT_THAT(order, ElementsAre("third ended", "first ended", "second ended"));
}

// A failed play returns a case without a system, never null, so callers can chain setters without
// a check. The setters and Disable() then do nothing.
TEST_F(ParticlesTest, PlaysThatFindNothingReturnAnInertCaseAndActivateNothing) {
    InitWith({{"Husk", "Husk"}, {"Sparks", "Sparks"}});
    log().Clear();
    struct Case {
        const char* what;
        std::function<std::shared_ptr<ParticleCase>()> play;
        const char* error;
    };
    // The casts and int32_t{42} choose the overload: a bare nullptr would fit more than one of
    // them.
    const Case cases[] = {
        {"an unknown name", [] { return ParticlesController::PlayParticle("Smoke"); },
         "[Particles System]: Particle with type Smoke is missing!"},
        {"an unknown hash", [] { return ParticlesController::PlayParticle(int32_t{42}); },
         "[Particles System]: Particle with hash 42 is missing!"},
        {"no particle",
         [] { return ParticlesController::PlayParticle(static_cast<Virelo::Particle*>(nullptr)); },
         "PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance."},
        {"no system", [] { return ParticlesController::PlayParticle(static_cast<ParticleSystem*>(nullptr)); },
         "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem "
         "instance."},
        {"a template without a system", [] { return ParticlesController::PlayParticle("Husk"); },
         "ParticleCase constructor error: 'particleSystem' cannot be null."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().Clear();
        int raised = 0;
        std::shared_ptr<ParticleCase> played = c.play();
        ASSERT_NE(played, nullptr);
        played->SetPosition(glm::vec3(1)).SetDuration(1.0f).SetDisabledCallback([&] { ++raised; });
        played->Disable();
        EXPECT_EQ(played->ParticleSystem(), nullptr);
        EXPECT_EQ(raised, 0) << "an inert case keeps no callback";
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.error));
    }
    // "Husk" has a pool but no ParticleSystem in its template, so the play has to be refused
    // before an object is taken out. Both the template's name and the pool's name are looked up.
    EXPECT_EQ(Engine::GameObject::Find("Husk e0"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Particle_Husk e0"), nullptr) << "nothing taken from the pool";
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
}

// Once disabled, a case must let go of its object, because the pool may already have given it to a
// newer play. The old case still returns the same system, yet moving or stopping through it has no
// effect.
TEST_F(ParticlesTest, AKeptCaseCannotReachTheObjectALaterPlayUses) {
    InitWith({{"Sparks", "Sparks"}});
    std::shared_ptr<ParticleCase> old = ParticlesController::PlayParticle("Sparks");
    old->Disable();
    std::shared_ptr<ParticleCase> current = ParticlesController::PlayParticle("Sparks");
    current->SetPosition(glm::vec3(5, 0, 0));
    // The rest of the test proves nothing unless both cases share one system, so a difference here
    // ends it.
    ASSERT_EQ(old->ParticleSystem(), current->ParticleSystem());
    // If the old case still reached the object, it would now be at -5 instead of 5.
    old->SetPosition(glm::vec3(-5, 0, 0)).IsForceStopped(true);
    old->ForceStop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(current->ParticleSystem()->transform()->position(), glm::vec3(5, 0, 0));
    EXPECT_TRUE(current->ParticleSystem()->IsAlive());
}

// "Spray" is a child system inside the template. The root is visited before it, so a caller can
// rely on the parent being handled first.
TEST_F(ParticlesTest, ForEachSystemVisitsTheSystemAndThenItsDescendants) {
    InitWith({{"Fountain", "Fountain"}});
    std::vector<std::string> visited;
    ParticlesController::PlayParticle("Fountain")->ForEachSystem([&](ParticleSystem& system) {
        visited.push_back(system.gameObject()->name());
    });
    EXPECT_THAT(visited, ElementsAre("Particle_Fountain e0", "Spray"));
}

// One play is still pending and one is running when the controller goes. The pending one uses a
// scene object that survives, so a start that slipped through would show up as a live system.
TEST_F(ParticlesTest, DestroyingTheControllerEndsPendingStartsAndDestroysThePools) {
    InitWith({{"Sparks", "Sparks"}});
    Engine::GameObject* scene = Engine::GameObject::Create("Scene Sparks");
    auto* system = scene->AddComponent<ParticleSystem>();
    Burst(*system);
    ParticlesController::PlayParticle(system, 0.2f);
    ParticlesController::PlayParticle("Sparks");
    Engine::Object::Destroy(controller_->gameObject());
    Step();
    EXPECT_FALSE(ParticlesController::HasParticle("Sparks"));
    EXPECT_FALSE(Virelo::PoolManager::HasPool("Particle_Sparks"));
    EXPECT_EQ(Engine::GameObject::Find("Particle_Sparks e0"), nullptr) << "the pooled objects went with it";
    // Past the 0.2 s delay, when the start would have come.
    StepSeconds(0.3);
    EXPECT_FALSE(system->IsAlive()) << "the delayed start never came";

    // The registry is static: a new controller registers afresh.
    auto* next = Engine::GameObject::Create("Next")->AddComponent<ParticlesController>();
    next->particles.push_back(std::make_shared<Virelo::Particle>("Sparks", "Sparks"));
    // The name is free again, so registering it here must not log that it is already registered;
    // the empty error list below confirms it.
    next->Init();
    EXPECT_TRUE(ParticlesController::HasParticle("Sparks"));
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace FrameworkTest
