// The free reward on a timer, with the local clock set by the test: the remaining time's forms, a claim
// 59 min 30 s ago on a 60 min timer (counting, no clicks) and the claim once it is free (granted, stored,
// counting again), a holder that was never claimed, and one whose reward is owned already.
#include "screens/store/timer_rewards_holder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/fake_local_clock.h"
#include "engine/platform/platform_services.h"
#include "framework/save/dot_net_date_time.h"
#include "framework/save/save_controller.h"
#include "framework/save/simple_long_save.h"
#include "screens/store/token_buttons_test.h"

namespace ScreensTest {

// Stands in for a real reward so a test can tell whether a tap granted anything: applied counts
// the grants, and owned is set by the test before the holder first looks at it.
class CountedReward : public Virelo::Reward {
    ENGINE_COMPONENT(CountedReward, "ScreensTest.CountedReward")
public:
    void Apply() override { ++applied; }
    bool IsOwned() const override { return owned; }
    int applied = 0;
    bool owned = false;
};

namespace {

using namespace std::chrono_literals;
using Virelo::IAPStore::TimerRewardsHolder;

// Fractions are cut off, not rounded: 59 min 59.9 s gives "59:59", not "1:00:00". Hours carry no
// leading zero and run on past a day, so 25 h stays "25:05:09".
TEST(FormatRemainingTest, ShowsHoursOnlyWhenThereAreAnyAndWholeDaysAsHours) {
    const struct {
        std::chrono::system_clock::duration span;
        const char* text;
    } cases[] = {
        {1h + 5min + 9s, "1:05:09"},   {4min + 30s, "04:30"},          {30s, "00:30"},
        {25h + 5min + 9s, "25:05:09"}, {59min + 59s + 900ms, "59:59"}, {0s, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerRewardsHolder::FormatRemaining(c.span), c.text) << c.text;
}

// The player's zone an hour east of UTC, on the machine and on the clock alike, so the stored wall-clock
// time must be read back through the zone to come out right.
class TimerRewardsHolderTest : public TokenButtonsTest {
protected:
    static constexpr const char* kSaveId = "daily";

    // The zone is switched before the base fixture builds anything, so nothing there is set up
    // under the machine's own zone. The old value is copied into a string because setenv may
    // invalidate the pointer getenv returned.
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) previousZone_ = old;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        TokenButtonsTest::SetUp();
        Clock().SetUtcOffset(1h);  // the fake clock's winter moment in Berlin
    }
    // TZ belongs to the whole process, so it must be put back or later tests would run in Berlin
    // time. The optional tells a variable that was unset from one that was set but empty.
    void TearDown() override {
        TokenButtonsTest::TearDown();
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // The cast is unchecked and relies on the test platform having the fake clock installed.
    Engine::FakeLocalClock& Clock() {
        return static_cast<Engine::FakeLocalClock&>(Engine::PlatformServices::Clock());
    }
    std::shared_ptr<Virelo::SimpleLongSave> Save() {
        return Virelo::SaveController::GetSaveObject<Virelo::SimpleLongSave>(std::string("TimerProduct_") +
                                                                             kSaveId);
    }
    // Moves the instant back and keeps the clock's offset, then stores the local time in the same
    // form the claim test expects the holder to write.
    void ClaimedAgo(std::chrono::system_clock::duration ago) {
        Engine::LocalDateTime then = Clock().Now();
        then.instant -= ago;
        Save()->SetValue(static_cast<int64_t>(Virelo::DotNetDateTime::FromLocal(then).Raw()));
    }
    // Everything the holder needs, owned included, is filled in before the creation batch ends.
    // The holder gets no pointer to the reward; the two share one object. The single step lets a
    // frame run before the caller checks anything.
    TimerRewardsHolder* Make(bool owned = false) {
        tw().world().BeginCreationBatch();
        Engine::GameObject* offer = Rect("Free Offer", root, {0.0f, 0.0f}, {600.0f, 300.0f})->gameObject();
        reward = offer->AddComponent<CountedReward>();
        reward->owned = owned;
        auto* holder = offer->AddComponent<TimerRewardsHolder>();
        holder->saveID = kSaveId;
        holder->timerDurationInMinutes = 60;
        holder->button = ButtonAt("Claim", offer, {0.0f, 0.0f});
        holder->timerText = TextIn(holder->button->gameObject(), "Timer", {0.0f, 0.0f});
        tw().world().EndCreationBatch();
        Step();
        return holder;
    }
    static float Width(const Engine::Component* component) {
        return Engine::RectTransform::Of(component->transform())->sizeDelta().x;
    }

    CountedReward* reward = nullptr;

private:
    std::optional<std::string> previousZone_;
};

TEST_F(TimerRewardsHolderTest, CountingItTakesNoClicksAndOnceFreeAClaimGrantsStoresAndCountsAgain) {
    // 60 min less 59 min 30 s leaves the 30 s shown below.
    ClaimedAgo(59min + 30s);
    TimerRewardsHolder* holder = Make();
    EXPECT_EQ(holder->timerText->text(), "00:30");
    EXPECT_FALSE(holder->button->enabled());
    EXPECT_FALSE(holder->IsReady());
    EXPECT_EQ(Width(holder->timerText.Get()), 275.0f) << "a short text is widened to 270 + 5";
    // The text was built 400 wide and the button 300, so both widths show that the holder resized
    // them.
    EXPECT_EQ(Width(holder->button.Get()), 280.0f);
    Tap(*holder->button);
    EXPECT_EQ(reward->applied, 0);

    // The clock moves by Advance alone: if the frames run by Tap or Step moved it too, the wait
    // would already be over here and "00:00" could not be seen.
    Clock().Advance(30s);
    Step();
    EXPECT_EQ(holder->timerText->text(), "00:00") << "exactly the period is not past it";
    Clock().Advance(20ms);
    Step();
    EXPECT_EQ(holder->timerText->text(), "FREE");
    EXPECT_TRUE(holder->button->enabled());

    Tap(*holder->button);
    EXPECT_EQ(reward->applied, 1);
    // An exact comparison works because the clock has stood still since the tap.
    EXPECT_EQ(Save()->Value(), static_cast<int64_t>(Virelo::DotNetDateTime::FromLocal(Clock().Now()).Raw()));
    EXPECT_EQ(holder->timerText->text(), "1:00:00");
    EXPECT_FALSE(holder->button->enabled());
    Tap(*holder->button);
    EXPECT_EQ(reward->applied, 1);
}

TEST_F(TimerRewardsHolderTest, NeverClaimedItIsFreeAtOnce) {
    // Zero is what an unused save holds; stopping here keeps a claim left by another test from
    // being mistaken for a fault in the holder.
    ASSERT_EQ(Save()->Value(), 0);
    TimerRewardsHolder* holder = Make();
    EXPECT_TRUE(holder->IsReady());
    EXPECT_EQ(holder->timerText->text(), "FREE");
    EXPECT_TRUE(holder->button->enabled());
}

TEST_F(TimerRewardsHolderTest, AHolderWhoseRewardIsOwnedHidesItselfWhenCreated) {
    // With nothing stored the offer would otherwise be free, so ownership alone decides. The whole
    // offer object is switched off, and its button and text with it.
    TimerRewardsHolder* holder = Make(true);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ScreensTest
