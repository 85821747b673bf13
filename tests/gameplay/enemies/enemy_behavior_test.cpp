/*
 * Drives enemies through their life: they are initialised from a record, engaged by the detector,
 * strafe and fire, take hits, die and are cleared. The tests step the world's clock, then look at
 * the enemy's state, the bullets in flight, the log and the launch times. Those times are shared
 * static state, so a test that times several enemies empties the list before each one and clears
 * the enemy before reading it. Burst length and spread are random, so they are checked by gaps,
 * sets and tolerances rather than exact sequences.
 */
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "enemy_test.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "framework/pool/pool_manager.h"
#include "gameplay/levels/obstacle_level_data.h"

namespace GameplayTest {
namespace {

using Virelo::EnemyBehavior;

// NaN makes every ordered comparison false, so a check such as "health < 1" would let it through;
// the rows using it make sure it is caught.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Launch times grouped into bursts: a gap longer than `split` starts a new one.
std::vector<int> Bursts(const std::vector<float>& times, float split) {
    // With a split of 0.25, the times 0, 0.2, 0.4 and 0.7 give {3, 1}: only the last gap, 0.3,
    // opens a new burst. An empty list gives no bursts.
    std::vector<int> bursts;
    for (size_t i = 0; i < times.size(); ++i) {
        if (i == 0 || times[i] - times[i - 1] > split) bursts.push_back(0);
        ++bursts.back();
    }
    return bursts;
}

TEST_F(EnemyTest, InitSanitisesTheRecordAndFacesTheSquad) {
    struct Case {
        float health, damage, fireRate;
        float wantHealth, wantDamage, wantFireRate;
    };
    constexpr float kBig = std::numeric_limits<float>::max();
    // Health is raised to at least 1 and infinity is brought down to the largest finite float;
    // negative or NaN damage becomes 0. The 0.1 fire rate replaces values that are zero, negative
    // or NaN and is no lower bound: the last row keeps 0.05.
    for (const Case& c :
         {Case{10, 3, 2, 10, 3, 2}, Case{0, -1, 0, 1, 0, 0.1f}, Case{kNaN, kNaN, kNaN, 1, 0, 0.1f},
          Case{0.5f, 2, -3, 1, 2, 0.1f}, Case{kInf, 1, 0.05f, kBig, 1, 0.05f}}) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.damage << " " << c.fireRate);
        EnemyBehavior* enemy = Placed(Record(c.health, kRifle, c.fireRate, c.damage));
        EXPECT_EQ(enemy->Health()->MaxHealth(), c.wantHealth);
        EXPECT_EQ(enemy->CurrentHealth(), c.wantHealth);
        EXPECT_EQ(enemy->Damage(), c.wantDamage);
        EXPECT_EQ(enemy->FireRate(), c.wantFireRate);
        EXPECT_FALSE(enemy->IsDead());
    }
    EnemyBehavior* enemy = Placed();
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(0.0f, 0.0f, 10.0f));
    // A dot product of 1 between unit vectors means the same direction: from z = 10 the enemy
    // looks along -z, toward the origin.
    EXPECT_NEAR(glm::dot(enemy->transform()->forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-5f);
    EXPECT_TRUE(enemy->enemyCollider->enabled());
    EXPECT_EQ(enemy->enemyAnimationCallbackHandler->Enemy(), enemy);
    ASSERT_NE(enemy->Gun(), nullptr);
    EXPECT_EQ(enemy->Gun()->transform()->parent(), enemy->gunHolder.Get());
    EXPECT_EQ(enemy->Gun()->Range(), 40.0f);

    // A record of another level data type reaches the same Init, which has to report it.
    enemy->Init(Virelo::ObstacleLevelData{});
    EXPECT_TRUE(log().Contains("You are trying to init EnemyBehavior with the wrong data!"));
}

