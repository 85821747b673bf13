// The bonus stage the level spawner hangs on a level's last first-stage finish: an authored stretch with
// coloured stripes, obstacles of its own, a chest and the second finish line. When its object is created
// it collects the obstacles among its children and colours the stripes in turn from its colours.
//
// Init stands it behind the first finish, registers its floor with the road movers, and listens to both
// lines: crossing the first shakes the chest,
// crossing the second stops the road and the run, opens the chest and completes the level 3 seconds
// later. Clearing or destroying the stage kills that pending completion, so it never reaches a level
// that is already gone. Stripes without any colour are left as authored, with an error.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/content/abstract_data.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Virelo {

class ChestBehavior;
class FirstStageFinishBehavior;
class ObstacleBehavior;
class OppositeMover;
class SecondStageFinishBehavior;

class BonusStageBehavior : public Engine::Component {
    ENGINE_COMPONENT(BonusStageBehavior, "Virelo.BonusStageBehavior")
public:
    static constexpr float kCompletionDelay = 3.0f;

    Engine::Ref<SecondStageFinishBehavior> finish;
    Engine::Ref<ChestBehavior> chest;
    Engine::Ref<Engine::Transform> stripesParent;
    std::vector<Engine::Color> stripesColors;
    // Flat strips on the road, coloured through their property blocks so they share one material.
    std::vector<Engine::Ref<Engine::Renderer>> stripes;
    // The stage's floor and stripes: road movers like its obstacles and chest, so where the road comes
    // toward the squad they come with what stands on them.
    std::vector<Engine::Ref<OppositeMover>> floorMovers;

    const BonusStageData& Data() const { return data_; }
    const std::vector<Engine::Ref<ObstacleBehavior>>& Obstacles() const { return obstacles_; }
    bool IsCompletionPending() const;

    // stage: the rotating record; firstFinish: the object of the first-stage finish it stands behind.
    virtual void Init(const BonusStageData& stage, Engine::GameObject* firstFinish);
    virtual void Clear();

    void Awake() override;
    void OnDestroy() override;

private:
    void CollectObstacles();
    void ColourStripes() const;
    void OnFirstFinishReached();
    void OnSecondFinishReached();

    BonusStageData data_;
    std::vector<Engine::Ref<ObstacleBehavior>> obstacles_;
    Engine::Ref<FirstStageFinishBehavior> firstFinish_;
    Engine::Subscription firstFinishReached_;
    Engine::Subscription secondFinishReached_;
    TweenCaseHandle pendingCompletion_;
};

}  // namespace Virelo
