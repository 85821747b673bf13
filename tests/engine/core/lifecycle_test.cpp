/*
 * Steps a test world one frame at a time and compares the journal that recorder components write
 * with the exact order of hooks expected. Objects are set up first, the journal is cleared, then
 * one action or step is taken, so each expectation holds the entries of that stretch alone. Small
 * helper components inject work into a hook: a callback, an exception or a look at the children.
 * Creation, activation and enabling write their entries at once, while Destroy takes effect at the
 * end of the next stepped frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/creation_batch.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/box_collider.h"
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
    // Members are destroyed in reverse order of declaration, so the journal has to stay above the
    // world.
    Journal journal;  // outlives the world, whose teardown still writes to it
    TestWorld tw{0.02};
};

// Runs a callback in the named hook of the frame it is armed for.
class Action : public Engine::Component {
    ENGINE_COMPONENT(Action, "EngineTest.Action")
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The slot is emptied before the call, so the callback runs in one frame only, and one
        // that arms the slot again from inside is not wiped out afterwards.
        if (auto run = std::exchange(onUpdate, nullptr)) run();
    }
};

// The label is taken by value so that the coroutine keeps its own copy across suspensions; a
// reference to the caller's temporary would dangle after the first wait. The wait comes before the
// note, so starting the routine writes nothing and the first entry belongs to the next frame.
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
    // Added after both recorders, and updates follow that order, so A and B have already noted
    // their Update when the callback runs.
    auto* action = a->AddComponent<Action>();
    const Engine::Ref<GameObject> refA(a);
    recorderA->StartRoutine(NoteEveryFrame(&journal, "A"));
    // Awake and OnEnable run inside AddComponent, before any frame is stepped; Start waits for the
    // first frame.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    journal.clear();
    tw.Step();
    // Each phase covers both objects before the next begins. Routines waiting on NextFrame resume
    // between the last Update and the first LateUpdate.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                     "B.Update", "A.Routine", "A.LateUpdate", "B.LateUpdate"));

    // Mid-frame: C is created (it starts next frame), B is deactivated (no LateUpdate), A is destroyed (it
    // still gets LateUpdate; teardown at the end of the frame).
    action->onUpdate = [&] {
        auto* c = GameObject::Create("C");
        c->AddComponent<Recorder>(&journal, "C");
        b->SetActive(false);
        // Only marks A: its routine and LateUpdate still run this frame, unlike B, whose
        // deactivation on the line before takes effect immediately.
        Engine::Object::Destroy(a);
    };
    journal.clear();
    tw.Step();
    EXPECT_THAT(journal,
                ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "C.Awake", "C.OnEnable",
                            "B.OnDisable", "A.Routine", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
    // The Ref turns null by itself once the teardown has run; the raw pointer a must not be used
    // from here on.
    EXPECT_TRUE(refA.IsNull());

    journal.clear();
    tw.Step();
    // B still exists but is inactive, so it is silent. C gets its Start here, one frame after its
    // Awake.
    EXPECT_THAT(journal, ElementsAre("C.Start", "C.FixedUpdate", "C.Update", "C.LateUpdate"));
}

}  // namespace
}  // namespace EngineTest

namespace EngineTest {
namespace {

// Reads its children when created, as components that cache their parts do.
class ChildCounter : public Engine::Component {
    ENGINE_COMPONENT(ChildCounter, "EngineTest.ChildCounter")
public:
    // Stays at -1 if Awake never ran, which tells that case apart from an Awake that found no
    // children.
    int childrenSeenInAwake = -1;
    bool childRecorderSeen = false;
    void Awake() override {
        childrenSeenInAwake = transform()->childCount();
        childRecorderSeen = gameObject()->GetComponentInChildren<Recorder>() != nullptr;
    }
};

TEST_F(LifecycleTest, TriggerPassFollowsFixedUpdateAndSceneActivationFollowsDestroys) {
    // The builder runs when the scene is activated, not here. The entry's position in the list is
    // the index that LoadSceneAsync takes below.
    tw.world().SetBuildList({{"Next", [this](const Engine::Scene&) {
                                  GameObject::Create("N")->AddComponent<Recorder>(&journal, "N");
                              }}});
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&journal, "A");
    a->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    // Gets A.Start out of the way and shows A a frame without a partner, so the enter event
    // belongs to the later step.
    tw.Step();
    auto* b = GameObject::Create("B");
    // Neither object is moved after creation, so the two boxes overlap. B carries no recorder and
    // leaves no entries of its own.
    b->AddComponent<Engine::BoxCollider>();
    journal.clear();
    tw.Step();
    // The enter event comes after the fixed update and before Update, so game code sees contacts
    // of the same frame.
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "A.TriggerEnter", "A.Update", "A.LateUpdate"));

    // A load requested this frame reaches 0.9 at its end; the next frame's end tears the old scene down and
    // builds the new one after the frame's own destroys.
    Engine::SceneManager::LoadSceneAsync(0);
    tw.Step();
    journal.clear();
    tw.Step();
    // N wakes only after A is destroyed, so hooks of the two scenes do not interleave. N.Start is
    // absent because the frame is already over.
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable",
                                     "A.OnDestroy", "N.Awake", "N.OnEnable"));
}

TEST_F(LifecycleTest, CreationBatchRunsAwakeOverTheWholeTreeInExecutionOrder) {
    ChildCounter* counter = nullptr;
    GameObject* dormant = nullptr;
    {
        // Holds back the hooks of everything created in this scope and runs them when the batch is
        // destroyed at the closing brace. The inner block exists for that, and the journal is
        // still empty on its last line.
        Engine::CreationBatch batch;
        auto* root = GameObject::Create("Root");
        counter = root->AddComponent<ChildCounter>();
        root->AddComponent<Recorder>(&journal, "Late");
        auto* child = GameObject::Create("Child", root);
        child->AddComponent<Recorder>(&journal, "Child");
        auto* early = GameObject::Create("Early");
        early->AddComponent<EarlyRecorder>(&journal, "Early");
        dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        dormant->AddComponent<Recorder>(&journal, "Dormant");
        EXPECT_TRUE(journal.empty());
    }
    // Child was created after the counter was added, yet is counted. Without the batch Awake would
    // have run inside AddComponent and seen 0 children.
    EXPECT_EQ(counter->childrenSeenInAwake, 1);
    EXPECT_TRUE(counter->childRecorderSeen);
    // Early is created after Root and Child but goes first, so execution order outranks creation
    // order; Late and Child keep the order they were added in. Awake and OnEnable stay paired for
    // each component. Dormant is missing because its object is inactive.
    EXPECT_THAT(journal, ElementsAre("Early.Awake", "Early.OnEnable", "Late.Awake", "Late.OnEnable",
                                     "Child.Awake", "Child.OnEnable"));

    journal.clear();
    // A component added to an inactive object has its Awake put off until the first activation,
    // also when the batch is long gone.
    dormant->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Dormant.Awake", "Dormant.OnEnable"));
}

TEST_F(LifecycleTest, DisableDeactivateAndDestroyRunTheirHooksOnce) {
    auto* parent = GameObject::Create("Parent");
    auto* recorder = parent->AddComponent<Recorder>(&journal, "P");
    auto* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(&journal, "C");
    tw.Step();

    journal.clear();
    recorder->SetEnabled(false);
    // Setting the state it already has is not a change, so no second OnDisable follows.
    recorder->SetEnabled(false);
    EXPECT_THAT(journal, ElementsAre("P.OnDisable"));
    EXPECT_TRUE(child->activeInHierarchy());

    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // P is silent because its recorder was already disabled. The child keeps its own active flag
    // and is inactive only through its parent.
    EXPECT_THAT(journal, ElementsAre("C.OnDisable"));

    journal.clear();
    parent->SetActive(true);
    // Activating the parent wakes C alone, since P's recorder is still disabled; this call then
    // adds P.OnEnable. That gives the order C before P in the journal.
    recorder->SetEnabled(true);
    Engine::Object::Destroy(parent);
    // Queued twice on purpose: the count of one P.OnDestroy below shows that the duplicate request
    // has no further effect.
    Engine::Object::Destroy(parent);
    EXPECT_THAT(journal, ElementsAre("C.OnEnable", "P.OnEnable"));
    const Engine::Ref<GameObject> childRef(child);
    EXPECT_FALSE(childRef.IsNull());  // destroy waits for the end of the frame

    journal.clear();
    tw.Step();
    EXPECT_TRUE(childRef.IsNull());
    // Counted rather than matched as a list, because the same frame also writes the ordinary frame
    // hooks.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.OnDestroy"), 1);
    // The parent alone was destroyed, so a count of zero also shows that the child went with it.
    EXPECT_EQ(tw.world().ObjectCount(), 0u);
}

class HooklessRecorder : public Recorder {
    ENGINE_COMPONENT(HooklessRecorder, "EngineTest.HooklessRecorder")
public:
    using Recorder::Recorder;
    // Opts out of the per-frame calls only; Awake, OnEnable, Start, OnDisable and OnDestroy still
    // arrive.
    bool ReceivesFrameHooks() const override { return false; }
};

TEST_F(LifecycleTest, AComponentThatAsksForNoFrameHooksStillStartsTogglesAndIsDestroyed) {
    auto* object = GameObject::Create("Object");
    auto* quiet = object->AddComponent<HooklessRecorder>(&journal, "Q");
    tw.Step(2);
    // Two frames pass and only Start is added; an ordinary recorder would have noted its fixed,
    // normal and late updates in both.
    EXPECT_THAT(journal, ElementsAre("Q.Awake", "Q.OnEnable", "Q.Start"));

    journal.clear();
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    tw.Step();
    Engine::Object::Destroy(object);
    tw.Step();
    // The step between enabling and destroying adds nothing: Start does not run again after a
    // toggle.
    EXPECT_THAT(journal, ElementsAre("Q.OnDisable", "Q.OnEnable", "Q.OnDisable", "Q.OnDestroy"));
    EXPECT_EQ(tw.world().LiveBehaviourCount(), 0u);
}

// Runs a callback from OnEnable or OnDisable, after noting the hook.
class Toggler : public Recorder {
    ENGINE_COMPONENT(Toggler, "EngineTest.Toggler")
public:
    using Recorder::Recorder;
    std::function<void()> onEnable;
    std::function<void()> onDisable;
    void OnEnable() override {
        // The base class notes the hook first, so the entry stands ahead of whatever the callback
        // causes.
        Recorder::OnEnable();
        // The callback is empty while AddComponent runs the first OnEnable, and calling an empty
        // std::function throws.
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (onDisable) onDisable();
    }
};

TEST_F(LifecycleTest, ActivityChangesMadeByHooksMidWalkLeaveTheRestOfTheWalkIntact) {
    auto* outer = GameObject::Create("Outer");
    auto* first = GameObject::Create("First", outer);
    auto* toggler = first->AddComponent<Toggler>(&journal, "First");
    GameObject::Create("Second", outer)->AddComponent<Recorder>(&journal, "Second");
    auto* other = GameObject::Create("Other");
    GameObject::Create("OtherChild", other)->AddComponent<Recorder>(&journal, "OtherChild");
    GameObject::Create("OtherSecond", other)->AddComponent<Recorder>(&journal, "OtherSecond");
    other->SetActive(false);
    outer->SetActive(false);
    tw.Step();

    // The nested changes walk subtrees of their own while the outer walk is still under way.
    toggler->onEnable = [other] { other->SetActive(true); };
    // Both callbacks are set only now, with the two trees already inactive, so the setup does not
    // trigger them.
    toggler->onDisable = [other] { other->SetActive(false); };
    journal.clear();
    outer->SetActive(true);
    // The inner walk over Other's children runs to its end between First and Second, and the outer
    // walk then carries on with Second. Scratch state shared by both walks would lose or repeat
    // entries here.
    EXPECT_THAT(journal, ElementsAre("First.OnEnable", "OtherChild.OnEnable", "OtherSecond.OnEnable",
                                     "Second.OnEnable"));
    journal.clear();
    outer->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("First.OnDisable", "OtherChild.OnDisable", "OtherSecond.OnDisable",
                                     "Second.OnDisable"));
}

class Thrower : public Engine::Component {
    ENGINE_COMPONENT(Thrower, "EngineTest.Thrower")
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedWithTheTagAndTheFrameGoesOn) {
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>(&journal, "R");
    tw.Step();
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "[Thrower] Exception in Update: boom"));
    // The frame's last hook on another object was reached, so the exception neither left Step nor
    // cut the frame short.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "R.LateUpdate"), journal.end());
}

TEST_F(LifecycleTest, ComponentLookupByClassBaseAndInterface) {
    struct IMarker {
        virtual ~IMarker() = default;
    };
    // Has no ENGINE_COMPONENT of its own, so it reports Recorder's name; the Tag check below
    // relies on that.
    struct Marked : Recorder, IMarker {
        using Recorder::Recorder;
    };
    auto* object = GameObject::Create("O");
    auto* marked = object->AddComponent<Marked>(&journal, "M");
    // IMarker is not a component type, so the lookup has to test the object's real type and return
    // the matching base pointer.
    EXPECT_EQ(object->GetComponent<IMarker>(), marked);
    EXPECT_EQ(object->GetComponent<Recorder>(), marked);
    EXPECT_EQ(object->GetComponent<ChildCounter>(), nullptr);
    EXPECT_EQ(marked->Tag(), "[Recorder]");
    EXPECT_EQ(Recorder::kFullClassName, "EngineTest.Recorder");
}

TEST_F(LifecycleTest, RefToAnInterfaceFollowsItsOwner) {
    struct ITarget {
        virtual ~ITarget() = default;
    };
    struct Target : Recorder, ITarget {
        using Recorder::Recorder;
    };
    auto* object = GameObject::Create("O");
    auto* recorder = object->AddComponent<Target>(&journal, "R");
    Engine::Ref<Engine::Component> asComponent(recorder);
    // ITarget has no link to Engine::Object, so the Ref takes the component as owner to judge
    // whether the target is alive, and the interface pointer as the value to hand out.
    Engine::Ref<ITarget> viaOwner(recorder, static_cast<ITarget*>(recorder));
    EXPECT_EQ(viaOwner.Get(), static_cast<ITarget*>(recorder));
    EXPECT_EQ(asComponent.Get(), recorder);
    // Destroys the component alone; its object lives on, which the lookup after the step depends
    // on.
    Engine::Object::Destroy(recorder);
    tw.Step();
    EXPECT_TRUE(asComponent.IsNull());
    EXPECT_TRUE(viaOwner.IsNull());
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // A new object in the freed slot is not mistaken for the old one.
    auto* reuse = GameObject::Create("Reuse")->AddComponent<Recorder>(&journal, "X");
    EXPECT_TRUE(asComponent.IsNull());
    EXPECT_NE(asComponent.Get(), reuse);
}

}  // namespace
}  // namespace EngineTest
