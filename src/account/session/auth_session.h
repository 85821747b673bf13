// The logged-in account's tokens, their refresh, the keep-alive loop, the logout, and the session-wide
// reactions to the backend's authentication errors (session ended, update required, rate limited).
//
// Process-wide, main thread only; shared state is guarded by ordering alone. The session generation moves
// on with every SetTokens and ClearTokens, so a refresh answer that lands after the session changed is
// dropped; the in-flight flag joins concurrent refreshes (one request), and a refresh still open after
// 30 s no longer blocks a new one; the keep-alive generation retires older loops. Times are real seconds
// since start-up (the game's time scale does not touch them). Tokens are never logged.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/event/event.h"

namespace Engine {
class Component;
class HttpRequest;
}  // namespace Engine

namespace Virelo {

class AuthSession {
public:
    static constexpr const char* kRefreshPath = "/api/v2/shooter/auth/refresh";
    static constexpr const char* kLogoutPath = "/api/v2/shooter/auth/logout";
    static constexpr double kRequestTimeoutSeconds = 15.0;
    static constexpr double kRefreshLeadSeconds = 300.0;
    static constexpr double kRefreshStaleSeconds = 30.0;
    static constexpr double kKeepAliveGuardSeconds = 60.0;
    static constexpr double kKeepAliveTickSeconds = 10.0;

    static constexpr const char* kSessionEndedMessage = "Your session has ended. Please log in again.";
    static constexpr const char* kAccountMismatchMessage =
        "Your session doesn't match this account. Please log in again.";
    static constexpr const char* kUpdateRequiredMessage =
        "A new version of the game is available. Please update to continue.";
    static constexpr const char* kRateLimitedMessage =
        "Too many requests. Please wait a moment and try again.";

    static bool HasToken();
    static const std::string& AccessToken();
    static const std::string& AccountId();
    static int SessionGeneration();
    // Real time (seconds since start-up) at which the access token expires.
    static double ExpiryTime();

    // Lifetime: expiresIn <= 0 gives 1800 s, 1..60 gives 60 s, else expiresIn.
    static void SetTokens(const std::string& accessToken, const std::string& refreshToken, int expiresIn,
                          const std::string& accountId);
    static void ClearTokens();

    // Both tokens held and 300 s or less left.
    static bool NeedsRefresh();
    // A refresh started less than 30 s ago has not finished.
    static bool IsRefreshInFlight();

    // Routines for the caller to co_await; the caller reads the session state afterwards.
    static Engine::Routine RefreshIfNeeded();
    static Engine::Routine Refresh();

    // Starts the refresh loop on the host, unless the current loop ticked within 60 s.
    static void StartKeepAlive(Engine::Component* host);
    // Clears the tokens at once, then (with a host) revokes the old ones on the server, answer ignored.
    static void Logout(Engine::Component* host);

    // A POST of the JSON text to the URL with the common headers, 15 s time-out; not sent yet.
    static std::shared_ptr<Engine::HttpRequest> CreateJsonPost(const std::string& url, std::string_view json,
                                                               bool withBearer);
    // The backend host followed by the path.
    static std::string BackendUrl(std::string_view path);

    // None for an empty, unreadable or field-less body; never throws.
    static std::optional<std::string> ReadErrorCode(std::string_view body);
    static std::optional<std::string> ReadErrorMessage(std::string_view body);
    static bool IsTokenExpired(long status, std::string_view body);
    // True when the error was handled here (session ended, update required, rate limited).
    static bool HandleAuthError(long status, std::string_view body);
    // Clears the tokens; only if one was held, warns and raises OnSessionEnded.
    static void EndSession(const std::string& message);
    // The value of the first quoted "token", "accessToken", "authToken" or "jwt" key; none without one.
    static std::optional<std::string> ExtractToken(std::string_view text);

    // The message for the player.
    static Engine::Event<const std::string&>& OnSessionEnded();
    static Engine::Event<const std::string&>& OnUpdateRequired();

    // Everything back to empty or zero, both events emptied; runs at the earliest start-up stage.
    static void ResetStatics();

private:
    static Engine::Routine KeepAliveLoop(int generation);
    static Engine::Routine RevokeOnServer(std::string accessToken, std::string refreshToken);
    static void ApplyRefreshAnswer(const Engine::HttpRequest& answer);
    static void RequireUpdate();
};

}  // namespace Virelo
