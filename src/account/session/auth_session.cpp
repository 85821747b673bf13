/*
 * Holds the one signed-in session of the process and renews, ends or revokes it. After SetTokens,
 * the keep-alive loop asks on each tick whether a renewal is due and runs Refresh, whose answer
 * ends in new tokens, an ended session or the old tokens kept. The routines suspend while shared
 * state can change, so they compare numbers taken before a wait with the current ones.
 * HandleAuthError turns a refused request's status and body into a message or an ended session.
 */
#include "account/session/auth_session.h"

#include <openssl/crypto.h>

#include <cstdint>

#include "account/deployment/deployment_settings.h"
#include "account/log_safe/log_safe.h"
#include "account/session/api_headers.h"
#include "account/session/session_records.h"
#include "engine/core/component.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "framework/system_message/system_message.h"

namespace Virelo {
namespace {

constexpr double kDefaultLifetimeSeconds = 1800.0;
constexpr double kShortestLifetimeSeconds = 60.0;
constexpr float kUpdateToastSeconds = 5.0f;
constexpr float kRateLimitToastSeconds = 3.0f;

// ResetStatics puts each of these fields back to its start value and empties both events, so a
// field added here needs a line there too.
struct SessionState {
    std::string accessToken;
    std::string refreshToken;
    std::string accountId;
    double expiryTime = 0.0;
    // Raised by both SetTokens and ClearTokens, so a routine can tell after a wait whether the
    // session it started with is still the one held.
    int generation = 0;

    bool refreshInFlight = false;
    double refreshStartedAt = 0.0;

    bool keepAliveRunning = false;
    // Tells a living loop from one whose host was destroyed, because keepAliveRunning stays true
    // in both cases.
    double keepAliveLastTick = 0.0;
    int keepAliveGeneration = 0;

    Engine::Event<const std::string&> onSessionEnded;
    Engine::Event<const std::string&> onUpdateRequired;
};

SessionState& State() {
    static SessionState state;
    return state;
}

// Which refresh holds the in-flight flag. Never reset: a refresh left over from before a reset must not
// take a later refresh for its own.
std::uint64_t& RefreshTicket() {
    static std::uint64_t ticket = 0;
    return ticket;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "AuthSession.ResetStatics",
                                                   [] { AuthSession::ResetStatics(); });

// Without a current world the clock reads 0. The times kept here have meaning only relative to
// this clock.
double Now() {
    return Engine::World::HasCurrent() ? Engine::World::Current().RealtimeNow() : 0.0;
}

// Tokens do not linger in freed memory.
void Wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

// The token pattern "(token|accessToken|authToken|jwt)"\s*:\s*"([^"]+)", matched by hand in one linear
// pass: std::regex recurses once per character and a long body exhausts the stack.
constexpr std::string_view kTokenKeys[] = {"token", "accessToken", "authToken", "jwt"};

bool IsPatternSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t SkipPatternSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsPatternSpace(text[at]))
        ++at;
    return at;
}

// The value of a match starting with the quote at `open`, or none when none starts there.
std::optional<std::string> TokenAt(std::string_view text, std::size_t open) {
    for (const std::string_view key : kTokenKeys) {
        // Traced on "jwt" : "x1" with open at 0: keyEnd is 0 + 1 + 3 = 4, the colon is at 6, the
        // value's opening quote at 8 and its closing quote at 11, so two characters from 9 are
        // returned. Requiring a quote at keyEnd keeps a longer name such as "tokenType" from
        // matching "token".
        const std::size_t keyEnd = open + 1 + key.size();
        if (keyEnd >= text.size() || text.substr(open + 1, key.size()) != key || text[keyEnd] != '"')
            continue;
        std::size_t at = SkipPatternSpaces(text, keyEnd + 1);
        if (at >= text.size() || text[at] != ':') continue;
        at = SkipPatternSpaces(text, at + 1);
        if (at >= text.size() || text[at] != '"') continue;
        const std::size_t close = text.find('"', at + 1);
        // An empty value counts as no match, so the search goes on to later quotes.
        if (close == std::string_view::npos || close == at + 1) continue;
        return std::string(text.substr(at + 1, close - at - 1));
    }
    return std::nullopt;
}

}  // namespace

bool AuthSession::HasToken() {
    return !State().accessToken.empty();
}

const std::string& AuthSession::AccessToken() {
    return State().accessToken;
}

const std::string& AuthSession::AccountId() {
    return State().accountId;
}

int AuthSession::SessionGeneration() {
    return State().generation;
}

