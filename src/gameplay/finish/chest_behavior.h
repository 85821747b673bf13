// The chest at the end of the bonus stage: it shakes when the first finish is crossed and opens at the
// second, paying its reward once per initialisation (the bonus stage's init closes it again). It rides
// the road until it opens.
//
// Opening swings the lid back on its hinge, adds the reward at once and shows it flying as the currency's
// floating cloud, from the chest's place on the screen to that currency's counter on the in-game page.
// Without a cloud kind, a counter or a camera nothing flies; the reward is paid all the same.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/currency/currency_type.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/movement/opposite_mover.h"

namespace Virelo {

class ChestBehavior : public OppositeMover {
    ENGINE_COMPONENT(ChestBehavior, "Virelo.ChestBehavior")
public:
    static constexpr std::string_view kShakeTrigger = "Shake";
    static constexpr std::string_view kOpenTrigger = "Open";
    // The lid turns this far about the hinge's x axis, backwards, over this time.
    static constexpr float kLidOpenDegrees = 110.0f;
    static constexpr float kLidOpenDuration = 0.45f;
    static constexpr int kMaxCloudIcons = 10;
    // Where the reward leaves the chest, above its origin.
    static constexpr glm::vec3 kRewardOffset{0.0f, 1.2f, 0.0f};

    CurrencyType rewardCurrency = CurrencyType::RewardPoints;
    int rewardAmount = 100;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> moneyParticle;  // optional
    Engine::Ref<Engine::Transform> lidHinge;            // optional

    bool IsOpened() const { return opened_; }

    void Shake();
    // Pays once; later calls do nothing until ResetChest.
    void Open();
    // Closed again, lid down.
    void ResetChest();

    void OnDestroy() override;

private:
    void SetTrigger(std::string_view trigger) const;
    void SwingLid(float degrees, float duration);
    void SendReward();
    // A zero-sized rectangle beside the counter, at the chest's screen point; null without a camera.
    Engine::RectTransform* RewardSource(Engine::RectTransform& counter);

    bool opened_ = false;
    TweenCaseHandle lid_;
    Engine::Ref<Engine::RectTransform> rewardSource_;
};

}  // namespace Virelo
