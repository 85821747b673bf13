/*
 * Carries one squad member from arming to removal. SetData, or SetContent followed by EquipGun,
 * gives it a record and a gun; Init places it in a slot, sets its health and turns on its
 * collider. Damage and fire rate are folded from modifiers and the gun's multipliers, and the fire
 * routine reads the current values at each turn. Contact with obstacles and enemies trades health
 * both ways, and Die goes through MarkRemoved, so the squad is told once.
 */
#include "gameplay/characters/character_behavior.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"
#include "framework/pool/pool_manager.h"
#include "framework/tween/tween.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/health_changes.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/modifiers/stat_bounds.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/road/i_targetable.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {

void CharacterBehavior::Awake() {
    if (HealthBehavior* health = healthBehavior.Get()) {
        health->SetShowBarOnDamage(true);
        health->SetHideBarWhenFull(true);
    }
    // Stays off until Init turns it on, so a character still without slot and health does not
    // react to what it touches.
    DisableCollider();
}

void CharacterBehavior::OnDestroy() {
    walk_.Kill();
}

void CharacterBehavior::SetData(CharacterData data) {
    data_ = std::move(data);
    // Comes after data_ is stored, because the gun lock and the locked id are read from it.
    EquipGun();
}

void CharacterBehavior::SetContent(const CharacterData& data) {
    data_ = data;
}

void CharacterBehavior::Init(Engine::Transform* slot, float health) {
    // From here on EquipGun also hands the character to the squad's stat refresh.
    hasSquad_ = true;
    slot_ = TransformRef(slot);
    if (slot != nullptr) transform()->SetPosition(slot->position());
    if (HealthBehavior* h = healthBehavior.Get()) {
        // The maximum goes first, so that Restore works with the new one.
        HealthChanges::SetMaxHealth(*h, health);
        HealthChanges::Restore(*h);
    }
    // Cleared before the collider is enabled, since OnTriggerEnter ignores a removed character.
    removed_ = false;
    EnableCollider();
}

void CharacterBehavior::EquipGun() {
    const std::string gunId = data_.isGunLocked ? data_.lockedGunId : SquadHooks::SquadGunId()();
    GunBehavior* gun = SquadHooks::GetGun()(gunId);
    gun_ = gun;
    if (gun == nullptr) {
        Engine::Debug::LogErrorf("{} No gun '{}' for character '{}' - it will not shoot", Tag(), gunId,
                                 data_.id);
    } else {
        gun->transform()->SetParent(gunHolder ? gunHolder.Get() : transform(), false);
        // Follows SetParent because the placement is in local values, which count relative to the
        // new parent.
        PlaceGun(*gun);
    }
    // Without a squad the gun's multiplier alone is the fire rate, or 1 with no gun; damage_ is
    // left for RefreshDamage to set.
    fireRate_ = GunFireRateMultiplier();
    if (hasSquad_) SquadHooks::RefreshCharacterStats()(*this);
}

void CharacterBehavior::EquipSquadGun() {
    // EquipGun overwrites gun_, so the old gun has to be handed back while it can still be
    // reached. A character with a locked gun releases it and asks for the same id again.
    ReleaseGun();
    EquipGun();
}

void CharacterBehavior::PlaceGun(GunBehavior& gun) {
    Engine::Transform& weapon = *gun.transform();
    if (FindPlacement(gun.Data().id) != nullptr) {
        ApplyPlacement(gun.Data().id, weapon);
        return;
    }
    // A reused gun may still carry the local values of an earlier holder, so all three are reset.
    weapon.SetLocalPosition(glm::vec3(0.0f));
    weapon.SetLocalRotation(Engine::Quaternion::Identity);
    weapon.SetLocalScale(glm::vec3(1.0f));
}

void CharacterBehavior::RefreshDamage(std::span<const StatModifier> modifiers, float minimum) {
    damage_ = StatBounds::FoldScaled(modifiers, GunDamageMultiplier(), minimum);
}

void CharacterBehavior::RefreshFireRate(std::span<const StatModifier> modifiers, float minimum) {
    const float rate = StatBounds::FoldScaled(modifiers, GunFireRateMultiplier(), minimum);
    // A wait already under way was worked out from the old rate, so a change restarts the routine.
    // Going from 0.5 to 2 drops a wait of 2 s: the next shot can come after one frame, then every
    // 0.5 s. An equal rate leaves the firing rhythm alone.
    const bool changed = rate != fireRate_;
    fireRate_ = rate;
    if (!changed || !IsFiring()) return;
    StopFiring();
    StartFiring();
}

