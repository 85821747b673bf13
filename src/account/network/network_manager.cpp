/*
 * Runs the account logins, the guest session and the points balance, and announces their changes
 * through GameEvents. A key login starts in SessionKeyLogin and can fall back to LegacyLogin; a
 * code login starts in LegacyLogin and then tries to swap its platform token for session tokens.
 * Successful account logins meet in CompleteLogin, which sets the identity, refreshes the stored
 * auto-login record and starts the progress load. The network steps are coroutines that wait for
 * their request, so the manager's fields can change between sending and answering.
 */
#include "account/network/network_manager.h"

#include <fmt/format.h>

#include "account/deployment/deployment_settings.h"
#include "account/log_safe/log_safe.h"
#include "account/login/auto_login_manager.h"
#include "account/login/guest_profile.h"
#include "account/network/i_account_progress.h"
#include "account/network/network_records.h"
#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "account/session/session_records.h"
#include "engine/core/startup_stages.h"
#include "engine/crypto/percent_encoding.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "gameplay/flow/game_events.h"

namespace Virelo {
namespace {

// Stands in while no progress is installed, so callers of Progress() need no null check.
class NoProgress final : public IAccountProgress {
public:
    void LoadProgress(bool /*discardLocal*/) override {}
    void SaveProgress() override {}
    void ResetLevelRuns() override {}
};

std::shared_ptr<IAccountProgress>& InstalledProgress() {
    static std::shared_ptr<IAccountProgress> progress;
    return progress;
}

// Drops the installed progress at the earliest startup stage, so an installation has to come after
// that stage to last.
const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "NetworkManager.ResetStatics",
                                                   [] { NetworkManager::ResetStatics(); });

std::string LoginTag(bool autoLogin) {
    return autoLogin ? "[AutoLogin]" : "[Login]";
}

void Send(const std::shared_ptr<Engine::HttpRequest>& request) {
    Engine::PlatformServices::Http().Send(request);
}

// An HTTP error status came back (as opposed to no answer at all).
bool Answered(const Engine::HttpRequest& request) {
    // Callers rely on the status code only when this is true; without an answer the failure is
    // treated as a connection problem.
    return request.Outcome() == Engine::HttpOutcome::ProtocolError;
}

}  // namespace

// Gives null until the manager has been made, and does not make it. GetOrCreate is the one that
// does.
NetworkManager* NetworkManager::Instance() {
    return Singleton<NetworkManager>::Existing();
}

NetworkManager* NetworkManager::GetOrCreate() {
    return Singleton<NetworkManager>::Instance();
}

// Asking does not create the manager: before it exists the player is neither logged in nor a
// guest.
bool NetworkManager::PlayerLoggedIn() {
    const NetworkManager* manager = Instance();
    return manager != nullptr && manager->IsLoggedIn();
}

bool NetworkManager::PlayerIsGuest() {
    const NetworkManager* manager = Instance();
    return manager != nullptr && manager->IsGuest();
}

// Replaces what was installed before; a null pointer brings back the do-nothing progress.
void NetworkManager::InstallProgress(std::shared_ptr<IAccountProgress> progress) {
    InstalledProgress() = std::move(progress);
}

IAccountProgress& NetworkManager::Progress() {
    static NoProgress none;
    IAccountProgress* installed = InstalledProgress().get();
    return installed != nullptr ? *installed : none;
}

bool NetworkManager::IsCurrentAccount(const std::string& accountId) const {
    // An empty id matches nobody. Without the first test, an empty id would count as the current
    // account after SignOut, when accountId_ is empty too.
    return !accountId.empty() && accountId == accountId_;
}

void NetworkManager::Login(const std::string& userName, int secretKey) {
    // StartRoutine lets the login go on after this returns. The coroutine takes its arguments by
    // value, so the caller's name need not outlive the call.
    StartRoutine(SessionKeyLogin(userName, secretKey, false));
}

void NetworkManager::AutoLogin(const std::string& userName, int secretKey) {
    StartRoutine(SessionKeyLogin(userName, secretKey, true));
}

void NetworkManager::LoginWithCode(const std::string& code, bool autoLogin) {
    // A code has no session login of its own: it goes straight to the legacy host, and the last
    // argument asks for the token swap afterwards.
    StartRoutine(LegacyLogin(CodeLoginPayload{code, kCodeLoginGameName}.ToJson(), autoLogin, true));
}

void NetworkManager::Logout() {
    AuthSession::Logout(this);
    Progress().ResetLevelRuns();
}

