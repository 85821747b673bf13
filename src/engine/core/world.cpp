/*
 * Runs the frame and owns the objects, whose components pass through awake, live, started and
 * destroyed. A component that turns live waits in startQueue_ until RunStarts moves it to
 * behaviours_, the list the update passes walk. Destroy requests and asynchronous scene loads are
 * queued and handled in EndOfFrame. Hooks may create, disable or free nearly anything, so the
 * walks go by index over a fixed count, or over a snapshot of pointers paired with ids that are
 * resolved again before each use.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/invoke_scheduler.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_changes.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/thread/frame_polls.h"
#include "engine/thread/main_thread_queue.h"

namespace Engine {
namespace {

// One nesting level of activity changes, held for as long as its list is walked.
class ActivityLevel {
public:
    // Must exist before MarkSubtreeActivity is called, which picks its list by this depth. The
    // destructor lowers the depth on every way out.
    explicit ActivityLevel(size_t& depth) : depth_(depth) { ++depth_; }
    ~ActivityLevel() { --depth_; }
    ActivityLevel(const ActivityLevel&) = delete;
    ActivityLevel& operator=(const ActivityLevel&) = delete;

private:
    size_t& depth_;
};

}  // namespace

World* World::current_ = nullptr;

World::World(std::unique_ptr<IClock> clock)
    : clock_(std::move(clock)),
      routines_(std::make_unique<RoutineScheduler>()),
      invokes_(std::make_unique<InvokeScheduler>()),
      mainThreadQueue_(std::make_unique<MainThreadQueue>()) {
    MainThread::Record();
    // Worlds nest: the newest is current and its destructor brings back the one before, so they
    // have to be destroyed in reverse order of creation.
    previous_ = current_;
    current_ = this;
}

World::~World() {
    // Comes first, while this world is still current and its schedulers still exist, because the
    // hooks it runs may use both.
    DestroyAll();
    routines_->StopAll();
    current_ = previous_;
}

// Returns 0, 1, 2 and so on; the counter is shared by all worlds, so a kind has the same number in
// each.
size_t WorldSystem::NewKind() {
    static size_t next = 0;
    return next++;
}

World& World::Current() {
    // Needs a current world; ask HasCurrent first where there may be none.
    return *current_;
}
bool World::HasCurrent() {
    return current_ != nullptr;
}

void World::LogHookException(Component* component, std::string_view hook, const char* what) {
    Debug::LogErrorf("{} Exception in {}: {}", component != nullptr ? component->Tag() : "[Engine]", hook,
                     what);
}

// ---------------------------------------------------------------------------------------------- frame

void World::Step() {
    // The clock advances once per step and the readings follow, so the whole frame sees one set of
    // times.
    const double delta = clock_->Advance();
    time_.frameCount += 1;
    time_.unscaledDelta = delta;
    time_.unscaledTime = clock_->UnscaledTime();
    time_.realtime = clock_->RealtimeSinceStartup();
    time_.scaledDelta = delta * time_.timeScale;
    time_.scaledTime = time_.scaledBase + (time_.unscaledTime - time_.unscaledBase) * time_.timeScale;

    if (platformEventPump_) platformEventPump_();
    mainThreadQueue_->Drain();
    FramePolls::Run({time_.frameCount, time_.realtime});

    // Starts come ahead of the passes, so a component's Start has run before its first FixedUpdate
    // or Update.
    RunStarts();
    RunFixedSteps();
    RunPass("Update", [](Component* c) { c->Update(); });
    invokes_->Run();
    routines_->RunFrame();
    RunPass("LateUpdate", [](Component* c) { c->LateUpdate(); });
    if (renderHook_) renderHook_();
    // After the render hook, so an object whose destruction was requested during Update is still
    // there for LateUpdate and rendering.
    EndOfFrame();
}

// Starts a new piece at the current readings, so scaled time does not jump. Changing to 0.5 when
// both times are 10 gives 10 + (14 - 10) * 0.5 = 12 at unscaled time 14. The current frame's
// scaledDelta keeps its old value; the new scale shows from the next Step.
void World::SetTimeScale(double scale) {
    time_.scaledBase = time_.scaledTime;
    time_.unscaledBase = time_.unscaledTime;
    time_.timeScale = scale;
}

// Calls one hook on the components in behaviours_. MakeNotLive takes a component out of the list
// at once, so one that is disabled by an earlier hook of the pass is met as a null entry and not
// called.
template <typename Fn>
void World::RunPass(std::string_view hook, Fn&& call) {
    behaviours_.Compact();
    // Additions during the pass wait in the list's pending set; removals leave holes, so the size is fixed.
    const size_t count = behaviours_.Size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = behaviours_.At(i);
        if (component == nullptr) continue;
        Guarded(component, hook, [&] { call(component); });
    }
}

void World::RunStarts() {
    // Components enabled during this step start next frame.
    const size_t count = startQueue_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index, since Start may enable components and so grow the queue. An entry is null
        // when its component was freed while waiting.
        Component* component = startQueue_[i];
        if (component == nullptr) continue;
        // Cleared even when Start is skipped; otherwise MakeLive would not queue the component
        // when it is enabled again.
        component->queuedForStart_ = false;
        if (!component->live_) continue;  // starts when enabled again
        component->started_ = true;
        Guarded(component, "Start", [&] { component->Start(); });
        // If Start disabled the component it is not added here; started_ is set, so MakeLive adds
        // it directly at the next enabling.
        if (component->live_) behaviours_.Add(component);
    }
    // Drops just the entries handled above; those queued during the walk move to the front for the
    // next frame.
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::RunFixedSteps() {
    // A small tolerance keeps exact multiples (100 s of 1/60 frames is 5,000 steps of 0.02) from losing a
    // step to rounding.
    constexpr double kTolerance = 1e-9;
    // Step n is due once n * fixedDelta has been reached. At scaled time 0.05 with a delta of
    // 0.02, steps 1 and 2 run (0.02 and 0.04) and step 3 waits for 0.06. A long frame runs several
    // steps, and a time scale of 0 runs none.
    while (static_cast<double>(time_.fixedSteps + 1) * time_.fixedDelta <= time_.scaledTime + kTolerance) {
        // Counted before the pass, so FixedTime() inside FixedUpdate is the time of the step being
        // run.
        time_.fixedSteps += 1;
        time_.inFixedStep = true;
        RunPass("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        // By index: a system's hooks may make the world's first system of another kind.
        for (size_t i = 0; i < systems_.size(); ++i)
            if (systems_[i]) systems_[i]->AfterFixedUpdate();
        time_.inFixedStep = false;
    }
}

void World::FlushSystems() {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->FlushPendingEvents();
}

// Requests made during the flush or by a scene being loaded stay in the queue until the end of the
// next frame.
void World::EndOfFrame() {
    ProcessDestroyQueue();
    FlushSystems();
    ProcessSceneLoads();
}

std::vector<Component*> World::LiveComponents() const {
    std::vector<Component*> live;
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) {
            if (component->live_) live.push_back(component.get());
        }
    }
    // The order of objects_ is no guide, because FreeObject fills a gap with the last object; the
    // sort restores the running order.
    std::sort(live.begin(), live.end(), BehaviourList::RunsBefore);
    return live;
}

// Works on a snapshot, so components enabled by a handler are not called this time. The ids are
// taken before the first handler runs: a handler may call LoadSceneNow, which frees components at
// once, and a stale pointer must not be read before its id is resolved.
template <typename Fn>
void World::RaiseOnLiveComponents(std::string_view hook, Fn&& call) {
    const std::vector<Component*> live = LiveComponents();
    std::vector<ObjectId> ids;
    ids.reserve(live.size());
    for (Component* component : live)
        ids.push_back(component->Id());
    for (size_t i = 0; i < live.size(); ++i) {
        Component* component = live[i];
        // A handler may have disabled others; destroyed ones still exist until the end of the frame.
        if (Object::Resolve(ids[i]) != component || !component->live_) continue;
        Guarded(component, hook, [&] { call(component); });
    }
}

void World::RaiseApplicationFocus(bool hasFocus) {
    RaiseOnLiveComponents("OnApplicationFocus",
                          [hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void World::RaiseApplicationQuit() {
    RaiseOnLiveComponents("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

// ------------------------------------------------------------------------------------------ creation

GameObject* World::CreateObject(std::string name, Transform* parent) {
    SceneChanges::Bump();
    auto owned = std::make_unique<GameObject>(std::move(name), nullptr);
    GameObject* object = owned.get();
    object->transform_ = std::make_unique<Transform>(object);
    // Has to match the object's place in objects_, since FreeObject finds the owning entry by it.
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent != nullptr) {
        parent->AttachChild(object->transform(), -1);
        object->sceneHandle_ = parent->gameObject()->sceneHandle_;
        // Under an inactive parent the new object starts inactive, so components attached to it do
        // not wake yet.
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        roots_.push_back(object);
        object->sceneHandle_ = activeScene_.handle;
    }
    return object;
}

// Hands ownership to the game object. Outside a batch and on an active object, Awake and OnEnable
// have already run when this returns; in a batch they wait for EndCreationBatch.
Component* World::AttachComponent(GameObject* owner, std::unique_ptr<Component> component) {
    SceneChanges::Bump();
    Component* attached = component.get();
    attached->gameObject_ = owner;
    attached->serial_ = nextSerial_++;
    attached->order_ = attached->ExecutionOrder();
    owner->components_.push_back(std::move(component));
    if (batchDepth_ > 0) {
        // While this is set, activating the object or enabling the component does not wake it, so
        // no hook sees a half-built object.
        attached->pendingBatch_ = true;
        batch_.push_back(attached);
        return attached;
    }
    if (owner->activeInHierarchy_) AwakeAndEnable(attached);
    return attached;
}

void World::EndCreationBatch() {
    if (batchDepth_ <= 0) return;
    // Inner batches just lower the depth; the outermost one wakes the components of them all.
    if (--batchDepth_ > 0) return;
    std::vector<Component*> batch;
    // Leaves batch_ empty before any hook runs, so a hook can open and end a batch of its own.
    batch.swap(batch_);
    // Cleared for the whole batch first, so an Awake that activates another object can wake its
    // components early; awoken_ and live_ keep them from waking twice.
    for (Component* component : batch)
        component->pendingBatch_ = false;
    // Stable, so components with equal order wake as they were attached: orders 0, -100, 0 wake as
    // second, first, third.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    std::vector<ObjectId> ids;
    ids.reserve(batch.size());
    for (Component* component : batch)
        ids.push_back(component->Id());
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* component = batch[i];
        if (Object::Resolve(ids[i]) != component) continue;         // destroyed meanwhile
        if (!component->gameObject_->activeInHierarchy_) continue;  // awakes when first activated
        AwakeAndEnable(component);
    }
}

void World::AwakeAndEnable(Component* component) {
    if (!component->awoken_) {
        // Set before the call, so an Awake that switches its own object off and on does not run a
        // second time.
        component->awoken_ = true;
        Guarded(component, "Awake", [&] { component->Awake(); });
    }
    // Awake may have changed either of these, so they are tested after it. A disabled component
    // still gets Awake, but neither OnEnable nor Start until it is enabled.
    if (!Object::IsAlive(component) || !component->gameObject_->activeInHierarchy_) return;
    if (component->enabled_ && !component->live_) MakeLive(component);
}

void World::MakeLive(Component* component) {
    // Set before OnEnable, so a component that disables itself there goes through MakeNotLive like
    // any other.
    component->live_ = true;
    Guarded(component, "OnEnable", [&] { component->OnEnable(); });
    if (!component->live_) return;  // disabled itself
    if (component->started_) {
        // Start has run before, so the component skips the queue and returns to the passes.
        behaviours_.Add(component);
    } else if (!component->queuedForStart_) {
        // The flag prevents duplicates: enabled, disabled and enabled again before the next
        // RunStarts, a component has one entry and starts once.
        component->queuedForStart_ = true;
        startQueue_.push_back(component);
    }
}

// Clears live_ and leaves the passes before OnDisable, so the hook cannot lead to a second
// OnDisable for the same change. An entry in startQueue_ stays; RunStarts skips it if the
// component is still not live.
void World::MakeNotLive(Component* component) {
    component->live_ = false;
    behaviours_.Remove(component);
    Guarded(component, "OnDisable", [&] { component->OnDisable(); });
}

// ---------------------------------------------------------------------------------------- activation

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out, bool onlyActiveSelf) {
    // A parent comes before its children; FreeObject walks the result backwards and depends on
    // that.
    out.push_back(root);
    for (Transform* child : root->transform()->children()) {
        GameObject* object = child->gameObject();
        if (onlyActiveSelf && !object->activeSelf_) continue;
        CollectSubtree(object, out, onlyActiveSelf);
    }
}

void World::SetActive(GameObject* object, bool value) {
    if (object->activeSelf_ == value) return;
    SceneChanges::Bump();
    object->activeSelf_ = value;
    UpdateHierarchyActivity(object);
}

// Recomputes activity from the object's own flag and its parent's state, and acts on a difference
// alone. Setting a child active under an inactive parent changes just its flag; its hooks run when
// the parent is activated.
void World::UpdateHierarchyActivity(GameObject* object) {
    const Transform* parent = object->transform()->parent();
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    const bool nowActive = object->activeSelf_ && parentActive;
    if (nowActive == object->activeInHierarchy_) return;
    if (nowActive) {
        ActivateHierarchy(object);
    } else {
        DeactivateHierarchy(object);
    }
}

// Each nesting depth reuses its own list, so a hook that changes activity does not overwrite the
// list its caller is walking. The lists are held by pointer so that this reference stays valid
// when a nested change adds another list.
World::ActivityList& World::MarkSubtreeActivity(GameObject* object, bool active) {
    while (activityLists_.size() < activityDepth_)
        activityLists_.push_back(std::make_unique<ActivityList>());
    ActivityList& marked = *activityLists_[activityDepth_ - 1];
    marked.clear();
    CollectActivity(object, marked);
    // The whole subtree is marked before any hook runs, so a hook never sees half of it switched.
    for (const auto& entry : marked)
        entry.first->activeInHierarchy_ = active;
    return marked;
}

void World::CollectActivity(GameObject* root, ActivityList& out) {
    out.emplace_back(root, root->Id());
    for (Transform* child : root->transform()->children()) {
        GameObject* object = child->gameObject();
        // A child that is switched off itself stays inactive whatever its parent does, so its
        // branch is left out.
        if (object->activeSelf_) CollectActivity(object, out);
    }
}

void World::ActivateHierarchy(GameObject* object) {
    const ActivityLevel level(activityDepth_);
    // Hooks may destroy or deactivate what follows; each object is re-checked before its turn.
    for (const auto& [o, id] : MarkSubtreeActivity(object, true)) {
        if (Object::Resolve(id) != o || !o->activeInHierarchy_) continue;
        // Awake may add components; walk by index and re-check the object each time.
        for (size_t c = 0; c < o->components_.size(); ++c) {
            Component* component = o->components_[c].get();
            // Batched components get their turn in EndCreationBatch.
            if (component->pendingBatch_ || component->IsDestroyRequested()) continue;
            AwakeAndEnable(component);
            // Awake or OnEnable may have freed or deactivated the object; its component list must
            // not be read again then.
            if (Object::Resolve(id) != o || !o->activeInHierarchy_) break;
        }
    }
}

void World::DeactivateHierarchy(GameObject* object) {
    const ActivityLevel level(activityDepth_);
    for (const auto& [o, id] : MarkSubtreeActivity(object, false)) {
        if (Object::Resolve(id) != o) continue;
        // Routines stop before the object's components get OnDisable, so none can resume on an
        // inactive host.
        if (o->routineCount_ > 0) routines_->StopAllOnObject(o);
        for (size_t c = 0; c < o->components_.size(); ++c) {
            Component* component = o->components_[c].get();
            if (component->live_) MakeNotLive(component);
        }
    }
}

void World::SetComponentEnabled(Component* component, bool value) {
    if (component->enabled_ == value) return;
    SceneChanges::Bump();
    component->enabled_ = value;
    // On an inactive object or in an open batch the flag is just stored; AwakeAndEnable reads it
    // when the component's turn comes.
    if (!component->gameObject_->activeInHierarchy_ || component->pendingBatch_) return;
    if (value) {
        AwakeAndEnable(component);
    } else if (component->live_) {
        MakeNotLive(component);
    }
}

// ---------------------------------------------------------------------------------------- hierarchy

void World::DetachFromParentOrRoots(GameObject* object) {
    // Leaves the object neither under a parent nor among the roots; the caller must place it again
    // or free it.
    Transform* transform = object->transform();
    if (transform->parent() != nullptr) {
        transform->parent()->DetachChild(transform);
        return;
    }
    // Teardown walks the roots from the back, so look there first.
    if (!roots_.empty() && roots_.back() == object) {
        roots_.pop_back();
        return;
    }
    const auto found = std::find(roots_.begin(), roots_.end(), object);
    if (found != roots_.end()) roots_.erase(found);
}

void World::ChangeParent(GameObject* object, Transform* newParent, bool worldPositionStays) {
    Transform* transform = object->transform();
    if (transform->parent() == newParent) return;
    // A cycle would make the walks up parent_ endless.
    if (newParent != nullptr && newParent->IsChildOf(transform)) {
        Debug::LogErrorf("[Transform] Cannot parent {} under its own child {}", object->name(),
                         newParent->gameObject()->name());
        return;
    }
    // Read before the detach, because world values are derived from the old parents.
    const glm::vec3 worldPosition = transform->position();
    const glm::quat worldRotation = transform->rotation();
    const glm::vec3 worldScale = transform->lossyScale();

    DetachFromParentOrRoots(object);
    if (newParent != nullptr) {
        newParent->AttachChild(transform, -1);
    } else {
        roots_.push_back(object);
    }
    // The whole subtree takes the new parent's scene, so an object moved under one kept across
    // loads is kept too; one moved to the root joins the active scene.
    const int scene = newParent != nullptr ? newParent->gameObject()->sceneHandle_ : activeScene_.handle;
    scratchObjects_.clear();
    CollectSubtree(object, scratchObjects_, false);
    for (GameObject* o : scratchObjects_)
        o->sceneHandle_ = scene;

    if (worldPositionStays) {
        transform->SetPosition(worldPosition);
        transform->SetRotation(worldRotation);
        const glm::vec3 parentScale = newParent != nullptr ? newParent->lossyScale() : glm::vec3(1.0f);
        // Divides the parent's scale out per axis: world scale 6 under a parent of 2 gives local
        // 3. An axis where the parent's scale is 0 takes the world scale unchanged, which avoids
        // dividing by zero.
        transform->SetLocalScale(
            glm::vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                      parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                      parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z));
    }

    // Last, so OnEnable and OnDisable see the object at its final place, scene and scale.
    UpdateHierarchyActivity(object);
}

// Counts roots of the same scene only. With roots A, K, B, where K belongs to another scene, B has
// index 1. An object that is not a root gives -1.
int World::RootSiblingIndex(const GameObject* object) const {
    int index = 0;
    for (const GameObject* root : roots_) {
        if (root == object) return index;
        if (root->sceneHandle_ == object->sceneHandle_) ++index;
    }
    return -1;
}

void World::SetRootSiblingIndex(GameObject* object, int index) {
    SceneChanges::Bump();
    // Removed first, so the index counts the other roots of the scene: in A, K, B from above,
    // moving B to 0 gives B, A, K. A negative or too large index matches nothing and the object
    // goes to the end.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    int seen = 0;
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if ((*it)->sceneHandle_ != object->sceneHandle_) continue;
        if (seen == index) {
            roots_.insert(it, object);
            return;
        }
        ++seen;
    }
    roots_.push_back(object);
}

void World::KeepAcrossLoads(GameObject* object) {
    SceneChanges::Bump();  // root order is counted per scene
    // Applies to the whole tree even when a child is passed, since ActivateScene decides by the
    // root's scene handle.
    GameObject* root = object->transform()->root()->gameObject();
    scratchObjects_.clear();
    CollectSubtree(root, scratchObjects_, false);
    for (GameObject* o : scratchObjects_)
        o->sceneHandle_ = kKeptAcrossLoadsSceneHandle;
}

// ------------------------------------------------------------------------------------------- destroy

void World::RequestDestroy(Object* object) {
    SceneChanges::Bump();
    object->destroyRequested_ = true;
    // Queues the id, not the pointer: the object may be requested twice, or freed with its parent,
    // before its turn comes.
    destroyQueue_.push_back(object->Id());
}

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; the queue is walked by index until it is empty.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = Object::Resolve(destroyQueue_[i]);
        // Already freed: with a parent and its child both queued, the parent's turn frees the
        // child and the child's id then resolves to nothing.
        if (object == nullptr) continue;
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            TearDownObject(gameObject);
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            TearDownComponent(component);
        }
    }
    destroyQueue_.clear();
}

// Runs in fixed steps: OnDisable over the active part of the subtree, OnDestroy over all of it, a
// flush of system events, then detaching and freeing. Hooks and event handlers can free the object
// themselves, so its id is resolved again after each of these stages.
void World::TearDownObject(GameObject* object) {
    const ObjectId id = object->Id();
    if (object->activeInHierarchy_) DeactivateHierarchy(object);
    if (Object::Resolve(id) != object) return;
    // A local list, because the OnDestroy hooks run while it is walked and may reparent objects,
    // which overwrites scratchObjects_.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, false);
    routines_->StopAllOnObject(object);
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (size_t c = 0; c < o->components_.size(); ++c) {
            Component* component = o->components_[c].get();
            component->destroyRequested_ = true;
            // A component that never woke gets no OnDestroy, so Awake and OnDestroy come in pairs.
            if (component->awoken_) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    if (Object::Resolve(id) != object) return;
    // Contacts ended by the teardown reach the other side while this object still exists.
    FlushSystems();
    if (Object::Resolve(id) != object) return;
    DetachFromParentOrRoots(object);
    FreeObject(object);
}

void World::TearDownComponent(Component* component) {
    if (component->live_) MakeNotLive(component);
    if (component->awoken_) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
    if (!Object::IsAlive(component)) return;
    // From here on every holder of the raw pointer lets go of it: routines, invokes, the pass list
    // and the start queue. The erase at the end frees the component.
    routines_->StopAllOnHost(component);
    invokes_->CancelAll(component);
    behaviours_.Remove(component);
    // Replaced by null and not erased, since RunStarts may be walking the queue by index.
    std::replace(startQueue_.begin(), startQueue_.end(), component, static_cast<Component*>(nullptr));
    FlushSystems();
    SceneChanges::Bump();
    auto& list = component->gameObject_->components_;
    list.erase(
        std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == component; }));
}

// Frees the subtree without running hooks. The object must already be detached, because neither
// its parent's children nor the roots are touched here.
void World::FreeObject(GameObject* object) {
    SceneChanges::Bump();
    scratchObjects_.clear();
    CollectSubtree(object, scratchObjects_, false);
    // Children first, so no freed transform is ever reached through a parent.
    for (auto it = scratchObjects_.rbegin(); it != scratchObjects_.rend(); ++it) {
        GameObject* o = *it;
        for (auto& component : o->components_) {
            Component* c = component.get();
            behaviours_.Remove(c);
            std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
            // EndCreationBatch reads the batched pointers before it resolves any ids, so a freed
            // component must not stay in the list.
            batch_.erase(std::remove(batch_.begin(), batch_.end(), c), batch_.end());
            invokes_->CancelAll(c);
        }
        // Components are freed before the object that holds them, while its transform still
        // exists.
        o->components_.clear();
        const size_t index = o->worldIndex_;
        // Taken out first, so its slot can be overwritten. Freeing slot 1 of 4 moves the object
        // from slot 3 there and sets its worldIndex_ to 1; the last slot needs no move.
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
        owned->transform_->children_.clear();
        owned->transform_->parent_ = nullptr;
    }
}

void World::DestroyAll() {
    // OnDestroy may create objects; a few passes catch those, and a bound keeps a component that always
    // creates another from holding the teardown for ever (what is left is freed without hooks).
    constexpr int kMaximumPasses = 8;
    for (int pass = 0; pass < kMaximumPasses && !roots_.empty(); ++pass) {
        // A copy with ids, because teardown shortens roots_ and a hook may free other roots.
        const std::vector<GameObject*> roots = roots_;
        std::vector<ObjectId> ids;
        ids.reserve(roots.size());
        for (GameObject* root : roots)
            ids.push_back(root->Id());
        // From the back, so the newest root goes first and detaching is a plain pop without a
        // search.
        for (size_t i = roots.size(); i-- > 0;) {
            if (Object::Resolve(ids[i]) == roots[i]) TearDownObject(roots[i]);
        }
        ProcessDestroyQueue();
    }
    while (!roots_.empty()) {
        GameObject* root = roots_.back();
        DetachFromParentOrRoots(root);
        FreeObject(root);
    }
}

// -------------------------------------------------------------------------------------------- scenes

void World::SetBuildList(std::vector<SceneDefinition> scenes) {
    buildList_ = std::move(scenes);
}

// Gives null for an index outside the build list; both load functions use that as their check.
const SceneDefinition* World::SceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return &buildList_[static_cast<size_t>(index)];
}

// The switch happens inside the call: objects of the outgoing scene are freed before it returns,
// so pointers to them, the caller's own included, are dead afterwards.
void World::LoadSceneNow(int buildIndex) {
    if (SceneAt(buildIndex) == nullptr) {
        Debug::LogErrorf("[SceneManager] Scene with build index {} is not in the build list", buildIndex);
        return;
    }
    ActivateScene(buildIndex);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    if (SceneAt(buildIndex) == nullptr) {
        Debug::LogErrorf("[SceneManager] Scene with build index {} is not in the build list", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex_ = buildIndex;
    // Shared with the caller, who can follow the progress or hold back the activation; EndOfFrame
    // moves it along.
    pendingLoads_.push_back(operation);
    return operation;
}

void World::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return;
    // Loads run one after another; only the first one progresses.
    std::shared_ptr<AsyncOperation> operation = pendingLoads_.front();
    // With sceneLoadFrames_ at 2, progress is 0.45 after the first frame and 0.9 after the second,
    // and activation comes in the third at the earliest.
    if (operation->progress_ < 0.9f) {
        operation->framesLoaded_ += 1;
        operation->progress_ =
            0.9f * static_cast<float>(operation->framesLoaded_) / static_cast<float>(sceneLoadFrames_);
        if (operation->progress_ > 0.9f) operation->progress_ = 0.9f;
        return;
    }
    // A load held here stays at the front, so the loads queued behind it wait too.
    if (!operation->allowActivation_) return;
    // Removed before activation, since hooks of the new scene may queue further loads; the local
    // pointer keeps the operation alive.
    pendingLoads_.erase(pendingLoads_.begin());
    ActivateScene(operation->buildIndex_);
    operation->progress_ = 1.0f;
    // Set before the event is raised, so handlers find the operation done. The new scene's Awake
    // and OnEnable have run by then; Start follows in the next Step.
    operation->done_ = true;
    operation->completed_.Raise();
}

// Looking at roots is enough, because CreateObject, ChangeParent and KeepAcrossLoads give a whole
// tree one scene handle.
void World::ActivateScene(int buildIndex) {
    // Objects of the outgoing scene go at once (the new scene's objects must not meet them).
    std::vector<GameObject*> outgoing;
    for (GameObject* root : roots_) {
        if (root->sceneHandle_ != kKeptAcrossLoadsSceneHandle) outgoing.push_back(root);
    }
    std::vector<ObjectId> ids;
    ids.reserve(outgoing.size());
    for (GameObject* root : outgoing)
        ids.push_back(root->Id());
    for (size_t i = 0; i < outgoing.size(); ++i) {
        if (Object::Resolve(ids[i]) == outgoing[i]) TearDownObject(outgoing[i]);
    }

    const SceneDefinition& definition = buildList_[static_cast<size_t>(buildIndex)];
    // Set before the build, because new roots take their scene handle from activeScene_.
    activeScene_ = Scene{buildIndex, definition.name, nextSceneHandle_++};
    time_.sceneLoadScaledTime = time_.scaledTime;
    BeginCreationBatch();
    try {
        if (definition.build) definition.build(activeScene_);
    } catch (const std::exception& e) {
        Debug::LogErrorf("[SceneManager] Building scene {} failed: {}", definition.name, e.what());
    }
    // Also reached after a logged build failure: the batch depth has to return to its old value,
    // and what was built before the exception still wakes.
    EndCreationBatch();
}

}  // namespace Engine
