// The deployment flags and their environment variables, the key file's checks, and where release
// hardening and --log-level fall in the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "account/deployment/deployment_settings.h"
#include "account/session/aes_encryption.h"
#include "account/session/release_hardening.h"
#include "app/command_line.h"
#include "app/game_app.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

// Holds 64 digits, which is 32 bytes, with the letters in lower case in the first half and in
// upper case in the second, so a key file made from it covers both spellings.
const std::string kKeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F";

class DeploymentFlagsTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the content is on disk
    // before the path is handed out. Binary mode keeps each "\n" a single byte, which the cases
    // with one and two trailing newlines depend on.
    std::string File(const std::string& name, const std::string& content) {
        const std::filesystem::path file = tw.platform().dataFolder / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    // The lookup reads the fixture's map instead of the process environment. A name that is not in
    // the map gives nullopt, which is distinct from a variable set to an empty string.
    CommandLineOutcome Parse(const std::vector<std::string>& arguments) {
        return ParseCommandLine(arguments, [this](const std::string& name) -> std::optional<std::string> {
            const auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        });
    }

    EngineTest::TestWorld tw;
    // Read only while Parse runs, so a test fills it before the call. It starts empty in each
    // test, because gtest builds a new fixture object every time.
    std::map<std::string, std::string> environment;
};

TEST_F(DeploymentFlagsTest, FlagsWinOverTheirEnvironmentVariables) {
    // A single newline after the digits is accepted here; the "long.key" case of the next test has
    // two and is refused.
    const std::string key = File("field.key", kKeyHex + "\n");
    const std::string ca = File("ca.pem", "-----BEGIN CERTIFICATE-----\n");
    environment = {{"KESTRUN_BACKEND_HOST", "https://env.example"},
                   {"KESTRUN_LEGACY_LOGIN_HOST", "https://legacy-env.example"},
                   {"KESTRUN_BACKEND_CA_FILE", ca},
                   {"KESTRUN_BACKEND_KEY_FILE", key}};
    const auto fromEnvironment = Parse({});
    ASSERT_TRUE(fromEnvironment.options) << fromEnvironment.text;
    EXPECT_EQ(fromEnvironment.options->backendHost, "https://env.example");
    EXPECT_EQ(fromEnvironment.options->legacyLoginHost, "https://legacy-env.example");
    EXPECT_EQ(fromEnvironment.options->backendCaFile, ca);
    EXPECT_EQ(fromEnvironment.options->backendKeyFile, key);
    EXPECT_FALSE(fromEnvironment.options->standInBackend);

    // The map still holds the values set above, so both sources name the two hosts at once and the
    // result shows which one wins.
    const auto fromFlags =
        Parse({"--backend-host", "https://flag.example", "--legacy-login-host", "https://legacy-flag.example",
               "--stand-in-backend", "https://127.0.0.1:4000"});
    ASSERT_TRUE(fromFlags.options) << fromFlags.text;
    EXPECT_EQ(fromFlags.options->backendHost, "https://flag.example");
    EXPECT_EQ(fromFlags.options->legacyLoginHost, "https://legacy-flag.example");
    EXPECT_EQ(fromFlags.options->standInBackend, "https://127.0.0.1:4000");
}

