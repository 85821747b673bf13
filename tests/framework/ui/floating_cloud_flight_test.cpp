// A cloud's flight through the real tween runner: the icons' places and looks along the timeline, the
// callback at the first arrival, the climbing collect sound, the punch of the target, the icons going back
// to their pool, stops that leave nothing running, and spawns that get no icon still answering.
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "engine/content/key_hash.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/ui/floating_cloud_test.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using ::testing::ElementsAre;
using Virelo::FloatingCloud;

// One absolute tolerance serves positions, lengths and scales. Against the cloud radius of 150 it
// is negligible, but for the landing scale of 0.3 it admits only 0.29 to 0.31.
constexpr float kNear = 0.01f;

// Compares world positions in x and y; z is not checked. `what` names the expectation in the
// failure message, since the failing line would be the same for every caller.
void ExpectAt(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

TEST_F(FloatingCloudTest, TenIconsSpreadHangAndLandWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0f);  // the cloud runs on unscaled time
    RegisterCoins();
    int calls = 0;
    size_t soundsAtCallback = 0;
    FloatingCloud::Spawn("Coins", source_, target_, 10, "+10", [&] {
        ++calls;
        // The number of sounds is taken inside the callback because the order of callback and
        // collect sound within one pass cannot be seen from outside. The appear sound is already
        // counted here.
        soundsAtCallback = Playing().size();
    });

    GameObject* fake = GameObject::Find("Fake Target");
    ASSERT_NE(fake, nullptr);
    // The fake target is destroyed when the cloud ends, so the loop below watches this reference;
    // the raw pointer could not tell that the object has gone.
    const Engine::Ref<GameObject> fakeRef(fake);
    EXPECT_EQ(fake->transform()->parent(), canvas_->transform());
    ExpectAt(fake->transform()->position(), target_->position(), "the fake target stands on the target");
    EXPECT_EQ(Rect(fake)->sizeDelta(), glm::vec2(0.0f));
    EXPECT_EQ(Rect(fake)->anchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(Rect(fake)->anchorMax(), glm::vec2(0.5f));
    ASSERT_EQ(fake->transform()->childCount(), 10);
    std::vector<GameObject*> icons;
    for (Engine::Transform* child : fake->transform()->children()) {
        icons.push_back(child->gameObject());
        ExpectAt(child->position(), source_->position(), "an icon starts on the source");
        EXPECT_EQ(child->localScale(), glm::vec3(1.0f));
        const auto* image = child->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, "icon_coin");
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    }
    // Anchored positions are relative to the fake target, far from the source, so the spread is
    // measured as the distance from this start. All icons start on the source, so the first one's
    // start serves for all.
    const glm::vec2 start = Rect(icons.front())->anchoredPosition();
    EXPECT_THAT(Pitches(), ElementsAre(1.0f));  // the appear sound

    StepSeconds(0.55);  // faded in, still spreading, within the radius
    for (GameObject* icon : icons) {
        EXPECT_FLOAT_EQ(icon->GetComponent<Engine::Image>()->color.a, 1.0f);
        EXPECT_EQ(icon->transform()->localScale(), glm::vec3(1.0f));
        EXPECT_LE(glm::length(Rect(icon)->anchoredPosition() - start), kRadius + kNear);
    }

    StepSeconds(0.6);  // 1.15 s: the earliest landing is at 1.2 s
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Playing().size(), 1u);

    // Stepping one pass at a time catches the peak of a punch, which a longer jump could miss. The
    // 2 s limit ends the loop for a cloud that never finishes, and the time check after it then
    // fails.
    float biggestPunch = 1.0f;
    while (fakeRef && Engine::Time::UnscaledTime() < 2.0f) {
        Step();
        biggestPunch = std::max(biggestPunch, target_->localScale().x);
    }
    EXPECT_LT(Engine::Time::UnscaledTime(), 1.45f);  // the last landing is at 1.4 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(soundsAtCallback, 1u);  // the callback ran at the first landing, before its sound
    // The first pitch is the appear sound; icon i then lands with 0.9 + 0.01 * i, so ten icons end
    // on 0.99.
    EXPECT_THAT(Pitches(),
                ElementsAre(1.0f, 0.9f, 0.91f, 0.92f, 0.93f, 0.94f, 0.95f, 0.96f, 0.97f, 0.98f, 0.99f));
    EXPECT_GT(biggestPunch, 1.0f);
    // Ten landings within about 0.2 s each punch the target, so the upper bound also shows that
    // the punches do not add up: a punch built on an already raised scale could pass 1.2.
    EXPECT_LE(biggestPunch, 1.2f + kNear);
    EXPECT_EQ(FloatingCloud::RunningCount(), 0u);
    // These pointers can still be read because the icons outlive the fake target: they are
    // detached from it and deactivated for the pool, not destroyed along with their parent.
    for (GameObject* icon : icons) {
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_EQ(icon->transform()->parent(), nullptr);
        ExpectAt(icon->transform()->position(), target_->position(), "an icon lands on the target");
        EXPECT_NEAR(icon->transform()->localScale().x, 0.3f, kNear);
    }

    StepSeconds(0.3);  // the last punch is back down
    EXPECT_FLOAT_EQ(target_->localScale().x, 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(FloatingCloudTest, TwoCloudsOfOneKindShareThePoolAndEachKeepsItsOwnPitch) {
    // Without an appear sound the list of pitches holds collect sounds alone.
    RegisterCoins(false);
    int first = 0;
    int second = 0;
    SpawnCoins(3, &first);
    SpawnCoins(2, &second);
    EXPECT_EQ(ActiveCoins(), 5);

    StepSeconds(1.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    std::vector<float> pitches = Pitches();
    // Landings of the two clouds interleave, so only the sorted pitches can be compared. Three
    // icons give 0.9, 0.91, 0.92 and two give 0.9, 0.91; a counter shared by both clouds would
    // have climbed to 0.94.
    std::sort(pitches.begin(), pitches.end());
    EXPECT_THAT(pitches, ElementsAre(0.9f, 0.9f, 0.91f, 0.91f, 0.92f));
    EXPECT_EQ(ActiveCoins(), 0);

    int third = 0;
    // The first two spawns made 3 + 2 = 5 icons, so a request for five must leave the pool at that
    // size.
    SpawnCoins(5, &third);  // the landed icons are reused
    EXPECT_EQ(CoinPool()->PooledObjects().size(), 5u);
    EXPECT_EQ(ActiveCoins(), 5);
}

// Stopped while spreading, while hanging or flying, and between landings with the target mid-punch.
TEST_F(FloatingCloudTest, StopAllLeavesNoTweenRunningAndGivesTheIconsBack) {
    for (const double stopAt : {0.3, 0.85, 1.3}) {
        SCOPED_TRACE(stopAt);
        // Drops the kind and pool of the previous round, so that registering Coins again is not a
        // duplicate and the pool starts empty.
        FloatingCloud::Unload();
        RegisterCoins();
        int calls = 0;
        SpawnCoins(10, &calls);
        const Engine::Ref<GameObject> fake(GameObject::Find("Fake Target"));
        StepSeconds(stopAt);
        // The first landing is at 1.2 s, so this is 0 for the stops at 0.3 and 0.85 and 1 for the
        // stop at 1.3. Whichever it is, it must not grow after the stop.
        const int callsAtStop = calls;
        FloatingCloud::StopAll();
        const size_t sounds = Playing().size();
        Step();

        // Counts the whole update bucket, so a leftover punch on the target would show here as
        // well as a leftover icon tween.
        EXPECT_EQ(Virelo::Tween::Bucket(Virelo::UpdateMethod::Update)->count(), 0);
        EXPECT_TRUE(fake.IsNull());
        EXPECT_EQ(FloatingCloud::RunningCount(), 0u);
        EXPECT_EQ(ActiveCoins(), 0);
        EXPECT_FLOAT_EQ(target_->localScale().x, 1.0f);
        StepSeconds(2.0);
        EXPECT_EQ(calls, callsAtStop);
        EXPECT_EQ(Playing().size(), sounds);

        SpawnCoins(10, &calls);  // the pool still has all its icons
        // Exactly ten means that the stop lost no icon and that the new spawn had to make none.
        EXPECT_EQ(CoinPool()->PooledObjects().size(), 10u);
        EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "destroyed externally"));
        FloatingCloud::StopAll();
        Step();
    }
}

