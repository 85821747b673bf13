// The shipped finish, bonus stage and scenery templates on the level the game scene builds behind the
// menu: the finish lines sit on the layer characters look for, and the stage's stripes take the colours
// authored for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/level_templates.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/event/subscription.h"
#include "engine/render/camera.h"
#include "engine/render/material_property_block.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/building/level_spawner.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/finish/bonus_stage_save.h"
#include "gameplay/finish/chest_behavior.h"
#include "gameplay/finish/environment_behavior.h"
#include "gameplay/finish/first_stage_finish_behavior.h"
#include "gameplay/finish/second_stage_finish_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

// Boots the whole game, steps past loading and the login panel, and then works on the level that
// already stands behind the menu, reached through the level controller's spawner. Some tests only
// inspect the built finish, stage and obstacles and compare them with the authored JSON. Others
// press play and step frames until the run reaches the chest or the complete page. The save, the
// currencies and the pages are read through static controllers, so values are noted before a run
// and compared after it. A second fixture at the end builds a single stage template from a broken
// layout, without starting the game.
class FinishPartsTest : public GameStartTest {
protected:
    // A fatal assertion inside a helper returns only from that helper, so set-up checks for one
    // after each helper that can fail and stops there instead of stepping a half-started game.
    void SetUp() override {
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
        PassTheLoginPanel();
        if (HasFatalFailure()) return;
    }

    // Dereferences the level controller's instance without a check, so it may only be called once
    // the scene is up, as it is after set-up.
    static LevelSpawner& Spawner() { return LevelController::Instance()->Spawner(); }
    // Steps whole seconds, ten at most, and stops as soon as the page shows. The final check is
    // non-fatal, so the caller's own checks still run after a timeout.
    void StepUntilComplete() {
        for (int second = 0; second < 10 && !UIController::IsPageVisible<UIComplete>(); ++second)
            StepSeconds(1.0);
        EXPECT_TRUE(UIController::IsPageVisible<UIComplete>());
    }
};

TEST_F(FinishPartsTest, TheBuiltLevelEndsInARealFinishAndBonusStage) {
    ASSERT_NE(LevelController::Instance(), nullptr);
    const Engine::GameObject* finish = Spawner().FirstStageFinish();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->layer(), CharacterBehavior::kFinishLayer);
    const auto* line = finish->GetComponent<FirstStageFinishBehavior>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->particles.empty());
    for (const auto& piece : Spawner().Environment())
        EXPECT_NE(piece->GetComponent<EnvironmentBehavior>(), nullptr);

    // The cast yields null both when there is no stage and when it is of another kind, so the one
    // assertion below covers both cases.
    const auto* stage = dynamic_cast<const BonusStageBehavior*>(Spawner().BonusStage());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->transform()->position(), finish->transform()->position());
    ASSERT_NE(stage->finish.Get(), nullptr);
    EXPECT_EQ(stage->finish->gameObject()->layer(), CharacterBehavior::kFinishLayer);
    EXPECT_TRUE(stage->finish->finishCollider->enabled());
    ASSERT_NE(stage->chest.Get(), nullptr);
    EXPECT_EQ(stage->chest->rewardAmount, 100);
    // Along the run the order is first finish, chest, second finish: the squad has to pass the
    // chest's place before it reaches the line that ends the stage.
    EXPECT_GT(stage->chest->transform()->position().z, finish->transform()->position().z);
    EXPECT_GT(stage->finish->transform()->position().z, stage->chest->transform()->position().z);

    // Which stage was built depends on the save, so the authored entry is found by matching its
    // template name to the object's name.
    const std::string& name = stage->gameObject()->name();
    for (const Engine::ContentReader authored :
         Engine::ContentLibrary::Read("content/bonus_stages.json").Child("bonusStages")) {
        if (authored.Get<std::string>("template") != name) continue;
        // Fatal because the loop below walks the built stripes and relies on their number being
        // the authored one.
        ASSERT_EQ(stage->stripes.size(), static_cast<size_t>(authored.Get<int>("stripes")));
        const Engine::ContentReader colours = authored.Child("stripesColors");
        Engine::MaterialPropertyBlock block;
        for (size_t i = 0; i < stage->stripes.size(); ++i) {
            stage->stripes[i]->GetPropertyBlock(block);
            // Colours repeat when there are more stripes than colours: with three colours, stripe
            // 4 takes colour 4 % 3 = 1, the second one.
            EXPECT_EQ(block.GetColor("_Color"), colours.At(i % colours.Size()).Get<Engine::Color>()) << i;
        }
    }
    EXPECT_FALSE(stage->stripes.empty());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

