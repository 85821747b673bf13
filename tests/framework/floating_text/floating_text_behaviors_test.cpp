// What each kind of floating text does once spawned: pop in and drift, land tilted and settle, pop, fade
// and drift in a container while following, and stick to a moving target.
#include <gmock/gmock.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/math/quaternion.h"
#include "floating_text_test.h"

namespace FrameworkTest {
namespace {

using Virelo::FloatingTextController;
using Virelo::FloatingTextHandle;

// Uses the distance between the points, so one tolerance covers the whole vector, and prints the
// actual value after the reason when it fails.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* why = "") {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << why << " (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Turns z angles above 180 into negative ones, so 342 reads as -18 and a tilt to either side has
// the same magnitude.
float Tilt(const Engine::Transform& transform) {
    const float z = transform.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// Moves its object one unit along x in every Update.
class Walker : public Engine::Component {
    ENGINE_COMPONENT(Walker, "FrameworkTest.Walker")
public:
    void Update() override { transform()->SetPosition(transform()->position() + glm::vec3(1, 0, 0)); }
};

TEST_F(FloatingTextTest, AFloatingTextPopsInDriftsAwayAndGoesBack) {
    InitWith({{"Damage", "Damage"}});
    int ended = 0;
    int halfway = 0;
    FloatingTextHandle damage = FloatingTextController::Spawn(
        "Damage", "12", glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0), 1.5f, Engine::Color::White);
    damage.OnAnimationCompleted([&] { ++ended; }).AddTimedCallback(0.5f, [&] { ++halfway; });
    Engine::Transform* text = damage.Get()->transform();
    ExpectVec(text->localScale(), glm::vec3(0));
    // Ten frames: the 0.5 s pop-in is complete while the 1 s drift is halfway, so the text has
    // risen 1 of its 2 units.
    StepSeconds(0.5);
    ExpectVec(text->localScale(), glm::vec3(3), "its own scale 2 times 1.5");
    ExpectVec(text->position(), glm::vec3(1, 1, 0));
    damage.SetText("15");
    EXPECT_EQ(TextOf(damage)->text(), "15");
    StepSeconds(0.5);
    // The transform can still be read after the end, because the text is deactivated and not
    // destroyed.
    EXPECT_FALSE(text->gameObject()->activeSelf());
    ExpectVec(text->position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(halfway, 1);
}

TEST_F(FloatingTextTest, AHitTextLandsTiltedToEitherSideThenSettles) {
    InitWith({{"Hit", "Hit"}});
    std::set<int> tilts;
    // The side is chosen at random, so the loop runs until both have been seen. With even odds, 40
    // spawns on one side would happen about once in 2^39 runs.
    for (int spawn = 0; spawn < 40 && tilts.size() < 2; ++spawn) {
        FloatingTextHandle hit = FloatingTextController::Spawn("Hit", "5", glm::vec3(0));
        EXPECT_NEAR(hit.Get()->transform()->localEulerAngles().x, 70.0f, 1e-3f);
        const float z = Tilt(*hit.Get()->transform());
        EXPECT_NEAR(std::abs(z), 18.0f, 1e-3f);
        tilts.insert(static_cast<int>(std::lround(z)));
        // Taking each text back leaves none running beside the one timed below.
        FloatingTextController::ReturnAll();
    }
    EXPECT_EQ(tilts, (std::set<int>{-18, 18})) << "either side comes up";

    int ended = 0;
    FloatingTextHandle hit =
        FloatingTextController::Spawn("Hit", "5", glm::vec3(0), glm::quat(1, 0, 0, 0), 2.0f);
    hit.OnAnimationCompleted([&] { ++ended; });
    Engine::Transform* text = hit.Get()->transform();
    ExpectVec(text->localScale(), glm::vec3(3), "start scale 1.5 times 2");
    // Three frames, one short of the 0.2 s delay.
    StepSeconds(0.15);
    EXPECT_NEAR(std::abs(Tilt(*text)), 18.0f, 1e-3f) << "still tilted during the delay";
    // Now 0.5 s after the spawn, which is the 0.2 s delay plus the 0.3 s settling time.
    StepSeconds(0.35);
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(text->localRotation(), Engine::Quaternion::Euler(70, 0, 0))), 1.0f, 1e-5f)
        << "upright after delay + time";
    // The multiplier of 2 enlarges just the starting scale; the text still settles at 1.
    ExpectVec(text->localScale(), glm::vec3(1));
    EXPECT_TRUE(text->gameObject()->activeSelf());
    // Completes 0.2 + 0.3 + 0.25 = 0.75 s.
    StepSeconds(0.25);
    EXPECT_FALSE(text->gameObject()->activeSelf()) << "gone disableDelay later";
    EXPECT_EQ(ended, 1);
}

TEST_F(FloatingTextTest, AnUpgradesTextAnimatesItsContainerAndFollowsAfterTheFrameUpdates) {
    InitWith({{"Upgrade", "Upgrade"}});
    Engine::GameObject* holder = Engine::GameObject::Create("Panel");
    int ended = 0;
    const Engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    FloatingTextHandle upgrade = FloatingTextController::Spawn(
        "Upgrade", "+1", glm::vec3(0), glm::quat(1, 0, 0, 0), 2.0f, Engine::Color::White);
    // Made after the text, so it moves after the text's own updates every frame.
    Engine::GameObject* target = Engine::GameObject::Create("Squad");
    target->AddComponent<Walker>();
    upgrade.SetIcon("icon_coin", gold)
        .Follow(target->transform(), glm::vec3(0, 1, 0))
        .OnAnimationCompleted([&] { ++ended; });
    auto* behavior = upgrade.As<Virelo::FloatingTextUpgradesBehavior>();
    // Placed under a holder so that the detaching at the end can be observed.
    behavior->transform()->SetParent(holder->transform());
    Engine::Transform* container = behavior->containerTransform.Get();
    EXPECT_EQ(behavior->iconImage->sprite, "icon_coin");
    EXPECT_EQ(behavior->iconImage->color, gold);
    // The text was spawned white, so the icon's colour must also have been applied to the label.
    EXPECT_EQ(TextOf(upgrade)->color, gold);
    EXPECT_FLOAT_EQ(behavior->containerCanvasGroup->alpha, 1.0f);

    Step();
    // The target has already walked one unit this frame. A text that followed during its own
    // Update would trail by that unit.
    ExpectVec(behavior->transform()->position(), target->transform()->position() + glm::vec3(0, 1, 0));
    StepSeconds(0.45);
    // At 0.5 s in total the pop-in has reached the multiplier 2, while the move and fade are
    // halfway: 1.5 of 3 units, and alpha 0.5. The multiplier does not stretch the offset.
    ExpectVec(container->localScale(), glm::vec3(2));
    ExpectVec(container->localPosition(), glm::vec3(0, 1.5f, 0));
    EXPECT_NEAR(behavior->containerCanvasGroup->alpha, 0.5f, 1e-4f);
    ExpectVec(behavior->transform()->position(), target->transform()->position() + glm::vec3(0, 1, 0));
    StepSeconds(0.5);
    EXPECT_FALSE(behavior->gameObject()->activeSelf());
    EXPECT_EQ(behavior->transform()->parent(), nullptr) << "detached when done";
    EXPECT_EQ(ended, 1);

    // The returned handle is not needed: the pool gives back the same text, so behavior shows the
    // state of the new spawn.
    FloatingTextController::Spawn("Upgrade", "+2", glm::vec3(5, 0, 0));
    Step();
    EXPECT_FALSE(behavior->IsFollowing()) << "a new spawn does not follow until told";
    ExpectVec(behavior->transform()->position(), glm::vec3(5, 0, 0));
}

TEST_F(FloatingTextTest, AFollowingTextPopsInAndSticksToItsTargetWhileItLives) {
    InitWith({{"Follower", "Follower"}});
    Engine::GameObject* target = Engine::GameObject::Create("Enemy");
    target->transform()->SetPosition(glm::vec3(2, 0, 0));
    // Spawned at the origin, away from the target, so reaching (2, 2, 0) below can only come from
    // following: target (2, 0, 0) plus offset (0, 2, 0).
    FloatingTextHandle label = FloatingTextController::Spawn("Follower", "Boss", glm::vec3(0));
    label.Follow(target->transform(), glm::vec3(0, 2, 0));
    Engine::Transform* text = label.Get()->transform();
    ExpectVec(text->localScale(), glm::vec3(0));
    StepSeconds(0.5);
    ExpectVec(text->localScale(), glm::vec3(1));
    ExpectVec(text->position(), glm::vec3(2, 2, 0));
    target->transform()->SetPosition(glm::vec3(4, 0, 0));
    Step();
    ExpectVec(text->position(), glm::vec3(4, 2, 0));
    Engine::Object::Destroy(target);
    // The text goes through two more frames with its target gone and must neither fail nor jump.
    Step(2);
    ExpectVec(text->position(), glm::vec3(4, 2, 0), "stays where its target was");

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    label.Follow(other->transform(), glm::vec3(0));
    // Returned while still following, so a target left in the pooled text would pull the next
    // spawn to (-3, 0, 0).
    FloatingTextController::ReturnAll();
    FloatingTextController::Spawn("Follower", "Next", glm::vec3(9, 0, 0));
    other->transform()->SetPosition(glm::vec3(-3, 0, 0));
    Step();
    ExpectVec(text->position(), glm::vec3(9, 0, 0), "back from its pool, it follows no old target");
}

}  // namespace
}  // namespace FrameworkTest
