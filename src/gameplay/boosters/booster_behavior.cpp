/*
 * Runs a booster from its set-up on the road to its pickup or clear. A free booster has its
 * collider on and waits for a touch; one riding an obstacle has it off and listens for that
 * obstacle's destruction. The destruction then either lands the booster, which makes it touchable,
 * or starts a flight that ends in Pickup. Every callback holds a Ref to the booster instead of a
 * bare pointer, so a late call finds null once the booster is gone.
 */
#include "gameplay/boosters/booster_behavior.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/easing/ease.h"
#include "framework/tween/tween.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {
namespace {

CharacterBehavior* Lead() {
    PlayerBehavior* squad = PlayerBehavior::Instance();
    return squad != nullptr ? squad->LeadCharacter() : nullptr;
}

}  // namespace

void BoosterBehavior::Init(const AbstractLevelData& data) {
    // A record of the wrong kind is turned away before anything changes, so the booster keeps its
    // earlier state.
    const auto* booster = dynamic_cast<const BoosterLevelData*>(&data);
    if (booster == nullptr) {
        Engine::Debug::LogError("You are trying to init BoosterBehavior with the wrong data!");
        return;
    }
    TakeRecord(*booster);
    data_ = *booster;
    // Must come before SetUp: SetUpCollider reads attached_, and a carrier left from an earlier
    // use would leave the booster untouchable.
    Detach();
    flight_.Kill();
    StartOnRoad(data_.position);
    SetUp();
    if (Engine::Transform* shown = visuals.Get()) shown->SetLocalScale(glm::vec3(1.0f));
}

void BoosterBehavior::SetUp() {
    SetUpCollider();
}

void BoosterBehavior::SetUpCollider() const {
    SetColliderOn(attached_.Get() == nullptr);
}

void BoosterBehavior::Pickup(PlayerBehavior& squad) {
    if (!IsInitialised()) return;
    ApplyTo(squad);
    PlayPickupParticle(pickUpParticle.Get());
    ShrinkAndClear(visuals.Get());
    PlayPickSound();
}

void BoosterBehavior::PlayPickSound() const {
    Virelo::AudioClips* clips = AudioController::AudioClips();
    if (clips == nullptr) return;
    // Only a stat booster can sound like a loss. A GiveCharacter or GiveWeapon record plays the
    // buff clip even if its operation is Minus.
    const bool stat =
        data_.boosterType != BoosterType::GiveCharacter && data_.boosterType != BoosterType::GiveWeapon;
    const bool lowers =
        data_.operationType == OperationType::Minus || data_.operationType == OperationType::Divide;
    AudioController::PlaySound(stat && lowers ? clips->debuff : clips->buff, 1.0f, 1.0f);
}

void BoosterBehavior::Clear() {
    // When EndOnRoad returns false nothing below runs, so the kind's OnCleared is not called
    // either.
    if (!EndOnRoad()) return;
    flight_.Kill();
    Detach();
    SetColliderOn(true);
    gameObject()->SetActive(false);
    if (Engine::Transform* shown = visuals.Get()) shown->SetLocalScale(glm::vec3(1.0f));
    Unregister();
    OnCleared();
}

void BoosterBehavior::AttachToObstacle(Engine::GameObject* obstacle) {
    auto* carrier = obstacle != nullptr ? obstacle->GetComponent<ObstacleBehavior>() : nullptr;
    if (carrier == nullptr || !IsInitialised()) return;  // nothing to ride on: the booster stays free
    // Ends any earlier subscription first, so the booster follows one carrier at a time.
    Detach();
    attached_ = carrier;
    attachedId_ = carrier->Id();
    SetColliderOn(false);
    const glm::vec3 at = transform()->position();
    transform()->SetPosition({at.x, carrier->BoosterHeight(), at.z});
    Engine::Ref<BoosterBehavior> self(this);
    obstacleDestroyed_ =
        ObstacleBehavior::OnObstacleDestroyed().Subscribe([self](ObstacleBehavior* destroyed) {
            if (BoosterBehavior* booster = self.Get()) booster->OnObstacleDestroyed(destroyed);
        });
}

// The event reports every destroyed obstacle, not just the carrier, hence the id check.
void BoosterBehavior::OnObstacleDestroyed(ObstacleBehavior* obstacle) {
    // Matched by id: the carrier may already read as gone while it raises the event.
    if (obstacle == nullptr || !obstacleDestroyed_.Active() || obstacle->Id() != attachedId_) return;
    Detach();
    if (!applyOnObstacleDestroyed) {
        Land();
        return;
    }
    if (Lead() == nullptr) return;  // no squad to fly to: it stays where it is, out of reach
    StartFlight();
}

// Needs a lead character; OnObstacleDestroyed checks for one just before. The duration is fixed
// here from the distance at the start: 10 units at speed 20 take 0.5.
void BoosterBehavior::StartFlight() {
    const glm::vec3 start = transform()->position();
    const float distance = glm::length(Lead()->transform()->position() - start);
    Engine::Ref<BoosterBehavior> self(this);
    flight_ = Tween::DoFloat(
        0.0f, 1.0f, distance / kFlightSpeed,
        [self, start](float t) {
            if (BoosterBehavior* booster = self.Get()) booster->FlightStep(start, t);
        },
        0.0f, false, UpdateMethod::Update, this);
    flight_.SetEasing(Ease::Type::SineIn).OnComplete([self] {
        if (BoosterBehavior* booster = self.Get()) booster->EndFlight();
    });
}

void BoosterBehavior::FlightStep(const glm::vec3& start, float t) {
    CharacterBehavior* lead = Lead();
    if (lead == nullptr) {
        Land();
        return;
    }
    const glm::vec3 target = lead->transform()->position();
    // Blends from the fixed start to where the lead is now, so t = 1 reaches the lead even if it
    // has moved. With the start at z = 0 and the lead now at z = 12, t = 0.5 puts the booster at z
    // = 6.
    transform()->SetPosition(start + Engine::Mathf::Clamp01(t) * (target - start));
}

void BoosterBehavior::EndFlight() {
    PlayerBehavior* squad = PlayerBehavior::Instance();
    // Checked again because the lead read by the last step may be gone by now.
    if (squad == nullptr || squad->LeadCharacter() == nullptr) {
        Land();
        return;
    }
    Pickup(*squad);
}

void BoosterBehavior::Land() {
    // Stops the tween first; a further step could otherwise lift the booster off the road again.
    flight_.Kill();
    // Down on the road at once: the characters' bodies are low boxes at their feet, so a booster left at
    // its obstacle's height passes over them, and a squad passing during a slower fall could miss it.
    const glm::vec3 at = transform()->position();
    transform()->SetPosition({at.x, data_.position.y, at.z});
    SetColliderOn(true);
}

// Leaves the collider alone: each caller sets it to suit what comes next.
void BoosterBehavior::Detach() {
    obstacleDestroyed_.Reset();
    attached_.Reset();
    attachedId_ = {};
}

void BoosterBehavior::OnDestroy() {
    flight_.Kill();
    obstacleDestroyed_.Reset();
    PickableRoadObject::OnDestroy();
}

}  // namespace Virelo