// Clears the fields without raising an event. With accountId_ empty, a points answer still on its
// way is ignored by PointsFetch.
void NetworkManager::SignOut() {
    isLoggedIn_ = false;
    accountId_.clear();
    userName_.clear();
    points_ = 0;
}

Engine::Routine NetworkManager::SessionKeyLogin(std::string userName, int secretKey, bool autoLogin) {
    const std::string tag = LoginTag(autoLogin);
    Engine::Debug::Log(tag + " Logging in...");
    // The old tokens go before the request, so a failed login does not leave the previous
    // account's session in place.
    AuthSession::ClearTokens();
    const std::string key = std::to_string(secretKey);
    std::shared_ptr<Engine::HttpRequest> request =
        AuthSession::CreateJsonPost(AuthSession::BackendUrl(kSessionLoginPath),
                                    AuthKeyLoginPayload{userName, key, key, kGameName}.ToJson(), false);
    Send(request);
    co_await request;

    if (!request->Succeeded()) {
        const long status = request->Status();
        const bool connected = Answered(*request);
        // Status, outcome and body are taken out before the reset, because the request is let go
        // before the fallback login, which may send one of its own.
        std::string body = request->ResponseBody();
        request.reset();
        co_await HandleSessionLoginFailure(status, std::move(body), connected, std::move(userName), secretKey,
                                           autoLogin);
        co_return;
    }
    const std::optional<TokenResponse> tokens = TokenResponse::Parse(request->ResponseBody());
    request.reset();
    lastFailureTransient_ = false;
    // A success status is not enough: the answer must say success and carry both a token and an
    // account id. Otherwise it counts as a definite rejection, which clears the stored record on
    // an auto-login.
    if (!tokens || !tokens->success || tokens->accessToken.empty() || tokens->accountId.empty()) {
        ReportLoginFailure(kInvalidCredentialsMessage, autoLogin, true);
        co_return;
    }
    AuthSession::SetTokens(tokens->accessToken, tokens->refreshToken, tokens->expiresIn, tokens->accountId);
    AuthSession::StartKeepAlive(this);
    // An answer that leaves the name out logs in under the name that was typed.
    CompleteLogin(tokens->accountId, tokens->userName.empty() ? userName : tokens->userName,
                  tokens->tokenAmount, autoLogin);
}

// Sorts a failed session login into three outcomes: try the legacy login, report a passing
// problem, or report a definite refusal. lastFailureTransient_ records which of the last two it
// was; on a fallback LegacyLogin sets it.
Engine::Routine NetworkManager::HandleSessionLoginFailure(long status, std::string body, bool connected,
                                                          std::string userName, int secretKey,
                                                          bool autoLogin) {
    const std::string tag = LoginTag(autoLogin);
    const std::string code = AuthSession::ReadErrorCode(body).value_or("");
    const std::string legacyPayload = LoginPayload{userName, secretKey, kCodeLoginGameName}.ToJson();
    // This test must stay ahead of the one for status 500 and above. A 503 with
    // AUTH_NOT_CONFIGURED goes to the legacy login, while a 503 with another code is reported as a
    // network error. A 404 falls back whatever its code.
    if (connected && ((status == 503 && code == "AUTH_NOT_CONFIGURED") || status == 404)) {
        Engine::Debug::LogWarning(tag + " Session login not available yet - using the platform login");
        co_await LegacyLogin(legacyPayload, autoLogin, false);
    } else if (connected && status == 429) {
        lastFailureTransient_ = true;
        // Raised directly and not through ReportLoginFailure, so the stored auto-login record
        // survives a refusal that waiting can cure.
        GameEvents::OnLoginFailed().Raise(kTooManyAttemptsMessage);
    } else if (connected && status == 426) {
        lastFailureTransient_ = false;
        AuthSession::HandleAuthError(426, body);
        GameEvents::OnLoginFailed().Raise(kUpdateToLogInMessage);
    } else if (connected && status == 403 && code == "ACCOUNT_DISABLED") {
        lastFailureTransient_ = false;
        // A disabled account is definite: on an auto-login the stored record is cleared, so the
        // same login is not repeated at the next start.
        ReportLoginFailure(kAccountDisabledMessage, autoLogin, true);
    } else if (!connected || status == 408 || status >= 500) {
        lastFailureTransient_ = true;
        GameEvents::OnLoginFailed().Raise(kNetworkErrorMessage);
    } else {
        // The code comes from the server: escaped so that it cannot forge log lines.
        Engine::Debug::LogWarningf("{0} Rejected: HTTP {1} {2}", tag, status, LogSafe::Body(code));
        // Refusals not handled above, such as a 401 or a 403 with another code, are not final: the
        // legacy host gets the same name and key, and its answer decides.
        co_await LegacyLogin(legacyPayload, autoLogin, false);
    }
}

