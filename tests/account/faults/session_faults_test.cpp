// The session's calls when the backend fails them: the key login, the code login, the token refresh, the
// points fetch and the logout. A failed login leaves the player signed out with its reason; a failed refresh
// keeps the session it could not renew; a failed points fetch keeps the balance the login brought; a failed
// logout still ends the session on this device.
#include <gtest/gtest.h>

#include "account/faults/fault_matrix_test.h"
#include "account/network/network_manager.h"
#include "account/session/auth_session.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;
using Virelo::NetworkManager;

// Runs five session calls against a table of injected faults, one suite per call. Each row pairs a
// fault with the text the player or the log should get, and the test body then checks what is left
// of the session. A test injects its fault on one route, triggers the call, waits with Settle
// until it has ended, and only then compares texts and state. The fault has to be in place before
// the call goes out, which for the refresh and the points fetch means before the login that sets
// them off. The Megabyte row is the one that succeeds in all five tables, so it shows that the
// same steps pass when the answer is usable.
constexpr const char* kPointsRoute = "/api/v1/game/shooter-get-points";

class LoginFaultTest : public FaultMatrixCase {};

TEST_P(LoginFaultTest, EndsWithItsReasonAndLeavesTheLocalRecordAlone) {
    // Read before the login, so the last check compares against the balance the player had while
    // signed out.
    const int money = Money();
    Inject(fault(), "POST", NetworkManager::kSessionLoginPath);
    manager->Login(userName, kSecretKey);
    // Waits for either ending. The Megabyte row raises no "failed:" event, so waiting for a
    // failure alone would never be met there.
    ASSERT_TRUE(Settle([this] { return !EventsStartingWith("failed:").empty() || manager->IsLoggedIn(); }));

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    const bool loggedIn = fault() == Fault::Megabyte;
    EXPECT_EQ(manager->IsLoggedIn(), loggedIn);
    EXPECT_EQ(AuthSession::HasToken(), loggedIn);
    if (!loggedIn) EXPECT_EQ(Money(), money);
}

// A call without a usable answer (time-out, reset, 503) reads as a network error, while 429 and
// 426 have texts of their own. A body that is not JSON or lacks its keys counts as a refused
// login. For MissingKeys, for example, loggedIn is false, so the test expects no token and
// unchanged Money.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoginFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, "failed:Network error. Please check your connection."},
                      FaultCase{Fault::Reset, "failed:Network error. Please check your connection."},
                      FaultCase{Fault::ServerError, "failed:Network error. Please check your connection."},
                      FaultCase{Fault::TooManyRequests,
                                "failed:Too many login attempts. Please wait a minute and try again."},
                      FaultCase{Fault::UpdateRequired, "failed:Please update the game to log in."},
                      FaultCase{Fault::MalformedJson, "failed:Invalid username or password."},
                      FaultCase{Fault::MissingKeys, "failed:Invalid username or password."},
                      FaultCase{Fault::Megabyte, "succeeded:Login successful!"}),
    FaultCaseName);

// The launch link's code goes to the legacy login host: a refusal there says the login is wrong, anything
// else that it could not be asked.
class CodeLoginFaultTest : public FaultMatrixCase {};

TEST_P(CodeLoginFaultTest, EndsWithItsReasonAndLeavesTheLocalRecordAlone) {
    // The code has to be known to the server for this user first, or the Megabyte row, whose
    // answer is the normal one with padding, could not end in a login.
    ASSERT_TRUE(server->SeedCode(kLoginCode, userName));
    const int money = Money();
    Inject(fault(), "POST", NetworkManager::kLegacyLoginPath);
    manager->LoginWithCode(kLoginCode, false);
    ASSERT_TRUE(Settle([this] { return !EventsStartingWith("failed:").empty() || manager->IsLoggedIn(); }));

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    const bool loggedIn = fault() == Fault::Megabyte;
    EXPECT_EQ(manager->IsLoggedIn(), loggedIn);
    // The token is checked only after a success; unlike the key login test, the failing rows here
    // make no statement about it.
    if (loggedIn) EXPECT_TRUE(AuthSession::HasToken()) << "the platform token was swapped for a session";
    if (!loggedIn) EXPECT_EQ(Money(), money);
}

// 429 is the exception among the refusals below 500: it gives the network text here, where the key
// login asks the player to wait a minute.
INSTANTIATE_TEST_SUITE_P(
    Faults, CodeLoginFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, "failed:Network error. Please check your connection."},
                      FaultCase{Fault::Reset, "failed:Network error. Please check your connection."},
                      FaultCase{Fault::ServerError, "failed:Network error. Please check your connection."},
                      FaultCase{Fault::TooManyRequests,
                                "failed:Network error. Please check your connection."},
                      // Any other refusal below 500 is a definite one.
                      FaultCase{Fault::UpdateRequired, "failed:Invalid username or password."},
                      FaultCase{Fault::MalformedJson, "failed:Invalid username or password."},
                      FaultCase{Fault::MissingKeys, "failed:Invalid username or password."},
                      FaultCase{Fault::Megabyte, "succeeded:Login successful!"}),
    FaultCaseName);

// A session of one minute is due for renewal at once: the keep-alive asks as soon as the login ends.
class RefreshFaultTest : public FaultMatrixCase {};

