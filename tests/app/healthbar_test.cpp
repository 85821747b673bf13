// Health bars in play: a character that takes a "-5" health gate (level 6) and a grunt the squad shoots
// (level 3) show their bar from the first damage, over the model, filled to the health left, facing the
// camera and following the model as it moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/healthbar_behaviour.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/squad/player_behavior.h"
#include "level_play_test.h"

namespace Virelo {
namespace {

constexpr int kLevelSixIndex = 5;    // its left gate takes 5 health away
constexpr int kLevelThreeIndex = 2;  // two grunts of 6 health guard the finish
constexpr float kHealthGateX = -1.35f;
constexpr float kLeftGruntX = -1.2f;

class HealthbarTest : public LevelPlayTest {
protected:
    // The bar is drawn (its canvas on and faded in), filled to the share, over the model's top, facing the
    // camera; then it stays on the model while the model moves by at least `travel`.
    void ExpectBarOnModel(const HealthBehavior& health, float share, float travel, const std::string& who) {
        const HealthbarBehaviour* bar = health.healthbar.Get();
        ASSERT_NE(bar, nullptr) << who << " has no health bar";
        Engine::Transform* barTransform = bar->BarTransform();
        ASSERT_NE(barTransform, nullptr);
        EXPECT_TRUE(barTransform->gameObject()->activeInHierarchy()) << who;
        ASSERT_NE(bar->healthBarCanvasGroup.Get(), nullptr);
        EXPECT_GT(bar->healthBarCanvasGroup->alpha, 0.9f) << who << "'s bar is not faded in";
        ASSERT_NE(bar->healthFillImage.Get(), nullptr);
        EXPECT_NEAR(bar->healthFillImage->fillAmount, share, 1e-4f) << who;

        Engine::Transform* model = health.transform();
        const glm::vec3 offset = barTransform->position() - model->position();
        EXPECT_NEAR(offset.x, 0.0f, 1e-3f) << who;
        EXPECT_NEAR(offset.z, 0.0f, 1e-3f) << who;
        const float top = ModelTop(*health.gameObject());
        EXPECT_GT(offset.y, top) << who << "'s bar is inside the model";
        EXPECT_LT(offset.y, top + 1.0f) << who << "'s bar floats far over the model";
        ExpectFacesTheCamera(*barTransform, who);
        const Engine::Camera* camera = Engine::Camera::Main();
        const glm::vec3 barOnScreen = camera->WorldToViewportPoint(barTransform->position());
        const glm::vec3 feetOnScreen = camera->WorldToViewportPoint(model->position());
        EXPECT_GT(barOnScreen.y, feetOnScreen.y) << who << "'s bar is not above it on screen";

        const glm::vec3 from = model->position();
        ASSERT_TRUE(StepUntil([&] { return glm::distance(model->position(), from) >= travel; }, 3.0))
            << who << " does not move";
        EXPECT_LT(glm::distance(barTransform->position() - model->position(), offset), 1e-3f)
            << who << "'s bar stays behind";
        ExpectFacesTheCamera(*barTransform, who);
    }

    // The highest point of the model's shapes above its feet (shapes are not rotated off the upright).
    static float ModelTop(Engine::GameObject& model) {
        float top = 0.0f;
        const float feet = model.transform()->position().y;
        for (const Engine::ShapeRenderer* shape : model.GetComponentsInChildren<Engine::ShapeRenderer>(true))
            top = std::max(top, shape->transform()->position().y - feet + shape->size.y * 0.5f);
        return top;
    }

    static void ExpectFacesTheCamera(const Engine::Transform& bar, const std::string& who) {
        const Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_NEAR(std::abs(glm::dot(bar.rotation(), camera->transform()->rotation())), 1.0f, 1e-4f)
            << who << "'s bar does not face the camera";
    }
};

TEST_F(HealthbarTest, ACharacterThroughAMinusFiveHealthGateShowsHalfABar) {
    Play(kLevelSixIndex);
    if (HasFatalFailure()) return;
    SteerBy(kHealthGateX);
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_NE(squad, nullptr);
    ASSERT_EQ(squad->Characters().size(), 1u);
    CharacterBehavior* character = squad->Characters().front().Get();
    const HealthBehavior* health = character->healthBehavior.Get();
    ASSERT_NE(health, nullptr);
    ASSERT_FLOAT_EQ(health->MaxHealth(), 10.0f);
    const HealthbarBehaviour* bar = health->healthbar.Get();
    ASSERT_NE(bar, nullptr) << "the character has no health bar";
    EXPECT_FALSE(bar->BarTransform()->gameObject()->activeInHierarchy() &&
                 bar->healthBarCanvasGroup->alpha > 0.0f)
        << "the bar shows before any damage";

    ASSERT_TRUE(StepUntil([health] { return health->CurrentHealth() < 10.0f; }, 5.0)) << "no gate was taken";
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 5.0f);
    StepSeconds(HealthbarBehaviour::kFadeDuration + 0.05);
    ExpectBarOnModel(*health, 0.5f, 1.0f, "the character");
}

TEST_F(HealthbarTest, AGruntHitByABulletShowsItsBarAsItComes) {
    Play(kLevelThreeIndex);
    if (HasFatalFailure()) return;
    SteerBy(kLeftGruntX);  // the squad shoots straight ahead
    LevelSpawner& spawner = LevelController::Instance()->Spawner();
    ASSERT_FALSE(spawner.Enemies().empty());
    const EnemyBehavior* hit = nullptr;
    const auto findHit = [&] {
        for (const Engine::Ref<Engine::GameObject>& object : spawner.Enemies()) {
            const auto* enemy = object.Get() != nullptr ? object->GetComponent<EnemyBehavior>() : nullptr;
            const HealthBehavior* health = enemy != nullptr ? enemy->Health() : nullptr;
            if (health != nullptr && !enemy->IsDead() && health->CurrentHealth() < health->MaxHealth())
                hit = enemy;
        }
        return hit != nullptr;
    };
    ASSERT_TRUE(StepUntil(findHit, 20.0)) << "no grunt was hit";
    const HealthBehavior* health = hit->Health();
    ASSERT_NE(health->healthbar.Get(), nullptr) << "the grunt has no health bar";
    StepSeconds(HealthbarBehaviour::kFadeDuration + 0.05);
    ASSERT_FALSE(hit->IsDead()) << "the grunt fell before its bar could be seen";
    ExpectBarOnModel(*health, health->CurrentHealth() / health->MaxHealth(), 0.5f, "the grunt");
}

}  // namespace
}  // namespace Virelo