// Serves both key and code logins; json is the finished payload of either. codeLogin only decides
// whether the token swap follows, so a key login that fell back here ends without session tokens.
Engine::Routine NetworkManager::LegacyLogin(std::string json, bool autoLogin, bool codeLogin) {
    const std::string tag = LoginTag(autoLogin);
    Engine::Debug::Log(tag + " Logging in...");
    AuthSession::ClearTokens();
    // The legacy host takes the JSON with its content type alone: none of the backend's headers.
    auto request = std::make_shared<Engine::HttpRequest>(
        "POST", DeploymentSettings::LegacyLoginHost() + kLegacyLoginPath);
    request->body = std::move(json);
    request->headers.emplace_back("Content-Type", "application/json");
    request->timeoutSeconds = kRequestTimeoutSeconds;
    Send(request);
    co_await request;

    const long status = request->Status();
    // A 401 is definite and shows the credentials message. A 408, a 429, a 503 or no answer at all
    // is transient and shows the network message.
    const bool definite =
        Answered(*request) && status >= 400 && status < 500 && status != 408 && status != 429;
    lastFailureTransient_ = !definite && !request->Succeeded();
    if (!request->Succeeded()) {
        if (definite) Engine::Debug::LogWarningf("{0} Rejected: HTTP {1}", tag, status);
        // The stored auto-login data stays: the login panel decides from LastFailureTransient.
        GameEvents::OnLoginFailed().Raise(definite ? kInvalidCredentialsMessage : kNetworkErrorMessage);
        co_return;
    }
    // The body holds the platform token: it is read here and never logged.
    const std::string body = request->ResponseBody();
    // The body was copied out first, since the token swap still needs it after the request is
    // released.
    request.reset();
    const std::optional<ResponseData> response = ResponseData::Parse(body);
    if (!response || !response->status || !response->data) {
        ReportLoginFailure(kInvalidCredentialsMessage, autoLogin, true);
        co_return;
    }
    const UserData user = *response->data;
    // The swap is awaited but its result is not checked: each of its failures returns normally and
    // the login completes without a session token. It comes before CompleteLogin so that the
    // tokens are in place when the points are fetched.
    if (codeLogin) co_await PlatformTokenSwap(AuthSession::ExtractToken(body).value_or(""), user.accountId);
    CompleteLogin(user.accountId, user.userName, user.TokenCount(), autoLogin);
}

Engine::Routine NetworkManager::PlatformTokenSwap(std::string platformToken, std::string legacyAccountId) {
    if (platformToken.empty()) {
        Engine::Debug::LogWarning(
            "[Login] The platform login returned no token - continuing without a session token");
        co_return;
    }
    std::shared_ptr<Engine::HttpRequest> request =
        AuthSession::CreateJsonPost(AuthSession::BackendUrl(kSessionLoginPath),
                                    AuthPlatformLoginPayload{platformToken, kGameName}.ToJson(), false);
    Send(request);
    co_await request;

    if (!request->Succeeded()) {
        const std::string code = AuthSession::ReadErrorCode(request->ResponseBody()).value_or("");
        Engine::Debug::LogWarningf(
            "[Login] Session token swap failed (HTTP {0} {1}) - continuing without a session token",
            request->Status(), LogSafe::Body(code));
        co_return;
    }
    const std::optional<TokenResponse> tokens = TokenResponse::Parse(request->ResponseBody());
    request.reset();
    if (!tokens || tokens->accessToken.empty()) co_return;
    // The tokens must belong to the account the legacy host named. Otherwise the session would act
    // for one account while accountId_ names another.
    if (tokens->accountId.empty() || tokens->accountId != legacyAccountId) {
        Engine::Debug::LogError("[Login] Session token is for another account - ignored");
        co_return;
    }
    AuthSession::SetTokens(tokens->accessToken, tokens->refreshToken, tokens->expiresIn, legacyAccountId);
    AuthSession::StartKeepAlive(this);
}

