// Buying a product with tokens: the gates, the enciphered request, and how the answer moves the token
// balance and Money.
#include <memory>

#include "account/log_safe/log_safe.h"
#include "account/login/guest_profile.h"
#include "account/network/network_manager.h"
#include "account/progress_link/server_progress.h"
#include "account/session/auth_session.h"
#include "account/shop/shop_records.h"
#include "account/shop/token_shop_manager.h"
#include "account/shop/token_shop_state.h"
#include "engine/core/component.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/progress/save_data_controller.h"
#include "monetization/ads/ads_manager.h"

namespace Virelo {
namespace {

// Each refusal and failure of a purchase goes through here with its key, so a listener can tell
// which product the text belongs to.
void Fail(ProductKeyType key, const std::string& text) {
    TokenShopManager::OnPurchaseFailed().Raise(key, text);
}

}  // namespace

// The gates run in order and the first that refuses ends the call with one OnPurchaseFailed. Only
// when all pass does PurchaseRoutine start on the host. The price is not looked at here: the
// routine reads it when it runs.
void TokenShopManager::Purchase(ProductKeyType key, const std::string& accountId) {
    // Guests are turned away first, so they are asked to log in even while the catalog is not
    // loaded or the account id is empty.
    if (NetworkManager::PlayerIsGuest()) {
        GuestProfile::RequestLogin(kLoginReason);
        Fail(key, kLoginRequired);
        return;
    }
    if (!IsInitialized()) {
        Engine::Debug::LogError("[TokenShopManager] Shop not initialized!");
        Fail(key, kNotInitialized);
        return;
    }
    if (accountId.empty()) {
        Engine::Debug::LogError("[TokenShopManager] Invalid account ID!");
        Fail(key, kInvalidAccount);
        return;
    }
    std::string message;
    if (!CheckAccount(accountId, message)) {
        Fail(key, message);
        return;
    }
    // The host is looked up at the moment of starting, because a loaded shop does not prove that
    // the component given to Init still exists, and without it nothing can run the routine.
    Engine::Component* host = Host();
    if (host == nullptr) {
        Engine::Debug::LogError("[TokenShopManager] The shop's host is gone");
        Fail(key, kNotInitialized);
        return;
    }
    host->StartRoutine(PurchaseRoutine(key, accountId));
}

// Both arguments are taken by value: the routine lives on across its awaits, when a reference to
// the caller's string could already dangle. Every failure exit raises OnPurchaseFailed once; the
// early exits near the end come after OnPurchaseSuccess.
Engine::Routine TokenShopManager::PurchaseRoutine(ProductKeyType key, std::string accountId) {
    const int price = GetPrice(key);
    // GetPrice gives 0 for a product without a price, so such a product is refused before anything
    // is sent.
    if (price <= 0) {
        Fail(key, "Invalid price");
        co_return;
    }
    // Money is read before the wait for the server. This figure is the base for the local sum and
    // for the out-of-sync check further down.
    const int cashBefore = CurrencyController::GetAmount(CurrencyType::Money);
    const int pack = PackCash(key);
    const std::optional<std::string> body =
        SealedShopBody({{"accountId", accountId},
                        {"productKey", std::string(ProductKeyTypeName(key))},
                        {"mirtPrice", std::to_string(price)}},
                       TokenShopState::Get().catalogVersion);
    if (!body) {
        Engine::Debug::LogError("[TokenShopManager] Encryption failed for one or more fields!");
        Fail(key, "Encryption error");
        co_return;
    }
    const std::string url = AuthSession::BackendUrl(kPurchasePath);
    Engine::Debug::Logf(
        "[TokenShopManager] Sending field-encrypted purchase request - Current Cash: {0}, Reward: {1}",
        cashBefore, pack);
    Engine::Debug::Log("[TokenShopManager] Sending encrypted request to: " + url);
    ApiResult result;
    // The lambda may write to result by reference because result lives in this routine's frame,
    // which stays suspended here until the last attempt is done.
    co_await PostWithRetryRoutine(url, *body, [&result](const ApiResult& answer) { result = answer; });

    // Checked before the answer is read, so one account's balances are not written over those of
    // another that logged in during the wait. The failure is still raised, so a listener waiting
    // for an outcome gets one.
    if (!TokenShopState::StillCurrent(accountId)) {
        Engine::Debug::LogWarning(
            "[TokenShopManager] A purchase answer for an account no longer logged in - ignored");
        Fail(key, kInvalidAccount);
        co_return;
    }
    if (result.result != Engine::HttpOutcome::Success) {
        Engine::Debug::LogError("[TokenShopManager] Purchase request failed: " + LogSafe::Text(result.error));
        Engine::Debug::LogErrorf("[TokenShopManager] Error type: {0}, HTTP Code: {1}",
                                 Engine::HttpOutcomeName(result.result), result.responseCode);
        Engine::Debug::LogError("[TokenShopManager] Error response: " +
                                (result.text ? LogSafe::Body(*result.text) : std::string("No response")));
        // A changed price means the local catalog is stale. The reload makes the next try send the
        // new price, and it ends at once if a load is already running.
        if (IsPriceChanged(result)) {
            if (Engine::Component* host = Host()) host->StartRoutine(RefreshCatalog());
            Fail(key, kPriceChanged);
        } else {
            Fail(key, ReadServerMessage(result).value_or(ErrorText(result)));
        }
        co_return;
    }
    const std::string answer = result.text.value_or("");
    Engine::Debug::Log("[TokenShopManager] Purchase response: " + LogSafe::Body(answer));
    const std::optional<ShopPurchaseResponse> response = ShopPurchaseResponse::Parse(answer);
    if (!response) {
        Engine::Debug::LogError("[TokenShopManager] Failed to parse response: not a purchase answer");
        Fail(key, "Invalid server response");
        co_return;
    }
    // A successful HTTP result only says that an answer came; the purchase itself can still be
    // refused by the flag in the body.
    if (!response->success) {
        const std::string message = response->message.value_or("Purchase failed");
        Engine::Debug::LogError("[TokenShopManager] Purchase failed: " + LogSafe::Text(message));
        Fail(key, message);
        co_return;
    }

    NetworkManager* manager = NetworkManager::Instance();
    // The server's token balance is used when it is given, otherwise the points are fetched. That
    // fetch is not awaited, so OnPurchaseSuccess may be raised before the new points arrive.
    if (response->remainingTokenAmount) {
        manager->SetPoints(*response->remainingTokenAmount);
        Engine::Debug::Logf("[TokenShopManager] Updated MIRT balance: {0}", *response->remainingTokenAmount);
    } else {
        manager->FetchPoints();
    }

    const bool serverCash = response->newCashBalance.has_value();
    int newCash = 0;
    if (serverCash) {
        newCash = *response->newCashBalance;
        Engine::Debug::Logf("[TokenShopManager] Using server cash balance: {0}", newCash);
        CurrencyController::SetServerBalance(CurrencyType::Money, newCash);
    } else {
        // Without a server balance the pack is added to the amount held before the request: 500
        // and a pack of 1000 give 1500. The value is then read back, so the event carries what the
        // controller really holds.
        newCash = CurrencyController::SaturatingAdd(cashBefore, pack);
        Engine::Debug::Logf("[TokenShopManager] Server didn't provide cash balance, using local: {0}",
                            newCash);
        CurrencyController::SetAmount(CurrencyType::Money, newCash);
        newCash = CurrencyController::GetAmount(CurrencyType::Money);
    }
    GameEvents::OnCashChanged().Raise(newCash);
    // Only a log, no correction. With 500 before, a pack of 1000 and a server balance of 1700, the
    // expected 1500 differs, and the server's figure before the purchase is given as 700.
    if (newCash != CurrencyController::SaturatingAdd(cashBefore, pack))
        Engine::Debug::LogWarningf(
            "[TokenShopManager] Local Coins were out of sync with the server. Local before purchase: {0}, "
            "server "
            "before purchase: {1}, pack: +{2}, new balance: {3}",
            cashBefore, newCash - pack, pack, newCash);
    Engine::Debug::Logf("[TokenShopManager] Cash updated to: {0}", newCash);

    co_await Engine::NextFrame{};
    if (SaveDataController* record = SaveDataController::Existing()) {
        record->Snapshot();
        Engine::Debug::Logf("[TokenShopManager] Verified cash in SaveDataController: {0}",
                            record->RefreshCash());
    }
    Engine::Debug::Log("[TokenShopManager] Purchase successful!");
    // Here and not in a button: every seller of the offer (the no-ads popup, the store's rows) passes
    // through this point, and a player who paid for no ads must get it whichever one was pressed.
    if (key == ProductKeyType::NoAds) AdsManager::DisableForcedAd();
    OnPurchaseSuccess().Raise(key);

    // A save follows only when the server itself named the new balance. After a locally worked out
    // sum, progress is loaded instead.
    if (!serverCash) {
        ServerProgress::LoadKeepingRun();
        co_return;
    }
    co_await Engine::WaitSeconds(kSaveDelaySeconds);
    // The login may have changed during the delay, and a save now would then concern another
    // account. The success event is already out, so the routine just ends.
    if (!TokenShopState::StillCurrent(accountId)) co_return;
    ServerProgress::SaveProgress(true);
}

}  // namespace Virelo
