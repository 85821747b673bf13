// One armed member of the squad: its gun, its folded damage, fire rate and range, its slot, its health
// and its fire routine, and its reactions to obstacles, enemies and the first-stage finish. Once it has
// died (IsRemoved) it is out of play: its body may still stand on the road with its collider on, but it
// takes and gives nothing, and the road objects that pick characters up ask IsRemoved before acting.
// A character whose gun cannot be had (an unknown locked id, no squad gun) carries none: it folds with
// multipliers of 1, never shoots, and says so in the log. The level objects create characters by handing
// over their record and then arming them, so a character shown on the road already holds its gun.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/content/character_data.h"
#include "gameplay/guns/i_weapon_placement_receiver.h"
#include "gameplay/guns/weapon_placement_data.h"
#include "gameplay/modifiers/stat_modifier.h"
#include "gameplay/road/i_content_receiver.h"
#include "gameplay/road/i_targetable.h"

namespace Virelo {

class GunBehavior;
class HealthBehavior;

class CharacterBehavior : public Engine::Component,
                          public IWeaponPlacementReceiver,
                          public IContentReceiver<CharacterData>,
                          public IGunEquipper,
                          public ISquadMemberTarget {
    ENGINE_COMPONENT(CharacterBehavior, "Virelo.CharacterBehavior")
public:
    static constexpr int kObstacleLayer = 9;
    static constexpr int kFinishLayer = 13;
    static constexpr float kSlotWalkDuration = 0.5f;

    Engine::Ref<HealthBehavior> healthBehavior;
    Engine::Ref<Engine::Collider> characterCollider;
    Engine::Ref<Engine::ParticleSystem> hitParticle;
    Engine::Ref<Engine::ParticleSystem> moneyPickupParticle;
    Engine::Ref<Engine::Transform> gunHolder;
    std::vector<WeaponPlacementData> weaponPlacementData;

    const CharacterData& Data() const { return data_; }
    GunBehavior* Gun() const { return gun_.Get(); }
    float Damage() const { return damage_; }
    float FireRate() const { return fireRate_; }
    bool IsRemoved() const override { return removed_; }
    bool HasSquad() const { return hasSquad_; }
    bool IsFiring() const { return fireRoutine_.IsValid(); }

    void SetData(CharacterData data);
    // Stores the record only: whoever hands it over arms the character next.
    void SetContent(const CharacterData& data) override;
    virtual void Init(Engine::Transform* slot, float health);
    void EquipGun() override;
    void EquipSquadGun();

    void RefreshDamage(std::span<const StatModifier> modifiers, float minimum);
    void RefreshFireRate(std::span<const StatModifier> modifiers, float minimum);
    void RefreshRange(std::span<const StatModifier> modifiers, float minimum);

    void MoveToSlot(Engine::Transform* slot);
    void Follow(const glm::vec3& offset);

    void StartFiring();
    void StopFiring();

    virtual void SetMovingLook() {}
    virtual void SetIdleLook() {}
    virtual void RestoreHealth();
    void TakeDamage(float amount, const glm::vec3& hitPoint) override;
    void ApplyHealthModifier(const StatModifier& modifier);
    static bool IsInvulnerable();
    void PlayMoneyPickup();
    void EnableCollider();
    void DisableCollider();

    virtual void Die();
    virtual void Dispose();

    std::vector<WeaponPlacementData>& WeaponPlacements() override { return weaponPlacementData; }
    const std::vector<WeaponPlacementData>& WeaponPlacements() const override { return weaponPlacementData; }
    Engine::Transform* GunHolder() const override { return gunHolder.Get(); }
    Engine::GameObject* ReceiverObject() const override { return gameObject(); }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;

protected:
    virtual void OnShot() {}
    virtual void OnHit() {}
    // Marks the character dead and tells the squad; false when it had died already.
    bool MarkRemoved();

private:
    static Engine::Ref<Engine::Transform> TransformRef(Engine::Transform* t);
    Engine::Routine FireRoutine();
    void ReleaseGun();
    // The gun's placement entry, or the holder's origin when there is none.
    void PlaceGun(GunBehavior& gun);
    float GunDamageMultiplier() const;
    float GunFireRateMultiplier() const;

    CharacterData data_;
    Engine::Ref<GunBehavior> gun_;
    Engine::Ref<Engine::Transform> slot_;
    Engine::Ref<Engine::Transform> previousSlot_;
    Engine::RoutineHandle fireRoutine_;
    TweenCaseHandle walk_;
    float damage_ = 0.0f;
    float fireRate_ = 1.0f;
    float blend_ = 0.0f;
    bool walking_ = false;
    bool removed_ = false;
    bool hasSquad_ = false;
};

}  // namespace Virelo