TEST_F(EnemyTest, AnUnarmedEnemyNeitherStrafesNorFiresButStillDies) {
    // The fixture's gun hook returns null for both ids. They differ in the log: "none" means
    // unarmed on purpose and stays silent, while an unknown id is reported.
    for (const char* gun : {"none", "laser"}) {
        SCOPED_TRACE(gun);
        EnemyBehavior* enemy = Placed(Record(3.0f, gun));
        EXPECT_EQ(enemy->Gun(), nullptr);
        Engage(enemy);
        EXPECT_FALSE(enemy->IsStrafing());
        EXPECT_FALSE(enemy->IsFiring());
        enemy->TakeHit(5.0f, glm::vec3(0.0f), 1.0f);
        EXPECT_TRUE(enemy->IsDead());
    }
    EXPECT_TRUE(log().Contains("Gun with id laser is not found."));
    EXPECT_FALSE(log().Contains("Gun with id none is not found."));
}

TEST_F(EnemyTest, TheDetectorEngagesItAroundAFixedAnchorUntilItLeaves) {
    EnemyBehavior* enemy = Placed();
    // A collider whose object carries no detector must not start an engagement.
    Engine::GameObject* other = Engine::GameObject::Create("Not a detector");
    enemy->OnTriggerEnter(other->AddComponent<Engine::BoxCollider>());
    EXPECT_FALSE(enemy->IsFiring());

    Engage(enemy);
    EXPECT_TRUE(enemy->IsStrafing() && enemy->IsFiring());
    EXPECT_EQ(enemy->Target(), detector->transform());
    EXPECT_EQ(enemy->StrafeAnchor(), glm::vec3(0.0f, 0.0f, 10.0f));
    // The largest distance over 120 frames is kept, because a single sample could catch the enemy
    // back at its anchor. The lower bound below proves that it moves, the upper one that it stays
    // in range.
    float farthest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Step();
        farthest = std::max(farthest, glm::length(enemy->transform()->position() - enemy->StrafeAnchor()));
    }
    EXPECT_GT(farthest, 0.05f) << "it strafes";
    EXPECT_LE(farthest, enemy->strafeRadius + 1e-4f) << "within the radius of its anchor";

    enemy->OnTriggerExit(detectorCollider);
    EXPECT_FALSE(enemy->IsStrafing() || enemy->IsFiring());
    EXPECT_EQ(enemy->Target(), nullptr);
    const glm::vec3 stopped = enemy->transform()->position();
    Step(10);
    EXPECT_EQ(enemy->transform()->position(), stopped);

    // Moved while disengaged, so the next anchor can only match if it is taken anew when the
    // detector enters.
    enemy->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 4.0f));
    Engage(enemy);
    EXPECT_EQ(enemy->StrafeAnchor(), glm::vec3(0.0f, 0.0f, 4.0f)) << "a new anchor for a new engagement";
}

TEST_F(EnemyTest, ShotsOfABurstComeOneOverTheFireRateApartAndBurstsAFurtherTenthLater) {
    struct Case {
        float chance;
        int min, max;
        std::vector<int> sizes;  // the burst sizes that may come
    };
    // A chance of 0 gives single shots despite a range of 2 to 4, a chance of 1 with equal bounds
    // gives exactly 3, and swapped bounds (4, 2) still mean 2 to 4.
    for (const Case& c : {Case{0.0f, 2, 4, {1}}, Case{1.0f, 3, 3, {3}}, Case{1.0f, 4, 2, {2, 3, 4}}}) {
        SCOPED_TRACE(testing::Message() << c.chance << " " << c.min << ".." << c.max);
        LaunchLog::times.clear();
        EnemyBehavior* enemy = MakeEnemy();
        enemy->burstChance = c.chance;
        enemy->burstCountMin = c.min;
        enemy->burstCountMax = c.max;
        enemy->Init(Record(10.0f, kRifle, 5.0f));
        Engage(enemy);
        StepSeconds(8.0);
        enemy->Clear();
        const std::vector<float>& t = LaunchLog::times;
        // Stops the test when there are too few shots, which also keeps the pop_back below from
        // running on an empty list.
        ASSERT_GT(t.size(), 10u);
        for (size_t i = 1; i < t.size(); ++i) {
            // At a rate of 5, shots in a burst are 1/5 = 0.2 s apart and bursts 0.2 + 0.1 = 0.3 s
            // apart. The 0.02 allows for whole frames, and the split of 0.25 used below lies
            // midway.
            const float gap = t[i] - t[i - 1];
            const bool inBurst = std::abs(gap - 0.2f) < 0.02f;
            const bool between = std::abs(gap - 0.3f) < 0.02f;
            EXPECT_TRUE(inBurst || between) << "gap " << gap;
        }
        std::vector<int> bursts = Bursts(t, 0.25f);
        bursts.pop_back();  // the last may have been cut by the clear
        for (const int size : bursts)
            EXPECT_NE(std::find(c.sizes.begin(), c.sizes.end(), size), c.sizes.end()) << size;
    }
}

