// An armed figure on the road. While the squad's target detector is inside its trigger it strafes around
// the spot where it stood when the detector came in (fixed in the world; the road keeps carrying it, the
// strafe pulls it back) and fires aimed bursts at the detector, leading a target with a rigid body. Hits
// flash it and rise on one damage number while they come less than 0.3 s apart; at death it drops its
// pickups, stops strafing and firing, falls back 3 units over 2 s with a scream and is cleared.
//
// Records are sanitised on init: health below 1 (or NaN) becomes 1 and infinite health the largest float,
// negative (or NaN) damage 0, and a fire rate the content loader refuses (0 or less, NaN) becomes 0.1 shots
// per second, so such a record cannot stall the fire routine; every other rate is kept as authored. An
// enemy with gunId "none", or whose gun cannot be had, is unarmed: it neither strafes nor fires, but takes
// hits, rams and dies.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/floating_text/floating_text_handle.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/guns/i_weapon_placement_receiver.h"
#include "gameplay/guns/weapon_placement_data.h"
#include "gameplay/levels/enemy_level_data.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_level_initable.h"
#include "gameplay/road/i_targetable.h"

namespace Virelo {

class CharacterGraphicsBehavior;
class EnemyAnimationCallbackHandler;
class GunBehavior;
class HealthBehavior;

class EnemyBehavior : public OppositeMover,
                      public IEnemyTarget,
                      public ILevelInitable,
                      public IClearable,
                      public IWeaponPlacementReceiver {
    ENGINE_COMPONENT(EnemyBehavior, "Virelo.EnemyBehavior")
public:
    static constexpr float kMinFireRate = 0.1f;  // for a rate the loader refuses
    static constexpr float kIdlePoll = 0.1f;     // seconds between looks for a target, and after a burst
    static constexpr float kMinLegTime = 0.2f;   // seconds
    static constexpr float kDamageTextWindow = 0.3f;
    static constexpr float kDeathFallDistance = 3.0f;
    static constexpr float kDeathFallDuration = 2.0f;
    static constexpr float kMinAimLength = 1e-5f;
    static constexpr glm::vec3 kDamageTextOffset{0.0f, 2.0f, 0.0f};

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<CharacterGraphicsBehavior> characterGraphicsBehavior;
    Engine::Ref<Engine::Collider> enemyCollider;
    Engine::Ref<Engine::Transform> gunHolder;
    Engine::Ref<EnemyAnimationCallbackHandler> enemyAnimationCallbackHandler;
    Engine::Ref<Engine::ParticleSystem> hitParticle;
    Engine::Ref<Engine::Renderer> enemyRenderer;
    std::vector<WeaponPlacementData> weaponPlacementData;
    float strafeRadius = 1.0f;
    float strafeChangeInterval = 1.0f;
    float strafeSpeed = 2.0f;
    float aimSpreadAngle = 6.0f;
    float leadFactor = 0.6f;
    float burstChance = 0.45f;
    int burstCountMin = 2;
    int burstCountMax = 4;

    const EnemyLevelData& Data() const { return data_; }
    HealthBehavior* Health() const { return health_.Get(); }
    float Damage() const { return damage_; }
    // The fire rate the routine waits by: the record's, or kMinFireRate for one the loader refuses.
    float FireRate() const { return fireRate_; }
    GunBehavior* Gun() const { return gun_.Get(); }
    Engine::Transform* Target() const { return target_.Get(); }
    const glm::vec3& StrafeAnchor() const { return strafeAnchor_; }
    bool IsStrafing() const { return strafeRoutine_.IsValid(); }
    bool IsFiring() const { return fireRoutine_.IsValid(); }
    bool IsDead() const;
    float CurrentHealth() const override;

    void SetMoving(bool moving, float speed) override;
    void TakeHit(float damage, const glm::vec3& hitPoint, float multiplier) override;
    void Init(const AbstractLevelData& data) override;
    void Clear() override;

    void EquipGun();
    void StartStrafing();
    void StopStrafing();
    void StartFiring();
    void StopFiring();
    // A straight shot toward -z, for the model's shoot animation event.
    void FireStraight();
    void ShowDamage(float amount);

    std::vector<WeaponPlacementData>& WeaponPlacements() override { return weaponPlacementData; }
    const std::vector<WeaponPlacementData>& WeaponPlacements() const override { return weaponPlacementData; }
    Engine::Transform* GunHolder() const override { return gunHolder.Get(); }
    Engine::GameObject* ReceiverObject() const override { return gameObject(); }

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    Engine::Routine FireRoutine();
    Engine::Routine StrafeRoutine();
    int DrawBurstCount() const;
    void AimedShot();
    void Die();
    void ReleaseGun();
    void SetCollider(bool on);

    EnemyLevelData data_;
    Engine::Ref<HealthBehavior> health_;
    Engine::Ref<GunBehavior> gun_;
    Engine::Ref<Engine::Transform> target_;
    float damage_ = 0.0f;
    float fireRate_ = 1.0f;
    glm::vec3 strafeAnchor_{0.0f};
    glm::vec3 strafeOffset_{0.0f};
    Engine::RoutineHandle strafeRoutine_;
    Engine::RoutineHandle fireRoutine_;
    TweenCaseHandle flash_;
    TweenCaseHandle death_;
    FloatingTextHandle damageText_;
    float lastDamageTextTime_ = 0.0f;
    float accumulatedDamage_ = 0.0f;
};

}  // namespace Virelo