// They start after the stage has moved behind its finish, so their records hold where they stand there.
TEST_F(FinishPartsTest, TheBonusStagesObstaclesAreRealObstaclesThatPayRewardPointsAndClearWithIt) {
    const auto* stage = dynamic_cast<const BonusStageBehavior*>(Spawner().BonusStage());
    ASSERT_NE(stage, nullptr);
    const Engine::ContentReader stages =
        Engine::ContentLibrary::Read("content/bonus_stages.json").Child("bonusStages");
    size_t index = 0;
    // The bound keeps the index on the last entry at the latest, so it stays in range for a
    // non-empty list: with three entries it ends at 0, 1 or 2.
    while (index + 1 < stages.Size() &&
           stages.At(index).Get<std::string>("template") != stage->gameObject()->name())
        ++index;
    const Engine::ContentReader authored = stages.At(index).Child("obstacles");
    // Both checks are fatal because the loop indexes the built obstacles by the authored count,
    // and the ramming below takes the first of each.
    ASSERT_EQ(stage->Obstacles().size(), authored.Size());
    ASSERT_FALSE(stage->Obstacles().empty());
    const glm::vec3 origin = stage->transform()->position();
    for (size_t i = 0; i < authored.Size(); ++i) {
        SCOPED_TRACE(i);
        const ObstacleBehavior& obstacle = *stage->Obstacles()[i];
        const glm::vec2 at = authored.At(i).Get<glm::vec2>("position");
        // Authored positions are flat and relative to the stage: x goes sideways and y becomes z.
        // With the stage at (0, 0, 50), an authored (1.5, 12) must be recorded as (1.5, 0, 62).
        EXPECT_EQ(obstacle.Data().position, origin + glm::vec3(at.x, 0.0f, at.y));
        EXPECT_EQ(obstacle.MaxHealth(), authored.At(i).Get<int>("health"));
        EXPECT_EQ(obstacle.DropType(), DropableItemType::Money);
        EXPECT_EQ(obstacle.Data().dropCurrencyType, CurrencyType::RewardPoints);
        EXPECT_EQ(obstacle.gameObject()->layer(), CharacterBehavior::kObstacleLayer);
        EXPECT_TRUE(obstacle.obstacleCollider->enabled());
    }

    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    Step();
    CharacterBehavior* rammer = PlayerBehavior::Instance()->LeadCharacter();
    ASSERT_NE(rammer, nullptr);
    const int points = CurrencyController::GetAmount(CurrencyType::RewardPoints);
    ObstacleBehavior& first = *stage->Obstacles().front();
    // Rammed directly, so the test needs no steering or run up to the stage. The balance was read
    // just before, and the exact comparison below also requires that nothing else pays reward
    // points in the next two seconds.
    first.Ram(*rammer);
    StepSeconds(2.0);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints),
              points + static_cast<int>(authored.At(0).Get<float>("dropAmount")))
        << "its coin flies to the rammer";

    // The loop below reads the stage and its obstacles after the clear, so it depends on clearing
    // to switch the objects off and not to destroy them.
    Spawner().Clear();
    for (const auto& obstacle : stage->Obstacles())
        EXPECT_FALSE(obstacle->gameObject()->activeSelf());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(FinishPartsTest, ARunThatReachesTheBonusStagesEndIsWonAndShowsTheNextStageNextTime) {
    // Copied out as a number before the run, because the run itself changes the saved id.
    const int before = SaveController::GetSaveObject<BonusStageSave>(BonusStageSave::kSaveKey)->bonusStageId;
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    // Nothing steers here: the squad runs straight on from its start, with up to a minute to reach
    // the complete page.
    for (int second = 0; second < 60 && !UIController::IsPageVisible<UIComplete>(); ++second)
        StepSeconds(1.0);
    EXPECT_TRUE(UIController::IsPageVisible<UIComplete>());
    EXPECT_EQ(SaveController::GetSaveObject<BonusStageSave>(BonusStageSave::kSaveKey)->bonusStageId,
              before + 1);
    // The stored index counts from zero, so 1 means the second level is next.
    EXPECT_EQ(GameController::StoredLevelIndex(), 1) << "a counted win";
}

