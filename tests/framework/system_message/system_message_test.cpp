// Toasts and the loading panel, through the real tween runner: timing in unscaled time, replacement,
// taps, the loading panel's precedence, and the inert cases (no instance, a second copy).
#include <cmath>
#include <string>

#include "engine/platform/fake_screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/easing/ease.h"
#include "framework/system_message/system_message.h"
#include "framework/system_message/system_message_overlay.h"
#include "framework/tween/tween_test.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Virelo::SystemMessage;

// Begins each test with a started overlay, so messages_ is already the instance. Step() runs world
// frames, which start and tear down objects, while Pass() advances the tween bucket directly by a
// chosen time.
class SystemMessageTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        messages_ = MakeOverlay("Messages");
        Step();  // the overlay starts
    }

    static SystemMessage* MakeOverlay(const char* name) { return MakeSystemMessageOverlay(name); }

    bool ToastShown() const { return messages_->messagePanelRectTransform->gameObject()->activeSelf(); }
    bool LoadingShown() const { return messages_->loadingPanelObject->activeSelf(); }
    // The overlay helper adds no CanvasGroup; starting as the instance does. This would
    // dereference null on a copy that has not started or stayed inert.
    float Alpha() const { return messages_->GetComponent<Engine::CanvasGroup>()->alpha; }
    const std::string& Text() const { return messages_->messageText->text(); }
    static void Pass(float seconds) { StepBucket(seconds); }

    SystemMessage* messages_ = nullptr;
};