TEST_P(RefreshFaultTest, KeepsTheSessionItCouldNotRenew) {
    server->SetExpiresIn(60);
    // Set before the login because the refresh follows it directly; injected later, the first
    // refresh could get through without the fault.
    Inject(fault(), "POST", AuthSession::kRefreshPath);
    LogInReady({});
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here when the login did not complete.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Settle([] { return !AuthSession::IsRefreshInFlight(); }));
    // "Not in flight" is also true when no refresh ever started. The recorded request proves that
    // one was sent and met the fault.
    ASSERT_FALSE(server->RequestsTo(AuthSession::kRefreshPath).empty());

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_TRUE(AuthSession::HasToken()) << "a refresh that did not happen ends nothing";
    EXPECT_TRUE(Virelo::SaveDataOnNetwork::IsReady());
}

// Time-out and reset bring no HTTP status, so their text ends without one. 426 is expected as the
// update toast instead of a status line.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefreshFaultTest,
    ::testing::Values(
        FaultCase{Fault::TimeOut, "[AuthSession] Token refresh failed"},
        FaultCase{Fault::Reset, "[AuthSession] Token refresh failed"},
        FaultCase{Fault::ServerError, "[AuthSession] Token refresh failed: HTTP status 503"},
        FaultCase{Fault::TooManyRequests, "[AuthSession] Token refresh failed: HTTP status 429"},
        FaultCase{Fault::UpdateRequired, Toast(kUpdateToast)},
        FaultCase{Fault::MalformedJson, "[AuthSession] The token refresh answer could not be read"},
        FaultCase{Fault::MissingKeys, "[AuthSession] The token refresh answer holds no tokens"},
        FaultCase{Fault::Megabyte, "[AuthSession] Token refreshed"}),
    FaultCaseName);

class PointsFaultTest : public FaultMatrixCase {};

TEST_P(PointsFaultTest, KeepsTheBalanceTheLoginBrought) {
    // A balance other than zero, so a failed fetch that reset the points to 0 would be noticed.
    server->SetTokenAmount(playerId, 70);
    // The test never asks for the points itself: the login leads to the fetch. Only this route is
    // faulted, so the login still completes.
    Inject(fault(), "GET", kPointsRoute);
    LogInReady({});
    ASSERT_FALSE(HasFatalFailure());
    // Without this check the balance of 70 would pass even if no fetch had been made, since the
    // login already brought it.
    ASSERT_FALSE(server->RequestsTo(kPointsRoute).empty());

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    // Holds for the Megabyte row too, because the server also answers 70; there the row's text is
    // what shows that the fetch succeeded.
    EXPECT_EQ(manager->Points(), 70);
    EXPECT_TRUE(manager->IsLoggedIn());
}

// Unlike the token refresh, a 426 here gives an ordinary error line with its status and no update
// toast.
INSTANTIATE_TEST_SUITE_P(
    Faults, PointsFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, "Error fetching points: "},
                      FaultCase{Fault::Reset, "Error fetching points: "},
                      FaultCase{Fault::ServerError, "Error fetching points: HTTP status 503"},
                      FaultCase{Fault::TooManyRequests, "Error fetching points: HTTP status 429"},
                      FaultCase{Fault::UpdateRequired, "Error fetching points: HTTP status 426"},
                      FaultCase{Fault::MalformedJson, "[Points] The points answer carried no balance"},
                      FaultCase{Fault::MissingKeys, "[Points] The points answer carried no balance"},
                      FaultCase{Fault::Megabyte, "User Points Updated: 70"}),
    FaultCaseName);

class LogoutFaultTest : public FaultMatrixCase {};

TEST_P(LogoutFaultTest, EndsTheSessionHereWhateverTheServerSays) {
    LogInReady({});
    ASSERT_FALSE(HasFatalFailure());
    // Read after the login, so the comparison at the end covers the logout alone.
    const int money = Money();
    Inject(fault(), "POST", AuthSession::kLogoutPath);
    manager->Logout();
    EXPECT_FALSE(AuthSession::HasToken()) << "at once, before any answer";
    // The token is already gone, which leaves no session state to wait for, so the condition is
    // simply true.
    ASSERT_TRUE(Settle([] { return true; }));
    // Exactly one request, also after a time-out or a 503: a logout that fails is not sent again.
    ASSERT_EQ(server->RequestsTo(AuthSession::kLogoutPath).size(), 1u);

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    // Checked a second time because the answer, or its failure, has now been handled and must not
    // bring the token back.
    EXPECT_FALSE(AuthSession::HasToken());
    EXPECT_EQ(Money(), money);
}

// The rows differ only in their text. The test does not branch on the fault, so a confirmed and an
// unconfirmed logout must leave the same state.
INSTANTIATE_TEST_SUITE_P(
    Faults, LogoutFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, "[AuthSession] The server did not confirm the logout"},
                      FaultCase{Fault::Reset, "[AuthSession] The server did not confirm the logout"},
                      FaultCase{Fault::ServerError,
                                "[AuthSession] The server did not confirm the logout: HTTP status 503"},
                      FaultCase{Fault::TooManyRequests,
                                "[AuthSession] The server did not confirm the logout: HTTP status 429"},
                      FaultCase{Fault::UpdateRequired,
                                "[AuthSession] The server did not confirm the logout: HTTP status 426"},
                      // The answer is not read: a success status is a confirmation.
                      FaultCase{Fault::MalformedJson, "[AuthSession] Logged out on the server"},
                      FaultCase{Fault::MissingKeys, "[AuthSession] Logged out on the server"},
                      FaultCase{Fault::Megabyte, "[AuthSession] Logged out on the server"}),
    FaultCaseName);

}  // namespace
}  // namespace AccountTest