TEST_F(FloatingCloudTest, ACloudCountsOnlyTheIconsItGot) {
    RegisterCoins(false);
    // The cap is set after registration but before the first spawn, so the pool hands out two
    // icons for the five requested.
    CoinPool()->capSize = true;
    CoinPool()->maxSize = 2;
    int calls = 0;
    SpawnCoins(5, &calls);
    const Engine::Ref<GameObject> fake(GameObject::Find("Fake Target"));
    EXPECT_EQ(ActiveCoins(), 2);

    StepSeconds(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Pitches(), ElementsAre(0.9f, 0.91f));
    EXPECT_TRUE(fake.IsNull());
    // The end of the cloud must be reckoned from the two icons it got; waiting for five landings
    // would keep it running for ever.
    EXPECT_EQ(FloatingCloud::RunningCount(), 0u);
}

// A spawn that cannot start, with the error it must log. The message is a function because the one
// for an unregistered kind has to be formatted from the key's hash.
struct NoIconCase {
    const char* what;
    const char* kind;
    int count;
    bool withTarget;
    std::function<std::string()> error;
};

TEST_F(FloatingCloudTest, ASpawnThatGetsNoIconLogsAndCallsBackAtOnce) {
    RegisterCoins();
    // Registration accepts a prefab name that has no template, so this kind is found and the spawn
    // fails only when its pool yields nothing.
    FloatingCloud::RegisterCase({.name = "Broken", .prefab = "No Such Icon"});
    const NoIconCase cases[] = {
        {"unregistered", "Gems", 5, true,
         [] { return fmt::format("Cloud with hash {} isn't registered!", Engine::KeyHash("Gems")); }},
        {"no icons asked", "Coins", 0, true,
         [] { return "[FloatingCloud] Cloud Coins was asked for 0 icons"; }},
        {"fewer than none", "Coins", -3, true,
         [] { return "[FloatingCloud] Cloud Coins was asked for -3 icons"; }},
        {"missing template", "Broken", 4, true,
         [] { return "[FloatingCloud] Cloud Broken got no icons from its pool"; }},
        {"no target", "Coins", 4, false,
         [] { return "[FloatingCloud] Cloud Coins needs a source and a target rectangle"; }},
    };
    for (const NoIconCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left by an earlier case or by the registration above could
        // satisfy the check.
        log().Clear();
        int calls = 0;
        FloatingCloud::Spawn(c.kind, source_, c.withTarget ? target_ : nullptr, c.count, "",
                             [&calls] { ++calls; });
        // Checked before any step, so the callback must run inside Spawn itself; the repeated
        // check after the step shows that it does not run a second time.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.error())) << c.error();
        EXPECT_TRUE(Playing().empty());
        EXPECT_EQ(FloatingCloud::RunningCount(), 0u);
        Step();
        EXPECT_EQ(GameObject::Find("Fake Target"), nullptr);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace FrameworkTest