TEST_F(EnemyTest, AboutFortyFivePercentOfBurstsHaveTwoToFourShotsEquallyLikely) {
    EnemyBehavior* enemy = Placed(Record(10.0f, kRifle, 10.0f));
    Engage(enemy);
    // A burst averages 0.55 * 1 + 0.15 * (2 + 3 + 4) = 1.9 shots and so takes about 0.29 s at this
    // rate, which makes roughly 410 bursts in 120 s, well over the 300 asked for.
    StepSeconds(120.0);
    enemy->Clear();
    // Gaps are 0.1 s within a burst and 0.2 s between bursts at a rate of 10, hence the split of
    // 0.15.
    std::vector<int> bursts = Bursts(LaunchLog::times, 0.15f);
    bursts.pop_back();
    ASSERT_GT(bursts.size(), 300u);
    std::map<int, int> counts;
    for (const int size : bursts)
        ++counts[size];
    // Indexing the map adds a zero entry for a missing size, so the number of distinct sizes has
    // to be checked before the first share is taken.
    const auto share = [&](int size) {
        return static_cast<double>(counts[size]) / static_cast<double>(bursts.size());
    };
    EXPECT_EQ(counts.size(), 4u) << "only 1, 2, 3 or 4 shots";
    EXPECT_NEAR(share(1), 0.55, 0.07);
    for (const int size : {2, 3, 4})
        EXPECT_NEAR(share(size), 0.15, 0.05) << size;
}

TEST_F(EnemyTest, TheFireRoutineWaitsWhileTheGameIsInactive) {
    Virelo::GameController::SetIsGameActive(false);
    EnemyBehavior* enemy = Placed();
    Engage(enemy);
    StepSeconds(2.0);
    EXPECT_TRUE(LaunchLog::times.empty());
    Virelo::GameController::SetIsGameActive(true);
    // Long enough for one poll, and far short of the 0.5 s that a second shot needs at the
    // record's rate of 2.
    StepSeconds(0.12);
    EXPECT_EQ(LaunchLog::times.size(), 1u) << "the next poll, within a tenth of a second";
}

TEST_F(EnemyTest, ShotsComeAtTheAuthoredRateAndARateTheLoaderRefusesFiresAtTheMinimum) {
    struct Case {
        float fireRate;
        float wantGap;  // one over the rate, then the tenth of a second between bursts
    };
    // A rate of 0.05 gives 1/0.05 + 0.1 = 20.1 s, while 0, -1 and NaN fall back to 0.1 and give
    // 10.1 s.
    for (const Case& c :
         {Case{0.05f, 20.1f}, Case{1.0f, 1.1f}, Case{0.0f, 10.1f}, Case{-1.0f, 10.1f}, Case{kNaN, 10.1f}}) {
        SCOPED_TRACE(c.fireRate);
        LaunchLog::times.clear();
        EnemyBehavior* enemy = MakeEnemy();
        enemy->burstChance = 0.0f;
        enemy->Init(Record(10.0f, kRifle, c.fireRate));
        Engage(enemy);
        // The first shot comes on engagement and the second after wantGap; half a second more is
        // too short for a third even in the 1.1 s row.
        StepSeconds(c.wantGap + 0.5);
        enemy->Clear();
        ASSERT_EQ(LaunchLog::times.size(), 2u);
        EXPECT_NEAR(LaunchLog::times[1] - LaunchLog::times[0], c.wantGap, 0.02f);
    }
}

