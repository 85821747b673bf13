// Road movers: the registry the movement manager keeps, the speed the mode gives a joining mover, and the
// fixed-step travel toward the squad.
#include "gameplay/movement/opposite_mover.h"

#include "movement_test.h"

namespace GameplayTest {
namespace {

using Virelo::MovementManager;
using Virelo::OppositeMover;

// Counts the speeds it is given, and may leave the registry when it is stopped.
class CountingMover final : public OppositeMover {
    ENGINE_COMPONENT(CountingMover, "Test.CountingMover")
public:
    int speedsGiven = 0;
    bool leavesWhenStopped = false;
    void SetMoving(bool moving, float speed) override {
        ++speedsGiven;
        OppositeMover::SetMoving(moving, speed);
        if (!moving && leavesWhenStopped) Unregister();
    }
};

TEST_F(MovementTest, AMoverJoinsOnceTakesTheModesSpeedAndLeaves) {
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    auto* mover = Engine::GameObject::Create("Mover")->AddComponent<CountingMover>();
    mover->Register();
    mover->Register();
    EXPECT_EQ(MovementManager::Movers(), std::vector<OppositeMover*>{mover});
    EXPECT_EQ(mover->speedsGiven, 1);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(mover->Speed(), 10.0f);

    MovementManager::StopAll();
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_EQ(mover->Speed(), 0.0f);
    mover->Unregister();
    EXPECT_TRUE(MovementManager::Movers().empty());

    // In Classic the obstacles' speed is off: a joining mover stands.
    ASSERT_TRUE(manager_->SetUp(Type::Classic, Road(5.4f)));
    mover->Register();
    EXPECT_FALSE(mover->IsMoving());
    Engine::Object::Destroy(mover->gameObject());
    Step();
    EXPECT_TRUE(MovementManager::Movers().empty()) << "a destroyed mover leaves";
}

// A road kind whose own clean-up forgets its base's.
class ForgetfulMover final : public OppositeMover {
    ENGINE_COMPONENT(ForgetfulMover, "Test.ForgetfulMover")
public:
    void OnDestroy() override {}
};

TEST_F(MovementTest, AMoverDestroyedWithoutLeavingIsSkippedNotReached) {
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    auto* forgetful = Engine::GameObject::Create("Forgetful")->AddComponent<ForgetfulMover>();
    auto* kept = Engine::GameObject::Create("Kept")->AddComponent<CountingMover>();
    forgetful->Register();
    kept->Register();
    Engine::Object::Destroy(forgetful->gameObject());
    Step();
    EXPECT_EQ(MovementManager::Movers(), std::vector<OppositeMover*>{kept});
    MovementManager::StopAll();  // under the sanitizer, a stale entry would be a use after free
    EXPECT_FALSE(kept->IsMoving());
}

TEST_F(MovementTest, StoppingAllReachesEveryMoverEvenWhenOneLeavesAsItStops) {
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    std::vector<CountingMover*> movers;
    for (int i = 0; i < 3; ++i) {
        movers.push_back(Engine::GameObject::Create("Mover")->AddComponent<CountingMover>());
        movers.back()->Register();
    }
    movers[0]->leavesWhenStopped = true;
    MovementManager::StopAll();
    for (const CountingMover* mover : movers)
        EXPECT_FALSE(mover->IsMoving());
    EXPECT_EQ(MovementManager::Movers(), (std::vector<OppositeMover*>{movers[1], movers[2]}));
}

TEST_F(MovementTest, AMoverTravelsTowardTheSquadAtItsSpeedTimesAnEnabledMultiplier) {
    struct Case {
        Virelo::FloatToggle multiplier;
        bool active;
        float z;
    };
    const Case cases[] = {
        {{true, 0.5f}, true, -5.0f}, {{false, 0.5f}, true, -10.0f}, {{true, 0.5f}, false, 0.0f}};
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));  // obstacles at 10
    for (const Case& c : cases) {
        auto* mover = Engine::GameObject::Create("Mover")->AddComponent<OppositeMover>();
        mover->speedMultiplier = c.multiplier;
        mover->Register();
        Virelo::GameController::SetIsGameActive(c.active);
        StepSeconds(1.0);
        // Within one fixed step of the second's travel.
        EXPECT_NEAR(mover->transform()->position().z, c.z, 0.21f) << c.multiplier.Enabled() << c.active;
        EXPECT_EQ(mover->transform()->position().x, 0.0f);
        Engine::Object::Destroy(mover->gameObject());
    }
}

}  // namespace
}  // namespace GameplayTest
