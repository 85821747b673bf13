/*
 * Checks when per-world systems get their turn among the component hooks, using systems that write
 * into the same journal as the recorders. A system is made the first time the world is asked for
 * it, and that same instance is returned afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/world_system.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using ::testing::ElementsAre;

class LateSystem final : public Engine::WorldSystem {
public:
    Journal* journal = nullptr;
    void AfterFixedUpdate() override {
        // The pointer is null from construction until the maker sets it.
        if (journal != nullptr) journal->push_back("Late.AfterFixedUpdate");
    }
};

class JournalSystem final : public Engine::WorldSystem {
public:
    Journal* journal = nullptr;
    bool makeLateSystem = false;
    void AfterFixedUpdate() override {
        journal->push_back("System.AfterFixedUpdate");
        // Clears the request while reading it, so the late system is asked for in one step only.
        if (!std::exchange(makeLateSystem, false)) return;
        // This adds a system while the world is going through its systems to call this very hook,
        // so that walk must tolerate growth.
        Engine::World::Current().System<LateSystem>().journal = journal;
    }
    void FlushPendingEvents() override { journal->push_back("System.Flush"); }
};

// With a 0.02 s frame step every frame runs exactly one fixed step.
class WorldSystemTest : public ::testing::Test {
protected:
    Journal journal;
    TestWorld tw{0.02};
    // Creates the system during fixture construction, so it has to follow tw; the journal pointer
    // is filled in by SetUp before any frame is stepped.
    JournalSystem& system = tw.world().System<JournalSystem>();
    void SetUp() override { system.journal = &journal; }
};

TEST_F(WorldSystemTest, StepsAfterFixedUpdateAndFlushesAfterEveryTeardownAndAtTheEndOfTheFrame) {
    EXPECT_EQ(&tw.world().System<JournalSystem>(), &system);  // one per world
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&journal, "A");
    journal.clear();

    tw.Step();
    EXPECT_THAT(journal, ElementsAre("A.Start", "A.FixedUpdate", "System.AfterFixedUpdate", "A.Update",
                                     "A.LateUpdate", "System.Flush"));

    journal.clear();
    Engine::Object::Destroy(a);
    tw.Step();
    // The first flush follows the teardown of A, the second is the regular one that closes the
    // frame; a frame without destroys has just the latter.
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "System.AfterFixedUpdate", "A.Update", "A.LateUpdate",
                                     "A.OnDisable", "A.OnDestroy", "System.Flush", "System.Flush"));
}

TEST_F(WorldSystemTest, ASystemFirstUsedInsideAnothersHookIsMadeAndRunsInTheSameStep) {
    system.makeLateSystem = true;
    journal.clear();
    tw.Step();
    tw.Step();
    // The late system already takes part in the step that made it, after its maker, and keeps that
    // place in the next frame.
    EXPECT_THAT(journal, ElementsAre("System.AfterFixedUpdate", "Late.AfterFixedUpdate", "System.Flush",
                                     "System.AfterFixedUpdate", "Late.AfterFixedUpdate", "System.Flush"));
}

}  // namespace
}  // namespace EngineTest
