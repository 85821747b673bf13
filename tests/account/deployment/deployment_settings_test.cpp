// The deployment: the shipped settings, a damaged file, and the overrides of the command line.
#include "account/deployment/deployment_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using Virelo::DeploymentSettings;

class DeploymentSettingsTest : public ::testing::Test {
protected:
    // The content root is shared by the whole process, so it goes back to the real assets after
    // each test; otherwise the next one could read this test's folder. The body runs before the
    // member tw is destroyed.
    ~DeploymentSettingsTest() override { Engine::ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR); }

    // Load comes last because it must read from the new root. A second call in one test overwrites
    // the first file.
    void UseSettingsFile(const std::string& text) {
        const std::filesystem::path root = tw.platform().dataFolder / "assets";
        std::filesystem::create_directories(root);
        std::ofstream(root / DeploymentSettings::kSettingsPath) << text;
        Engine::ContentLibrary::SetRoot(root);
        DeploymentSettings::Load();
    }

    EngineTest::TestWorld tw;
};

TEST_F(DeploymentSettingsTest, TheShippedSettingsNameNoHost) {
    EXPECT_EQ(DeploymentSettings::BackendHost(), "");
    EXPECT_EQ(DeploymentSettings::LegacyLoginHost(), "");
    // Size and alphabet together: 24 characters, none of them outside the lower-case hexadecimal
    // digits.
    EXPECT_EQ(DeploymentSettings::GameId().size(), 24u);
    EXPECT_EQ(DeploymentSettings::GameId().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(DeploymentSettings::StoreLink().starts_with("https://"));
    EXPECT_TRUE(DeploymentSettings::SignUpUrl().starts_with("https://"));
    EXPECT_FALSE(DeploymentSettings::UsingStandIn());
    EXPECT_EQ(tw.log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DeploymentSettingsTest, ADamagedFileIsAClearErrorAndLeavesNoHosts) {
    // The JSON breaks off after the gameId key. The host in front of the break is well formed, yet
    // it must not be taken either.
    UseSettingsFile(R"({"backendHost": "https://api.kestrun.example", "gameId": )");
    EXPECT_EQ(DeploymentSettings::BackendHost(), "");
    EXPECT_EQ(DeploymentSettings::GameId(), "");
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "deployment_settings.json"));

    // This file parses, so each host is judged alone: the http one is dropped with an error, the
    // other is kept without its trailing slash.
    UseSettingsFile(
        R"({"backendHost": "http://api.kestrun.example", "legacyLoginHost": "https://old.example/"})");
    EXPECT_EQ(DeploymentSettings::BackendHost(), "") << "not https";
    EXPECT_EQ(DeploymentSettings::LegacyLoginHost(), "https://old.example");
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "backendHost"));
}

TEST_F(DeploymentSettingsTest, OverridesReplaceTheFilesHostsAndTheStandInSetsBoth) {
    DeploymentSettings::ApplyOverrides(
        {.backendHost = "https://a.example", .legacyLoginHost = "https://b.example"});
    EXPECT_EQ(DeploymentSettings::BackendHost(), "https://a.example");
    EXPECT_EQ(DeploymentSettings::LegacyLoginHost(), "https://b.example");
    EXPECT_FALSE(DeploymentSettings::UsingStandIn());

    DeploymentSettings::ApplyOverrides({.standInBackend = "https://127.0.0.1:45123"});
    EXPECT_EQ(DeploymentSettings::BackendHost(), "https://127.0.0.1:45123");
    EXPECT_EQ(DeploymentSettings::LegacyLoginHost(), "https://127.0.0.1:45123");
    EXPECT_TRUE(DeploymentSettings::UsingStandIn());
    EXPECT_TRUE(tw.log().Contains("[Deployment] Using the stand-in backend at https://127.0.0.1:45123"));

    DeploymentSettings::ApplyOverrides({.backendHost = "ftp://x.example"});
    EXPECT_EQ(DeploymentSettings::BackendHost(), "https://127.0.0.1:45123")
        << "a refused override changes nothing";
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "ftp://x.example"));
}

// CheckHost is called without a test world or loaded settings. An empty result means the host is
// accepted, otherwise it holds the problem.
TEST(DeploymentHost, OnlyHttpsUrlsWithAHostAreHosts) {
    for (const char* good : {"https://a.example", "https://127.0.0.1:8443", "https://a.example/base/"})
        EXPECT_EQ(DeploymentSettings::CheckHost(good), std::nullopt) << good;
    // In turn: empty, plain http, no host (twice), no scheme, a space, a query, user info, and a
    // scheme without its colon.
    for (const char* bad : {"", "http://a.example", "https://", "https:///x", "a.example", "https://a b",
                            "https://a.example?x=1", "https://u@a.example", "HTTPS//a"})
        EXPECT_NE(DeploymentSettings::CheckHost(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace AccountTest