double AuthSession::ExpiryTime() {
    return State().expiryTime;
}

void AuthSession::SetTokens(const std::string& accessToken, const std::string& refreshToken, int expiresIn,
                            const std::string& accountId) {
    SessionState& state = State();
    // A missing or negative lifetime gets the default and a very short one is raised to the
    // minimum: 0 gives 1800 s, 20 gives 60 s and 3600 stays 3600 s.
    const double lifetime = expiresIn <= 0 ? kDefaultLifetimeSeconds
                            : expiresIn <= static_cast<int>(kShortestLifetimeSeconds)
                                ? kShortestLifetimeSeconds
                                : expiresIn;
    // Copied before the old texts are wiped: a caller may pass the held texts themselves.
    std::string access = accessToken;
    std::string refresh = refreshToken;
    std::string account = accountId;
    Wipe(state.accessToken);
    Wipe(state.refreshToken);
    state.accessToken = std::move(access);
    state.refreshToken = std::move(refresh);
    state.accountId = std::move(account);
    state.expiryTime = Now() + lifetime;
    ++state.generation;
}

// The expiry time is left as it was; NeedsRefresh checks for a token first, so the old time has no
// effect.
void AuthSession::ClearTokens() {
    SessionState& state = State();
    Wipe(state.accessToken);
    Wipe(state.refreshToken);
    state.accountId.clear();
    ++state.generation;
}

bool AuthSession::NeedsRefresh() {
    const SessionState& state = State();
    // Without a refresh token a session is never due, since there is nothing to renew it with. The
    // lead makes it due before the access token runs out.
    return HasToken() && !state.refreshToken.empty() && Now() >= state.expiryTime - kRefreshLeadSeconds;
}

bool AuthSession::IsRefreshInFlight() {
    const SessionState& state = State();
    return state.refreshInFlight && Now() - state.refreshStartedAt < kRefreshStaleSeconds;
}

Engine::Routine AuthSession::RefreshIfNeeded() {
    if (!NeedsRefresh()) co_return;
    co_await Refresh();
}

Engine::Routine AuthSession::Refresh() {
    if (IsRefreshInFlight()) {
        // A caller that arrives during a refresh waits for its result instead of sending the same
        // refresh token a second time. The loop ends when the flag is cleared or the refresh has
        // grown stale.
        while (IsRefreshInFlight())
            co_await Engine::NextFrame{};
        if (!State().refreshInFlight) co_return;  // the other refresh finished: its result stands
        Engine::Debug::LogWarning("[AuthSession] A token refresh never finished - starting a new one");
    }
    SessionState& state = State();
    // Read after the wait above, during which a logout may have emptied the tokens.
    if (state.refreshToken.empty()) co_return;

    // Nothing suspends between the check above and this flag, so of several waiting callers only
    // the first to resume takes over; the others find the flag fresh and wait again.
    state.refreshInFlight = true;
    state.refreshStartedAt = Now();
    const std::uint64_t ticket = ++RefreshTicket();
    // A login or logout during the request makes the answer outdated. If it was sent in generation
    // 3 and Logout moves to 4, the answer is dropped and cannot bring the old session back.
    const int generation = state.generation;

    // A routine stopped here (its host destroyed) leaves the flag set: after 30 s it no longer blocks.
    std::shared_ptr<Engine::HttpRequest> request =
        CreateJsonPost(BackendUrl(kRefreshPath), RefreshRequest{state.refreshToken}.ToJson(), false);
    Engine::PlatformServices::Http().Send(request);
    co_await request;
    if (State().generation == generation) ApplyRefreshAnswer(*request);
    request.reset();
    // A refresh that was superseded leaves the flag to the one that took over.
    if (RefreshTicket() == ticket) State().refreshInFlight = false;
}

