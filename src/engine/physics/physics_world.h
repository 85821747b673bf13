// The world's physics: rigid bodies moved in the fixed step, the trigger pass that follows it, ray
// queries, and the layer names and collision matrix.
//
// Step (after each fixed step's FixedUpdate pass):
//   1. deliver exits queued since the last pass (colliders disabled in FixedUpdate), so they precede
//      this pass's events;
//   2. integrate non-kinematic bodies;
//   3. place every live collider's bounds, and its shape unless it is an axis-aligned box (hot arrays
//      indexed by slot);
//   4. broadphase (sweep and prune): pairs with a trigger, on two objects, whose layers interact; pairs of
//      aligned boxes are settled there, the others get the exact test;
//   5. compare with last step's contacts -> ended and begun pairs, collected before anything is delivered;
//   6. deliver the exits, then the enters, then whatever the callbacks queued, until nothing is left.
// A collider leaving the world queues exits for its contacts (delivered at the end of the current pass when
// raised inside a callback, otherwise at FlushPendingEvents, which the world calls at the end of the frame
// and while tearing objects down, before their memory goes).
//
// Slots: a collider gets a slot while live; a freed slot's generation rises, so broadphase entries that
// name an old generation never match its next tenant, and a slot whose ended contacts are still listed is
// held back until the next step has dropped them. A collider re-enabled is a new tenant, hence a fresh
// enter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/physics/contact_table.h"
#include "engine/physics/local_shape.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/sweep_and_prune.h"
#include "engine/physics/trigger_dispatcher.h"
#include "engine/physics/world_shape.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One per world, made on first use (World::System); the world steps it after each FixedUpdate pass.
class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current world's physics.
    static PhysicsWorld& Current();

    // Moves the bodies by the fixed delta, then runs the trigger pass.
    void Step();
    void Step(float dt);
    void AfterFixedUpdate() override { Step(); }
    // Delivers the queued exits now.
    void FlushPendingEvents() override;

    // Layers and matrix. Apply replaces the names and the matrix wholesale.
    void Apply(const PhysicsSettings& settings);
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    const glm::vec3& gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& value) { gravity_ = value; }

    // Nearest hit, or every hit sorted by distance. The direction need not be unit length; a zero or
    // non-finite direction, or a negative distance, finds nothing.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask, bool includeTriggers) const;
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       uint32_t layerMask, bool includeTriggers) const;

    size_t ColliderCount() const { return liveColliders_; }
    // Pairs overlapping as of the last pass, less those ended since.
    size_t ContactPairCount() const { return contacts_.PairCount(); }
    // The colliders currently in contact with this one (empty when it is not registered).
    std::vector<Collider*> ContactsOf(const Collider* collider) const;

    // Called by colliders and bodies as they become live or not, and when a collider's shape changes.
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void RefreshCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);

private:
    struct Slot {
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        ObjectId colliderId;
        uint32_t owner = 0;  // the object's id index: colliders of one object never pair
        LocalShape shape;
        bool isTrigger = false;
        bool live = false;
    };

    void PlaceShapes();
    void FindContacts();
    void CollectEvents(const std::vector<SlotPair>& pairs, bool enter, std::vector<TriggerEvent>& out) const;
    std::optional<WorldShape> QueryShape(const Slot& slot, uint32_t layerMask, bool includeTriggers) const;
    WorldShape PlacedShape(uint32_t slot) const;

    // Hot data, indexed by slot.
    std::vector<Slot> slots_;
    std::vector<uint32_t> generations_;
    std::vector<WorldShape> shapes_;  // not written for axis-aligned boxes, whose bounds say it all
    std::vector<SweepAndPrune::Proxy> proxies_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> heldSlots_;  // freed with contacts still listed: reusable after the next step
    size_t liveColliders_ = 0;

    SweepAndPrune broadphase_;
    ContactTable contacts_;
    TriggerDispatcher dispatcher_;
    // Per-step scratch, kept for its capacity.
    std::vector<SlotPair> overlaps_;
    std::vector<SlotPair> candidates_;
    std::vector<SlotPair> begun_;
    std::vector<SlotPair> ended_;
    std::vector<TriggerEvent> enterEvents_;
    std::vector<TriggerEvent> exitEvents_;
    std::vector<uint32_t> removed_;

    std::vector<Rigidbody*> bodies_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::string, PhysicsSettings::kLayerCount> layerNames_;
    std::array<uint32_t, PhysicsSettings::kLayerCount> interacts_{};  // bit b of [a]: a and b interact
    bool stepping_ = false;
};

}  // namespace Engine
