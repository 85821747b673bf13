#include "gameplay/finish/chest_behavior.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_clips.h"
#include "framework/currency/currency_controller.h"
#include "framework/easing/ease.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void ChestBehavior::Shake() {
    SetTrigger(kShakeTrigger);
}

void ChestBehavior::Open() {
    if (opened_) return;
    opened_ = true;
    SetTrigger(kOpenTrigger);
    SwingLid(kLidOpenDegrees, kLidOpenDuration);
    if (Engine::ParticleSystem* particle = moneyParticle.Get()) particle->Play();
    SendReward();
    PlayGameSound(&AudioClips::reward);
    Unregister();
}

void ChestBehavior::ResetChest() {
    opened_ = false;
    SwingLid(0.0f, 0.0f);
}

void ChestBehavior::OnDestroy() {
    lid_.Kill();
    if (Engine::RectTransform* source = rewardSource_.Get()) Engine::Object::Destroy(source->gameObject());
    OppositeMover::OnDestroy();
}

void ChestBehavior::SetTrigger(std::string_view trigger) const {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

void ChestBehavior::SwingLid(float degrees, float duration) {
    lid_.Kill();
    Engine::Transform* hinge = lidHinge.Get();
    if (hinge == nullptr) return;
    // A positive turn about x takes +y towards +z: the lid's front edge rises and the lid falls back,
    // away from the squad.
    const glm::quat turned = glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
    if (duration <= 0.0f) {
        hinge->SetLocalRotation(turned);
        return;
    }
    lid_ = TransformTweenCases::LocalRotateTo(hinge, turned, duration).SetEasing(Ease::Type::BackOut);
}

void ChestBehavior::SendReward() {
    // Paid at once: a cloud stopped before it lands (the scene unloaded, the game quit) never calls back,
    // and the reward must not depend on the picture of it.
    CurrencyController::Add(rewardCurrency, rewardAmount);
    const std::string_view cloud = CurrencyTypeName(rewardCurrency);
    Engine::RectTransform* counter = GamePages::Installed().CurrencyCounter(rewardCurrency);
    Engine::RectTransform* source = counter != nullptr ? RewardSource(*counter) : nullptr;
    if (rewardAmount <= 0 || source == nullptr || FloatingCloud::FindCase(cloud) == nullptr) return;
    FloatingCloud::Spawn(cloud, source, counter, std::min(rewardAmount, kMaxCloudIcons), "", nullptr);
}

Engine::RectTransform* ChestBehavior::RewardSource(Engine::RectTransform& counter) {
    if (UIController::MainCamera() == nullptr && Engine::Camera::Main() == nullptr) return nullptr;
    Engine::RectTransform* source = rewardSource_.Get();
    if (source == nullptr) {
        Engine::GameObject* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
            "Chest Reward Source", counter.parent());
        source = static_cast<Engine::RectTransform*>(object->transform());
        source->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        source->SetSizeDelta({0.0f, 0.0f});
        rewardSource_ = Engine::Ref<Engine::RectTransform>(object, source);
    }
    // A screen overlay's world unit is one screen pixel.
    source->SetPosition(UIController::ScreenPointOf(*transform(), kRewardOffset));
    return source;
}

}  // namespace Virelo
