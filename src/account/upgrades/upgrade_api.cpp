/*
 * Buys upgrades from the server and applies what it answers to the cached levels, the local stages
 * and the currency balances. BuyUpgrade checks the request, takes the busy flag and starts the
 * Purchase routine on the network manager. That routine sends until an answer is final, then
 * Evaluate applies a success or hands a failure to Refusal, and both use ApplyResponse. The flag
 * is released before the caller hears the result. All of this shares one ApiState, where a ticket
 * ties the busy flag to the purchase that took it.
 */
#include "account/upgrades/upgrade_api.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "account/log_safe/log_safe.h"
#include "account/network/network_manager.h"
#include "account/progress_link/server_progress.h"
#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "account/session/json_fields.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/crypto/uuid.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "framework/currency/currency_controller.h"
#include "framework/helpers/saturating_cast.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

// These keys are both the "type" sent in the request and the names LevelOf and ApplyServerValue
// match, so a change here changes the wire format too.
constexpr std::string_view kDamageKey = "damage";
constexpr std::string_view kFireRateKey = "fireAt";
constexpr std::string_view kHealthKey = "health";

struct ApiState {
    // None until a record arrives; LevelOf then gives -1 and the request leaves out its fromLevel.
    std::optional<UpgradeLevels> serverLevels;
    bool busy = false;
    double busySince = 0.0;
    // The purchase that holds the busy flag, and its routine once started.
    std::uint64_t busyTicket = 0;
    // Invalid between taking the flag and the return of StartRoutine; IsBusy goes by busySince in
    // that time.
    Engine::RoutineHandle purchase;
    // Raised by a 404 that carries no error code, and lowered only by ResetStatics.
    bool useLocalFallback = false;
};

ApiState& State() {
    // Built on first use, so it is ready whatever the order in which static objects are
    // initialised.
    static ApiState state;
    return state;
}

// Numbers the purchases. Never reset: a purchase left over from before a reset must not take a later
// purchase's busy flag for its own.
std::uint64_t& PurchaseTicket() {
    // The first purchase gets 1, which leaves 0 free to mark an empty guard and an unheld flag.
    static std::uint64_t ticket = 0;
    return ticket;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "UpgradeApi.ResetStatics",
                                                   [] { UpgradeApi::ResetStatics(); });

double Now() {
    return Engine::World::HasCurrent() ? Engine::World::Current().RealtimeNow() : 0.0;
}

bool IsRoutineRunning(Engine::RoutineHandle handle) {
    return handle.IsValid() && Engine::World::HasCurrent() &&
           Engine::World::Current().routines().IsRunning(handle);
}

// Lives in the purchase routine's frame: busy ends with the routine however it ends, stopped included.
class BusyGuard {
public:
    explicit BusyGuard(std::uint64_t ticket) : ticket_(ticket) {}
    // Moving empties the source. The guard is moved from the call's parameter into the routine's
    // frame, and without this the parameter's destructor would clear the flag while the purchase
    // is just starting.
    BusyGuard(BusyGuard&& other) noexcept : ticket_(std::exchange(other.ticket_, 0)) {}
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    BusyGuard& operator=(BusyGuard&&) = delete;
    ~BusyGuard() { Release(); }

    // Can be called twice: the ticket is zeroed, so the destructor does nothing after an explicit
    // release. The flag is cleared only by its holder; if purchase 4 ends late while purchase 5
    // holds the flag, 4 and 5 differ and the flag stays.
    void Release() {
        ApiState& state = State();
        if (ticket_ != 0 && state.busyTicket == ticket_) {
            state.busy = false;
            state.purchase = {};
        }
        ticket_ = 0;
    }

private:
    std::uint64_t ticket_;
};

// The parts of an answer that outlive its request, which is dropped before they are judged.
struct PurchaseAnswer {
    bool succeeded = false;
    long status = 0;
    std::string body;
    bool connectFailed = false;
};

// A failure without a message means there is nothing for the caller to show.
struct PurchaseOutcome {
    bool ok = false;
    std::optional<std::string> message;
};

void Report(const UpgradeApi::Callback& callback, bool ok, std::optional<std::string> message) {
    if (callback) callback(ok, message);
}

bool StillLoggedIn(const std::string& accountId) {
    const NetworkManager* manager = NetworkManager::Instance();
    return manager != nullptr && manager->IsLoggedIn() && manager->IsCurrentAccount(accountId);
}