void AuthSession::ApplyRefreshAnswer(const Engine::HttpRequest& answer) {
    SessionState& state = State();
    if (answer.Succeeded()) {
        const std::optional<TokenResponse> tokens = TokenResponse::Parse(answer.ResponseBody());
        if (!tokens) {
            Engine::Debug::LogWarning("[AuthSession] The token refresh answer could not be read");
            return;
        }
        // Half a pair is not taken over: the two tokens are replaced together or not at all.
        if (tokens->accessToken.empty() || tokens->refreshToken.empty()) {
            Engine::Debug::LogWarning(
                "[AuthSession] The token refresh answer holds no tokens - the session is kept");
            return;
        }
        // Tokens for another account must not slip into this session. The ids are compared only
        // when both are known, so an answer without an account id is accepted.
        if (!tokens->accountId.empty() && !state.accountId.empty() && tokens->accountId != state.accountId) {
            EndSession(kSessionEndedMessage);
            return;
        }
        // The held account id is handed back in, so a renewal leaves it unchanged.
        SetTokens(tokens->accessToken, tokens->refreshToken, tokens->expiresIn, state.accountId);
        Engine::Debug::Log("[AuthSession] Token refreshed");
        return;
    }
    if (answer.Outcome() == Engine::HttpOutcome::ProtocolError && answer.Status() == 401) {
        // TOKEN_ALREADY_USED keeps the session as it stands. A 401 whose body has no readable code
        // does end it, because an empty optional differs from any text.
        if (ReadErrorCode(answer.ResponseBody()) != "TOKEN_ALREADY_USED") EndSession(kSessionEndedMessage);
        return;
    }
    if (answer.Outcome() == Engine::HttpOutcome::ProtocolError && answer.Status() == 426) {
        HandleAuthError(426, answer.ResponseBody());
        return;
    }
    // The tokens stay: callers see the token still due and retry by their own rules. The log says why the
    // renewal failed, so a session that keeps failing to renew shows its cause.
    Engine::Debug::LogWarning("[AuthSession] Token refresh failed: " + LogSafe::Text(answer.Error()) +
                              " - the session is kept");
}

void AuthSession::StartKeepAlive(Engine::Component* host) {
    if (host == nullptr) return;
    SessionState& state = State();
    // A loop renews its tick on each round, so a recent tick means one is still running and a
    // second is not started. Once the tick is too old, the loop is taken for dead and replaced.
    if (state.keepAliveRunning && Now() - state.keepAliveLastTick < kKeepAliveGuardSeconds) return;
    state.keepAliveRunning = true;
    state.keepAliveLastTick = Now();
    // The raised number retires an earlier loop: should it still wake, it finds a different
    // generation and leaves.
    host->StartRoutine(KeepAliveLoop(++state.keepAliveGeneration));
}

Engine::Routine AuthSession::KeepAliveLoop(int generation) {
    while (generation == State().keepAliveGeneration) {
        State().keepAliveLastTick = Now();
        // With no token held nothing is due, so the loop idles through a logout and serves the
        // next login without a restart.
        if (NeedsRefresh()) co_await Refresh();
        co_await Engine::WaitRealSeconds(kKeepAliveTickSeconds);
    }
}

// The session ends locally at once, and the server is told afterwards. Without a host to run the
// routine, no revocation is sent.
void AuthSession::Logout(Engine::Component* host) {
    SessionState& state = State();
    // Copied first because ClearTokens wipes the held texts. Clearing also raises the generation,
    // so a refresh still under way cannot put tokens back after the logout.
    std::string oldAccess = state.accessToken;
    std::string oldRefresh = state.refreshToken;
    ClearTokens();
    if (host == nullptr || (oldAccess.empty() && oldRefresh.empty())) return;
    host->StartRoutine(RevokeOnServer(std::move(oldAccess), std::move(oldRefresh)));
}

// Takes the tokens by value so that they live in the routine's own frame; references to Logout's
// locals would dangle once it returns.
Engine::Routine AuthSession::RevokeOnServer(std::string accessToken, std::string refreshToken) {
    std::shared_ptr<Engine::HttpRequest> request =
        CreateJsonPost(BackendUrl(kLogoutPath), RefreshRequest{refreshToken}.ToJson(), false);
    // The session is already cleared, so ApplyHeaders could not supply the bearer and the old
    // token is attached by hand.
    if (!accessToken.empty()) ApiHeaders::SetHeader(*request, "Authorization", "Bearer " + accessToken);
    // The request has been filled by now, so the routine's copies need not last through the wait.
    Wipe(accessToken);
    Wipe(refreshToken);
    Engine::PlatformServices::Http().Send(request);
    co_await request;
    // The tokens are gone here whatever the answer; a server that did not hear the logout keeps the refresh
    // token valid until it expires, which the log says.
    if (request->Succeeded()) {
        Engine::Debug::Log("[AuthSession] Logged out on the server");
    } else {
        Engine::Debug::LogWarning("[AuthSession] The server did not confirm the logout: " +
                                  LogSafe::Text(request->Error()));
    }
    request.reset();
}