TEST_F(SystemMessageTest, StartingSetsUpTheFirstCopyOnlyAndHidesBothPanels) {
    EXPECT_EQ(SystemMessage::Instance(), messages_);
    EXPECT_FALSE(ToastShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_NE(messages_->messageText->GetComponent<Engine::EventTrigger>(), nullptr) << "the text takes taps";

    // The second copy starts while the first is still the instance, so it must set up nothing: its
    // panels stay active as created, it gains no CanvasGroup, and messages keep going to the
    // first.
    SystemMessage* second = MakeOverlay("Second Messages");
    Step();
    EXPECT_EQ(SystemMessage::Instance(), messages_);
    EXPECT_TRUE(second->messagePanelRectTransform->gameObject()->activeSelf())
        << "an inert copy is untouched";
    EXPECT_EQ(second->GetComponent<Engine::CanvasGroup>(), nullptr);
    SystemMessage::ShowMessage("Hello", 2.0f);
    EXPECT_EQ(Text(), "Hello");
    EXPECT_EQ(second->messageText->text(), "");
}

TEST_F(SystemMessageTest, TheScalerFollowsTheScreensShape) {
    tw().platform().screen->SetSize(1080, 1700);
    // Clears the instance left by SetUp(). Without this the first overlay would keep its place and
    // the new one would stay inert, with its scaler unset.
    SystemMessage::ResetStatics();
    SystemMessage* wide = MakeOverlay("Wide");
    Step();
    EXPECT_EQ(SystemMessage::Instance(), wide);
    // 1080 / 1700 is about 0.64, a wide shape for a portrait screen, and the match value goes
    // fully to one side. The size is set before the overlay starts.
    EXPECT_FLOAT_EQ(wide->GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight, 1.0f);
}

TEST_F(SystemMessageTest, ASecondMessageReplacesTheFirstAndRestartsItsTimer) {
    SystemMessage::ShowMessage("First", 3.0f);
    EXPECT_TRUE(ToastShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Pass(1.0f);
    SystemMessage::ShowMessage("Second", 3.0f);
    EXPECT_EQ(Text(), "Second");
    Pass(2.5f);  // 3.5 s after the first: its timer would have run out
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // 2.75 s after the second message, so its own 3 s timer is still running.
    Pass(0.25f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Pass(0.3f);  // past 3 s after the second: the fade starts, and takes its first step in the same pass
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(ToastShown());
    Pass(0.2f);
    // A pass of no time runs the bucket once more without moving any clock, so the checks below
    // see the state after the fade's end has been handled.
    Pass(0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(ToastShown());
}

TEST_F(SystemMessageTest, TimersRunWhileTheGameIsPaused) {
    SystemMessage::ShowMessage("Paused", 1.0f);
    for (int i = 0; i < 3; ++i)
        Virelo::Tween::Bucket(Virelo::UpdateMethod::Update)->Update(0.0f, 0.6f);
    EXPECT_FALSE(ToastShown());
}

TEST_F(SystemMessageTest, ATapDuringTheFadeRestartsItAsAShortFadeFromTheCurrentAlpha) {
    // Clicks are delivered through an event system, which the overlay does not create.
    auto* events = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    SystemMessage::ShowMessage("Tap me", 1.0f);
    Pass(0.75f);
    Pass(0.25f);  // the timer ends and the fade takes its first step
    // The restarted fade has to begin at this partly faded alpha. Beginning at 1 would make the
    // toast flash back to full on a tap.
    const float before = Alpha();
    ASSERT_GT(before, 0.0f);
    ASSERT_LT(before, 1.0f);

    events->SendClick(messages_->messageText->gameObject());
    Pass(0.15f);
    // 0.15 s is half of the 0.3 s short fade, hence progress 0.5. CircOut gives sqrt(1 - 0.25),
    // about 0.866, so roughly 13% of the earlier alpha is left.
    const float eased = Virelo::Ease::GetFunction(Virelo::Ease::Type::CircOut).Interpolate(0.5f);
    EXPECT_NEAR(Alpha(), before * (1.0f - eased), 1e-4f);
    EXPECT_TRUE(ToastShown());
    // The second 0.15 s completes the short fade, and the empty pass after it lets the panel be
    // hidden.
    Pass(0.15f);
    Pass(0.0f);
    EXPECT_FALSE(ToastShown());
}

TEST_F(SystemMessageTest, AMessageWithNoDurationFadesAtOnceAndTheNextMessageStopsThatFade) {
    SystemMessage::ShowMessage("Brief", 0.0f);
    Pass(0.25f);
    EXPECT_LT(Alpha(), 1.0f) << "the fade has begun";
    // The new message has to stop the running fade as well as reset the alpha. A fade left alive
    // would go on writing its own alpha and then hide the new toast.
    SystemMessage::ShowMessage("Lasting", 3.0f);
    Pass(0.5f);  // the first fade would have ended by now
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(Text(), "Lasting");
}

TEST_F(SystemMessageTest, TheLoadingPanelDropsMessagesAndShowsAfterAFadedToast) {
    SystemMessage::ShowMessage("Saved", 1.0f);
    Pass(1.0f);
    Pass(0.5f);
    Pass(0.0f);
    ASSERT_FLOAT_EQ(Alpha(), 0.0f);

    // Both panels are drawn under one CanvasGroup on the root, which the faded toast left at alpha
    // 0. Showing the loading panel must put it back to 1. The second call shows that shows are not
    // counted.
    SystemMessage::ShowLoading();
    SystemMessage::ShowLoading();
    SystemMessage::SetLoadingStatus("Connecting");
    EXPECT_TRUE(LoadingShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the panel is not drawn transparent";
    EXPECT_EQ(messages_->loadingStatusText->text(), "Connecting");
    // A message sent during loading is dropped, not queued, so neither the panel nor the text
    // changes, even after loading ends.
    SystemMessage::ShowMessage("Lost", 3.0f);
    EXPECT_FALSE(ToastShown());
    SystemMessage::HideLoading();
    EXPECT_FALSE(LoadingShown()) << "one hide after two shows";
    EXPECT_FALSE(ToastShown()) << "the dropped message stays lost";
    EXPECT_NE(Text(), "Lost");
}

TEST_F(SystemMessageTest, ShowingTheLoadingPanelHidesTheToastAndStopsItsTimer) {
    SystemMessage::ShowMessage("Buying", 1.0f);
    SystemMessage::ShowLoading();
    EXPECT_FALSE(ToastShown());
    // 1.5 s in all, enough for the toast's timer and fade to have run if they had survived
    // ShowLoading().
    Pass(1.0f);
    Pass(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "no fade dims the loading panel";
}

TEST_F(SystemMessageTest, TheIconTurnsInScaledTimeWhileLoading) {
    const auto angle = [this] {
        const float z = messages_->loadingIconRectTransform->localEulerAngles().z;
        // Euler angles may be read as -50 or as 310. Adding 360 and taking the remainder folds
        // both to 310.
        return std::fmod(z + 360.0f, 360.0f);
    };
    StepSeconds(0.5);
    EXPECT_NEAR(angle(), 0.0f, 1e-3f) << "still while hidden";
    SystemMessage::ShowLoading();
    StepSeconds(1.0);
    EXPECT_NEAR(angle(), 310.0f, 0.1f) << "-50 degrees a second";
    // Unlike the toast's timers, the icon follows the time scale, so a frozen game freezes it at
    // the angle it had.
    tw().world().SetTimeScale(0.0);
    StepSeconds(1.0);
    EXPECT_NEAR(angle(), 310.0f, 0.1f) << "stands still at time scale 0";
    tw().world().SetTimeScale(1.0);
    SystemMessage::HideLoading();
    StepSeconds(1.0);
    EXPECT_NEAR(angle(), 310.0f, 0.1f);
}

TEST_F(SystemMessageTest, WithoutAnInstanceMessagesAreLoggedAndEverythingElseDoesNothing) {
    Engine::Object::Destroy(messages_->gameObject());
    // Destruction takes effect with the next frame, after which Instance() must be null and not a
    // dangling pointer.
    Step();
    EXPECT_EQ(SystemMessage::Instance(), nullptr) << "a destroyed instance is not kept";
    SystemMessage::ShowMessage("Offline", 2.0f);
    SystemMessage::HideMessage();
    SystemMessage::ShowLoading();
    SystemMessage::SetLoadingStatus("Nobody");
    SystemMessage::HideLoading();
    EXPECT_EQ(log().Lines(Engine::LogLevel::Log).back(), "[System Message]: Offline");
    // The exact one-entry list matters: ShowMessage() reports the missing instance, and the four
    // calls after it add no error of their own.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "[System Message]: ShowMessage() method has called, but module isn't initialized!"}));
}

}  // namespace
}  // namespace FrameworkTest
