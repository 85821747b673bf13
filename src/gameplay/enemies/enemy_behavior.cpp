/*
 * Runs an enemy from its level record to its return for reuse. Init copies the record, arms the
 * figure and ends whatever an earlier life left running. Trigger entry sets the target and starts
 * two routines, one strafing around the anchor and one firing bursts; trigger exit, death and
 * Clear stop both. TakeHit lowers the health and leads either to hit feedback or to Die, whose
 * fall tween ends in Clear. The routine and tween handles are the shared state that keeps each
 * activity from running twice or outliving its enemy.
 */
#include "gameplay/enemies/enemy_behavior.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/i_random.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/easing/ease.h"
#include "framework/floating_text/floating_text_behavior.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/haptics/haptic.h"
#include "framework/pool/pool_manager.h"
#include "framework/tween/transform_tween_cases.h"
#include "gameplay/characters/character_graphics_behavior.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/health_changes.h"
#include "gameplay/enemies/enemy_animation_callback_handler.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/modifiers/booster_helper.h"
#include "gameplay/obstacles/hit_flash.h"
#include "gameplay/obstacles/road_drops.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/squad/target_detector.h"

namespace Virelo {
namespace {

constexpr const char* kMovementSpeed = "Movement Speed";
constexpr const char* kDamageText = "Damage";
constexpr Engine::Color kDamageColour{1.0f, 0.0f, 0.0f, 1.0f};

// NaN needs its own test because it fails every comparison: 0.5 and NaN both give 1, 250 stays
// 250.
float SanitisedHealth(float health) {
    if (std::isnan(health) || health < 1.0f) return 1.0f;
    // HealthChanges takes an infinite maximum for 0, which would leave the enemy dead on arrival.
    return std::min(health, std::numeric_limits<float>::max());
}

// The loader's own check: only what it would refuse is replaced.
float SanitisedFireRate(float fireRate) {
    // NaN fails the comparison as well and so takes the minimum; 0.05 is above zero and is kept.
    return fireRate > 0.0f ? fireRate : EnemyBehavior::kMinFireRate;
}

// Rounded to tenths as the value labels are, half to even: 3.75 shows 3.8 and 3.65 shows 3.6.
std::string DamageText(float amount) {
    return "-" + BoosterHelper::OneDecimalText(amount);
}

// Gives the zero vector for anything too short to have a usable direction, which avoids dividing
// by a length of zero.
glm::vec3 Normalised(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > EnemyBehavior::kMinAimLength ? v / length : glm::vec3(0.0f);
}

// Looks only at the collider's own object, so a detector component on a parent or child does not
// count.
bool IsDetector(const Engine::Collider* other) {
    return other != nullptr && other->gameObject() != nullptr &&
           other->gameObject()->GetComponent<TargetDetector>() != nullptr;
}

}  // namespace

// Without a health component the enemy counts as dead, so it neither engages a detector nor takes
// hits.
bool EnemyBehavior::IsDead() const {
    const HealthBehavior* h = health_.Get();
    return h == nullptr || h->IsDead();
}

float EnemyBehavior::CurrentHealth() const {
    const HealthBehavior* h = health_.Get();
    return h != nullptr ? h->CurrentHealth() : 0.0f;
}

void EnemyBehavior::Init(const AbstractLevelData& data) {
    const auto* record = dynamic_cast<const EnemyLevelData*>(&data);
    if (record == nullptr) {
        Engine::Debug::LogError("You are trying to init EnemyBehavior with the wrong data!");
        return;
    }
    // data_ keeps the record as authored, while the sanitised numbers go to the health component,
    // damage_ and fireRate_. It must be filled before EquipGun, which reads the gun id from it.
    data_ = *record;
    const float health = SanitisedHealth(data_.health);
    damage_ = data_.damage >= 0.0f ? data_.damage : 0.0f;
    fireRate_ = SanitisedFireRate(data_.fireRate);
    health_ = gameObject()->GetComponent<HealthBehavior>();
    if (HealthBehavior* h = health_.Get()) {
        HealthChanges::SetMaxHealth(*h, health);
        h->SetShowBarOnDamage(true);
        h->SetHideBarWhenFull(true);
    }
    transform()->SetPosition(data_.position);
    transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Register();
    EquipGun();
    // A reused enemy may still hold routines from its last engagement; it must start idle until a
    // detector enters.
    StopFiring();
    StopStrafing();
    target_ = nullptr;
    if (EnemyAnimationCallbackHandler* handler = enemyAnimationCallbackHandler.Get()) handler->SetEnemy(this);
    // A fall left over from an earlier life would go on moving the enemy and clear it at its end.
    death_.Kill();
    damageText_ = {};
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->ResetLook();
    // Die switches the collider off, and without it the new life could not be hit or triggered.
    SetCollider(true);
}

void EnemyBehavior::EquipGun() {
    // The gun held so far goes back first, since gun_ is the only reference through which it can
    // be released.
    ReleaseGun();
    const std::string& gunId = data_.gunId;
    GunBehavior* gun = nullptr;
    if (gunId != EnemyLevelData::kNoGun) {
        // An unset hook ends like an unknown id: the error is logged and the enemy stays unarmed.
        const auto& getGun = SquadHooks::GetGun();
        gun = getGun ? getGun(gunId) : nullptr;
        if (gun == nullptr) Engine::Debug::LogErrorf("Gun with id {} is not found.", gunId);
    }
    gun_ = gun;
    if (gun != nullptr) {
        Engine::Transform& weapon = *gun->transform();
        weapon.SetParent(gunHolder.Get(), false);
        if (FindPlacement(gun->Data().id) != nullptr) {
            ApplyPlacement(gun->Data().id, weapon);
        } else {
            // With no placement authored for this gun it sits exactly on the holder, clearing any
            // offset, turn or scale from its previous use.
            weapon.SetLocalPosition(glm::vec3(0.0f));
            weapon.SetLocalRotation(Engine::Quaternion::Identity);
            weapon.SetLocalScale(glm::vec3(1.0f));
        }
        gun->RefreshRange({}, kMinFireRate);
    }
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get())
        graphics->SetPose(gun != nullptr ? gun->Data().poseAnimation : std::string());
}