TEST_F(EnemyTest, AnAimedShotLeadsATargetWithARigidBody) {
    EnemyBehavior* enemy = MakeEnemy();
    // Without spread the shot's direction is exact and can be compared with one computed vector.
    enemy->aimSpreadAngle = 0.0f;
    enemy->Init(Record());
    detector->gameObject()->AddComponent<Engine::Rigidbody>()->SetVelocity(glm::vec3(5.0f, 0.0f, 0.0f));
    Engage(enemy);
    ASSERT_EQ(Bullets().size(), 1u);
    const glm::vec3 gun = enemy->Gun()->transform()->position();
    // The target starts at the origin at 5 units a second along x, so the expected aim point at x
    // = 3 is 0.6 s ahead of it.
    const glm::vec3 led = glm::normalize(glm::vec3(3.0f, 0.0f, 0.0f) - gun);
    EXPECT_NEAR(glm::dot(Bullets()[0]->transform()->forward(), led), 1.0f, 1e-4f);
}

TEST_F(EnemyTest, AimedShotsSpreadWithinTheAimAngle) {
    EnemyBehavior* enemy = MakeEnemy();
    enemy->strafeSpeed = 0.0f;  // a still gun, so every shot aims the same way before its spread
    enemy->Init(Record(10.0f, kRifle, 10.0f));
    Engage(enemy);
    // The detector stands at the origin, so the negated gun position points at it. Height is
    // dropped here and for the bullets, which leaves the sideways angle alone.
    const glm::vec3 toTarget = -enemy->Gun()->transform()->position();
    const glm::vec3 aim = glm::normalize(glm::vec3(toTarget.x, 0.0f, toTarget.z));
    float widest = 0.0f;
    // Bullets lists what is flying at that moment, so the angle is sampled every frame to catch
    // shots that are gone by the end.
    for (int frame = 0; frame < 120; ++frame) {
        for (Virelo::BulletBehavior* bullet : Bullets()) {
            const glm::vec3 f = bullet->transform()->forward();
            const glm::vec3 flat = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
            // Rounding can push the dot product just above 1, where acos returns NaN; the min
            // prevents that.
            widest = std::max(widest, glm::degrees(std::acos(std::min(1.0f, glm::dot(flat, aim)))));
        }
        Step();
    }
    EXPECT_GT(LaunchLog::times.size(), 10u);
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 6.0f + 1e-2f);
}

TEST_F(EnemyTest, HitsWithinATenthsWindowRiseOnOneDamageNumberRoundedHalfToEven) {
    EnemyBehavior* enemy = Placed(Record(100.0f));
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (Engine::GameObject* root : tw().world().Roots()) {
            for (auto* text : root->GetComponentsInChildren<Virelo::FloatingTextBehavior>(true))
                if (text->gameObject()->activeInHierarchy()) shown.push_back(text->textRef->text());
        }
        return shown;
    };
    // Three hits of 1.25 add up to 3.75, that is 37.5 tenths, and the tie goes to the even 38: one
    // text reading -3.8.
    for (int hit = 0; hit < 3; ++hit) {
        enemy->TakeHit(1.25f, glm::vec3(0.0f), 1.0f);
        StepSeconds(0.1);
    }
    EXPECT_EQ(texts(), (std::vector<std::string>{"-3.8"}));
    // Zero, negative and NaN damage must change neither the text nor the health; the final 95 is
    // 100 less the four real hits of 1.25.
    for (const float nothing : {0.0f, -2.0f, kNaN})
        enemy->TakeHit(nothing, glm::vec3(0.0f), 1.0f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"-3.8"})) << "no hit, no number";
    StepSeconds(0.3);
    enemy->TakeHit(1.25f, glm::vec3(0.0f), 1.0f);
    const std::vector<std::string> after = texts();
    EXPECT_NE(std::find(after.begin(), after.end(), "-1.2"), after.end())
        << "a new number, 12.5 tenths to 12";
    EXPECT_EQ(enemy->CurrentHealth(), 95.0f);
}

