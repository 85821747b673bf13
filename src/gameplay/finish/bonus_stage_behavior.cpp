/*
 * Drives the bonus stage from its placing to the end of the level. Awake prepares what belongs to
 * the object itself, while Init can run again for each use and replaces the earlier subscriptions
 * and pending completion. From then on the two finish lines drive it through callbacks: the first
 * only shakes the chest, the second ends the run and schedules completion. Clear undoes the
 * waiting parts and clears the stage's obstacles.
 */
#include "gameplay/finish/bonus_stage_behavior.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "framework/tween/tween.h"
#include "gameplay/finish/chest_behavior.h"
#include "gameplay/finish/first_stage_finish_behavior.h"
#include "gameplay/finish/second_stage_finish_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/road/i_clearable.h"

namespace Virelo {

bool BonusStageBehavior::IsCompletionPending() const {
    return pendingCompletion_.isActive();
}

void BonusStageBehavior::Awake() {
    CollectObstacles();
    ColourStripes();
}

void BonusStageBehavior::CollectObstacles() {
    obstacles_.clear();
    for (ObstacleBehavior* obstacle : gameObject()->GetComponentsInChildren<ObstacleBehavior>(true))
        obstacles_.emplace_back(obstacle);
}

void BonusStageBehavior::ColourStripes() const {
    if (stripes.empty()) return;
    if (stripesColors.empty()) {
        Engine::Debug::LogErrorf(
            "[BonusStageBehavior] {0} has {1} stripes but no stripe colours; they keep their own",
            gameObject()->name(), stripes.size());
        return;
    }
    Engine::MaterialPropertyBlock block;
    // Colours repeat when there are more stripes than colours: with three colours the stripe at
    // index 4 takes colour 1. A missing stripe still uses up its turn.
    for (size_t i = 0; i < stripes.size(); ++i) {
        Engine::Renderer* stripe = stripes[i].Get();
        if (stripe == nullptr) continue;
        // Reading the block first keeps the stripe's other overrides, since setting it replaces
        // the whole block.
        stripe->GetPropertyBlock(block);
        block.SetColor(Engine::Material::kMainColor, stripesColors[i % stripesColors.size()]);
        stripe->SetPropertyBlock(block);
    }
}

void BonusStageBehavior::Init(const BonusStageData& stage, Engine::GameObject* firstFinish) {
    // A completion still waiting from an earlier use would otherwise end the new level.
    pendingCompletion_.Kill();
    data_ = stage;
    firstFinish_ = firstFinish != nullptr ? firstFinish->GetComponent<FirstStageFinishBehavior>() : nullptr;
    // Dropped even when no new line is found, so the stage stops listening to the previous one.
    firstFinishReached_.Reset();
    if (FirstStageFinishBehavior* line = firstFinish_.Get())
        firstFinishReached_ = line->OnReached().Subscribe([this] { OnFirstFinishReached(); });
    if (firstFinish != nullptr) transform()->SetPosition(firstFinish->transform()->position());
    for (const Engine::Ref<OppositeMover>& floor : floorMovers) {
        if (OppositeMover* mover = floor.Get()) mover->Register();
    }

    secondFinishReached_.Reset();
    if (SecondStageFinishBehavior* line = finish.Get()) {
        // Subscribing before activation means a crossing reported right away is not missed.
        secondFinishReached_ = line->OnReached().Subscribe([this] { OnSecondFinishReached(); });
        line->Activate();
    }
    if (ChestBehavior* box = chest.Get()) {
        box->ResetChest();
        box->Register();
    }
}

void BonusStageBehavior::OnFirstFinishReached() {
    // Each line is heard once per Init; dropping the subscription keeps a repeated crossing from
    // shaking the chest again.
    firstFinishReached_.Reset();
    if (ChestBehavior* box = chest.Get()) box->Shake();
}

void BonusStageBehavior::OnSecondFinishReached() {
    // A second report would stop the level again and schedule another completion.
    secondFinishReached_.Reset();
    MovementManager::StopAll();
    GameController::StopLevel();
    if (ChestBehavior* box = chest.Get()) box->Open();
    pendingCompletion_ = Tween::DelayedCall(
        kCompletionDelay, [] { GameController::CompleteLevel(); }, false, UpdateMethod::Update, this);
}

void BonusStageBehavior::Clear() {
    pendingCompletion_.Kill();
    firstFinishReached_.Reset();
    secondFinishReached_.Reset();
    if (SecondStageFinishBehavior* line = finish.Get()) line->Clear();
    for (const Engine::Ref<ObstacleBehavior>& obstacle : obstacles_) {
        // The cast gives null both for an obstacle that is gone and for one that cannot be
        // cleared, so either is skipped.
        if (auto* clearable = dynamic_cast<IClearable*>(obstacle.Get())) clearable->Clear();
    }
}

void BonusStageBehavior::OnDestroy() {
    pendingCompletion_.Kill();
}

}  // namespace Virelo