void EnemyBehavior::SetMoving(bool moving, float speed) {
    OppositeMover::SetMoving(moving, speed);
    if (Engine::Animator* a = animator.Get()) a->SetFloat(kMovementSpeed, moving ? 1.0f : 0.0f);
}

void EnemyBehavior::OnTriggerEnter(Engine::Collider* other) {
    if (gun_.Get() == nullptr || IsDead() || !IsDetector(other)) return;
    target_ = Engine::Ref<Engine::Transform>(other->gameObject(), other->gameObject()->transform());
    // The anchor must be set before strafing starts, because the routine steers toward anchor plus
    // offset.
    strafeAnchor_ = transform()->position();
    StartStrafing();
    StartFiring();
}

void EnemyBehavior::OnTriggerExit(Engine::Collider* other) {
    // Unlike on entry, death is no reason to return here: stopping what is already stopped does
    // nothing.
    if (gun_.Get() == nullptr || !IsDetector(other)) return;
    target_ = nullptr;
    StopStrafing();
    StopFiring();
}

void EnemyBehavior::StartStrafing() {
    // A valid handle means the routine is running. A further detector entry then moves the target
    // and anchor but starts no second routine that would fight over the position.
    if (strafeRoutine_.IsValid()) return;
    strafeOffset_ = glm::vec3(0.0f);
    strafeRoutine_ = StartRoutine(StrafeRoutine());
}

void EnemyBehavior::StopStrafing() {
    if (!strafeRoutine_.IsValid()) return;
    StopRoutine(strafeRoutine_);
    // StartStrafing tests this handle, so leaving it set could block the next start.
    strafeRoutine_ = {};
}

void EnemyBehavior::StartFiring() {
    if (fireRoutine_.IsValid()) return;
    fireRoutine_ = StartRoutine(FireRoutine());
}

void EnemyBehavior::StopFiring() {
    if (!fireRoutine_.IsValid()) return;
    StopRoutine(fireRoutine_);
    fireRoutine_ = {};
}

int EnemyBehavior::DrawBurstCount() const {
    Engine::IRandom& random = Engine::PlatformServices::Random();
    // With the default chance of 0.45 a draw of 0.3 gives a burst and a draw of 0.45 a single
    // shot. The negated test makes a NaN chance give single shots.
    if (!(random.Value() < burstChance)) return 1;
    // Either order of the bounds; both ends are included.
    const int low = std::min(burstCountMin, burstCountMax);
    const int high = std::max(burstCountMin, burstCountMax);
    // high + 1 would overflow a signed int here, so the largest bound is passed as it stands.
    if (high == std::numeric_limits<int>::max()) return random.Range(low, high);
    return random.Range(low, high + 1);
}