void CharacterBehavior::RefreshRange(std::span<const StatModifier> modifiers, float minimum) {
    if (GunBehavior* gun = gun_.Get()) gun->RefreshRange(modifiers, minimum);
}

void CharacterBehavior::MoveToSlot(Engine::Transform* slot) {
    previousSlot_ = slot_;
    slot_ = TransformRef(slot);
    walking_ = true;
    blend_ = 0.0f;
    // An earlier walk left running would keep writing blend_ and, on completing, clear the state
    // of this new walk.
    walk_.Kill();
    Engine::Ref<CharacterBehavior> self(this);
    walk_ = Tween::DoFloat(
                0.0f, 1.0f, kSlotWalkDuration,
                [self](float value) {
                    if (CharacterBehavior* c = self.Get()) c->blend_ = value;
                },
                0.0f, false, UpdateMethod::Update, this)
                .SetEasing(Ease::Type::SineInOut)
                .OnComplete([self] {
                    CharacterBehavior* c = self.Get();
                    if (c == nullptr) return;
                    c->previousSlot_ = nullptr;
                    c->walking_ = false;
                    c->blend_ = 0.0f;
                });
}

// Slot positions are added to the offset. Walking from a slot at x 0 to one at x 2 with blend_ at
// 0.25 and an offset of (0, 0, 10) gives x 0.5 and z 10 when both slots have z 0. If the previous
// slot is gone, the character goes straight to the new one.
void CharacterBehavior::Follow(const glm::vec3& offset) {
    Engine::Transform* slot = slot_.Get();
    if (slot == nullptr) return;
    Engine::Transform* previous = previousSlot_.Get();
    if (walking_ && previous != nullptr) {
        const float t = Engine::Mathf::Clamp01(blend_);
        transform()->SetPosition(offset + glm::mix(previous->position(), slot->position(), t));
        return;
    }
    transform()->SetPosition(offset + slot->position());
}

void CharacterBehavior::StartFiring() {
    // A second start would replace the handle and leave the first routine running with nothing to
    // stop it by.
    if (IsFiring()) return;
    fireRoutine_ = StartRoutine(FireRoutine());
}

void CharacterBehavior::StopFiring() {
    if (!fireRoutine_.IsValid()) return;
    StopRoutine(fireRoutine_);
    fireRoutine_ = {};
}

Engine::Routine CharacterBehavior::FireRoutine() {
    // The first shot waits a frame, so StartFiring does not shoot within the caller's own call,
    // and several restarts in one frame do not each fire.
    co_await Engine::NextFrame();
    for (;;) {
        // Read again at each turn, so a swapped gun is used without a restart. With no gun or an
        // inactive game the loop keeps waiting, and shooting resumes by itself.
        GunBehavior* gun = gun_.Get();
        if (GameController::IsGameActive() && gun != nullptr) {
            OnShot();
            gun->Shoot(damage_, true);
            if (AudioClips* clips = AudioController::AudioClips()) clips->shotClipHandler.Play(clips->shot);
        }
        // The rate is in shots per second: 4 gives a wait of 0.25 s.
        co_await Engine::WaitSeconds(1.0f / fireRate_);
    }
}

void CharacterBehavior::RestoreHealth() {
    HealthBehavior* h = healthBehavior.Get();
    if (h == nullptr) return;
    // A character that has not been through Init may have no maximum yet; 1 gives Restore
    // something to fill.
    if (h->MaxHealth() == 0.0f) HealthChanges::SetMaxHealth(*h, 1.0f);
    HealthChanges::Restore(*h);
}

void CharacterBehavior::TakeDamage(float amount, const glm::vec3& /*hitPoint*/) {
    if (removed_ || IsInvulnerable()) return;
    HealthBehavior* h = healthBehavior.Get();
    if (h == nullptr) return;
    if (Engine::ParticleSystem* particle = hitParticle.Get()) particle->Play();
    HealthChanges::Damage(*h, amount);
    Haptic::PlayPreset(Haptic::ShortPreset);
    if (h->IsDead()) {
        Die();
        // OnHit is for survivors only; after Die the object is already handed over for
        // destruction.
        return;
    }
    OnHit();
}