// Turns a failed purchase into the player's text. Refusals that show the local picture is out of
// date also apply the levels, values and balances in the answer.
PurchaseOutcome Refusal(std::string_view key, const PurchaseAnswer& answer,
                        const std::optional<UpgradeResponse>& response) {
    // The record's code comes first; the body is searched when the record did not read or its code
    // is empty.
    const std::string code = response && !response->code.empty()
                                 ? response->code
                                 : AuthSession::ReadErrorCode(answer.body).value_or("");
    // Only a 404 without a code means the endpoint is absent; one with a code is an ordinary
    // refusal handled below. No message goes back, and callers learn of the switch through
    // UseLocalFallback.
    if (answer.status == 404 && code.empty()) {
        State().useLocalFallback = true;
        Engine::Debug::LogWarning(
            "[UpgradeApi] POST /upgrade is not on the server yet - using the old upgrade save");
        return {};
    }
    std::optional<std::string> message;
    // ApplyResponse does nothing without a record, so these branches also serve a body of which
    // only the code could be read.
    if (code == "INSUFFICIENT_FUNDS") {
        UpgradeApi::ApplyResponse(response, answer.body);
        message = UpgradeApi::kInsufficientFundsMessage;
    } else if (code == "MAX_UPGRADE") {
        UpgradeApi::ApplyResponse(response, answer.body);
        message = UpgradeApi::kMaxUpgradeMessage;
    } else if (code == "UPGRADE_CHANGED") {
        UpgradeApi::ApplyResponse(response, answer.body);
        message = UpgradeApi::kUpgradeChangedMessage;
    } else if (code == "INVALID_UPGRADE") {
        message = UpgradeApi::kInvalidUpgradeMessage;
    } else if (AuthSession::HandleAuthError(answer.status, answer.body)) {
        // Its own toast tells the player.
    } else if (response && !response->message.empty()) {
        message = response->message;
    } else if (std::optional<std::string> text = AuthSession::ReadErrorMessage(answer.body)) {
        message = std::move(text);
    } else {
        message = answer.connectFailed ? UpgradeApi::kNetworkErrorMessage : UpgradeApi::kUpgradeFailedMessage;
    }
    Engine::Debug::LogWarningf("[UpgradeApi] {0} upgrade refused: HTTP {1} {2}", key, answer.status,
                               LogSafe::Text(code));
    return {false, std::move(message)};
}

// Judges the final answer. The account check comes first because everything after it may change
// the player's state.
PurchaseOutcome Evaluate(std::string_view key, const std::string& accountId, const PurchaseAnswer& answer) {
    // A logout and another login may have come while the purchase ran: the answer is not this player's.
    if (!StillLoggedIn(accountId)) {
        Engine::Debug::LogWarning(
            "[UpgradeApi] An upgrade answer for an account no longer logged in - ignored");
        return {false, UpgradeApi::kInvalidAccountMessage};
    }
    const std::optional<UpgradeResponse> response = UpgradeResponse::Parse(answer.body);
    // Three things must hold: an HTTP success, a body that reads, and its own success flag. A 200
    // with "success": false is therefore a refusal.
    if (!answer.succeeded || !response || !response->success) return Refusal(key, answer, response);
    UpgradeApi::ApplyResponse(response, answer.body);
    // The single value is used only when the full set is absent. The key is looked up in the body
    // because a missing value reads as 0, which would be applied as a real one.
    if (!JsonFields::HasKey(answer.body, "upgradeValues") && JsonFields::HasKey(answer.body, "value"))
        UpgradeApi::ApplyServerValue(key, response->value);
    Engine::Debug::Logf("[UpgradeApi] {0} upgraded to stage {1}", key, response->level);
    return {true, std::nullopt};
}