std::shared_ptr<Engine::HttpRequest> AuthSession::CreateJsonPost(const std::string& url,
                                                                 std::string_view json, bool withBearer) {
    auto request = std::make_shared<Engine::HttpRequest>("POST", url);
    // The body is copied, so the view has to last only for this call; the callers here pass a
    // temporary text.
    request->body = std::string(json);
    request->timeoutSeconds = kRequestTimeoutSeconds;
    request->headers.emplace_back("Content-Type", "application/json");
    ApiHeaders::ApplyHeaders(*request, withBearer);
    return request;
}

std::string AuthSession::BackendUrl(std::string_view path) {
    // The two parts are joined as they stand, so the slash between them has to come from one of
    // them.
    return DeploymentSettings::BackendHost() + std::string(path);
}

std::optional<std::string> AuthSession::ReadErrorCode(std::string_view body) {
    const std::optional<ErrorBody> error = ErrorBody::Parse(body);
    // An unreadable body and an empty code give the same result, so callers treat both as no code.
    if (!error || error->code.empty()) return std::nullopt;
    return error->code;
}

std::optional<std::string> AuthSession::ReadErrorMessage(std::string_view body) {
    const std::optional<ErrorBody> error = ErrorBody::Parse(body);
    if (!error || error->message.empty()) return std::nullopt;
    return error->message;
}

// HandleAuthError does not recognise TOKEN_EXPIRED and returns false for it, so a caller that
// wants to renew and retry has to ask here.
bool AuthSession::IsTokenExpired(long status, std::string_view body) {
    return status == 401 && HasToken() && ReadErrorCode(body) == "TOKEN_EXPIRED";
}

// True means the answer was dealt with here; false leaves it to the caller. The order matters: a
// 426 asks for an update whatever its code, while UPDATE_REQUIRED and RATE_LIMITED count under any
// status not matched earlier, so a 403 with UPDATE_REQUIRED also asks for an update.
bool AuthSession::HandleAuthError(long status, std::string_view body) {
    const std::string code = ReadErrorCode(body).value_or("");
    if (status == 426) {
        RequireUpdate();
        return true;
    }
    if (status == 403 && code == "ACCOUNT_MISMATCH") {
        EndSession(kAccountMismatchMessage);
        return true;
    }
    if (status == 401 && (code == "TOKEN_INVALID" || code == "TOKEN_REVOKED")) {
        EndSession(kSessionEndedMessage);
        return true;
    }
    if (code == "UPDATE_REQUIRED") {
        RequireUpdate();
        return true;
    }
    if (status == 429 || code == "RATE_LIMITED") {
        SystemMessage::ShowMessage(kRateLimitedMessage, kRateLimitToastSeconds);
        return true;
    }
    return false;
}

// Unlike EndSession this leaves the tokens alone, and it raises its event on each call.
void AuthSession::RequireUpdate() {
    SystemMessage::ShowMessage(kUpdateRequiredMessage, kUpdateToastSeconds);
    State().onUpdateRequired.Raise(kUpdateRequiredMessage);
}

void AuthSession::EndSession(const std::string& message) {
    // Read before the clear. When several requests fail on the same dead session, the first raises
    // the event and the rest find no token and stay silent. Listeners run after the clear, so they
    // already see no session.
    const bool held = HasToken();
    ClearTokens();
    if (!held) return;
    Engine::Debug::LogWarning("[AuthSession] Session ended by the server");
    State().onSessionEnded.Raise(message);
}

// The earliest match in the text wins, not the order of the key list: {"jwt":"a","token":"b"}
// gives a. Each quote is tried as the start of a key, and those that open or close something else
// simply fail to match.
std::optional<std::string> AuthSession::ExtractToken(std::string_view text) {
    for (std::size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"', open + 1)) {
        if (std::optional<std::string> token = TokenAt(text, open)) return token;
    }
    return std::nullopt;
}

Engine::Event<const std::string&>& AuthSession::OnSessionEnded() {
    return State().onSessionEnded;
}

Engine::Event<const std::string&>& AuthSession::OnUpdateRequired() {
    return State().onUpdateRequired;
}

// Drops the listeners too, so subscriptions have to be made after the earliest stage. It raises no
// event, unlike EndSession.
void AuthSession::ResetStatics() {
    SessionState& state = State();
    Wipe(state.accessToken);
    Wipe(state.refreshToken);
    state.accountId.clear();
    state.expiryTime = 0.0;
    state.generation = 0;
    state.refreshInFlight = false;
    state.refreshStartedAt = 0.0;
    state.keepAliveRunning = false;
    state.keepAliveLastTick = 0.0;
    state.keepAliveGeneration = 0;
    state.onSessionEnded.Clear();
    state.onUpdateRequired.Clear();
}

}  // namespace Virelo
