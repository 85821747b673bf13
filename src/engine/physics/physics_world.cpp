/*
 * Turns collider poses into trigger events once per step and answers ray queries from the same
 * slots. Adding a collider fills one index across several parallel arrays, and the broadphase and
 * contact table then refer to it by that slot number. In a step, transforms become proxies, then
 * candidate pairs, overlaps, begun and ended pairs, and finally events. Ray queries bypass those
 * cached results and place each shape again. Removal empties the slot at once but only queues its
 * exit events, so callbacks never run halfway through it.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/prefetch.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_overlap.h"
#include "engine/physics/shape_raycast.h"
#include "engine/time/time.h"

namespace Engine {
namespace {
// Guards array indices and shifts alike: shifting a 32-bit mask by 32 or more is undefined.
bool IsLayer(int layer) {
    return layer >= 0 && layer < PhysicsSettings::kLayerCount;
}

// How many slots ahead PlaceShapes asks for a slot's transform and object.
constexpr size_t kPlaceAhead = 8;

// Generation 0 is an empty proxy's, so no collider ever gets it.
uint32_t NextGeneration(uint32_t generation) {
    // 0xFFFFFFFF + 1 wraps to 0, so the generation after it is 1.
    return generation + 1 == 0 ? 1 : generation + 1;
}
}  // namespace

// Without this the matrix would stay all zero, and no two layers would interact.
PhysicsWorld::PhysicsWorld() {
    Apply(PhysicsSettings::Defaults());
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().System<PhysicsWorld>();
}

// ------------------------------------------------------------------------------------------ the pass

void PhysicsWorld::Step() {
    Step(Time::FixedDeltaTime());
}

void PhysicsWorld::Step(float dt) {
    // Callbacks run during delivery, and a nested pass would overwrite the event lists still being
    // walked.
    if (stepping_) {
        Debug::LogError("[PhysicsWorld] Step called from inside a trigger callback; ignored");
        return;
    }
    stepping_ = true;
    dispatcher_.DeliverPending();
    for (size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i]->Integrate(dt, gravity_);
    // Placement follows integration so that the bounds show this step's movement, and precedes the
    // broadphase, which reads them from the proxies.
    PlaceShapes();
    broadphase_.Update(proxies_);
    FindContacts();
    begun_.clear();
    ended_.clear();
    contacts_.Step(overlaps_, slots_.size(), begun_, ended_);
    // Held slots are released only after the contact table has stepped. A slot held by a callback
    // further down joins the list after this clear and so waits for the next step.
    freeSlots_.insert(freeSlots_.end(), heldSlots_.begin(), heldSlots_.end());
    heldSlots_.clear();
    CollectEvents(ended_, false, exitEvents_);
    CollectEvents(begun_, true, enterEvents_);
    // One count, read before this pass's events go out, serves both lists. Read again after the
    // exits, it would already include colliders removed by exit callbacks, although the enters
    // were collected earlier.
    const uint64_t collectedAt = dispatcher_.departures();
    dispatcher_.Deliver(exitEvents_, collectedAt);
    dispatcher_.Deliver(enterEvents_, collectedAt);
    dispatcher_.DeliverPending();
    stepping_ = false;
}

void PhysicsWorld::FlushPendingEvents() {
    // Inside a pass this is a teardown about to free memory, so it delivers at once as well.
    dispatcher_.DeliverPending();
}

void PhysicsWorld::PlaceShapes() {
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        // The transforms and objects are scattered over the heap: the next ones are asked for early (a free
        // slot's are null, a harmless hint).
        if (i + kPlaceAhead < count) {
            Prefetch(slots_[i + kPlaceAhead].transform);
            Prefetch(slots_[i + kPlaceAhead].object);
        }
        const Slot& slot = slots_[i];
        // A free slot keeps the empty proxy that RemoveCollider gave it.
        if (!slot.live) continue;
        SweepAndPrune::Proxy& proxy = proxies_[i];
        // The layer is read from the object every step, so a layer change needs no call to
        // RefreshCollider.
        proxy.layer = static_cast<uint8_t>(slot.object->layer());
        uint8_t flags =
            slot.isTrigger ? SweepAndPrune::kLive | SweepAndPrune::kTrigger : SweepAndPrune::kLive;
        // The cheap path writes only the bounds and leaves shapes_[i] stale; kAlignedBox tells
        // PlacedShape not to read it. The general path may still find an aligned box, which gets
        // the same flag.
        if (WorldShape::AlignedBoxBounds(slot.shape, *slot.transform, proxy.bounds)) {
            flags |= SweepAndPrune::kAlignedBox;
        } else {
            shapes_[i] = WorldShape::From(slot.shape, Pose::Of(*slot.transform));
            proxy.bounds = shapes_[i].Bounds();
            if (shapes_[i].kind == ColliderShapeKind::Box && shapes_[i].axisAligned)
                flags |= SweepAndPrune::kAlignedBox;
        }
        // The flags are rebuilt from nothing each step, so a box that turns out of alignment loses
        // kAlignedBox.
        proxy.flags = flags;
    }
}

void PhysicsWorld::FindContacts() {
    // Pairs settled by their bounds go straight to overlaps_, the undecided ones to candidates_;
    // the loop then appends those that pass the exact test.
    broadphase_.FindPairs(interacts_, overlaps_, candidates_);
    for (const SlotPair& pair : candidates_) {
        if (ShapesOverlap(PlacedShape(pair.a), PlacedShape(pair.b))) overlaps_.push_back(pair);
    }
}

// For an aligned box the shape is rebuilt from its bounds: min (1, 0, 0) and max (3, 2, 4) give
// centre (2, 1, 2) and half extents (1, 1, 2). The other fields keep their defaults, so this
// relies on a default WorldShape being an aligned box.
WorldShape PhysicsWorld::PlacedShape(uint32_t slot) const {
    const SweepAndPrune::Proxy& proxy = proxies_[slot];
    if (!(proxy.flags & SweepAndPrune::kAlignedBox)) return shapes_[slot];
    WorldShape box;
    box.center = proxy.bounds.Center();
    box.halfExtents = (proxy.bounds.max - proxy.bounds.min) * 0.5f;
    return box;
}

void PhysicsWorld::CollectEvents(const std::vector<SlotPair>& pairs, bool enter,
                                 std::vector<TriggerEvent>& out) const {
    // Sized once and written in place: a push_back per event would wait on the end the one before it stored.
    out.resize(pairs.size());
    // Pointers and ids are copied out of the slots because a callback may empty a slot, or give it
    // to another collider, before a later event is delivered.
    for (size_t k = 0; k < pairs.size(); ++k) {
        const Slot& a = slots_[pairs[k].a];
        const Slot& b = slots_[pairs[k].b];
        out[k] = TriggerEvent{a.collider, b.collider, a.colliderId, b.colliderId, enter};
    }
}

// ---------------------------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider* collider) {
    // Adding a registered collider again does nothing, so it cannot hold two slots.
    if (collider->slot_ >= 0) return;
    uint32_t index;
    // The most recently freed slot is reused first. Otherwise the four arrays grow together, which
    // keeps one index valid in all of them.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        generations_.push_back(0);
        shapes_.emplace_back();
        proxies_.emplace_back();
    }
    Slot& slot = slots_[index];
    ENGINE_ASSERT_MSG(!slot.live, "[PhysicsWorld] A free collider slot is still live");
    // The generation rises on arrival and on departure: a slot's first tenant gets 1, its removal
    // makes that 2, and the next tenant gets 3.
    const uint32_t generation = generations_[index] = NextGeneration(generations_[index]);
    slot.collider = collider;
    slot.object = collider->gameObject();
    slot.transform = collider->transform();
    slot.colliderId = collider->Id();
    slot.owner = slot.object->Id().index;
    slot.shape = collider->shape_;
    slot.isTrigger = collider->isTrigger_;
    slot.live = true;
    // The proxy has no bounds or live flag until PlaceShapes fills it, so a collider added in a
    // callback joins the pairs from the next step.
    proxies_[index] = SweepAndPrune::Proxy{};
    proxies_[index].generation = generation;
    proxies_[index].owner = slot.owner;
    broadphase_.Insert(index, generation);
    collider->slot_ = static_cast<int>(index);
    ++liveColliders_;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    if (collider->slot_ < 0) return;
    const auto index = static_cast<uint32_t>(collider->slot_);
    // Freeing a slot another collider holds would leave that one in the world unseen, and hand out its slot.
    ENGINE_FAIL_COND_MSG(index >= slots_.size() || slots_[index].collider != collider,
                         "[PhysicsWorld] A collider's slot is not its own; it is not removed");
    Slot& slot = slots_[index];
    dispatcher_.NoteDeparture();
    removed_.clear();
    // Collects the slots that were in contact with this one; the result says whether the table
    // still lists it, which decides below if the slot must be held.
    const bool listed = contacts_.Remove(index, removed_);
    for (const uint32_t other : removed_) {
        const Slot& otherSlot = slots_[other];
        // The event is built while the slot still has its data. It is queued rather than
        // delivered, so no callback sees a half-removed collider.
        dispatcher_.Queue(
            TriggerEvent{otherSlot.collider, collider, otherSlot.colliderId, slot.colliderId, false});
    }
    // The next generation marks the broadphase entry as dead.
    generations_[index] = NextGeneration(generations_[index]);
    slot.live = false;
    slot.collider = nullptr;
    slot.object = nullptr;
    slot.transform = nullptr;
    proxies_[index] = SweepAndPrune::Proxy{};
    (listed ? heldSlots_ : freeSlots_).push_back(index);
    collider->slot_ = -1;
    --liveColliders_;
}

// Only the copied fields need refreshing, as transform and layer are read when used. An
// unregistered collider can be skipped because AddCollider copies the same fields. Contacts follow
// at the next step.
void PhysicsWorld::RefreshCollider(Collider* collider) {
    if (collider->slot_ < 0) return;
    Slot& slot = slots_[static_cast<size_t>(collider->slot_)];
    slot.shape = collider->shape_;
    slot.isTrigger = collider->isTrigger_;
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->bodyIndex_ >= 0) return;
    body->bodyIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    if (body->bodyIndex_ < 0) return;
    const auto index = static_cast<size_t>(body->bodyIndex_);
    ENGINE_FAIL_COND_MSG(index >= bodies_.size() || bodies_[index] != body,
                         "[PhysicsWorld] A body's index is not its own; it is not removed");
    // The last body fills the gap, which avoids shifting the rest but changes their order:
    // removing index 0 of three moves body 2 to index 0.
    bodies_[index] = bodies_.back();
    bodies_[index]->bodyIndex_ = static_cast<int>(index);
    bodies_.pop_back();
    // This comes last because, when the removed body is itself the last one, the index update
    // above writes to it.
    body->bodyIndex_ = -1;
}

std::vector<Collider*> PhysicsWorld::ContactsOf(const Collider* collider) const {
    std::vector<Collider*> found;
    if (collider->slot_ < 0) return found;
    std::vector<uint32_t> others;
    contacts_.ContactsOf(static_cast<uint32_t>(collider->slot_), others);
    for (const uint32_t other : others)
        found.push_back(slots_[other].collider);
    return found;
}

// ------------------------------------------------------------------------------------------- layers

void PhysicsWorld::Apply(const PhysicsSettings& settings) {
    layerNames_ = settings.layerNames;
    // Starts with every pair interacting, then clears the ignored ones, so nothing of the earlier
    // matrix survives.
    interacts_.fill(~0u);
    for (const auto& [a, b] : settings.ignoredPairs)
        IgnoreLayerCollision(a, b, true);
    gravity_ = settings.gravity;
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < PhysicsSettings::kLayerCount; ++i) {
        if (layerNames_[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string PhysicsWorld::LayerToName(int layer) const {
    if (!IsLayer(layer)) return {};
    return layerNames_[static_cast<size_t>(layer)];
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!IsLayer(a) || !IsLayer(b)) {
        Debug::LogErrorf("[Physics] IgnoreLayerCollision({}, {}): layers are 0..31", a, b);
        return;
    }
    const auto ua = static_cast<size_t>(a);
    const auto ub = static_cast<size_t>(b);
    // Both rows are changed to keep the matrix symmetric: ignoring 8 and 10 clears bit 10 of row 8
    // and bit 8 of row 10. Pairing a layer with itself touches one bit twice. Existing contacts
    // are not ended here; the next step sees the change.
    if (ignore) {
        interacts_[ua] &= ~(1u << b);
        interacts_[ub] &= ~(1u << a);
    } else {
        interacts_[ua] |= 1u << b;
        interacts_[ub] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b)) return false;
    return ((interacts_[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

// ------------------------------------------------------------------------------------------ queries

std::optional<WorldShape> PhysicsWorld::QueryShape(const Slot& slot, uint32_t layerMask,
                                                   bool includeTriggers) const {
    // This test must come first, since a free slot's object and transform are null.
    if (!slot.live) return std::nullopt;
    if (((layerMask >> slot.object->layer()) & 1u) == 0) return std::nullopt;
    if (slot.isTrigger && !includeTriggers) return std::nullopt;
    // Placed afresh: objects may have moved since the last pass.
    const WorldShape shape = WorldShape::From(slot.shape, Pose::Of(*slot.transform));
    // A broken transform or shape, with NaN or infinite bounds, is left out of the query.
    if (!shape.Bounds().IsFinite()) return std::nullopt;
    return shape;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    // The negated comparison also rejects a NaN distance, while infinity passes.
    if (!std::isfinite(length) || length <= 0.0f || !(maxDistance >= 0.0f)) return hits;
    // With a unit direction, distances are in world units: (0, 0, 5) becomes (0, 0, 1) and does
    // not stretch the ray.
    const glm::vec3 unit = direction / length;
    for (const Slot& slot : slots_) {
        const auto shape = QueryShape(slot, layerMask, includeTriggers);
        if (!shape) continue;
        const auto hit = RaycastShape(*shape, origin, unit, maxDistance);
        if (!hit) continue;
        hits.push_back(RaycastHit{slot.collider, origin + unit * hit->distance, hit->distance, hit->normal});
    }
    // A stable sort keeps hits at equal distance in slot order, so the first one is the hit
    // Raycast would return.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                bool includeTriggers) const {
    const float length = glm::length(direction);
    if (!std::isfinite(length) || length <= 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
    const glm::vec3 unit = direction / length;
    std::optional<RaycastHit> best;
    // The reach shrinks with each nearer hit: after one at 40 on a ray of 100, later shapes are
    // tested only up to 40.
    float reach = maxDistance;
    for (const Slot& slot : slots_) {
        const auto shape = QueryShape(slot, layerMask, includeTriggers);
        if (!shape) continue;
        const auto hit = RaycastShape(*shape, origin, unit, reach);
        // On a tie the earlier slot wins.
        if (!hit || (best && hit->distance >= best->distance)) continue;
        best = RaycastHit{slot.collider, origin + unit * hit->distance, hit->distance, hit->normal};
        reach = hit->distance;
    }
    return best;
}

}  // namespace Engine
