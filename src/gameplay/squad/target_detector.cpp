/*
 * Tracks the targets inside a trigger box and reports only the two turning points: the list
 * gaining its first target and losing its last. Targets enter through the trigger and leave
 * through its exit or the destruction of an obstacle, and both ways out end in Remove.
 */
#include "gameplay/squad/target_detector.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/road/i_targetable.h"

namespace Virelo {
namespace {

constexpr size_t kExpectedTargets = 128;

}  // namespace

void TargetDetector::Awake() {
    targets_.reserve(kExpectedTargets);
}

void TargetDetector::Activate() {
    box_ = gameObject()->GetComponent<Engine::BoxCollider>();
    if (Engine::BoxCollider* box = box_.Get()) box->SetEnabled(true);
    Engine::Ref<TargetDetector> self(this);
    // A destroyed obstacle is dropped here without waiting for a trigger exit; if both arrive, the
    // second finds no entry and does nothing.
    obstacleDestroyed_ =
        ObstacleBehavior::OnObstacleDestroyed().Subscribe([self](ObstacleBehavior* obstacle) {
            TargetDetector* detector = self.Get();
            if (detector != nullptr && obstacle != nullptr) detector->RemoveTarget(obstacle);
        });
}

// Does not call onNoTargets_, and the listeners go too, so they must be set again before the next
// use.
void TargetDetector::Clear() {
    targets_.clear();
    onFirstTarget_ = nullptr;
    onNoTargets_ = nullptr;
    obstacleDestroyed_.Reset();
}

void TargetDetector::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    const ITargetable* target = other->gameObject()->GetComponent<ITargetable>();
    if (target == nullptr) return;
    // A target with two colliders is listed once, under the collider that entered first, and only
    // that collider's exit removes it.
    const bool tracked = std::any_of(targets_.begin(), targets_.end(),
                                     [target](const Tracked& t) { return t.target == target; });
    if (tracked) return;
    targets_.push_back({other, target});
    if (targets_.size() != 1 || !onFirstTarget_) return;
    // A copy: the listener may replace the listeners while it runs.
    const Listener listener = onFirstTarget_;
    listener();
}

void TargetDetector::OnTriggerExit(Engine::Collider* other) {
    const auto entry = std::find_if(targets_.begin(), targets_.end(),
                                    [other](const Tracked& t) { return t.collider == other; });
    if (entry != targets_.end()) Remove(entry);
}

void TargetDetector::RemoveTarget(const ITargetable* target) {
    const auto entry = std::find_if(targets_.begin(), targets_.end(),
                                    [target](const Tracked& t) { return t.target == target; });
    if (entry != targets_.end()) Remove(entry);
}

void TargetDetector::Remove(std::vector<Tracked>::iterator entry) {
    targets_.erase(entry);
    if (!targets_.empty() || !onNoTargets_) return;
    // Copied because the listener may call Clear, which would empty the function while it runs.
    const Listener listener = onNoTargets_;
    listener();
}

}  // namespace Virelo
