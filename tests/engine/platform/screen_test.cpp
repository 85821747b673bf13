/*
 * Checks how screen settings are parsed, applied and changed. The option parsers turn text into a
 * size or rectangle, or give nullopt for anything malformed; DesktopScreen takes such optional
 * values and falls back to defaults; FakeScreen stands in for the settings that change at run
 * time. Tests that expect warnings read them from a LogCapture.
 */
#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/platform/desktop_platform_options.h"
#include "engine/platform/desktop_screen.h"
#include "engine/platform/fake_screen.h"

namespace Engine {
namespace {

TEST(DesktopPlatformOptions, ParsesScreenSizesStrictly) {
    EXPECT_EQ(DesktopPlatformOptions::ParseScreenSize("1080x2400"), (ScreenSize{1080, 2400}));
    EXPECT_EQ(DesktopPlatformOptions::ParseScreenSize("2400x1080"), (ScreenSize{2400, 1080}));
    // The parser must use the whole string: signs, spaces, an upper-case X, exponents and a third
    // number are refused. "0x100" would be a zero width, and 99999999999 does not fit a 32-bit
    // int.
    for (const char* bad : {"", "1080", "x2400", "1080x", "0x100", "-1080x2400", "+1080x2400", " 1080x2400",
                            "1080x2400 ", "1080X2400", "1080x2400x3", "1e3x2400", "99999999999x1"}) {
        EXPECT_EQ(DesktopPlatformOptions::ParseScreenSize(bad), std::nullopt) << bad;
    }
}

TEST(DesktopPlatformOptions, ParsesSafeAreasStrictly) {
    EXPECT_EQ(DesktopPlatformOptions::ParseSafeArea("0,96,1080,2208"), (ScreenRect{0, 96, 1080, 2208}));
    // The third and fourth numbers are width and height, so "0,96,0,2208" fails for its zero
    // width.
    for (const char* bad :
         {"", "0,96,1080", "0,96,1080,2208,1", "0,96,0,2208", "-1,0,10,10", "0,,10,10", "a,b,c,d"}) {
        EXPECT_EQ(DesktopPlatformOptions::ParseSafeArea(bad), std::nullopt) << bad;
    }
}

TEST(DesktopScreen, DefaultsToAPhoneLikePortraitScreen) {
    DesktopScreen screen(std::nullopt, std::nullopt);
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 2400);
    EXPECT_EQ(screen.Dpi(), 420.0f);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(screen.SafeArea(), (ScreenRect{0, 0, 1080, 2400}));
    EXPECT_EQ(screen.CurrentRefreshRate(), (RefreshRate{60, 1}));
    EXPECT_EQ(screen.TargetFrameRate(), IScreen::PlatformDefaultFrameRate);
    EXPECT_EQ(screen.SleepTimeout(), IScreen::SystemSetting);
}

TEST(DesktopScreen, OverridesApplyAndASafeAreaThatDoesNotFitIsIgnored) {
    Debug::SetConsoleEnabled(false);
    LogCapture capture;
    // The area fits exactly in height and with room in width: 132 + 2136 = 2268, within 2400. The
    // zero warning count must be read before the misfit below logs one.
    DesktopScreen landscape(ScreenSize{2400, 1080}, ScreenRect{132, 0, 2136, 1080});
    EXPECT_EQ(landscape.Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(landscape.SafeArea(), (ScreenRect{132, 0, 2136, 1080}));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);

    DesktopScreen resized(ScreenSize{720, 1280}, std::nullopt);
    EXPECT_EQ(resized.SafeArea(), (ScreenRect{0, 0, 720, 1280})) << "the safe area follows the size";

    // A safe area meant for the default screen does not fit a smaller one.
    DesktopScreen misfit(ScreenSize{720, 1280}, ScreenRect{0, 96, 1080, 2208});
    // The area is 1080 wide on a 720 screen and ends at 96 + 2208 = 2304 on a height of 1280, so
    // the whole screen is used instead.
    EXPECT_EQ(misfit.SafeArea(), (ScreenRect{0, 0, 720, 1280}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "safe area"));
    Debug::SetConsoleEnabled(true);
}

TEST(BasicScreen, FrameRateAndSleepSettingsKeepOnlyMeaningfulValues) {
    Debug::SetConsoleEnabled(false);
    FakeScreen screen;
    screen.SetTargetFrameRate(30);
    EXPECT_EQ(screen.TargetFrameRate(), 30);
    // Zero returns to the platform default, whereas the refused sleep timeout of -7 below leaves
    // the earlier 120 in place.
    screen.SetTargetFrameRate(0);
    EXPECT_EQ(screen.TargetFrameRate(), IScreen::PlatformDefaultFrameRate);

    screen.SetSleepTimeout(IScreen::NeverSleep);
    EXPECT_EQ(screen.SleepTimeout(), IScreen::NeverSleep);
    screen.SetSleepTimeout(120);
    EXPECT_EQ(screen.SleepTimeout(), 120);
    screen.SetSleepTimeout(-7);
    EXPECT_EQ(screen.SleepTimeout(), 120);
    screen.SetSleepTimeout(IScreen::SystemSetting);
    EXPECT_EQ(screen.SleepTimeout(), IScreen::SystemSetting);

    // The rate is a fraction, so 60000 / 1001 = 59.9401 Hz needs no rounding to store.
    screen.SetRefreshRate({60000, 1001});
    EXPECT_NEAR(screen.CurrentRefreshRate().Hertz(), 59.94, 0.001);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace Engine
