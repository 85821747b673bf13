/*
 * Carries one pickup through its life: Init readies a pooled copy and puts it in play, Fall drops
 * it, OnLanded starts the collect delay, and the enabled trigger lets OnTriggerEnter call Pickup,
 * whose flight ends in Collect. Init must come before Pickup, which ignores a pickup that is not
 * in play. Despawn ends that life and is also what a squad reset calls. The tween handles are
 * shared state, and every step that interrupts the sequence clears them through KillTweens.
 */
#include "gameplay/drops/item_drop_behaviour.h"

#include "engine/core/transform.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/currency/currency_controller.h"
#include "framework/easing/ease.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/drops/currency_drop_item.h"
#include "gameplay/drops/drop_hooks.h"

namespace Virelo {

namespace {

void PlayClip(const AudioClips::Clip& clip, float volume) {
    if (clip == nullptr) return;
    AudioController::PlaySound(clip, volume, 1.0f);
}

}  // namespace

void ItemDropBehaviour::Init(const DropData& data, float collectDelay, bool flag) {
    KillTweens();
    Store(data, collectDelay, flag);
    character_.Reset();
    SetAnimator(false);
    SetTrail(false);
    // The handler captures a Ref instead of the raw pointer, so a call that comes after the
    // component is destroyed finds null and does nothing. The tween callbacks below do the same.
    Engine::Ref<ItemDropBehaviour> self(this);
    squadCleared_ = DropHooks::SubscribeSquadCleared()([self] {
        if (ItemDropBehaviour* drop = self.Get()) drop->Despawn();
    });
    inPlay_ = true;
    MoveWithRoad();
}

void ItemDropBehaviour::Fall(const glm::vec3& target, const Engine::AnimationCurve& horizontalCurve,
                             const Engine::AnimationCurve& verticalCurve, float time) {
    SetTrail(false);
    // The trigger stays off in the air; OnLanded turns it on only once the collect delay has run.
    SetTrigger(false);
    // Ground movement and height are separate tweens so that each can follow its own curve. Both
    // last the same time, so the completion of the vertical one stands for the landing.
    fallXZ_ = TransformTweenCases::MoveXZTo(transform(), target.x, target.z, time);
    fallXZ_.SetEasingCurve(horizontalCurve);
    fallY_ = TransformTweenCases::MoveYTo(transform(), target.y, time);
    Engine::Ref<ItemDropBehaviour> self(this);
    fallY_.SetEasingCurve(verticalCurve).OnComplete([self] {
        if (ItemDropBehaviour* drop = self.Get()) drop->OnLanded();
    });
}

void ItemDropBehaviour::OnLanded() {
    SetAnimator(true);
    SetTrail(true);
    Engine::Ref<ItemDropBehaviour> self(this);
    collectDelayCall_ = Tween::DelayedCall(
        collectDelay_,
        [self] {
            if (ItemDropBehaviour* drop = self.Get()) drop->SetTrigger(true);
        },
        false, UpdateMethod::Update, this);
}

void ItemDropBehaviour::Pickup(CharacterBehavior& character, bool animated) {
    if (picked_ || !inPlay_) return;    // a despawned pickup waits in its pool; an obstacle may still ask
    if (character.IsRemoved()) return;  // a dead character's body still has its collider
    // Set before the flight starts, so another touch during the flight stops at the first check.
    picked_ = true;
    // A collect delay still pending here would switch the trigger back on during the flight.
    KillTweens();
    SetAnimator(false);
    SetTrigger(false);
    if (!animated) {
        Despawn();
        return;
    }
    character_ = Engine::Ref<CharacterBehavior>(&character);
    // The position is read once, so the flight goes to where the character stood at the touch and
    // does not follow it. Only x and z are the character's; the height is fixed.
    glm::vec3 target = character.transform()->position();
    target.y = kFlightHeight;
    Engine::Ref<ItemDropBehaviour> self(this);
    flight_ = TransformTweenCases::MoveTo(transform(), target, kFlightDuration);
    flight_.SetEasing(Ease::Type::SineIn).OnComplete([self] {
        if (ItemDropBehaviour* drop = self.Get()) drop->Collect();
    });
}

void ItemDropBehaviour::EnableCollect() {
    SetAnimator(true);
    SetTrigger(true);
}

void ItemDropBehaviour::Collect() {
    // Null when the character was destroyed during the flight; PayMoney accepts that.
    CharacterBehavior* character = character_.Get();
    character_.Reset();
    // The pickup leaves play before it pays. The switch below still reads data_, so Despawn must
    // leave the data alone.
    Despawn();
    switch (data_.dropType) {
        case DropableItemType::Heal:
            if (data_.amount <= 0) break;  // a heal never hurts
            DropHooks::HealAll()(data_.amount);
            if (AudioClips* clips = AudioController::AudioClips()) PlayClip(clips->heal, kHealVolume);
            break;
        case DropableItemType::Money:
            PayMoney(character);
            break;
        case DropableItemType::None:
            break;
    }
}

void ItemDropBehaviour::PayMoney(CharacterBehavior* character) const {
    const Currency* currency = CurrencyDropItem::FindCurrency(data_.currencyType);
    if (currency == nullptr) return;  // a custom money provider may serve a currency the game lacks
    CurrencyController::Add(data_.currencyType, data_.amount);
    if (character != nullptr) character->PlayMoneyPickup();
    if (AudioClips* clips = AudioController::AudioClips())
        PlayClip(clips->Named(currency->Data().pickUpSound), 1.0f);
}

void ItemDropBehaviour::Despawn() {
    inPlay_ = false;
    // Without this a copy waiting in the pool would still answer squad resets.
    squadCleared_.Reset();
    KillTweens();
    gameObject()->SetActive(false);
    StopMovingWithRoad();
}

void ItemDropBehaviour::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr) return;
    // The search goes up the parents because the collider may sit on a child of the character's
    // object. Touches by anything else are ignored.
    auto* character = other->gameObject()->GetComponentInParent<CharacterBehavior>();
    if (character == nullptr) return;
    Pickup(*character, true);
}

// Repeats the cleanup of Despawn without deactivating the object, which is already being
// destroyed.
void ItemDropBehaviour::OnDestroy() {
    squadCleared_.Reset();
    KillTweens();
    StopMovingWithRoad();
    OppositeMover::OnDestroy();
}

void ItemDropBehaviour::SetAnimator(bool on) const {
    if (Engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

void ItemDropBehaviour::SetTrail(bool on) const {
    if (Engine::GameObject* trail = trailObject.Get()) trail->SetActive(on);
}

void ItemDropBehaviour::SetTrigger(bool on) const {
    if (Engine::Collider* trigger = triggerRef.Get()) trigger->SetEnabled(on);
}

// Also runs when some handles never started a tween, as in Init on a first spawn. A new tween or
// delayed call needs its handle added here, or it could outlive the pickup's current life.
void ItemDropBehaviour::KillTweens() {
    fallXZ_.Kill();
    fallY_.Kill();
    collectDelayCall_.Kill();
    flight_.Kill();
}

}  // namespace Virelo
