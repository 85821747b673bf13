#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/platform/fake_app_info.h"
#include "engine/platform/fake_link_opener.h"
#include "engine/platform/fake_local_clock.h"
#include "engine/platform/fake_preferences.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/recording_vibrator.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"

namespace Engine {
namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        PlatformServices::InstallFakes();  // leave the next test a clean platform
        Debug::SetConsoleEnabled(true);
    }
};

TEST_F(PlatformServicesTest, FakesAreReachableThroughTheAccessorsAndDrivable) {
    FakePlatform& fakes = PlatformServices::InstallFakes();

    PlatformServices::Preferences().SetInt("coins", 3);
    EXPECT_EQ(fakes.preferences, &PlatformServices::Preferences());
    EXPECT_TRUE(PlatformServices::Links().Open("https://example.com/").ok);
    EXPECT_EQ(fakes.links->Opened(), std::vector<std::string>{"https://example.com/"});
    PlatformServices::Vibrator().Vibrate(25);
    EXPECT_EQ(fakes.vibrator->Calls().size(), 1u);

    fakes.appInfo->SetLaunchLink("kestrun://invite/abc");
    EXPECT_EQ(PlatformServices::LaunchLink(), "kestrun://invite/abc");
    fakes.screen->SetSize(2400, 1080);
    EXPECT_EQ(PlatformServices::Screen().Orientation(), ScreenOrientation::Landscape);
    const LocalDateTime before = PlatformServices::Clock().Now();
    fakes.clock->Advance(std::chrono::seconds(90));
    EXPECT_DOUBLE_EQ(PlatformServices::Clock().Now().SecondsSince(before), 90.0);
    EXPECT_FALSE(PlatformServices::AppVersion().empty());
}

TEST_F(PlatformServicesTest, EachFakeInstallStartsFreshAndRemovesTheOldDataFolder) {
    FakePlatform& first = PlatformServices::InstallFakes();
    const std::filesystem::path firstFolder = first.dataFolder;
    PlatformServices::Preferences().SetInt("coins", 3);
    const float firstValue = PlatformServices::Random().Value();
    EXPECT_EQ(TestFiles::ModeOf(firstFolder), 0700);
    TestFiles::Write(firstFolder / "leftover", "x");

    FakePlatform& second = PlatformServices::InstallFakes();
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    EXPECT_NE(second.dataFolder, firstFolder);
    EXPECT_EQ(PlatformServices::DataFolder(), second.dataFolder);
    EXPECT_TRUE(std::filesystem::is_directory(second.dataFolder));
    EXPECT_FALSE(PlatformServices::Preferences().HasKey("coins"));
    EXPECT_EQ(PlatformServices::Random().Value(), firstValue) << "fakes use a fixed seed";
}

TEST_F(PlatformServicesTest, FlushAtQuitSavesChangesAndLogsAFailure) {
    FakePlatform& fakes = PlatformServices::InstallFakes();
    LogCapture capture;
    PlatformServices::FlushAtQuit();
    EXPECT_EQ(fakes.preferences->SuccessfulSaves(), 0) << "nothing changed, nothing to save";

    PlatformServices::Preferences().SetInt("coins", 3);
    fakes.preferences->FailSaves(true, "disk full");
    PlatformServices::FlushAtQuit();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "disk full"));
    EXPECT_TRUE(fakes.preferences->SavedValues().empty());

    fakes.preferences->FailSaves(false);
    PlatformServices::FlushAtQuit();
    EXPECT_EQ(fakes.preferences->SuccessfulSaves(), 1);
    EXPECT_EQ(fakes.preferences->SavedValues().at("coins"), PreferenceValue{3});
}

TEST_F(PlatformServicesTest, DesktopInstallHonoursTheCommandLineOptions) {
    TemporaryFolder root("kestrun-services-test-");
    DesktopPlatformOptions options;
    options.dataFolder = (root.Path() / "data").string();
    options.launchLink = "https://kestrun.example/invite/xyz";
    options.screenSize = ScreenSize{1440, 3200};
    options.safeArea = ScreenRect{0, 100, 1440, 3000};
    options.appVersion = "9.8.7";
    options.seed = 7;

    PlatformServices::InstallDesktop(options);
    EXPECT_EQ(PlatformServices::DataFolder(), root.Path() / "data");
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "data")) << "nothing is created before first use";
    EXPECT_EQ(PlatformServices::LaunchLink(), options.launchLink);
    EXPECT_EQ(PlatformServices::AppVersion(), "9.8.7");
    EXPECT_EQ(PlatformServices::Screen().Width(), 1440);
    EXPECT_EQ(PlatformServices::Screen().SafeArea(), *options.safeArea);
    EXPECT_EQ(PlatformServices::Random().Range(0, 100), 41) << "--seed 7 replays the pinned sequence";
    EXPECT_FALSE(PlatformServices::Vibrator().HasVibrator());

    PlatformServices::Preferences().SetString("name", "Ada");
    PlatformServices::FlushAtQuit();
    EXPECT_EQ(TestFiles::ModeOf(root.Path() / "data"), 0700);
    EXPECT_NE(TestFiles::Read(root.Path() / "data" / "preferences.json").find("Ada"), std::string::npos);

    PlatformServices::InstallDesktop({});
    EXPECT_EQ(PlatformServices::AppVersion(), KESTRUN_VERSION);
    EXPECT_EQ(PlatformServices::LaunchLink(), std::nullopt);
}

TEST_F(PlatformServicesTest, OnlyTheFakesCanBeToldToSendRealHttp) {
    LogCapture log;
    FakePlatform& fakes = PlatformServices::InstallFakes();
    IHttpClient* fake = &PlatformServices::Http();
    PlatformServices::UseRealHttpInFakes("/tmp/ca.pem");
    EXPECT_NE(&PlatformServices::Http(), fake);
    EXPECT_EQ(fakes.http, nullptr) << "no handle to a fake that is gone";
    EXPECT_NE(fakes.preferences, nullptr) << "the other fakes stay";

    PlatformServices::InstallDesktop({});
    IHttpClient* desktop = &PlatformServices::Http();
    PlatformServices::UseRealHttpInFakes("/tmp/ca.pem");
    EXPECT_EQ(&PlatformServices::Http(), desktop);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Platform] UseRealHttpInFakes needs the fakes installed"));
}

}  // namespace
}  // namespace Engine