// Searches depth first, the root included, and returns the first match or null when no name fits.
// The root itself must not be null.
Engine::Transform* Named(Engine::Transform* root, std::string_view name) {
    if (root->gameObject()->name() == name) return root;
    for (Engine::Transform* child : root->children()) {
        if (Engine::Transform* found = Named(child, name)) return found;
    }
    return nullptr;
}

// The midpoint of two opposite corners: (100, 40) and (300, 80) give (200, 60). The cast is
// unchecked, so the argument must really be a rect transform.
glm::vec2 CentreOf(Engine::Transform* rect) {
    const auto corners = static_cast<Engine::RectTransform*>(rect)->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

TEST_F(FinishPartsTest, TheChestSwingsItsLidOpenPaysOnceAndItsRewardFliesToTheCounter) {
    const auto* stage = dynamic_cast<const BonusStageBehavior*>(Spawner().BonusStage());
    ASSERT_NE(stage, nullptr);
    ChestBehavior* chest = stage->chest.Get();
    ASSERT_NE(chest, nullptr);
    Engine::Transform* hinge = Named(chest->transform(), "Chest Hinge");
    Engine::Transform* lid = Named(chest->transform(), "Chest Lid");
    ASSERT_NE(hinge, nullptr);
    ASSERT_NE(lid, nullptr);
    // Measures the whole turn away from the unrotated pose, whatever the axis, so a lid shaking
    // either way shows up as a positive angle.
    const auto lidAngle = [hinge] { return glm::degrees(glm::angle(hinge->localRotation())); };

    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    ASSERT_TRUE(GameController::IsGameActive());
    Engine::Transform* counter = Named(UIController::FindPage<UIGame>()->transform(), "Cash Panel");
    ASSERT_NE(counter, nullptr);
    const Engine::Text* counterText = counter->gameObject()->GetComponentsInChildren<Engine::Text>().front();
    // Declared before the subscription so that it is destroyed after it; the callback holds a
    // reference to this list.
    std::vector<int> changes;
    const Engine::Subscription rewardPoints =
        CurrencyController::GetCurrency(chest->rewardCurrency)
            .OnCurrencyChanged()
            .Subscribe([&changes](const Currency&, int difference) { changes.push_back(difference); });

    // Closed all the way (past the first finish, which shakes it) until the second finish opens it.
    float widestBeforeOpening = 0.0f;
    std::string amountBeforeOpening;
    // Allows 3600 frames, a minute of play. Each pass takes its readings before stepping, so when
    // the loop ends they describe the frame just before the opening, while the list holds only
    // what the opening frame itself paid.
    for (int frame = 0; frame < 60 * 60 && !chest->IsOpened(); ++frame) {
        widestBeforeOpening = std::max(widestBeforeOpening, lidAngle());
        amountBeforeOpening = counterText->text();
        changes.clear();
        Step();
    }
    ASSERT_TRUE(chest->IsOpened());
    EXPECT_LT(widestBeforeOpening, 0.5f);
    EXPECT_EQ(changes, std::vector<int>{chest->rewardAmount}) << "paid as the chest opens";
    Engine::Camera* camera = UIController::MainCamera();
    ASSERT_NE(camera, nullptr);
    // Both screen points are taken on the opening frame, and the icons recorded over the later
    // frames are measured against them.
    const glm::vec2 chestOnScreen(camera->WorldToScreenPoint(chest->transform()->position()));
    const glm::vec2 counterOnScreen = CentreOf(counter);

    // Every icon of the cloud, from where it first shows to where it last shows.
    const FloatingCloud::Data* cloud = FloatingCloud::FindCase(CurrencyTypeName(chest->rewardCurrency));
    ASSERT_NE(cloud, nullptr);
    std::map<const Engine::GameObject*, std::pair<glm::vec2, glm::vec2>> flights;
    // Frame 0 is always stepped, since the cloud may not count as running yet. After that the loop
    // lasts while a cloud runs, up to 300 frames.
    for (int frame = 0; frame < 5 * 60 && (frame == 0 || FloatingCloud::RunningCount() > 0); ++frame) {
        Step();
        for (const Engine::Ref<Engine::GameObject>& icon : cloud->GetPool()->PooledObjects()) {
            if (icon.Get() == nullptr || !icon->activeInHierarchy()) continue;
            const glm::vec2 at(icon->transform()->position());
            // The first sighting stores the position as both start and end; later ones leave the
            // start alone and overwrite the end. An icon seen at (10, 10), (50, 40) and (90, 80)
            // ends up as (10, 10) and (90, 80).
            flights.try_emplace(icon.Get(), at, at).first->second.second = at;
        }
    }
    ASSERT_FALSE(flights.empty()) << "no icon flew";
    const float apart = glm::distance(chestOnScreen, counterOnScreen);
    // The limits below are shares of this distance, so it must be large enough to tell the ends
    // apart. At 400 pixels an icon must start within 100 of the chest and end within 40 of the
    // counter, which one that never moved cannot do.
    ASSERT_GT(apart, 200.0f);
    for (const auto& [icon, flight] : flights) {
        EXPECT_LT(glm::distance(flight.first, chestOnScreen), apart * 0.25f) << "starts at the chest";
        EXPECT_LT(glm::distance(flight.second, counterOnScreen), apart * 0.1f) << "ends at the counter";
    }
    // The list has not been cleared since the opening frame, so a second payment during the flight
    // would appear as a second entry.
    EXPECT_EQ(changes, std::vector<int>{chest->rewardAmount}) << "paid once";
    // The counter's text is compared as a number plus the reward: "20" before a reward of 100 must
    // read "120" once the icons have landed.
    EXPECT_EQ(counterText->text(), std::to_string(std::stoi(amountBeforeOpening) + chest->rewardAmount));

    StepSeconds(1.0);
    EXPECT_NEAR(lidAngle(), ChestBehavior::kLidOpenDegrees, 0.5f);
    EXPECT_GT(lid->position().y, hinge->position().y) << "the lid stands up";
    EXPECT_GT(lid->position().z, hinge->position().z) << "and falls back, away from the squad";
    StepUntilComplete();
    EXPECT_EQ(changes, std::vector<int>{chest->rewardAmount});
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

class FinishLayoutTest : public EngineTest::WorldTest {
protected:
    // The content root and the template library are static and outlive the test, so both are put
    // back; otherwise later tests in the process would read the temporary folder and its
    // templates.
    void TearDown() override {
        Engine::ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR);
        Engine::TemplateLibrary::Clear();
    }
};

TEST_F(FinishLayoutTest, AnUnreadableLayoutLeavesTheStageBareWithAMessage) {
    const std::filesystem::path root = tw().platform().dataFolder / "assets";
    std::filesystem::create_directories(root / "content");
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before the content root is switched to it. The colour is a bare word where the
    // layout needs a colour value.
    std::ofstream(root / "content" / "bonus_stages.json")
        << R"({"bonusStages": [{"template": "Bonus Stage Stripes", "stripesColors": ["pink"]}]})";
    Engine::ContentLibrary::SetRoot(root.string());
    // Old templates are dropped and registered again only after the root has changed, so that the
    // stage is built from the broken layout.
    Engine::TemplateLibrary::Clear();
    RegisterLevelTemplates();

    Engine::GameObject* object = Engine::TemplateLibrary::Instantiate("Bonus Stage Stripes");
    ASSERT_NE(object, nullptr);
    const auto* stage = object->GetComponent<BonusStageBehavior>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->stripes.empty());
    EXPECT_NE(stage->finish.Get(), nullptr) << "the stage can still be finished";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "bonus_stages.json"));
}

}  // namespace
}  // namespace Virelo
