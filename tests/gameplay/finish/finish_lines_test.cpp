/*
 * Walks runners across the two finish lines and checks what a run makes of it: particles, the
 * squad's stage, the chest, the stage counter and the delayed completion. Each test begins inside
 * a started run with an empty journal. Crossing the kept first finish moves the squad to stage two
 * and lets the guard count a win; crossing the second ends the run, opens the chest and leaves a
 * completion pending for three seconds. The complete page is traced through the journal that the
 * fake pages write to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "finish_test.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace GameplayTest {
namespace {

using Virelo::CurrencyType;
using Virelo::GameController;
using Virelo::LevelProgressGuard;
using Virelo::MovementManager;
using RunResult = LevelProgressGuard::RunResult;

class FinishLinesTest : public FinishTest {
protected:
    void SetUp() override {
        FinishTest::SetUp();
        GameController::StartLevel();
        // Starting the level has already written page and level entries; dropping them leaves what
        // the test itself causes.
        journal_.clear();
    }

    // The fake pages note an open when the page was not visible before, so this counts real
    // openings and not repeated requests.
    int CompletePagesOpened() const {
        return static_cast<int>(std::count(journal_.begin(), journal_.end(), "open UIComplete"));
    }
    static bool Registered(const Virelo::OppositeMover* mover) {
        const auto& movers = MovementManager::Movers();
        return std::find(movers.begin(), movers.end(), mover) != movers.end();
    }
};

TEST_F(FinishLinesTest, EveryCharacterCrossingTheFirstFinishReplaysItsParticlesButTheChestShakesOnce) {
    int reached = 0;
    const Engine::Subscription counting = first->OnReached().Subscribe([&] { ++reached; });
    Runner* a = MakeRunner(-1.0f);
    Runner* b = MakeRunner(1.0f);

    Cross(a, kFirstZ);
    EXPECT_TRUE(Playing(first->particles));
    EXPECT_TRUE(chest->animator->GetTrigger("Shake"));
    EXPECT_THAT(stages, testing::ElementsAre(2));

    // Particles and trigger are put back to rest, so whatever is seen after b crosses was caused
    // by b and is not left over from a.
    first->particles.front()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    chest->animator->ResetTrigger("Shake");
    Cross(b, kFirstZ);
    EXPECT_TRUE(Playing(first->particles)) << "a further character replays them";
    EXPECT_FALSE(chest->animator->GetTrigger("Shake")) << "the stage stopped listening after the first";
    // The finish still reports both characters, although the stage reacted to the first one alone.
    EXPECT_EQ(reached, 2);
    EXPECT_FALSE(chest->IsOpened());
}

TEST_F(FinishLinesTest, NeitherLineReactsToARemovedCharacterOrToAnythingElse) {
    Runner* removed = MakeRunner();
    ASSERT_TRUE(removed->MarkRemoved());
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    // The crate has the same kind of trigger body as a runner but no character component, so
    // touching the line is not enough to set it off.
    crate->AddComponent<Engine::SphereCollider>(0.4f)->SetIsTrigger(true);

    for (const float z : {kFirstZ, SecondZ()}) {
        PlaceOn(removed, z);
        crate->transform()->SetPosition({0.0f, 0.5f, z});
        Step(3);
        SCOPED_TRACE(z);
        EXPECT_FALSE(Playing(first->particles));
        EXPECT_FALSE(Playing(second->particles));
    }
    EXPECT_EQ(BonusStageId(), 0);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_FALSE(chest->IsOpened());
}

TEST_F(FinishLinesTest, TheSecondFinishCountsNothingOutsideARun) {
    // The run is ended before the crossing, so the line must ignore a character that is otherwise
    // valid. Its collider stays enabled because nothing was counted.
    GameController::FailLevel();
    Cross(MakeRunner(), SecondZ());
    EXPECT_EQ(BonusStageId(), 0);
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_FALSE(stage->IsCompletionPending());
    EXPECT_TRUE(second->finishCollider->enabled());
}

TEST_F(FinishLinesTest, OnlyTheKeptFirstFinishEndsStageOneAndWinsTheRun) {
    Engine::GameObject* earlier = Engine::GameObject::Create("Earlier Finish");
    // This line works as a finish but sits on another object than finish_, which is the one the
    // level controller reports as kept and the stage was initialised with. Crossing it plays its
    // own particles and nothing more.
    MakeFirstFinish(earlier)->Init(FinishAt(-5.0f));
    Runner* runner = MakeRunner();
    Cross(runner, -5.0f);
    EXPECT_TRUE(stages.empty());
    EXPECT_TRUE(Playing(earlier->GetComponent<Virelo::FirstStageFinishBehavior>()->particles));
    EXPECT_FALSE(chest->animator->GetTrigger("Shake")) << "the stage hangs on the kept finish";

    Cross(runner, kFirstZ);
    EXPECT_THAT(stages, testing::ElementsAre(2));
    // Won, and not NotPlayed, shows that the guard took the crossing of the kept finish as the end
    // of stage one.
    EXPECT_EQ(LevelProgressGuard::CompleteLevel(), RunResult::Won);
}

TEST_F(FinishLinesTest, TheSecondFinishStopsTheRoadAndTheRunOpensTheChestAndCompletesThreeSecondsLater) {
    Runner* runner = MakeRunner();
    Cross(runner, kFirstZ);
    obstacle->Register();
    // Obstacle and chest are put in motion so that the IsMoving checks after the crossing prove a
    // stop and not merely a state they began in.
    obstacle->SetMoving(true, 4.0f);
    chest->SetMoving(true, 4.0f);
    const int pointsBefore = Virelo::CurrencyController::GetAmount(CurrencyType::RewardPoints);

    Cross(runner, SecondZ());
    EXPECT_EQ(BonusStageId(), 1);
    EXPECT_TRUE(Playing(second->particles));
    EXPECT_FALSE(second->finishCollider->enabled());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_FALSE(obstacle->IsMoving());
    EXPECT_FALSE(chest->IsMoving());
    EXPECT_FALSE(Registered(chest)) << "an opened chest leaves the road";

    EXPECT_TRUE(chest->IsOpened());
    EXPECT_TRUE(chest->animator->GetTrigger("Open"));
    EXPECT_TRUE(chest->moneyParticle->isPlaying());
    EXPECT_EQ(Virelo::CurrencyController::GetAmount(CurrencyType::RewardPoints), pointsBefore + 100);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 100) << "the chest's points feed the level cash pool";
    EXPECT_EQ(RewardsPlaying(), 1);

    // The two waits straddle the three-second delay: at 2.8 seconds the completion is still
    // pending, and 0.3 more makes 3.1, by which time the page must have opened once.
    StepSeconds(2.8);
    EXPECT_EQ(CompletePagesOpened(), 0);
    EXPECT_TRUE(stage->IsCompletionPending());
    StepSeconds(0.3);
    EXPECT_EQ(CompletePagesOpened(), 1) << "the stopped run still completes, and is won";
    EXPECT_EQ(LevelProgressGuard::ProgressLevel(), 2);
    // The file is read directly below, so the pending writes have to finish first or an older
    // state could be found.
    ASSERT_TRUE(Virelo::SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    const auto onDisk = VireloTest::SavedContainersByHash(SavePath());
    // Containers in the save file are looked up by the hash of their key, not by the key text.
    const auto saved = onDisk.find(Engine::KeyHash(Virelo::BonusStageSave::kSaveKey));
    ASSERT_NE(saved, onDisk.end());
    EXPECT_EQ(nlohmann::json::parse(saved->second).at("bonusStageId"), 1)
        << "the next level shows the next stage";
}

TEST_F(FinishLinesTest, TwoCharactersReachingTheSecondFinishInOneStepCountTheStageOnce) {
    int reached = 0;
    const Engine::Subscription counting = second->OnReached().Subscribe([&] { ++reached; });
    Runner* a = MakeRunner(-1.0f);
    Runner* b = MakeRunner(1.0f);
    // Both runners are placed before any step runs, so they meet the line together. Crossing one
    // after the other would not test a second contact arriving alongside the first.
    PlaceOn(a, SecondZ());
    PlaceOn(b, SecondZ());
    Step(3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(BonusStageId(), 1);
    EXPECT_EQ(Virelo::CurrencyController::GetAmount(CurrencyType::RewardPoints), 100);
}

TEST_F(FinishLinesTest, ClearingOrDestroyingTheStageKillsThePendingCompletion) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cleared");
        if (destroy) {
            // The first pass cleared the stage, so the second needs a new one, with a run of its
            // own. MakeStage also redirects second, which SecondZ reads.
            stage = MakeStage();
            GameController::StartLevel();
            journal_.clear();
        }
        Runner* runner = MakeRunner();
        Cross(runner, SecondZ());
        ASSERT_TRUE(stage->IsCompletionPending());
        if (destroy) {
            Engine::Object::Destroy(stage->gameObject());
        } else {
            stage->Clear();
            EXPECT_FALSE(second->gameObject()->activeSelf());
            EXPECT_EQ(obstacle->clears, 1) << "the stage's own obstacles go with it";
        }
        // Four seconds is past the three-second delay, so a completion that survived would have
        // opened the page by now.
        StepSeconds(4.0);
        EXPECT_EQ(CompletePagesOpened(), 0);
        GameController::ReturnToMainMenu();
        // The new stage of the next pass stands at the same place, and a runner left here would
        // already be on its second line.
        Engine::Object::Destroy(runner->gameObject());
        Step();
    }
}

TEST_F(FinishLinesTest, ACompletionAfterTheRunAlreadyEndedIsIgnored) {
    Runner* runner = MakeRunner();
    Cross(runner, kFirstZ);
    Cross(runner, SecondZ());
    GameController::CompleteLevel();  // the squad emptied meanwhile
    EXPECT_EQ(CompletePagesOpened(), 1);
    // The completion left pending by the crossing comes due within this wait, and the page count
    // must stay at 1.
    StepSeconds(3.5);
    EXPECT_EQ(CompletePagesOpened(), 1);
    EXPECT_EQ(LevelProgressGuard::CompleteLevel(), RunResult::AlreadyEnded);
}

}  // namespace
}  // namespace GameplayTest
