// The account client: logs the player in with a user name and a numeric secret key (the session login on
// the backend host, falling back to the legacy login host) or with a login code (the legacy host, then a
// swap of its platform token for a session), keeps the account's identity and token balance, fetches that
// balance, and switches guest play on and off.
//
// A process-wide component kept across loads; the app makes it with the game scene. Instance() never
// makes one, so "is there a network manager" stays a question. Every routine runs on this object on the
// main thread; nothing stops two logins at once, and the last CompleteLogin wins. An answer about an
// account is applied only while that account is the current one (IsCurrentAccount). No token, key, code,
// header or legacy answer body is ever logged.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/login/i_auto_login_client.h"
#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"

namespace Virelo {

class IAccountProgress;

class NetworkManager : public Singleton<NetworkManager>, public IAutoLoginClient {
    ENGINE_COMPONENT(NetworkManager, "Virelo.NetworkManager")
public:
    static constexpr const char* kSessionLoginPath = "/api/v2/shooter/auth/login";
    static constexpr const char* kLegacyLoginPath = "/apk/v2/shootergameLogin";
    static constexpr const char* kPointsPath = "/api/v1/game/shooter-get-points?accountId=";
    // The game's name in the session-login payloads, and in the legacy and code-login payloads.
    static constexpr const char* kGameName = "Kestrun";
    static constexpr const char* kCodeLoginGameName = "KESTRUN";
    // Every login call and the points fetch give up after this long, so a silent host cannot hold the
    // login panel disabled.
    static constexpr double kRequestTimeoutSeconds = 15.0;

    static constexpr const char* kInvalidCredentialsMessage = "Invalid username or password.";
    static constexpr const char* kTooManyAttemptsMessage =
        "Too many login attempts. Please wait a minute and try again.";
    static constexpr const char* kUpdateToLogInMessage = "Please update the game to log in.";
    static constexpr const char* kAccountDisabledMessage = "This account has been disabled.";
    static constexpr const char* kNetworkErrorMessage = "Network error. Please check your connection.";
    static constexpr const char* kLoginSucceededMessage = "Login successful!";
    static constexpr const char* kGuestMessage = "Playing as Guest";
    static constexpr const char* kGuestName = "Guest";

    // The live manager, null when there is none; never makes one.
    static NetworkManager* Instance();
    // The live manager, made (and kept across loads) on first use.
    static NetworkManager* GetOrCreate();
    // The live manager's state; false without one.
    static bool PlayerLoggedIn();
    static bool PlayerIsGuest();

    // Put in place by the account links; without one a login changes no progress.
    static void InstallProgress(std::shared_ptr<IAccountProgress> progress);

    const std::string& AccountId() const { return accountId_; }
    const std::string& UserName() const { return userName_; }
    int Points() const { return points_; }
    bool IsLoggedIn() const { return isLoggedIn_; }
    bool IsGuest() const { return isGuest_; }
    // True when the last login failure was a network-type one (worth retrying as it is).
    bool LastFailureTransient() const { return lastFailureTransient_; }
    void SetLastFailureTransient(bool transient) { lastFailureTransient_ = transient; }

    // Not empty and exactly the logged-in account's id.
    bool IsCurrentAccount(const std::string& accountId) const;

    // The session key login, without and with the auto-login flag.
    void Login(const std::string& userName, int secretKey);
    void AutoLogin(const std::string& userName, int secretKey) override;
    // The legacy login with the code, then the platform-token swap.
    void LoginWithCode(const std::string& code, bool autoLogin) override;
    // Revokes the session on the server, then ends the old account's level runs.
    void Logout();
    // Forgets the account on this side: not logged in, no id or name, no points. Raises nothing.
    void SignOut();

    // The two ends of every login routine.
    void CompleteLogin(std::string accountId, std::string userName, int tokens, bool autoLogin);
    void ReportLoginFailure(const std::string& text, bool autoLogin, bool definite);

    // Starts the points fetch for the logged-in account; none (with an error) without one.
    std::optional<Engine::RoutineHandle> FetchPoints();
    void SetPoints(int tokens);

    void StartGuestSession();
    void EndGuestSession();

    // The routines behind the calls above, for callers that wait on them.
    Engine::Routine SessionKeyLogin(std::string userName, int secretKey, bool autoLogin);
    Engine::Routine LegacyLogin(std::string json, bool autoLogin, bool codeLogin);
    Engine::Routine PlatformTokenSwap(std::string platformToken, std::string legacyAccountId);
    Engine::Routine PointsFetch(std::string accountId);

    static void ResetStatics();

private:
    // The first matching row of the session login's failure table.
    Engine::Routine HandleSessionLoginFailure(long status, std::string body, bool connected,
                                              std::string userName, int secretKey, bool autoLogin);
    static IAccountProgress& Progress();

    std::string accountId_;
    std::string userName_;
    int points_ = 0;
    bool isLoggedIn_ = false;
    bool isGuest_ = false;
    bool lastFailureTransient_ = false;
};

}  // namespace Virelo
