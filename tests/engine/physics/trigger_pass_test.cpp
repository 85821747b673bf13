// The trigger pass as game code sees it: which components hear which enters and exits, in what order, and
// what happens when a callback disables, deactivates or destroys the other side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::BoxCollider;
using Engine::Collider;
using Engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Writes "Label.Enter(Other)" / "Label.Exit(Other)", reading the other object's name (so a freed collider
// shows up under ASan), then runs the test's reaction.
class TriggerLog : public Engine::Component {
    ENGINE_COMPONENT(TriggerLog, "EngineTest.TriggerLog")
public:
    TriggerLog(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void(Collider*)> onEnter;
    std::function<void(Collider*)> onExit;

    void OnTriggerEnter(Collider* other) override {
        Note("Enter(" + other->gameObject()->name() + ")");
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider* other) override {
        Note("Exit(" + other->gameObject()->name() + ")");
        if (onExit) onExit(other);
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }

private:
    Journal* journal_;
    std::string label_;
};

class Thrower : public Engine::Component {
    ENGINE_COMPONENT(Thrower, "EngineTest.Thrower")
public:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

class Toggler : public Engine::Component {
    ENGINE_COMPONENT(Toggler, "EngineTest.Toggler")
public:
    Collider* target = nullptr;
    bool armed = false;
    void FixedUpdate() override {
        if (!std::exchange(armed, false)) return;
        target->SetEnabled(false);
        target->SetEnabled(true);
    }
};

// A 0.02 s frame runs exactly one fixed step, so each Step() is one trigger pass.
class TriggerPassTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose teardown still writes to it
    TestWorld tw{0.02};

    GameObject* Box(const std::string& name, glm::vec3 position, bool trigger, int layer = 0) {
        auto* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
        object->AddComponent<TriggerLog>(&journal, name);
        return object;
    }
    static TriggerLog* Log(GameObject* object) { return object->GetComponent<TriggerLog>(); }
    // A listener added before its collider, and a second one after it: delivery reaches the later
    // components only while the object still receives.
    GameObject* ListenerFirst(const std::string& name, glm::vec3 position) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<TriggerLog>(&journal, name);
        object->AddComponent<BoxCollider>()->SetIsTrigger(true);
        object->AddComponent<TriggerLog>(&journal, name + "2");
        return object;
    }

    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(TriggerPassTest, MovingTriggerEntersAndExitsABox) {
    Box("Wall", {0, 0, 0}, false);
    auto* probe = GameObject::Create("Probe");
    probe->AddComponent<Engine::SphereCollider>(0.25f)->SetIsTrigger(true);
    probe->AddComponent<TriggerLog>(&journal, "Probe");

    // Overlap needs |x| < 0.75; touching at exactly 0.75 is not overlap.
    struct Frame {
        float x;
        Journal heard;
    };
    const std::vector<Frame> frames = {
        {-1.0f, {}},
        {-0.75f, {}},
        {-0.5f, {"Wall.Enter(Probe)", "Probe.Enter(Wall)"}},
        {0.0f, {}},
        {0.5f, {}},
        {0.75f, {"Wall.Exit(Probe)", "Probe.Exit(Wall)"}},
        {1.0f, {}},
        {0.7f, {"Wall.Enter(Probe)", "Probe.Enter(Wall)"}},
    };
    for (const Frame& frame : frames) {
        probe->transform()->SetPosition({frame.x, 0.0f, 0.0f});
        tw.Step();
        EXPECT_EQ(Take(), frame.heard) << "at x = " << frame.x;
    }
}

TEST_F(TriggerPassTest, PairsWithoutATriggerOrOnOneObjectNeverReport) {
    Box("A", {0, 0, 0}, false);
    Box("B", {0.5f, 0, 0}, false);
    auto* both = Box("Both", {10, 0, 0}, true);
    both->AddComponent<Engine::SphereCollider>(1.0f);
    tw.Step(3);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(tw.world().System<Engine::PhysicsWorld>().ContactPairCount(), 0u);
}

TEST_F(TriggerPassTest, LayerMatrixBlocksAPairUntilAllowedAgain) {
    constexpr int kBullet = 10;
    constexpr int kPlayer = 8;
    Engine::Physics::IgnoreLayerCollision(kPlayer, kBullet);
    Box("Player", {0, 0, 0}, false, kPlayer);
    Box("Bullet", {0.5f, 0, 0}, true, kBullet);
    Box("Crate", {0, 0, 0.5f}, false, 0);
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("Bullet.Enter(Crate)", "Crate.Enter(Bullet)"));

