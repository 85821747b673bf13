// The version check at start when the backend fails it, against the in-process stand-in: whatever goes
// wrong (no answer in time, a cut connection, 5xx, 429, 426, a broken body, one without its keys) the
// player is let in with the reason in the log, and a megabyte of answer is read like a short one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/faults/faults.h"
#include "backend/stand_in_server.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/text.h"
#include "game_start_test.h"
#include "screens/login/version_check.h"
#include "stand_in_deployment.h"

namespace Virelo {
namespace {

using AccountTest::Fault;
using AccountTest::FaultCase;

class VersionCheckFaultTest : public GameStartTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        server->ClearRules();
        server->ClearRequests();
        const bool timeOut = GetParam().fault == Fault::TimeOut;
        UseStandInBackend(*server, timeOut ? AccountTest::kCutTimeoutSeconds : 0.0);
    }

    static inline std::unique_ptr<Backend::StandInServer> server;
};

TEST_P(VersionCheckFaultTest, LetsThePlayerInWithTheReasonInTheLog) {
    server->AddRule(AccountTest::RuleFor(GetParam().fault, "POST", VersionCheck::kPath));
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([this] { return log().Contains("CompleteVersionCheck"); }));
    ASSERT_EQ(server->RequestsTo(VersionCheck::kPath).size(), 1u);

    EXPECT_TRUE(log().Contains(GetParam().seen))
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Log));
    EXPECT_EQ(LoginPanel()->feedbackText->text(), "✅ Ready to login");
    EXPECT_FALSE(LoginPanel()->versionCheckPanel->activeSelf());
    PassTheLoginPanel();
}

constexpr const char* kFailed = "message: Version check failed, but continuing game.";
constexpr const char* kUnread = "message: Version check failed - continuing game";

INSTANTIATE_TEST_SUITE_P(
    Faults, VersionCheckFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, kFailed}, FaultCase{Fault::Reset, kFailed},
                      FaultCase{Fault::ServerError, kFailed}, FaultCase{Fault::TooManyRequests, kFailed},
                      FaultCase{Fault::UpdateRequired, kFailed}, FaultCase{Fault::MalformedJson, kUnread},
                      FaultCase{Fault::MissingKeys, kUnread},
                      FaultCase{Fault::Megabyte, "message: ✅ Version is up to date!"}),
    AccountTest::FaultCaseName);

}  // namespace
}  // namespace Virelo