// Attempts until an answer is final: one uncounted resend after a token refresh, and connection failures
// and 5xx answers up to the third attempt, 2 s of real time apart, all with the same idempotency key.
Engine::Routine Purchase(BusyGuard guard, std::string key, std::string body, std::string idempotencyKey,
                         std::string accountId, UpgradeApi::Callback callback,
                         Engine::Ref<Engine::Component> host) {
    bool tokenRefreshed = false;
    int attempt = 1;
    PurchaseAnswer answer;
    for (;;) {
        // Repeated on each pass, since the waits and slow answers before a resend can outlast the
        // token.
        co_await AuthSession::RefreshIfNeeded();
        std::shared_ptr<Engine::HttpRequest> request =
            AuthSession::CreateJsonPost(AuthSession::BackendUrl(UpgradeApi::kUpgradePath), body, true);
        ApiHeaders::SetHeader(*request, "Idempotency-Key", idempotencyKey);
        Engine::PlatformServices::Http().Send(request);
        co_await request;
        answer = {request->Succeeded(), request->Status(), request->ResponseBody(),
                  request->Outcome() == Engine::HttpOutcome::ConnectionError};
        request.reset();
        if (!tokenRefreshed && AuthSession::IsTokenExpired(answer.status, answer.body)) {
            tokenRefreshed = true;
            co_await AuthSession::Refresh();
            continue;
        }
        // With three 503 answers this waits after the first and the second, and the third becomes
        // final. A token refresh can add one send to those three.
        if ((answer.connectFailed || answer.status >= 500) && attempt < UpgradeApi::kMaxAttempts) {
            co_await Engine::WaitRealSeconds(UpgradeApi::kRetryDelaySeconds);
            ++attempt;
            continue;
        }
        break;
    }
    // Applied while the flag is still held, so a purchase asked for by a listener during the
    // update is refused rather than sent with half-applied state.
    PurchaseOutcome outcome = Evaluate(key, accountId, answer);
    // Must come before the callback: this routine is still running, so without the release a
    // caller that buys again from its callback would find IsBusy true.
    guard.Release();
    // The answer has been applied by now; only the report is dropped, as the callback may refer to
    // the destroyed host.
    if (host.IsNull()) {
        Engine::Debug::LogWarning("[UpgradeApi] The purchase's caller is gone - its answer is not reported");
        co_return;
    }
    Report(callback, outcome.ok, std::move(outcome.message));
}

}  // namespace

std::optional<std::string_view> UpgradeApi::KeyOf(Upgrades::UpgradeType type) {
    switch (type) {
        case Upgrades::UpgradeType::Damage:
            return kDamageKey;
        case Upgrades::UpgradeType::FireRate:
            return kFireRateKey;
        case Upgrades::UpgradeType::PlayerHealth:
            return kHealthKey;
        default:
            return std::nullopt;
    }
}

// A running routine counts as busy without a time limit. Otherwise the flag holds for the limit:
// taken at 100 s, it still blocks at 174 s and no longer at 175 s. The flag itself is not cleared
// here; the next purchase takes it over with a new ticket.
bool UpgradeApi::IsBusy() {
    const ApiState& state = State();
    if (!state.busy) return false;
    if (IsRoutineRunning(state.purchase)) return true;
    return Now() - state.busySince < kBusyLimitSeconds;
}

// Each refusal here calls the callback before this returns and leaves the busy flag untouched.
// Once the routine is started, the result comes through it.
void UpgradeApi::BuyUpgrade(Engine::Component* host, Upgrades::UpgradeType type, Callback callback) {
    const std::optional<std::string_view> key = KeyOf(type);
    if (host == nullptr || !key || IsBusy()) {
        Report(callback, false, std::nullopt);
        return;
    }
    NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr || !manager->IsLoggedIn() || manager->IsGuest()) {
        Report(callback, false, kLoginRequiredMessage);
        return;
    }
    // This copy travels with the routine, and Evaluate compares it with the account logged in when
    // the answer comes.
    const std::string accountId = manager->AccountId();
    if (!manager->IsCurrentAccount(accountId)) {
        Report(callback, false, kInvalidAccountMessage);
        return;
    }
    if (!ServerProgress::IsReady()) {
        Report(callback, false, kStillLoadingMessage);
        return;
    }
    const std::optional<std::string> body =
        UpgradeRequestBody(*key, LevelOf(State().serverLevels, *key), accountId);
    const Engine::CryptoResult<std::string> idempotencyKey = Engine::Uuid::NewV4();
    if (!idempotencyKey) Engine::Debug::LogError("[UpgradeApi] No idempotency key: " + idempotencyKey.error);
    if (!body || !idempotencyKey || !manager->gameObject()->activeInHierarchy()) {
        Report(callback, false, kUpgradeFailedMessage);
        return;
    }

    ApiState& state = State();
    // The flag and ticket are set before the routine starts, because its guard looks for its own
    // ticket even if it ends at once. The old handle is cleared so IsBusy cannot judge this
    // purchase by an earlier routine.
    const std::uint64_t ticket = ++PurchaseTicket();
    state.busy = true;
    state.busySince = Now();
    state.busyTicket = ticket;
    state.purchase = {};
    const Engine::RoutineHandle handle =
        manager->StartRoutine(Purchase(BusyGuard(ticket), std::string(*key), *body, idempotencyKey.value,
                                       accountId, std::move(callback), Engine::Ref<Engine::Component>(host)));
    // The handle is stored only if this purchase still holds the flag: the routine may have ended
    // inside StartRoutine, and its callback may even have begun another purchase.
    if (state.busy && state.busyTicket == ticket) state.purchase = handle;
}