    Engine::Physics::IgnoreLayerCollision(kBullet, kPlayer, false);
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("Player.Enter(Bullet)", "Bullet.Enter(Player)"));

    // Ignoring an ongoing pair ends it like moving apart would.
    Engine::Physics::IgnoreLayerCollision(kBullet, kPlayer, true);
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("Player.Exit(Bullet)", "Bullet.Exit(Player)"));
}

TEST_F(TriggerPassTest, DisablingTheOtherColliderInACallbackQueuesItsExitUntilThePassEnds) {
    auto* a = Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    auto* bCollider = b->GetComponent<BoxCollider>();
    Log(a)->onEnter = [&](Collider*) {
        bCollider->SetEnabled(false);
        Log(a)->Note("disabled B");
    };
    tw.Step();
    // B's side of the enter still arrives (its object is active); the exits follow, both sides.
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "A.disabled B", "B.Enter(A)", "A.Exit(B)", "B.Exit(A)"));
    EXPECT_EQ(tw.world().System<Engine::PhysicsWorld>().ContactPairCount(), 0u);

    Log(a)->onEnter = nullptr;
    tw.Step();
    EXPECT_THAT(Take(), IsEmpty());
    bCollider->SetEnabled(true);
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "B.Enter(A)"));
}

TEST_F(TriggerPassTest, AColliderAddedWhereOneJustLeftGetsItsOwnEnter) {
    auto* a = Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    GameObject* c = nullptr;
    // B leaves and C arrives at the same spot within one callback: C must not inherit B's contact.
    Log(a)->onEnter = [&](Collider*) {
        if (c != nullptr) return;
        b->GetComponent<BoxCollider>()->SetEnabled(false);
        c = Box("C", {0.5f, 0, 0}, false);
    };
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "B.Enter(A)", "A.Exit(B)", "B.Exit(A)"));
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(C)", "C.Enter(A)"));
    EXPECT_THAT(tw.world().System<Engine::PhysicsWorld>().ContactsOf(a->GetComponent<BoxCollider>()),
                ElementsAre(c->GetComponent<BoxCollider>()));
    tw.Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerPassTest, ColliderToggledInFixedUpdateReportsExitBeforeItsFreshEnter) {
    Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    auto* toggler = b->AddComponent<Toggler>();
    toggler->target = b->GetComponent<BoxCollider>();
    tw.Step();
    Take();
    toggler->armed = true;
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Exit(B)", "B.Exit(A)", "A.Enter(B)", "B.Enter(A)"));
}

TEST_F(TriggerPassTest, DestroyingTheOtherObjectInACallbackSkipsItsSideAndExitsBeforeItIsFreed) {
    auto* a = Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    const Engine::Ref<GameObject> refB(b);
    Log(a)->onEnter = [&](Collider* other) { Engine::Object::Destroy(other->gameObject()); };
    tw.Step();
    // B's side of the enter is skipped (destroy pending); at the end of the frame B goes, and A hears the
    // exit while B still exists.
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "B.OnDestroy", "A.Exit(B)"));
    EXPECT_TRUE(refB.IsNull());
    tw.Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerPassTest, ReceiverDeactivatedByTheOtherSidesEnterIsSkipped) {
    auto* a = Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    Log(a)->onEnter = [&](Collider*) { b->SetActive(false); };
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "A.Exit(B)"));

    Log(a)->onEnter = nullptr;
    b->SetActive(true);
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "B.Enter(A)"));
}

