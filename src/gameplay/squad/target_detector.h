// The trigger box in front of the squad: it tracks the targetable road objects inside it and tells the
// squad when the first one comes in and when the last one leaves or is destroyed. Targets are matched by
// the collider that brought them in, so a leaving object is never read while it is being destroyed. The
// destroyed-obstacle subscription is a member: it ends with the detector, never outliving it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/physics/box_collider.h"

namespace Virelo {

class ITargetable;

class TargetDetector : public Engine::Component {
    ENGINE_COMPONENT(TargetDetector, "Virelo.TargetDetector")
public:
    using Listener = std::function<void()>;

    void OnFirstTarget(Listener listener) { onFirstTarget_ = std::move(listener); }
    void OnNoTargets(Listener listener) { onNoTargets_ = std::move(listener); }

    void Activate();
    void Clear();
    bool HasTargets() const { return !targets_.empty(); }
    int TargetCount() const { return static_cast<int>(targets_.size()); }

    void RemoveTarget(const ITargetable* target);

    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    struct Tracked {
        const Engine::Collider* collider;
        const ITargetable* target;
    };
    void Remove(std::vector<Tracked>::iterator entry);

    Engine::Ref<Engine::BoxCollider> box_;
    std::vector<Tracked> targets_;
    Listener onFirstTarget_;
    Listener onNoTargets_;
    Engine::Subscription obstacleDestroyed_;
};

}  // namespace Virelo
