// The shipped system-message overlay: copied under the start-up object at start-up, a toast a player can
// read and tap away, and one drawn for real.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/system_messages_template.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/startup/initializer.h"
#include "framework/system_message/system_message.h"
#include "game_start_test.h"

namespace Virelo {
namespace {

class SystemMessagesTemplateTest : public GameStartTest {
protected:
    // Called by each test rather than from SetUp, because the drawn test has to install its screen
    // size and render backend before the game starts.
    void StartGame() {
        StartTheGame();
        if (HasFatalFailure()) return;
        Step();
    }
    // Needs a live SystemMessage instance; both tests assert that one exists before relying on it.
    static bool ToastShown() {
        return SystemMessage::Instance()->messagePanelRectTransform->gameObject()->activeSelf();
    }
    // The centre of a UI object on the screen (pixels, origin bottom-left).
    static glm::vec2 ScreenCentre(Engine::Transform* transform) {
        // Corners 0 and 2 are diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const auto corners = Engine::RectTransform::Of(transform)->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
};

TEST_F(SystemMessagesTemplateTest, TheGameStartsWithTheOverlayAndAToastIsShownAndTappedAway) {
    StartGame();
    SystemMessage* messages = SystemMessage::Instance();
    ASSERT_NE(messages, nullptr) << "linked in init_settings.json";
    EXPECT_EQ(messages->transform()->parent(), Initializer::InitializerTransform());
    EXPECT_EQ(messages->name(), kSystemMessagesTemplate);
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "System Message"));
    EXPECT_FALSE(ToastShown());
    EXPECT_FALSE(messages->loadingPanelObject->activeSelf());

    SystemMessage::ShowMessage("Progress saved", 2.0f);
    Step();
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(messages->messageText->text(), "Progress saved");

    // The click is only queued here; the next Step delivers it.
    Engine::EventSystem::current()->QueueClick(ScreenCentre(messages->messageText->transform()));
    Step();
    // Long enough for the toast to close, yet far short of its two seconds, so running out of time
    // cannot be what hid it.
    StepSeconds(0.35);
    EXPECT_FALSE(ToastShown()) << "a tap on the text dismisses it well before its two seconds";

    SystemMessage::ShowLoading();
    SystemMessage::SetLoadingStatus("Connecting");
    Step();
    EXPECT_TRUE(messages->loadingPanelObject->activeSelf());
    EXPECT_EQ(messages->loadingStatusText->text(), "Connecting");
}

TEST_F(SystemMessagesTemplateTest, AToastIsDrawnAsADarkPanelWithWhiteTextNearTheBottom) {
    constexpr int kWidth = 270;
    constexpr int kHeight = 480;
    std::string error;
    auto video = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Offscreen, &error);
    ASSERT_NE(video, nullptr) << error;
    // The fake screen must match the backend's size. 270 x 480 is a quarter of the 1080 x 1920
    // reference, which is why the layout distances below are divided by 4.
    tw().platform().screen->SetSize(kWidth, kHeight);
    auto owned = Engine::SdlRenderBackend::Offscreen({kWidth, kHeight}, KESTRUN_SPRITES_DIR);
    ASSERT_NE(owned, nullptr);
    // Taken before the move empties the owning pointer, and usable for reading pixels only until
    // Graphics::Reset.
    Engine::SdlRenderBackend* backend = owned.get();
    Engine::Graphics::Install(std::move(owned));
    Engine::UiSystem::InstallUiPass();
    StartGame();
    StepSeconds(4.0);  // the loading screen has faded away
    ASSERT_NE(SystemMessage::Instance(), nullptr);

    // The toast's band: 1080 x 1920 reference, panel 230 high at 220 above the bottom, here a quarter size.
    const int top = kHeight - (220 + 230) / 4 + 3;
    // Rows are counted from the top here, so the band runs from 480 - 112 + 3 = 371 to 480 - 55 -
    // 3 = 422. The 3 pixels at each end keep the panel's edges out of the count.
    const int bottom = kHeight - 220 / 4 - 3;
    const auto whiteInBand = [&] {
        int white = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto p = backend->PixelAt(x, y);
                // All three channels must be bright, so a strongly coloured pixel is not counted
                // as lettering.
                white += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
            }
        }
        return white;
    };
    // From here on a stepped frame is also drawn, so a Step has to come before pixels are read.
    tw().world().SetRenderHook([] { Engine::Graphics::DrawFrame(); });
    Step();
    // With no white in the band beforehand, the white counted later can only have come with the
    // message.
    EXPECT_EQ(whiteInBand(), 0) << "nothing there before the message";
    // Row 351, above the band, sampled before the toast is shown and compared with the panel's
    // colour at the end.
    const auto above = backend->PixelAt(kWidth / 2, top - 20);

    SystemMessage::ShowMessage("Progress saved", 5.0f);
    Step();
    EXPECT_GT(whiteInBand(), 20) << "the message's white letters";
    // Column 35, row 396: inside the panel but clear of the centred letters, so the background
    // colour is what gets read.
    const auto panel = backend->PixelAt(kWidth / 2 - 100, (top + bottom) / 2);  // left of the text
    EXPECT_LT(panel[0], 60);
    EXPECT_LT(panel[2], 70);
    EXPECT_NE(panel, above) << "the panel stands out from what lies behind it";
    // The hook goes before the graphics are reset, so no later frame tries to draw with a backend
    // that is gone.
    tw().world().SetRenderHook(nullptr);
    Engine::Graphics::Reset();  // SDL's objects go before SDL
}

}  // namespace
}  // namespace Virelo