TEST_F(TriggerPassTest, DestroyingOnlyTheColliderTellsBothSides) {
    Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    tw.Step();
    Take();
    Engine::Object::Destroy(b->GetComponent<BoxCollider>());
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Exit(B)", "B.Exit(A)"));
    EXPECT_EQ(tw.world().System<Engine::PhysicsWorld>().ColliderCount(), 1u);
}

TEST_F(TriggerPassTest, AThrowingReceiverIsLoggedWithItsTagAndTheOthersStillHear) {
    auto* a = Box("A", {0, 0, 0}, true);
    a->AddComponent<Thrower>();
    a->AddComponent<TriggerLog>(&journal, "A2");
    Box("B", {0.5f, 0, 0}, false);
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "A2.Enter(B)", "B.Enter(A)"));
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "[Thrower] Exception in OnTriggerEnter: boom"));
}

TEST_F(TriggerPassTest, SceneLoadInsideACallbackFreesCollidersMidPassAndTheRestOfThePassSkipsThem) {
    tw.world().SetBuildList({Engine::SceneDefinition{"Empty", nullptr}});
    auto* t = Box("T", {0, 0, 0}, true);
    Box("A", {0.5f, 0, 0}, false);
    Box("B", {-0.5f, 0, 0}, false);
    Log(t)->onEnter = [&](Collider*) { tw.world().LoadSceneNow(0); };
    tw.Step();
    EXPECT_EQ(tw.world().ObjectCount(), 0u);
    Journal heard;
    for (const std::string& line : journal) {
        if (line.find("OnDestroy") == std::string::npos) heard.push_back(line);
    }
    // T goes first: A and B, still active, hear its exit while it exists; the pass's remaining events (B's
    // side of the first enter, all of the second) name freed colliders and are dropped.
    EXPECT_THAT(heard, ElementsAre("T.Enter(A)", "A.Exit(T)", "B.Exit(T)"));
    EXPECT_EQ(tw.world().System<Engine::PhysicsWorld>().ColliderCount(), 0u);
}

TEST_F(TriggerPassTest, AListenerBeforeItsColliderThatStopsItsObjectEndsThatObjectsDelivery) {
    tw.world().SetBuildList({Engine::SceneDefinition{"Empty", nullptr}});
    struct Case {
        const char* reaction;
        std::function<void(GameObject* self)> react;
        Journal heard;  // OnDestroy lines left out
    };
    const std::vector<Case> cases{
        {"deactivates itself",
         [](GameObject* self) { self->SetActive(false); },
         {"T.Enter(A)", "A.Enter(T)", "A.Exit(T)"}},
        {"loads a scene", [&](GameObject*) { tw.world().LoadSceneNow(0); }, {"T.Enter(A)", "A.Exit(T)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        tw.world().LoadSceneNow(0);
        journal.clear();
        auto* t = ListenerFirst("T", {0, 0, 0});
        Box("A", {0.5f, 0, 0}, false);
        Log(t)->onEnter = [&, t](Collider*) { c.react(t); };
        tw.Step();
        Journal heard;
        for (const std::string& line : journal) {
            if (line.find("OnDestroy") == std::string::npos) heard.push_back(line);
        }
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(TriggerPassTest, AStepAskedForInsideACallbackIsRefusedAndThePassGoesOn) {
    auto* a = Box("A", {0, 0, 0}, true);
    auto* b = Box("B", {0.5f, 0, 0}, false);
    Log(a)->onEnter = [&](Collider*) {
        // Moved apart: a nested pass would find the pair ended and deliver its exit mid-delivery.
        b->transform()->SetPosition({5.0f, 0, 0});
        tw.world().System<Engine::PhysicsWorld>().Step();
    };
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Enter(B)", "B.Enter(A)"));
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error,
                                  "[PhysicsWorld] Step called from inside a trigger callback; ignored"));
    EXPECT_EQ(tw.world().System<Engine::PhysicsWorld>().ContactPairCount(), 1u);

    Log(a)->onEnter = nullptr;
    tw.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Exit(B)", "B.Exit(A)"));
}

}  // namespace
}  // namespace EngineTest