// Works on the current health, not the maximum, and plays none of TakeDamage's hit effects. A
// result of 0 or less kills.
void CharacterBehavior::ApplyHealthModifier(const StatModifier& modifier) {
    HealthBehavior* h = healthBehavior.Get();
    if (removed_ || h == nullptr) return;
    HealthChanges::SetHealth(*h, modifier.Apply(h->CurrentHealth()));
    if (h->CurrentHealth() <= 0.0f) Die();
}

bool CharacterBehavior::IsInvulnerable() {
    return LevelProgressGuard::InReviveWindow();
}

void CharacterBehavior::PlayMoneyPickup() {
    if (Engine::ParticleSystem* particle = moneyPickupParticle.Get()) particle->Play();
}

void CharacterBehavior::EnableCollider() {
    if (Engine::Collider* collider = characterCollider.Get()) collider->SetEnabled(true);
}

void CharacterBehavior::DisableCollider() {
    if (Engine::Collider* collider = characterCollider.Get()) collider->SetEnabled(false);
}

bool CharacterBehavior::MarkRemoved() {
    if (removed_) return false;
    // Set before the hook is called, so a further Die reached from inside the squad's removal
    // returns at once.
    removed_ = true;
    SquadHooks::RemoveCharacter()(*this);
    return true;
}

void CharacterBehavior::Die() {
    if (!MarkRemoved()) return;
    DisableCollider();
    Dispose();
}

void CharacterBehavior::Dispose() {
    // The gun is parented under this character and would be destroyed with it, so it goes back to
    // the pool first.
    ReleaseGun();
    StopFiring();
    if (HealthBehavior* h = healthBehavior.Get()) HealthChanges::Restore(*h);
    Engine::GameObject::Destroy(gameObject());
}

void CharacterBehavior::OnTriggerEnter(Engine::Collider* other) {
    if (removed_) return;
    Engine::GameObject* object = other->gameObject();
    HealthBehavior* h = healthBehavior.Get();
    const glm::vec3 position = transform()->position();
    if (object->layer() == kObstacleLayer && h != nullptr) {
        if (auto* obstacle = object->GetComponent<IObstacleTarget>()) {
            // Both healths are read before either side is hit, because a deadly TakeDamage ends in
            // Dispose, which restores this character's health. Obstacle 5 against character 3: the
            // character takes 5 and dies, the obstacle takes 3. Obstacle 2 against character 3:
            // the character is left with 1 and rams the obstacle. Equal values take the first
            // path.
            const float o = obstacle->CurrentHealth();
            const float c = h->CurrentHealth();
            TakeDamage(o, position);
            if (o >= c) {
                obstacle->TakeDamage(c);
            } else {
                obstacle->Ram(*this);
            }
            return;
        }
        if (auto* enemy = object->GetComponent<IEnemyTarget>()) {
            // Read before TakeHit, which may change it: enemy 4 against character 10 means the
            // enemy is hit for 10 and the character loses 4.
            const float e = enemy->CurrentHealth();
            const float c = h->CurrentHealth();
            enemy->TakeHit(c, position, 1.0f);
            TakeDamage(e, position);
        }
        return;
    }
    if (object->layer() == kFinishLayer && object->GetComponent<IFirstStageFinish>() != nullptr) {
        // Only the finish the level kept leads to the bonus stage; an earlier one must not end stage 1.
        if (object != ProgressQueries::Installed().keptFinish()) return;
        SquadHooks::SetStage()(2);
        LevelProgressGuard::OnFinishReached(object);
    }
}

Engine::Ref<Engine::Transform> CharacterBehavior::TransformRef(Engine::Transform* t) {
    if (t == nullptr) return nullptr;
    return {t->gameObject(), t};
}

void CharacterBehavior::ReleaseGun() {
    GunBehavior* gun = gun_.Get();
    gun_ = nullptr;
    if (gun == nullptr) return;
    // The gun is kept for reuse: it moves to the pool's container and is switched off, not
    // destroyed.
    gun->transform()->SetParent(PoolManager::DefaultContainer(), true);
    gun->gameObject()->SetActive(false);
}

float CharacterBehavior::GunDamageMultiplier() const {
    const GunBehavior* gun = gun_.Get();
    return gun != nullptr ? gun->Data().damageMultiplier : 1.0f;
}

float CharacterBehavior::GunFireRateMultiplier() const {
    const GunBehavior* gun = gun_.Get();
    return gun != nullptr ? gun->Data().fireRateMultiplier : 1.0f;
}

}  // namespace Virelo
