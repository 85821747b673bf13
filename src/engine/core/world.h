// The world owns every object and runs the frame. One world is current at a time (the game's, or a test's).
//
// Frame order (tests pin it; waits, "next frame" and frame counts depend on it):
//   1. platform events, then work handed back by worker threads
//   2. Start of components that have not started
//   3. fixed steps: for each whole fixed step due, every FixedUpdate, then the trigger pass (none at scale 0)
//   4. Update
//   5. delayed method calls, then routines waiting for a frame, seconds or a condition, in start order
//   6. LateUpdate
//   7. render
//   8. end of frame: deferred destroys, then scene activation
//
// Lifecycle: components made inside a creation batch (a scene build, a template instantiation) get Awake
// and OnEnable only when the whole batch is built, in execution order; an object made inactive gets Awake
// when first activated. Destroy is deferred to the end of the frame.
//
// What core owns, and what it only drives: the clock and the time state, the scene records and loads, the
// routine and delayed-call schedulers belong here, because the object model itself uses them (a
// component starts routines and invokes, a deactivated or destroyed object stops them, a scene load tears
// down objects and builds new ones). The facades game code reads (Time, SceneManager) sit above core. The
// physics world is a system of its own: the world drives it through WorldSystem hooks (after FixedUpdate,
// after teardowns) and never names it, so physics builds on core and core knows nothing of physics.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/behaviour_list.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time_state.h"
#include "engine/core/world_system.h"

namespace Engine {

class AsyncOperation;
class Component;
class GameObject;
class Object;
class RoutineScheduler;
class InvokeScheduler;
class MainThreadQueue;
class Transform;

class World {
public:
    explicit World(std::unique_ptr<IClock> clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // One frame, in the order above.
    void Step();
    // Tears down every object (OnDisable, OnDestroy) as a scene unload would.
    void DestroyAll();

    // Orderly quit: focus lost, then quit, on every live component.
    void RaiseApplicationFocus(bool hasFocus);
    void RaiseApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    const TimeState& time() const { return time_; }
    void SetTimeScale(double scale);
    double RealtimeNow() const { return clock_->RealtimeSinceStartup(); }

    // Scenes.
    void SetBuildList(std::vector<SceneDefinition> scenes);
    int SceneCount() const { return static_cast<int>(buildList_.size()); }
    const SceneDefinition* SceneAt(int index) const;
    const Scene& ActiveScene() const { return activeScene_; }
    // Activates a scene at once (start-up, tests).
    void LoadSceneNow(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Simulated loading time: frames before a requested load reaches 0.9 (default 1).
    void SetSceneLoadFrames(int frames) { sceneLoadFrames_ = frames < 1 ? 1 : frames; }

    // Hooks of the window and render backends.
    void SetPlatformEventPump(std::function<void()> pump) { platformEventPump_ = std::move(pump); }
    void SetRenderHook(std::function<void()> render) { renderHook_ = std::move(render); }

    // The world's system of this kind (a WorldSystem), made on first use.
    template <typename T>
    T& System();
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    MainThreadQueue& mainThreadQueue() { return *mainThreadQueue_; }

    // Creation batches nest; only the outermost runs Awake and OnEnable.
    void BeginCreationBatch() { ++batchDepth_; }
    void EndCreationBatch();

    // Called by the object model.
    GameObject* CreateObject(std::string name, Transform* parent);
    Component* AttachComponent(GameObject* owner, std::unique_ptr<Component> component);
    void SetActive(GameObject* object, bool value);
    void SetComponentEnabled(Component* component, bool value);
    void ChangeParent(GameObject* object, Transform* newParent, bool worldPositionStays);
    void RequestDestroy(Object* object);
    void KeepAcrossLoads(GameObject* object);
    const std::vector<GameObject*>& Roots() const { return roots_; }
    int RootSiblingIndex(const GameObject* object) const;
    void SetRootSiblingIndex(GameObject* object, int index);
    size_t ObjectCount() const { return objects_.size(); }
    size_t LiveBehaviourCount() const { return behaviours_.Size(); }

    // Catches whatever a hook throws and logs it with the component's tag.
    template <typename Fn>
    static void Guarded(Component* component, std::string_view hook, Fn&& fn);
    static void LogHookException(Component* component, std::string_view hook, const char* what);

private:
    void RunStarts();
    void RunFixedSteps();
    template <typename Fn>
    void RunPass(std::string_view hook, Fn&& call);
    void EndOfFrame();
    void FlushSystems();
    // Every live component (enabled, on an active object, awake), started or not, in execution order.
    std::vector<Component*> LiveComponents() const;
    template <typename Fn>
    void RaiseOnLiveComponents(std::string_view hook, Fn&& call);
    void ProcessDestroyQueue();
    void ProcessSceneLoads();
    void ActivateScene(int buildIndex);

    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out, bool onlyActiveSelf);
    using ActivityList = std::vector<std::pair<GameObject*, ObjectId>>;
    // Sets activeInHierarchy over the subtree that follows the object's own flag; returns it with ids, in
    // the list of the current activity nesting level (the caller holds an ActivityLevel).
    ActivityList& MarkSubtreeActivity(GameObject* object, bool active);
    void CollectActivity(GameObject* root, ActivityList& out);
    void UpdateHierarchyActivity(GameObject* object);
    void ActivateHierarchy(GameObject* object);
    void DeactivateHierarchy(GameObject* object);
    void MakeLive(Component* component);
    void MakeNotLive(Component* component);
    void AwakeAndEnable(Component* component);
    void TearDownObject(GameObject* object);
    void TearDownComponent(Component* component);
    void FreeObject(GameObject* object);
    void DetachFromParentOrRoots(GameObject* object);

    static World* current_;
    World* previous_ = nullptr;

    std::unique_ptr<IClock> clock_;
    TimeState time_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    BehaviourList behaviours_;
    std::vector<Component*> startQueue_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<Component*> batch_;
    int batchDepth_ = 0;
    uint64_t nextSerial_ = 1;
    std::vector<GameObject*> scratchObjects_;
    // One list per nesting level of activity changes (hooks run while a list is walked may activate or
    // deactivate more), kept so that toggling an object allocates nothing in steady state.
    std::vector<std::unique_ptr<ActivityList>> activityLists_;
    size_t activityDepth_ = 0;

    std::vector<SceneDefinition> buildList_;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    std::vector<std::shared_ptr<AsyncOperation>> pendingLoads_;
    int sceneLoadFrames_ = 1;

    // Indexed by kind; empty where this world has not used a kind.
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<MainThreadQueue> mainThreadQueue_;
    std::function<void()> platformEventPump_;
    std::function<void()> renderHook_;
    bool quitRequested_ = false;
};

template <typename T>
T& World::System() {
    static const size_t kind = WorldSystem::NewKind();
    if (kind >= systems_.size()) systems_.resize(kind + 1);
    std::unique_ptr<WorldSystem>& system = systems_[kind];
    if (!system) system = std::make_unique<T>();
    return static_cast<T&>(*system);
}

template <typename Fn>
void World::Guarded(Component* component, std::string_view hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogHookException(component, hook, e.what());
    } catch (...) {
        LogHookException(component, hook, "unknown exception");
    }
}

}  // namespace Engine
