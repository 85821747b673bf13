/*
 * Runs an obstacle from its level record to its removal. Init fills the health, enables the
 * collider and joins the mover registry; bullets, body contact and rams then all end in the
 * three-argument TakeDamage, which either plays hit feedback or calls Destroyed. Destroyed raises
 * the event, then Clear follows at once or when the destruction particle ends. Clear hides the
 * object, restores its model and health text for a later Init, and leaves the registry.
 */
#include "gameplay/obstacles/obstacle_behavior.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/haptics/haptic.h"
#include "framework/particles/particle_case.h"
#include "framework/particles/particles_controller.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/drops/i_dropable_item.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/obstacles/hit_flash.h"
#include "gameplay/obstacles/road_drops.h"

namespace Virelo {
namespace {

constexpr const char* kRollingSpeed = "Rolling Speed";

// The clip is named by a member pointer so that it is read only once the clip set is known to
// exist.
void PlayClip(AudioClips::Clip AudioClips::*clip, float volume) {
    if (AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->*clip, volume, 1.0f);
}

}  // namespace

Engine::Event<ObstacleBehavior*>& ObstacleBehavior::OnObstacleDestroyed() {
    static Engine::Event<ObstacleBehavior*> event;
    return event;
}

void ObstacleBehavior::Init(const AbstractLevelData& data) {
    const auto* record = dynamic_cast<const ObstacleLevelData*>(&data);
    if (record == nullptr) {
        Engine::Debug::LogError("You are trying to init Obstaclebehavior with the wrong data!");
        return;
    }
    data_ = *record;
    transform()->SetPosition(data_.position);
    // At least 1, because TakeDamage ignores hits at 0 health and such an obstacle could never be
    // destroyed.
    maxHealth_ = std::clamp(data_.Health(), 1, ObstacleLevelData::kMaxHealth);
    currentHealth_ = static_cast<float>(maxHealth_);
    RefreshHealthText();
    if (Engine::Collider* collider = obstacleCollider.Get()) collider->SetEnabled(true);
    Register();
    // Starts the animator still; registration may already have set a wanted speed, which
    // AfterMoverStep applies once the run is active.
    WriteRollingSpeed(0.0f);
}

void ObstacleBehavior::SetMoving(bool moving, float speed) {
    OppositeMover::SetMoving(moving, speed);
    // Only noted here and written in the fixed step; a speed of 10 gives 10 / 5 = 2.
    wantedRollingSpeed_ = moving ? speed / kRollingSpeedDivisor : 0.0f;
}

void ObstacleBehavior::AfterMoverStep() {
    if (GameController::IsGameActive()) {
        if (rollingSpeed_ != wantedRollingSpeed_) WriteRollingSpeed(wantedRollingSpeed_);
    } else if (rollingSpeed_ != 0.0f) {
        WriteRollingSpeed(0.0f);
    }
}

void ObstacleBehavior::WriteRollingSpeed(float value) {
    rollingSpeed_ = value;
    if (Engine::Animator* a = animator.Get()) a->SetFloat(kRollingSpeed, value);
}

void ObstacleBehavior::TakeHit(float damage, const glm::vec3& hitPoint, float /*multiplier*/) {
    TakeDamage(damage, hitPoint, nullptr);
}

void ObstacleBehavior::TakeDamage(float amount) {
    TakeDamage(amount, transform()->position(), nullptr);
}

void ObstacleBehavior::Ram(CharacterBehavior& character) {
    // One point above what is left: at 7 health the hit is 8, leaving -1.
    TakeDamage(currentHealth_ + 1.0f, transform()->position(), &character);
}

void ObstacleBehavior::TakeDamage(float amount, const glm::vec3& hitPoint, CharacterBehavior* character) {
    // The negated test also turns away NaN. At zero health further hits are ignored, so an
    // obstacle waiting for its destruction particle to end cannot be destroyed, or throw its
    // drops, twice.
    if (!(amount > 0.0f) || currentHealth_ <= 0.0f) return;
    currentHealth_ -= amount;
    PlayClip(&AudioClips::objectHit, kHitVolume);
    if (currentHealth_ > 0.0f) {
        PlayHitFeedback(hitPoint);
        RefreshHealthText();
        return;
    }
    Destroyed(character);
}

void ObstacleBehavior::PlayHitFeedback(const glm::vec3& hitPoint) {
    Engine::Transform* model = visuals.Get();
    // A punch still running is left to finish, so rapid fire does not restart the bounce at every
    // bullet.
    if (model != nullptr && !punch_.isActive()) {
        Engine::Ref<Engine::Transform> ref = visuals;
        punch_ = TransformTweenCases::ScaleTo(model, kPunchScale, kHitAnimationDuration).OnComplete([ref] {
            if (Engine::Transform* t = ref.Get()) t->SetLocalScale(glm::vec3(1.0f));
        });
        if (auto easing = Ease::GetCustomEasing(HitFlash::kEasing)) punch_.SetEasingFunction(easing);
    }
    if (!flash_.isActive()) flash_ = HitFlash::Start(meshRenderer.Get());
    if (ParticlesController::HasParticle(hitParticleName))
        ParticlesController::PlayParticle(hitParticleName)->SetPosition(hitPoint);
}

void ObstacleBehavior::RefreshHealthText() {
    Engine::Text* text = healthText.Get();
    if (text == nullptr) return;
    // Rounding up keeps a live obstacle from showing 0: 0.3 left reads 1, 2.5 reads 3.
    text->SetText(std::to_string(static_cast<int>(std::ceil(currentHealth_))));
}

void ObstacleBehavior::ShowHealthText(bool shown) {
    if (Engine::Text* text = healthText.Get()) text->gameObject()->SetActive(shown);
}

void ObstacleBehavior::Destroyed(CharacterBehavior* character) {
    if (Engine::Collider* collider = obstacleCollider.Get()) collider->SetEnabled(false);
    ShowHealthText(false);  // the number goes with the model, not with the puff that outlives it
    OnObstacleDestroyed().Raise(this);
    if (Engine::ParticleSystem* particle = destructionParticle.Get()) {
        if (Engine::Transform* model = visuals.Get()) model->gameObject()->SetActive(false);
        Engine::Ref<ObstacleBehavior> self(this);
        destructionCase_ = ParticlesController::PlayParticle(particle);
        destructionCase_->SetDisabledCallback([self] {
            ObstacleBehavior* obstacle = self.Get();
            if (obstacle == nullptr) return;
            // The stored case is dropped before Clear, so Clear finds nothing to stop and does not
            // force-stop a particle that has already ended.
            obstacle->destructionCase_.reset();
            obstacle->Clear();
        });
    } else {
        Clear();
    }
    PlayClip(&AudioClips::obstcleDestroyed, kDestroyedVolume);
    Haptic::PlayPreset(Haptic::ShortPreset);
    // Must come after the branch above: without a particle Clear has run by now, and it would
    // otherwise kill the pickup group created here.
    SpawnDrops(character);
}

void ObstacleBehavior::SpawnDrops(CharacterBehavior* character) {
    if (data_.dropType == DropableItemType::None) return;
    const Engine::Ref<CharacterBehavior> rammer(character);
    const float delay = autoPickUpDelay;
    // Delayed calls made between here and EndGroup join this group, so Clear and OnDestroy can
    // cancel the pending pickups together.
    dropGroup_ = Tween::BeginGroup();
    RoadDrops::Spawn(data_, transform()->position(), dropFallingStyle, [&](IDropableItem& item) {
        // Destroyed without a rammer: the drop stays on the road with no pickup queued.
        if (character == nullptr) return;
        const Engine::Ref<IDropableItem> drop(item.Object(), &item);
        Tween::DelayedCall(delay, [rammer, drop] {
            CharacterBehavior* collector = rammer.Get();
            IDropableItem* pickup = drop.Get();
            // A rammer that died or was destroyed meanwhile leaves the drop on the road.
            if (collector == nullptr || collector->IsRemoved() || pickup == nullptr) return;
            pickup->Pickup(*collector, true);
        });
    });
    Tween::EndGroup();
}

void ObstacleBehavior::OnDestroy() {
    punch_.Kill();
    flash_.Kill();
    TweenExtensions::KillGroupIfRunning(dropGroup_);
    OppositeMover::OnDestroy();
}

void ObstacleBehavior::Clear() {
    // A flash cut short could leave the emission part red, so it is blanked by hand.
    if (flash_.isActive()) {
        flash_.Kill();
        if (Engine::Renderer* r = meshRenderer.Get())
            r->material()->SetColor(HitFlash::kProperty, Engine::Color::Clear);
    }
    punch_.Kill();
    TweenExtensions::KillGroupIfRunning(dropGroup_);
    dropGroup_.reset();
    gameObject()->SetActive(false);
    if (Engine::Transform* model = visuals.Get()) {
        model->gameObject()->SetActive(true);
        model->SetLocalScale(glm::vec3(1.0f));
    }
    ShowHealthText(true);
    // Moving the case out empties the member first, so nothing the stop sets off can reach it
    // through this obstacle again.
    if (std::shared_ptr<ParticleCase> running = std::move(destructionCase_)) {
        running->SetDisabledCallback([] {});  // this clear is the one its end would have run
        running->ForceStop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        if (Engine::ParticleSystem* particle = running->ParticleSystem())
            particle->gameObject()->SetActive(false);
    }
    Unregister();
}

}  // namespace Virelo