// Replaces the record whole, without merging: one that brings only damage 4 leaves fireAt and
// health at -1, even if their stages were known.
void UpgradeApi::SetServerLevels(const std::optional<Levels>& levels) {
    if (!levels) return;
    State().serverLevels = levels;
}

void UpgradeApi::ClearServerLevels() {
    State().serverLevels.reset();
}

// Refers to the live cache, so what the caller sees changes with the next set or clear.
const std::optional<UpgradeApi::Levels>& UpgradeApi::ServerLevels() {
    return State().serverLevels;
}

int UpgradeApi::LevelOf(const std::optional<Levels>& levels, std::string_view key) {
    if (!levels) return -1;
    if (key == kDamageKey) return levels->damage;
    if (key == kFireRateKey) return levels->fireAt;
    if (key == kHealthKey) return levels->health;
    return -1;
}

void UpgradeApi::ApplyServerValues(const std::optional<Values>& values) {
    if (!values) return;
    if (values->damage) ApplyServerValue(kDamageKey, *values->damage);
    if (values->fireAt) ApplyServerValue(kFireRateKey, *values->fireAt);
    if (values->health) ApplyServerValue(kHealthKey, *values->health);
}

void UpgradeApi::ApplyServerValue(std::string_view key, float value) {
    if (key == kDamageKey) {
        LevelProgressGuard::ApplyServerDamage(value);
    } else if (key == kFireRateKey) {
        LevelProgressGuard::ApplyServerFireRate(value);
    } else if (key == kHealthKey) {
        // Half to even, as the server's whole health values are meant.
        LevelProgressGuard::ApplyServerHealth(
            SaturatingTruncate<int>(std::nearbyint(static_cast<double>(value))));
    }
}

// The body is needed beside the record because a missing number reads as 0, and only the key's
// presence tells a real zero balance from none sent. Levels and values apply even before the
// currencies exist; balances and the event do not.
void UpgradeApi::ApplyResponse(const std::optional<UpgradeResponse>& response, std::string_view body) {
    if (!response) return;
    if (JsonFields::HasKey(body, "upgradeLevels")) SetServerLevels(response->upgradeLevels);
    if (JsonFields::HasKey(body, "upgradeValues")) ApplyServerValues(response->upgradeValues);
    if (!CurrencyController::IsInitialised()) {
        Engine::Debug::LogWarning("[UpgradeApi] No currencies to apply the server's balances to");
        return;
    }
    // Both balances are set outright, not added to. For the reward points the level's own cash
    // goes on top: 500 earned and 30 picked up in the level show as 530.
    if (JsonFields::HasKey(body, "purchasedCash"))
        CurrencyController::SetServerBalance(CurrencyType::Money, response->purchasedCash);
    // Points picked up since the purchase was sent stay visible.
    if (JsonFields::HasKey(body, "earnedCash"))
        CurrencyController::SetServerBalance(
            CurrencyType::RewardPoints,
            CurrencyController::SaturatingAdd(response->earnedCash, LevelProgressGuard::LevelCash()));
    // Raised after both balances are set, even if the answer held neither.
    GameEvents::OnCashChanged().Raise(CurrencyController::GetAmount(CurrencyType::Money));
}

bool UpgradeApi::UseLocalFallback() {
    return State().useLocalFallback;
}

// Does not stop a running purchase. Its guard no longer matches the zeroed busyTicket, so when it
// ends it leaves the flag alone.
void UpgradeApi::ResetStatics() {
    ApiState& state = State();
    state.serverLevels.reset();
    state.busy = false;
    state.busySince = 0.0;
    state.busyTicket = 0;
    state.purchase = {};
    state.useLocalFallback = false;
}

}  // namespace Virelo