TEST_F(DeploymentFlagsTest, BadDeploymentValuesEndTheStartWithOneLine) {
    const std::string missing = (tw.platform().dataFolder / "missing").string();
    // Each case pairs the arguments with a piece of the expected message. For the key files,
    // substr(2) leaves 62 digits, while substr(1) plus "x" keeps 64 characters with a last one
    // that is not hexadecimal, so counting characters alone would not catch it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--backend-host", "http://plain.example"}, "--backend-host needs an https:// URL"},
        {{"--backend-host", ""}, "--backend-host needs an https:// URL"},
        {{"--stand-in-backend", "127.0.0.1:4000"}, "--stand-in-backend needs an https:// URL"},
        {{"--backend-ca-file", missing}, "--backend-ca-file needs a readable PEM file"},
        {{"--backend-key-file", missing}, "--backend-key-file: cannot read the key file"},
        {{"--backend-key-file", File("short.key", kKeyHex.substr(2))}, "64 hexadecimal digits"},
        {{"--backend-key-file", File("long.key", kKeyHex + "\n\n")}, "64 hexadecimal digits"},
        {{"--backend-key-file", File("odd.key", kKeyHex.substr(1) + "x")}, "64 hexadecimal digits"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto outcome = Parse(arguments);
        EXPECT_FALSE(outcome.options) << arguments[1];
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.text.find(message), std::string::npos) << outcome.text;
        // Not even a trailing newline is allowed in the text.
        EXPECT_EQ(outcome.text.find('\n'), std::string::npos) << outcome.text;
        // This run of digits is present in all three malformed keys, so a message that quoted the
        // file's content would be caught here.
        EXPECT_EQ(outcome.text.find("0a0b0c"), std::string::npos) << "the key is never shown";
    }
    // With no flag given, the message has to name the variable the bad path came from.
    environment = {{"KESTRUN_BACKEND_KEY_FILE", missing}};
    const auto fromEnvironment = Parse({});
    EXPECT_EQ(fromEnvironment.exitCode, 2);
    EXPECT_NE(fromEnvironment.text.find("KESTRUN_BACKEND_KEY_FILE"), std::string::npos)
        << fromEnvironment.text;
}

TEST_F(DeploymentFlagsTest, TheDeploymentIsAppliedAfterTheEarliestStage) {
    const auto outcome = Parse(
        {"--stand-in-backend", "https://127.0.0.1:4000", "--backend-key-file", File("field.key", kKeyHex)});
    ASSERT_TRUE(outcome.options) << outcome.text;
    ApplyStartupLogging(*outcome.options);
    ApplyDeployment(*outcome.options);
    EXPECT_EQ(DeploymentSettings::BackendHost(), "https://127.0.0.1:4000");
    EXPECT_EQ(DeploymentSettings::LegacyLoginHost(), "https://127.0.0.1:4000");
    EXPECT_TRUE(DeploymentSettings::UsingStandIn());
    EXPECT_TRUE(AESEncryption::HasKey());
    EXPECT_TRUE(AESEncryption::Encrypt("x"));
}

// Restores the build's own hardening and the tests' log level, whatever the test did.
struct ReleaseBuildForTest {
    // The destructor undoes this even when a failed ASSERT leaves the test early, so the override
    // does not reach later tests.
    ReleaseBuildForTest() { ReleaseHardening::SetReleaseBuildForTests(true); }
    ~ReleaseBuildForTest() {
        ReleaseHardening::SetReleaseBuildForTests(std::nullopt);
        Engine::Debug::SetMinimumLevel(Engine::LogLevel::Log);
    }
};

TEST_F(DeploymentFlagsTest, ReleaseBuildsLogErrorsOnlyUnlessLogLevelSaysOtherwise) {
    const ReleaseBuildForTest release;
    CommandLineOptions options;
    // No log level is set in these options, so the Error level can only come from the hardening.
    ApplyStartupLogging(options);
    EXPECT_EQ(Engine::Debug::MinimumLevel(), Engine::LogLevel::Error);

    options.logLevel = Engine::LogLevel::Log;
    ApplyStartupLogging(options);
    EXPECT_EQ(Engine::Debug::MinimumLevel(), Engine::LogLevel::Log)
        << "--log-level is applied after the hardening";

    ReleaseHardening::SetReleaseBuildForTests(false);
    // Warning is neither the hardening's Error nor the Log level used above, so a change in either
    // direction would show.
    Engine::Debug::SetMinimumLevel(Engine::LogLevel::Warning);
    ApplyStartupLogging(CommandLineOptions{});
    EXPECT_EQ(Engine::Debug::MinimumLevel(), Engine::LogLevel::Warning) << "a debug build changes nothing";
}

}  // namespace
}  // namespace Virelo