void NetworkManager::CompleteLogin(std::string accountId, std::string userName, int tokens, bool autoLogin) {
    // Read before EndGuestSession, which resets the flag. LoadProgress needs it at the end to know
    // whether local guest progress is to be discarded.
    const bool wasGuest = isGuest_;
    // Also has to come before userName_ is set, because ending a guest session clears that name.
    EndGuestSession();
    AutoLoginManager& stored = *AutoLoginManager::Instance();
    // Refreshes an existing record and does not create one, so a player without stored data stays
    // without it.
    if (stored.HasData()) stored.UpdateStoredLogin(accountId, userName);
    GameEvents::OnLoginSucceeded().Raise(kLoginSucceededMessage);
    accountId_ = std::move(accountId);
    userName_ = std::move(userName);
    // The balance from the login answer is shown at once; FetchPoints then asks the server for a
    // newer one.
    points_ = tokens;
    GameEvents::OnPointsChanged().Raise(points_);
    isLoggedIn_ = true;
    // Must follow the assignment of accountId_, as FetchPoints refuses an empty id.
    FetchPoints();
    Progress().LoadProgress(wasGuest);
    Engine::Debug::Log(LoginTag(autoLogin) + " Successfully logged in as: " + LogSafe::Text(userName_));
}

void NetworkManager::ReportLoginFailure(const std::string& text, bool autoLogin, bool definite) {
    GameEvents::OnLoginFailed().Raise(text);
    // A manual login that fails leaves the stored record alone; only a definite failure of an
    // auto-login clears it.
    if (autoLogin && definite) AutoLoginManager::Instance()->ClearData();
}

// The handle lets a caller follow the fetch; without an account there is nothing to start and the
// result is empty.
std::optional<Engine::RoutineHandle> NetworkManager::FetchPoints() {
    if (accountId_.empty()) {
        Engine::Debug::LogError("Account ID is null. Cannot fetch user points.");
        return std::nullopt;
    }
    return StartRoutine(PointsFetch(accountId_));
}

// Keeps its own copy of the id, so that after the wait it can be compared with the accountId_ of
// that moment.
Engine::Routine NetworkManager::PointsFetch(std::string accountId) {
    if (accountId.empty()) {
        Engine::Debug::LogError("Account ID is null. Cannot fetch user points.");
        co_return;
    }
    // The id is escaped: one holding "&" or "#" must not change the query.
    auto request = std::make_shared<Engine::HttpRequest>(
        "GET", DeploymentSettings::BackendHost() + kPointsPath + Engine::PercentEncoding::Encode(accountId));
    request->timeoutSeconds = kRequestTimeoutSeconds;
    ApiHeaders::ApplyHeaders(*request, true);
    Send(request);
    co_await request;

    if (!request->Succeeded()) {
        // A failed fetch leaves points_ as it was and raises no event.
        Engine::Debug::LogError("Error fetching points: " + request->Error());
        co_return;
    }
    const std::optional<PointsResponse> response = PointsResponse::Parse(request->ResponseBody());
    request.reset();
    // An answer that says nothing about the balance leaves it alone.
    if (!response || !response->status || !response->data) {
        Engine::Debug::LogWarning("[Points] The points answer carried no balance - kept the last one");
        co_return;
    }
    // A logout and a new login may have come between the request and its answer.
    if (!IsCurrentAccount(accountId)) {
        Engine::Debug::LogWarning("[Points] A points answer for an account no longer logged in - ignored");
        co_return;
    }
    points_ = response->data->tokenAmount;
    GameEvents::OnPointsChanged().Raise(points_);
    Engine::Debug::Logf("✅ User Points Updated: {0}", points_);
}

void NetworkManager::SetPoints(int tokens) {
    points_ = tokens;
    GameEvents::OnPointsChanged().Raise(points_);
    Engine::Debug::Logf("✅ Local points updated from server: {0}", points_);
    // Only a balance set this way asks for a progress save; one from PointsFetch does not.
    Progress().SaveProgress();
}

// The identity fields are set before ApplyFreshGuestData and the events are raised last, so
// listeners that read the manager find the guest state complete.
void NetworkManager::StartGuestSession() {
    accountId_.clear();
    isLoggedIn_ = false;
    isGuest_ = true;
    userName_ = kGuestName;
    points_ = 0;
    GuestProfile::ApplyFreshGuestData();
    GameEvents::OnPointsChanged().Raise(0);
    GameEvents::OnGuestModeChanged().Raise(true);
    // The login event is raised for guests too, while isLoggedIn_ stays false. Listeners that need
    // an account have to ask the manager.
    GameEvents::OnLoginSucceeded().Raise(kGuestMessage);
    Engine::Debug::Log("[Guest] Guest session started");
}

void NetworkManager::EndGuestSession() {
    // CompleteLogin calls this on every login, so for a player who is no guest it must do nothing,
    // not even raise the event.
    if (!isGuest_) return;
    userName_.clear();
    isGuest_ = false;
    GameEvents::OnGuestModeChanged().Raise(false);
    Engine::Debug::Log("[Guest] Guest session ended");
}

void NetworkManager::ResetStatics() {
    InstalledProgress().reset();
}

}  // namespace Virelo
