// The picture advertisement's countdown, stepped half a second a frame: the seconds shown at each step, the
// timer's fill, the skip button at the end, a restart while it runs, the picture's pick, and a timer of 0.
#include "screens/widgets/ads_management.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace {

// Holds one advertisement panel with its text, timer image and skip button, and counts how often
// onCompleted fires. The picture is left unset here, so the countdown tests also cover a panel
// without one.
class AdsManagementTest : public ::testing::Test {
protected:
    // A half is exact in binary, so repeated steps add up to whole seconds without rounding error
    // and the expected texts can be listed frame by frame.
    static constexpr double kFrame = 0.5;

    void SetUp() override {
        world_.world().BeginCreationBatch();
        Engine::GameObject* panel = Rect("Picture Ad", nullptr);
        panel->AddComponent<Engine::Canvas>();
        ads_ = panel->AddComponent<Virelo::AdsManagement>();
        ads_->timerText = Rect("Seconds", panel)->AddComponent<Engine::Text>();
        ads_->timerImage = Rect("Timer", panel)->AddComponent<Engine::Image>();
        ads_->skipButton = Rect("Skip", panel)->AddComponent<Engine::Button>();
        world_.world().EndCreationBatch();
        world_.Step();
        completed_ = ads_->onCompleted.Subscribe([this] { ++completions_; });
    }

    static Engine::GameObject* Rect(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
            name, parent != nullptr ? parent->transform() : nullptr);
    }
    bool SkipShown() const { return ads_->skipButton->gameObject()->activeSelf(); }

    EngineTest::TestWorld world_{kFrame};
    Virelo::AdsManagement* ads_ = nullptr;
    int completions_ = 0;
    // Declared last and so destroyed first, while the counter its callback changes and the world
    // it came from still exist.
    Engine::Subscription completed_;
};

// With 3 seconds, the six steps leave 2.5, 2, 1.5, 1, 0.5 and 0, and the text shows each rounded
// down. The skip button appears at the sixth.
TEST_F(AdsManagementTest, TheCountdownShowsTheWholeSecondsLeftThenTheSkipButtonCompletesItOnce) {
    ads_->timerValue = 3;
    ads_->ShowAd();
    std::vector<std::string> shown{ads_->timerText->text()};
    std::vector<float> fills{ads_->timerImage->fillAmount};
    // The cap on the list ends the loop if the skip button never appears; the comparison below
    // then fails on the extra entries.
    while (!SkipShown() && shown.size() < 20) {
        world_.Step();
        shown.push_back(ads_->timerText->text());
        fills.push_back(ads_->timerImage->fillAmount);
    }
    // The first step runs in the frame of the showing.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "2", "1", "1", "0", "0"}));
    // The fill follows the whole seconds shown, not the exact time: with 2.5 seconds left it is
    // 2/3, and with 0.5 left it is already 0.
    EXPECT_FLOAT_EQ(fills[1], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(fills[5], 0.0f);
    EXPECT_TRUE(SkipShown());
    EXPECT_FALSE(ads_->timerText->gameObject()->activeSelf());
    EXPECT_FALSE(ads_->timerImage->gameObject()->activeSelf());

    // The first call closes the panel and fires the event. The second finds no finished countdown,
    // so it logs the warning and leaves the count at 1.
    ads_->CompleteAd();
    ads_->CompleteAd();
    EXPECT_EQ(completions_, 1) << "a second press is before the next countdown's end";
    EXPECT_FALSE(ads_->GetComponent<Engine::Canvas>()->enabled());
    EXPECT_TRUE(world_.log().Contains(Engine::LogLevel::Warning, "Ad completed before its timer ended"));
}

// The first showing has used 1.5 of its 3 seconds when the second begins. Four more steps would
// take the first past its end, but the second needs six, hence the checks after 4 and after 4 + 2.
TEST_F(AdsManagementTest, ShowingAgainWhileItCountsRestartsFromTheTimerValue) {
    ads_->timerValue = 3;
    ads_->ShowAd();
    world_.Step(3);
    ads_->ShowAd();
    EXPECT_EQ(ads_->timerText->text(), "3");
    EXPECT_FALSE(SkipShown());
    world_.Step(4);
    EXPECT_FALSE(SkipShown()) << "the first countdown would have ended by now";
    world_.Step(2);
    EXPECT_TRUE(SkipShown());
}

TEST_F(AdsManagementTest, EachShowingPicksOneOfItsPicturesAtRandomAndNoPicturesLeaveTheImageAlone) {
    ads_->adImage = Rect("Picture", ads_->gameObject())->AddComponent<Engine::Image>();
    ads_->adImage->sprite = "authored";
    ads_->ShowAd();
    EXPECT_EQ(ads_->adImage->sprite, "authored") << "no pictures to pick from";

    ads_->adImages = {"first", "second", "third"};
    std::set<std::string> shown;
    // If the three pictures are equally likely, the chance that a given one is missed in 40
    // showings is (2/3)^40, about 1 in 11 million, so a random failure is not a practical concern.
    for (int showing = 0; showing < 40; ++showing) {
        ads_->ShowAd();
        shown.insert(ads_->adImage->sprite);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"first", "second", "third"}));
}

// No Step is taken: the end must be reached inside ShowAd itself. A fill of 0/0 would be NaN and
// fail the comparison with 1.
TEST_F(AdsManagementTest, ATimerOfZeroEndsAtOnceWithoutDividingByIt) {
    ads_->timerValue = 0;
    ads_->ShowAd();
    EXPECT_TRUE(SkipShown());
    EXPECT_TRUE(ads_->CanComplete());
    EXPECT_FLOAT_EQ(ads_->timerImage->fillAmount, 1.0f);
}

}  // namespace
