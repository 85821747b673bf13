#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/creation_batch.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using ::testing::ElementsAre;

// With a 0.02 s frame step every frame runs exactly one fixed step.
class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose teardown still writes to it
    TestWorld tw{0.02};
};

// Runs a callback in the named hook of the frame it is armed for.
class Action : public Engine::Component {
    ENGINE_COMPONENT(Action, "EngineTest.Action")
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (auto run = std::exchange(onUpdate, nullptr)) run();
    }
};

Engine::Routine NoteEveryFrame(Journal* journal, std::string label) {
    for (;;) {
        co_await Engine::NextFrame();
        journal->push_back(label + ".Routine");
    }
}

TEST_F(LifecycleTest, FrameOrderWithObjectsCreatedDeactivatedAndDestroyedMidFrame) {
    auto* a = GameObject::Create("A");
    auto* recorderA = a->AddComponent<Recorder>(&journal, "A");
    auto* b = GameObject::Create("B");
    b->AddComponent<Recorder>(&journal, "B");
    auto* action = a->AddComponent<Action>();
    const Engine::Ref<GameObject> refA(a);
    recorderA->StartRoutine(NoteEveryFrame(&journal, "A"));
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    journal.clear();
    tw.Step();
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                     "B.Update", "A.Routine", "A.LateUpdate", "B.LateUpdate"));

    // Mid-frame: C is created (it starts next frame), B is deactivated (no LateUpdate), A is destroyed (it
    // still gets LateUpdate; teardown at the end of the frame).
    action->onUpdate = [&] {
        auto* c = GameObject::Create("C");
        c->AddComponent<Recorder>(&journal, "C");
        b->SetActive(false);
        Engine::Object::Destroy(a);
    };
    journal.clear();
    tw.Step();
    EXPECT_THAT(journal,
                ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "C.Awake", "C.OnEnable",
                            "B.OnDisable", "A.Routine", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(refA.IsNull());

    journal.clear();
    tw.Step();
    EXPECT_THAT(journal, ElementsAre("C.Start", "C.FixedUpdate", "C.Update", "C.LateUpdate"));
}

}  // namespace
}  // namespace EngineTest
