// A block with health on the road that the squad shoots or rams. It shows its health rounded up, bounces
// and flashes red when hit (the flash on its renderer's own material, so one hit never lights every
// obstacle sharing the look), and when destroyed it switches its collider off, hides its health number,
// tells the squad's target detector and the boosters riding on it through OnObstacleDestroyed, and throws
// its drops. A rammed obstacle's drops fly to the rammer autoPickUpDelay seconds later, unless the
// obstacle is cleared first or the rammer is gone (the drop then stays on the road). Its animator's
// "Rolling Speed" follows the road speed while a run is active.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "framework/tween/tween_case_collection.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/levels/obstacle_level_data.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_level_initable.h"
#include "gameplay/road/i_targetable.h"

namespace Virelo {

class CharacterBehavior;
class ParticleCase;

class ObstacleBehavior : public OppositeMover,
                         public IObstacleTarget,
                         public ILevelInitable,
                         public IClearable {
    ENGINE_COMPONENT(ObstacleBehavior, "Virelo.ObstacleBehavior")
public:
    static constexpr float kPunchScale = 1.1f;
    static constexpr float kHitAnimationDuration = 0.15f;
    static constexpr float kRollingSpeedDivisor = 5.0f;
    static constexpr float kHitVolume = 1.0f;
    static constexpr float kDestroyedVolume = 0.4f;

    std::string hitParticleName;
    float autoPickUpDelay = 0.5f;
    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<Engine::ParticleSystem> destructionParticle;
    Engine::Ref<Engine::Collider> obstacleCollider;
    Engine::Ref<Engine::Transform> visuals;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Renderer> meshRenderer;
    DropFallingStyle dropFallingStyle = DropFallingStyle::Default;

    // Raised with the obstacle as it is destroyed.
    static Engine::Event<ObstacleBehavior*>& OnObstacleDestroyed();

    const ObstacleLevelData& Data() const { return data_; }
    float BoosterHeight() const { return data_.boosterHeight; }
    DropableItemType DropType() const { return data_.dropType; }
    int MaxHealth() const { return maxHealth_; }
    float CurrentHealth() const override { return currentHealth_; }
    float RollingSpeed() const { return rollingSpeed_; }

    void Init(const AbstractLevelData& data) override;
    void Clear() override;
    void SetMoving(bool moving, float speed) override;

    // Bullets: the multiplier is not used.
    void TakeHit(float damage, const glm::vec3& hitPoint, float multiplier) override;
    // A character's body that did not ram it.
    void TakeDamage(float amount) override;
    // Always destroys it, with the character collecting its drops.
    void Ram(CharacterBehavior& character) override;
    void TakeDamage(float amount, const glm::vec3& hitPoint, CharacterBehavior* character);
    void RefreshHealthText();

    void OnDestroy() override;

protected:
    void AfterMoverStep() override;

    ObstacleLevelData data_;

private:
    void PlayHitFeedback(const glm::vec3& hitPoint);
    void ShowHealthText(bool shown);
    void Destroyed(CharacterBehavior* character);
    void SpawnDrops(CharacterBehavior* character);
    void WriteRollingSpeed(float value);

    int maxHealth_ = 1;
    float currentHealth_ = 0.0f;
    float rollingSpeed_ = 0.0f;
    float wantedRollingSpeed_ = 0.0f;
    TweenCaseHandle punch_;
    TweenCaseHandle flash_;
    std::shared_ptr<TweenCaseCollection> dropGroup_;
    std::shared_ptr<ParticleCase> destructionCase_;
};

}  // namespace Virelo