Engine::Routine EnemyBehavior::FireRoutine() {
    for (;;) {
        if (!GameController::IsGameActive() || target_.Get() == nullptr) {
            // Each pass of the endless loop must wait somewhere, or the routine would never hand
            // control back to the frame.
            co_await Engine::WaitSeconds(kIdlePoll);
            continue;
        }
        const int shots = DrawBurstCount();
        for (int k = 0; k < shots; ++k) {
            if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->PlayImpact();
            if (gun_.Get() != nullptr) AimedShot();
            // The wait follows each shot, the last one too. At 2 shots per second a burst of three
            // fires at about 0, 0.5 and 1.0 s; with the poll after it the next burst comes at
            // about 1.6 s.
            co_await Engine::WaitSeconds(1.0f / fireRate_);
        }
        co_await Engine::WaitSeconds(kIdlePoll);
    }
}

void EnemyBehavior::AimedShot() {
    GunBehavior* gun = gun_.Get();
    Engine::Transform* target = target_.Get();
    if (gun == nullptr || target == nullptr) return;
    const glm::vec3 from = gun->transform()->position();
    glm::vec3 aimAt = target->position();
    // The lead does not depend on distance: leadFactor acts as a fixed time in seconds. At 0.6 a
    // target moving 5 units per second is aimed at 3 units ahead.
    if (const auto* body = target->gameObject()->GetComponent<Engine::Rigidbody>())
        aimAt += body->velocity() * leadFactor;
    const glm::vec3 direction = Normalised(aimAt - from);
    // The spread turns about the vertical axis only, so shots scatter sideways by up to
    // aimSpreadAngle degrees and keep their pitch.
    const float yaw = Engine::PlatformServices::Random().Range(-aimSpreadAngle, aimSpreadAngle);
    gun->ShootAt(Engine::Quaternion::Euler(0.0f, yaw, 0.0f) * direction, damage_, false);
}

void EnemyBehavior::FireStraight() {
    if (GunBehavior* gun = gun_.Get()) gun->Shoot(damage_, false);
}

Engine::Routine EnemyBehavior::StrafeRoutine() {
    Engine::IRandom& random = Engine::PlatformServices::Random();
    for (;;) {
        const glm::vec2 c = random.InsideUnitCircle();
        // The leg ends inside a flat disc around the anchor; with y at zero the goal keeps the
        // anchor's height.
        const glm::vec3 legEnd{c.x * strafeRadius, 0.0f, c.y * strafeRadius};
        // Starting from the current offset joins each leg to the one before without a jump.
        const glm::vec3 legStart = strafeOffset_;
        // An interval of 1 gives legs of 0.8 to 1.2 s. The lower limit keeps the division by
        // legTime below from meeting zero.
        const float legTime = std::max(kMinLegTime, strafeChangeInterval * random.Range(0.8f, 1.2f));
        float progress = 0.0f;
        while (progress < 1.0f) {
            const float dt = Engine::Time::DeltaTime();
            progress += dt / legTime;
            strafeOffset_ = legStart + (legEnd - legStart) * std::min(progress, 1.0f);
            Engine::Transform* t = transform();
            const glm::vec3 goal = strafeAnchor_ + strafeOffset_;
            const glm::vec3 toGoal = goal - t->position();
            const float step = strafeSpeed * dt;
            const float distance = glm::length(toGoal);
            // Moves at most one step, 0.04 units at speed 2 and a 0.02 s frame, so an enemy
            // carried off by the road is pulled back gradually. Taking the goal when it is within
            // a step also avoids dividing by a zero distance.
            t->SetPosition(distance <= step ? goal : t->position() + toGoal / distance * step);
            co_await Engine::NextFrame();
        }
    }
}

