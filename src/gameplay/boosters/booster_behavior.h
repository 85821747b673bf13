// A pickup on the road that changes the squad when a character touches it or, riding on an obstacle,
// when that obstacle is destroyed: then it comes down to the road and waits to be touched, or flies to
// the lead character and applies itself. This is the part every booster shares; the kinds say what they
// show and what they apply.
//
// The obstacle's destroyed event is static, so the subscription is a member that ends at the clear (and
// with the booster). A flight reads the lead character at every step; when the squad has none left, the
// booster lands on the road below where it is and waits to be touched.
#pragma once

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/gates/pickable_road_object.h"
#include "gameplay/levels/booster_level_data.h"
#include "gameplay/road/i_obstacle_rider.h"

namespace Virelo {

class ObstacleBehavior;

class BoosterBehavior : public PickableRoadObject, public IObstacleRider {
    ENGINE_COMPONENT(BoosterBehavior, "Virelo.BoosterBehavior")
public:
    static constexpr float kFlightSpeed = 20.0f;

    Engine::Ref<Engine::Collider> boosterCollider;
    bool applyOnObstacleDestroyed = false;
    Engine::Ref<Engine::ParticleSystem> pickUpParticle;
    Engine::Ref<Engine::Transform> visuals;

    const BoosterLevelData& Data() const { return data_; }
    ObstacleBehavior* AttachedObstacle() const { return attached_.Get(); }
    bool IsFlying() const { return flight_.isActive(); }

    virtual void ApplyTo(PlayerBehavior& squad) = 0;
    void Init(const AbstractLevelData& data) override;
    virtual void SetUp();
    virtual void Pickup(PlayerBehavior& squad);
    void Clear() override;
    void PlayPickSound() const;

    void AttachToObstacle(Engine::GameObject* obstacle) override;

    void OnDestroy() override;

protected:
    // Reads what the kind keeps of the record before the set-up.
    virtual void TakeRecord(const BoosterLevelData& /*data*/) {}
    // The kind's part of a clear that found the booster on the road.
    virtual void OnCleared() {}
    void Take(PlayerBehavior& squad) override { Pickup(squad); }
    void SetColliderOn(bool on) const { PickableRoadObject::SetColliderOn(boosterCollider.Get(), on); }
    // The set-up every kind shares: touchable exactly when riding on nothing.
    void SetUpCollider() const;

    BoosterLevelData data_;

private:
    void OnObstacleDestroyed(ObstacleBehavior* obstacle);
    void StartFlight();
    void FlightStep(const glm::vec3& start, float t);
    void EndFlight();
    void Land();
    void Detach();

    Engine::Ref<ObstacleBehavior> attached_;
    Engine::ObjectId attachedId_{};
    Engine::Subscription obstacleDestroyed_;
    TweenCaseHandle flight_;
};

}  // namespace Virelo