TEST_F(EnemyTest, ADeadEnemyDropsItsPickupsFallsBackAndIsCleared) {
    Virelo::EnemyLevelData record = Record(4.0f);
    record.dropType = Virelo::DropableItemType::Money;
    record.dropItemsCount = 2;
    record.SetDropItemValue(3.9f);
    EnemyBehavior* enemy = Placed(record);
    Engage(enemy);
    Virelo::GunBehavior* gun = enemy->Gun();
    // Read before the kill, to show at the end that dropping coins pays nothing by itself.
    const int before = Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::Money);

    enemy->TakeHit(10.0f, glm::vec3(0.0f), 1.0f);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_FALSE(enemy->IsFiring());
    EXPECT_FALSE(enemy->IsStrafing()) << "a falling body does not strafe";
    EXPECT_FALSE(enemy->enemyCollider->enabled());
    EXPECT_FALSE(Registered(enemy));
    EXPECT_EQ(Volumes().back(), 1.0f) << "a scream";
    enemy->TakeHit(10.0f, glm::vec3(0.0f), 1.0f);  // nothing on a dead enemy
    enemy->OnTriggerEnter(detectorCollider);
    EXPECT_FALSE(enemy->IsFiring());

    // The body slides from z = 10 to z = 13. Passing 12 after one second means two thirds of the
    // way is done in about half the time.
    StepSeconds(1.0);
    EXPECT_GT(enemy->transform()->position().z, 12.0f) << "most of the fall comes early";
    StepSeconds(1.1);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_NEAR(enemy->transform()->position().z, 13.0f, 1e-3f);
    EXPECT_TRUE(enemy->enemyCollider->enabled()) << "ready for its next use";
    // Clearing hands the gun back to its pool: it goes inactive under the default container, and
    // the enemy no longer refers to it.
    EXPECT_EQ(enemy->Gun(), nullptr);
    EXPECT_EQ(gun->transform()->parent(), Virelo::PoolManager::DefaultContainer());
    EXPECT_FALSE(gun->gameObject()->activeSelf());

    std::vector<int> coins;
    for (Engine::GameObject* root : tw().world().Roots()) {
        for (auto* drop : root->GetComponentsInChildren<Virelo::ItemDropBehaviour>(true))
            if (drop->gameObject()->activeInHierarchy()) coins.push_back(drop->Amount());
    }
    EXPECT_EQ(coins, (std::vector<int>{3, 3})) << "two coins on the road, worth the value cut toward zero";
    EXPECT_EQ(Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::Money), before);
}

TEST_F(EnemyTest, TheTriggerPassEngagesItAndItsColliderGoingOffAtDeathEndsTheEngagement) {
    EnemyBehavior* enemy = Placed();
    // Here the physics trigger pass finds the overlap, instead of the test calling OnTriggerEnter,
    // so the detector's own target list fills as well.
    detector->transform()->SetPosition(enemy->transform()->position());
    StepSeconds(0.1);
    EXPECT_TRUE(enemy->IsFiring() && enemy->IsStrafing());
    EXPECT_TRUE(detector->HasTargets());

    enemy->TakeHit(100.0f, glm::vec3(0.0f), 1.0f);
    StepSeconds(0.1);
    EXPECT_FALSE(detector->HasTargets()) << "the squad stops aiming at a body";
    EXPECT_FALSE(enemy->IsFiring() || enemy->IsStrafing());
}

TEST_F(EnemyTest, TheModelsShootEventFiresStraightAtTheSquad) {
    EnemyBehavior* enemy = Placed();
    // No detector has engaged this enemy, so the single bullet comes from the animation event and
    // not from the fire routine.
    enemy->enemyAnimationCallbackHandler->OnShootEvent();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(glm::dot(Bullets()[0]->transform()->forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-4f);
    // This handler was never given an enemy, so its event must be ignored.
    Engine::GameObject::Create("Model")
        ->AddComponent<Virelo::EnemyAnimationCallbackHandler>()
        ->OnShootEvent();
    EXPECT_EQ(Bullets().size(), 1u) << "a handler that serves nobody does nothing";
}

}  // namespace
}  // namespace GameplayTest