void EnemyBehavior::TakeHit(float damage, const glm::vec3& /*hitPoint*/, float /*multiplier*/) {
    HealthBehavior* h = health_.Get();
    // The negated test turns away NaN as well as zero and negative damage.
    if (h == nullptr || h->IsDead() || !(damage > 0.0f)) return;
    HealthChanges::Damage(*h, damage);
    if (Engine::ParticleSystem* particle = hitParticle.Get()) particle->Play();
    // The killing hit goes straight to Die, without a flash or a damage number.
    if (h->IsDead()) {
        Die();
        return;
    }
    // A flash still running is left to finish, so rapid hits do not restart it.
    if (!flash_.isActive()) flash_ = HitFlash::Start(enemyRenderer.Get());
    ShowDamage(damage);
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->PlayImpact();
}

void EnemyBehavior::ShowDamage(float amount) {
    const float now = Engine::Time::CurrentTime();
    // The window runs from the latest hit, not the first: hits of 2, 3 and 1 at 0, 0.2 and 0.4 s
    // share one number that ends at 6, while a hit at 0.8 s starts a new one.
    if (damageText_ && now - lastDamageTextTime_ < kDamageTextWindow) {
        accumulatedDamage_ += amount;
        damageText_.SetText(DamageText(accumulatedDamage_));
        lastDamageTextTime_ = now;
        return;
    }
    accumulatedDamage_ = amount;
    FloatingTextHandle spawned = FloatingTextController::Spawn(
        kDamageText, DamageText(amount), transform()->position() + kDamageTextOffset,
        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1.0f, kDamageColour);
    // Only a text that is a FloatingTextBehavior is kept for adding up; with any other kind the
    // next hit spawns its own.
    damageText_ = spawned.As<FloatingTextBehavior>() != nullptr ? spawned : FloatingTextHandle();
    lastDamageTextTime_ = now;
}

void EnemyBehavior::Die() {
    // The drops must spawn before the fall moves the enemy away from where it died.
    RoadDrops::Spawn(data_, transform()->position(), DropFallingStyle::Default);
    Unregister();
    StopFiring();
    // A falling body that kept strafing would fight its fall; the collider going off below ends the
    // engagement anyway.
    StopStrafing();
    target_ = nullptr;
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) {
        graphics->PlayDying();
        graphics->SetDeadLook();
    }
    // The callback holds a reference it can test instead of a bare this, since the enemy may be
    // gone when the fall ends.
    Engine::Ref<EnemyBehavior> self(this);
    death_ = TransformTweenCases::MoveTo(transform(),
                                         transform()->position() + glm::vec3(0.0f, 0.0f, kDeathFallDistance),
                                         kDeathFallDuration)
                 .SetEasing(Ease::Type::QuintOut)
                 .OnComplete([self] {
                     EnemyBehavior* enemy = self.Get();
                     if (enemy == nullptr) return;
                     // The handle is dropped first so that Clear does not kill the tween whose
                     // completion is still running.
                     enemy->death_ = {};
                     enemy->Clear();
                 });
    SetCollider(false);
    if (AudioClips* clips = AudioController::AudioClips(); clips != nullptr && !clips->screams.empty()) {
        const int pick = Engine::PlatformServices::Random().Range(0, static_cast<int>(clips->screams.size()));
        AudioController::PlaySound(clips->screams[static_cast<size_t>(pick)], 1.0f, 1.0f);
    }
    Haptic::PlayPreset(Haptic::ShortPreset);
}

void EnemyBehavior::Clear() {
    // Clear may come in mid-fight, during the fall or after it, so it repeats the stops made in
    // Die; those already done have no effect.
    Unregister();
    StopFiring();
    StopStrafing();
    target_ = nullptr;
    flash_.Kill();
    // A level cleared during the fall must not have the fall clear the enemy again once it is reused.
    death_.Kill();
    damageText_ = {};
    gameObject()->SetActive(false);
    ReleaseGun();
    SetCollider(true);
}

void EnemyBehavior::OnDestroy() {
    flash_.Kill();
    death_.Kill();
    OppositeMover::OnDestroy();
}

void EnemyBehavior::ReleaseGun() {
    GunBehavior* gun = gun_.Get();
    // Forgetting the gun before handing it on makes a second release do nothing.
    gun_ = nullptr;
    if (gun == nullptr) return;
    gun->transform()->SetParent(PoolManager::DefaultContainer(), true);
    gun->gameObject()->SetActive(false);
}

void EnemyBehavior::SetCollider(bool on) {
    if (Engine::Collider* collider = enemyCollider.Get()) collider->SetEnabled(on);
}

}  // namespace Virelo
