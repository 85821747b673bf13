// The Dummy provider's ads as the player sees them, drawn for real on the software renderer over the menu:
// the test banner along the bottom edge, then the rewarded video covering the whole screen with its two
// buttons. The picture of the rewarded video is also written to the test's data folder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "drawn_game_test.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_controller.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ads_manager.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class AdOverlayDrawingTest : public DrawnGameTest {
protected:
    void SetUp() override { StartDrawnAtTheMenu(kWidth, kHeight); }

    // Close to the colour, as drawn in 8 bits (rows from the top).
    bool Shows(int x, int yFromTop, Engine::Color colour) const {
        const std::array<uint8_t, 4> pixel = backend_->PixelAt(x, yFromTop);
        const float expected[] = {colour.r, colour.g, colour.b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(static_cast<float>(pixel[static_cast<size_t>(i)]) - expected[i] * 255.0f) > 3.0f)
                return false;
        return true;
    }
};

TEST_F(AdOverlayDrawingTest, TheBannerLinesTheBottomAndTheRewardedVideoCoversTheMenu) {
    constexpr Engine::Color kBlue{0.207f, 0.305f, 0.717f, 1.0f};
    constexpr Engine::Color kPanel{0.211f, 0.211f, 0.321f, 1.0f};
    Engine::Graphics::DrawFrame();
    // The banner is 84 of 1920 reference pixels high: 42 here.
    EXPECT_TRUE(Shows(5, kHeight - 3, kBlue)) << "the banner's left end";
    EXPECT_TRUE(Shows(kWidth - 5, kHeight - 40, kBlue)) << "its right end, near its top";
    EXPECT_FALSE(Shows(5, kHeight - 46, kBlue)) << "and no higher";
    EXPECT_FALSE(Shows(5, 20, kPanel)) << "no panel yet";

    AdsManager::ShowRewardedVideo([](bool) {});
    Step();
    Engine::Graphics::DrawFrame();
    EXPECT_TRUE(Shows(5, 20, kPanel)) << "the panel covers the top";
    EXPECT_TRUE(Shows(kWidth - 5, kHeight - 5, kPanel)) << "and the bottom, banner included";
    // GET REWARD: 600 x 200 from 600 reference pixels above the bottom, so 300 x 100 from 300 here.
    EXPECT_TRUE(Shows(kWidth / 2 - 140, kHeight - 305, kBlue));
    EXPECT_TRUE(Shows(kWidth / 2 + 140, kHeight - 395, kBlue));
    EXPECT_TRUE(Shows(kWidth / 2, kHeight - 290, kPanel)) << "the gap between the two buttons";
    const std::filesystem::path picture = Engine::PlatformServices::DataFolder() / "rewarded_video.png";
    EXPECT_EQ(backend_->SavePng(picture), "");
}

}  // namespace
}  // namespace Virelo
