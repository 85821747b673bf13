// Reward points redeemed for tokens or moved into Money, and the per-device record of the redeem unlock.
#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "account/log_safe/log_safe.h"
#include "account/network/network_manager.h"
#include "account/progress_link/server_progress.h"
#include "account/session/auth_session.h"
#include "account/shop/redeem_unlock_save.h"
#include "account/shop/shop_records.h"
#include "account/shop/token_shop_manager.h"
#include "account/shop/token_shop_state.h"
#include "engine/core/component.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/sha256.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/progress/level_number_save.h"

namespace Virelo {
namespace {

// Markers already stored are recognised only with this same text.
constexpr std::string_view kMarkerPrefix = "kestrun.redeem-unlock.v1:";
// 18 bytes make exactly 24 Base64 characters with no padding. Another length would give other
// markers, and accounts already in the stored list would no longer be found.
constexpr std::size_t kMarkerBytes = 18;

int RewardPoints() {
    return CurrencyController::GetAmount(CurrencyType::RewardPoints);
}

void FailRedeem(const std::string& text) {
    TokenShopManager::OnRedeemFailed().Raise(text);
}

void FailTransfer(const std::string& text) {
    TokenShopManager::OnTransferFailed().Raise(text);
}

// A pending redeem and a paid one take the reward points the same way.
void ApplyRedeemedPoints(const ShopRedeemResponse& response, int cash) {
    // The server's balance wins when it is given. Otherwise the redeemed amount is taken from the
    // points held now, not from those held when the request was sent: 3200 now and 1000 redeemed
    // leave 2200.
    if (response.cashBalanceAfterClaim)
        CurrencyController::SetServerBalance(CurrencyType::RewardPoints, *response.cashBalanceAfterClaim);
    else
        CurrencyController::SetAmount(CurrencyType::RewardPoints, RewardPoints() - cash);
    GameEvents::OnCashChanged().Raise(RewardPoints());
}

// One save object serves all accounts on the device, each with its own entry in the list. The
// result can be null, and each caller tests for that.
std::shared_ptr<RedeemUnlockSave> UnlockSave() {
    return SaveController::GetSaveObject<RedeemUnlockSave>(TokenShopManager::kUnlockSaveKey);
}

// The order matters: the current world is asked for only once it is known to exist. An invalid
// handle or a missing world counts as not running, so a wait built on this ends instead of
// hanging.
bool IsRunning(Engine::RoutineHandle handle) {
    return handle.IsValid() && Engine::World::HasCurrent() &&
           Engine::World::Current().routines().IsRunning(handle);
}

}  // namespace

// Gates a redeem and starts RedeemRoutine only when all of them pass; the first that refuses
// raises OnRedeemFailed with its own text. No points are taken or reserved here. They go down only
// after the server's answer.
void TokenShopManager::RequestRedeem(const std::string& accountId, int cash) {
    if (accountId.empty()) {
        Engine::Debug::LogError("[TokenShopManager] Invalid account ID!");
        FailRedeem(kInvalidAccount);
        return;
    }
    if (cash <= 0) {
        Engine::Debug::LogError("[TokenShopManager] Invalid cash amount!");
        FailRedeem("Invalid cash amount");
        return;
    }
    std::string message;
    if (!CheckAccount(accountId, message)) {
        FailRedeem(message);
        return;
    }
    // The lock is tested before the limits, so a player who has not unlocked redeem reads about
    // the lock and not about an amount.
    if (!IsRedeemUnlocked()) {
        FailRedeem(kRedeemLocked);
        return;
    }
    // Both limits are themselves allowed: 1000 and 5000 pass, 999 and 5001 are refused.
    if (cash < kMinRedeem) {
        FailRedeem(fmt::format("Minimum redeem amount is {0} cash", kMinRedeem));
        return;
    }
    if (cash > kMaxRedeem) {
        FailRedeem(fmt::format("Maximum redeem amount is {0} cash", kMaxRedeem));
        return;
    }
    if (RewardPoints() < cash) {
        FailRedeem(
            fmt::format("Not enough cash! You have {0} but trying to redeem {1}", RewardPoints(), cash));
        return;
    }
    Engine::Component* host = Host();
    if (host == nullptr) {
        Engine::Debug::LogError("[TokenShopManager] Redeem before the shop was started");
        FailRedeem(kNotInitialized);
        return;
    }
    host->StartRoutine(RedeemRoutine(accountId, cash));
}

// Seals and posts the claim, then sorts the answer in a fixed order: pending review, cooldown,
// paid, refused. Reward points change only in the pending and paid branches, both through
// ApplyRedeemedPoints.
Engine::Routine TokenShopManager::RedeemRoutine(std::string accountId, int cash) {
    const int held = RewardPoints();
    // The points are read again when the routine runs, since they may have changed after
    // RequestRedeem looked at them.
    if (held < cash) {
        Engine::Debug::LogErrorf("[TokenShopManager] Cash validation failed: {0} > {1}", cash, held);
        FailRedeem(fmt::format("Not enough cash! You have {0} cash", held));
        co_return;
    }
    const std::optional<std::string> body =
        SealedShopBody({{"accountId", accountId}, {"claimCash", std::to_string(cash)}});
    if (!body) {
        Engine::Debug::LogError("[TokenShopManager] Encryption failed for redeem!");
        FailRedeem("Encryption failed");
        co_return;
    }
    Engine::Debug::Log("[TokenShopManager] Sending field-encrypted redeem request");
    ApiResult result;
    co_await PostWithRetryRoutine(AuthSession::BackendUrl(kRedeemPath), *body,
                                  [&result](const ApiResult& answer) { result = answer; });
    // This comes ahead of every use of the answer, the error text included, so nothing the server
    // said about the former account reaches the current one.
    if (!TokenShopState::StillCurrent(accountId)) {
        Engine::Debug::LogWarning(
            "[TokenShopManager] A redeem answer for an account no longer logged in - ignored");
        FailRedeem(kInvalidAccount);
        co_return;
    }
    if (result.result != Engine::HttpOutcome::Success) {
        FailRedeem(ReadServerMessage(result).value_or(ErrorText(result)));
        co_return;
    }
    const std::string answer = result.text.value_or("");
    Engine::Debug::Log("[TokenShopManager] Redeem response: " + LogSafe::Body(answer));
    const std::optional<ShopRedeemResponse> response = ShopRedeemResponse::Parse(answer);
    if (!response) {
        FailRedeem("Invalid server response");
        co_return;
    }
    // Tested first, so that the wording of a review message cannot class it as a cooldown or a
    // refusal. The reward points go down at once, but no tokens are added, and the event carries
    // the points redeemed, not a token count.
    if (response->pendingReview) {
        ApplyRedeemedPoints(*response, cash);
        Engine::Debug::Logf("[TokenShopManager] Redeem of {0} RP is pending review", cash);
        OnRedeemPending().Raise(cash);
        co_return;
    }
    // Lowercased so that the search below finds "Cooldown" in any case. The cast through unsigned
    // char is needed because tolower has undefined behaviour for negative char values, which bytes
    // of non-ASCII text can be.
    std::string lowered = response->message.value_or("");
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any one of the three signs is enough. This must stay ahead of the paid test: a message such
    // as "Cooldown active, reward already claimed" holds the word "claimed" and would otherwise
    // count as a payout.
    if (response->status == "COOLDOWN_ACTIVE" || response->onCooldown ||
        lowered.find("cooldown") != std::string::npos) {
        FailRedeem(response->message.value_or("Redeem on cooldown. Please try again later."));
        co_return;
    }
    // Either the status or the wording of the message can confirm the payout. A negated wording
    // such as "not claimed" does not count.
    const bool paid =
        response->status == "SUCCESS" || MessageTellsSuccess(response->message.value_or(""), {"claimed"});
    if (!paid) {
        FailRedeem(response->message.value_or("Redeem failed"));
        co_return;
    }
    // The server's count is used when it is above zero, else the estimate, so 1000 points are
    // reported as 720 tokens. This number goes only to the log and the success event; the token
    // balance is set separately below.
    const int tokens = response->mirtClaimed > 0 ? response->mirtClaimed : EstimateTokens(cash);
    NetworkManager* manager = NetworkManager::Instance();
    // A balance in the answer is applied directly. Otherwise the points are fetched and, unlike
    // after a purchase, the fetch is waited for, so OnRedeemSuccess comes after it has ended. When
    // no handle is returned there is nothing to wait for.
    if (response->tokenAfterClaim) {
        manager->SetPoints(*response->tokenAfterClaim);
    } else if (const std::optional<Engine::RoutineHandle> fetch = manager->FetchPoints()) {
        const Engine::RoutineHandle handle = *fetch;
        co_await Engine::WaitUntil([handle] { return !IsRunning(handle); });
        // This second wait gives the login another chance to change, so the account is checked
        // again before its reward points are touched.
        if (!TokenShopState::StillCurrent(accountId)) co_return;
    }
    ApplyRedeemedPoints(*response, cash);
    Engine::Debug::Logf("[TokenShopManager] ✅ Success! {0} cash → {1} MIRT", cash, tokens);
    OnRedeemSuccess().Raise(tokens);
}

int TokenShopManager::EstimateTokens(int cash) {
    const float tokens = static_cast<float>(cash) * kTokensPerRewardPoint;
    return static_cast<int>(std::nearbyint(static_cast<double>(tokens)));
}

// The same lock, limits and points that RequestRedeem tests, but without a reason for the refusal.
// CheckAccount and the host are not asked, so a request can still be refused after this returned
// true.
bool TokenShopManager::CanRedeem(int amount) {
    return IsRedeemUnlocked() && amount >= kMinRedeem && amount <= kMaxRedeem && RewardPoints() >= amount;
}

// Gates a move of reward points into Money. Unlike a redeem it needs no unlock and has no minimum
// or maximum of its own: any amount from 1 up to the points held passes.
void TokenShopManager::RequestTransfer(const std::string& accountId, int amount) {
    if (accountId.empty()) {
        Engine::Debug::LogError("[TokenShopManager] Invalid account ID!");
        FailTransfer(kInvalidAccount);
        return;
    }
    if (amount <= 0) {
        Engine::Debug::LogError("[TokenShopManager] Invalid transfer amount!");
        FailTransfer("Invalid transfer amount");
        return;
    }
    std::string message;
    if (!CheckAccount(accountId, message)) {
        FailTransfer(message);
        return;
    }
    if (RewardPoints() < amount) {
        FailTransfer(fmt::format("Not enough reward points! You have {0} but trying to transfer {1}",
                                 RewardPoints(), amount));
        return;
    }
    Engine::Component* host = Host();
    if (host == nullptr) {
        Engine::Debug::LogError("[TokenShopManager] Transfer before the shop was started");
        FailTransfer(kNotInitialized);
        return;
    }
    host->StartRoutine(TransferRoutine(accountId, amount));
}

// Moves points into Money one for one. The answer may name both new balances, one or neither, and
// each currency is settled on its own from the server's figure or from local arithmetic.
Engine::Routine TokenShopManager::TransferRoutine(std::string accountId, int amount) {
    const int held = RewardPoints();
    // A repeat of the check in RequestTransfer, made against the points held when the routine
    // runs, so an amount no longer covered is not sent.
    if (held < amount) {
        Engine::Debug::LogErrorf("[TokenShopManager] Transfer validation failed: {0} > {1}", amount, held);
        FailTransfer(fmt::format("Not enough reward points! You have {0} points", held));
        co_return;
    }
    const std::optional<std::string> body =
        SealedShopBody({{"accountId", accountId}, {"amount", std::to_string(amount)}});
    if (!body) {
        Engine::Debug::LogError("[TokenShopManager] Encryption failed for transfer!");
        FailTransfer("Encryption failed");
        co_return;
    }
    Engine::Debug::Log("[TokenShopManager] Sending field-encrypted transferEarnedToPurchased request");
    ApiResult result;
    co_await PostWithRetryRoutine(AuthSession::BackendUrl(kTransferPath), *body,
                                  [&result](const ApiResult& answer) { result = answer; });
    // Without this check the balances in the answer would be set for whichever account is logged
    // in now. The transfer is reported as failed to its listeners, and both currencies stay as
    // they are.
    if (!TokenShopState::StillCurrent(accountId)) {
        Engine::Debug::LogWarning(
            "[TokenShopManager] A transfer answer for an account no longer logged in - ignored");
        FailTransfer(kInvalidAccount);
        co_return;
    }
    if (result.result != Engine::HttpOutcome::Success) {
        FailTransfer(ReadServerMessage(result).value_or(ErrorText(result)));
        co_return;
    }
    const std::string answer = result.text.value_or("");
    Engine::Debug::Log("[TokenShopManager] TransferEarnedToPurchased response: " + LogSafe::Body(answer));
    const std::optional<ShopTransferResponse> response = ShopTransferResponse::Parse(answer);
    if (!response) {
        Engine::Debug::LogError(
            "[TokenShopManager] Failed to parse transfer response: not a transfer answer");
        FailTransfer("Invalid server response");
        co_return;
    }
    // One sign of success is enough: the flag, the status, or a message that tells of it without a
    // negation. An answer with none of them changes no balance.
    const bool accepted = response->success || response->status == "SUCCESS" ||
                          MessageTellsSuccess(response->message.value_or(""), {"transferred"});
    if (!accepted) {
        FailTransfer(response->message.value_or("Transfer failed"));
        co_return;
    }
    const bool hasEarned = response->earnedBalanceAfterTransfer.has_value();
    const bool hasPurchased = response->purchasedBalanceAfterTransfer.has_value();
    // Both figures are worked out before either currency is written. With 3000 points, 200 Money
    // and a transfer of 1000, an answer without balances gives 2000 points and 1200 Money.
    const int newPoints = response->earnedBalanceAfterTransfer.value_or(RewardPoints() - amount);
    const int newMoney = response->purchasedBalanceAfterTransfer.value_or(
        CurrencyController::SaturatingAdd(CurrencyController::GetAmount(CurrencyType::Money), amount));
    // The setter follows the origin of each figure, so an answer that names only one balance leads
    // to one SetServerBalance and one SetAmount.
    if (hasEarned)
        CurrencyController::SetServerBalance(CurrencyType::RewardPoints, newPoints);
    else
        CurrencyController::SetAmount(CurrencyType::RewardPoints, newPoints);
    if (hasPurchased)
        CurrencyController::SetServerBalance(CurrencyType::Money, newMoney);
    else
        CurrencyController::SetAmount(CurrencyType::Money, newMoney);
    // Read back after the write, so both events and the log show the Money the controller holds
    // and not the figure that was handed to it.
    const int money = CurrencyController::GetAmount(CurrencyType::Money);
    GameEvents::OnCashChanged().Raise(money);
    const NetworkManager* manager = NetworkManager::Instance();
    // These points are the tokens kept by the network manager, which a transfer does not change;
    // listeners get the current count again, or 0 without a manager.
    GameEvents::OnPointsChanged().Raise(manager != nullptr ? manager->Points() : 0);
    Engine::Debug::Logf(
        "[TokenShopManager] Transfer complete: {0} RP -> Money. New RewardPoints: {1}, New Money: {2}",
        amount, newPoints, money);
    OnTransferSuccess().Raise(newPoints, money);
    // Progress is saved only when the server named both balances. If even one was worked out
    // locally, progress is loaded instead.
    if (hasEarned && hasPurchased)
        ServerProgress::SaveProgress(true);
    else
        ServerProgress::LoadKeepingRun();
}

// The unlock belongs to an account, so without a login, or as a guest, the answer is false
// whatever the device's list holds.
bool TokenShopManager::IsRedeemUnlocked() {
    const NetworkManager* manager = NetworkManager::Instance();
    return manager != nullptr && manager->IsLoggedIn() && !manager->IsGuest() && HasRedeemUnlock();
}

// Ties an unlock to the account logged in now, so two accounts on one device get different entries
// and the list holds digests in place of account ids. HasRedeemUnlock and UnlockRedeem both build
// the marker here, which is what lets a stored entry be found again.
std::optional<std::string> TokenShopManager::RedeemUnlockMarker() {
    const NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr || !manager->IsLoggedIn() || manager->IsGuest() || manager->AccountId().empty())
        return std::nullopt;
    std::string text(kMarkerPrefix);
    text += manager->AccountId();
    const Engine::CryptoResult<Engine::Bytes> digest = Engine::Sha256::Digest(Engine::AsBytes(text));
    // The size test guarantees that the view taken below stays inside the digest, of which only
    // the first part is used.
    if (!digest || digest.value.size() < kMarkerBytes) {
        Engine::Debug::LogError("[TokenShopManager] The redeem unlock marker could not be made");
        return std::nullopt;
    }
    return Engine::Base64::Encode(Engine::ByteView(digest.value.data(), kMarkerBytes));
}

// Says false while the save is not loaded, so an account with a stored unlock reads as locked
// until then. A false is therefore no proof that the unlock was never stored.
bool TokenShopManager::HasRedeemUnlock() {
    const std::optional<std::string> marker = RedeemUnlockMarker();
    if (!marker || !SaveController::IsSaveLoaded()) return false;
    const std::shared_ptr<RedeemUnlockSave> save = UnlockSave();
    if (!save) return false;
    const auto& list = save->unlockedAccounts;
    return std::find(list.begin(), list.end(), *marker) != list.end();
}

// Adds the current account to the list and saves at once. The level is not checked here, so the
// caller has to decide that the unlock is earned. Without a marker nothing happens.
void TokenShopManager::UnlockRedeem() {
    const std::optional<std::string> marker = RedeemUnlockMarker();
    if (!marker) return;
    const std::shared_ptr<RedeemUnlockSave> save = UnlockSave();
    if (!save) {
        Engine::Debug::LogError("[TokenShopManager] Failed to create or retrieve RedeemUnlockSave");
        return;
    }
    auto& list = save->unlockedAccounts;
    // An account already listed returns here, so repeated calls add no duplicates and cause no
    // further saves.
    if (std::find(list.begin(), list.end(), *marker) != list.end()) return;
    list.push_back(*marker);
    SaveController::MarkSaveRequired();
    SaveController::SaveGame(true, true);
    Engine::Debug::Log("[TokenShopManager] Redeem feature permanently unlocked!");
}

void TokenShopManager::MigrateLegacyRedeemUnlock() {
    if (!SaveController::IsSaveLoaded()) return;
    const std::shared_ptr<RedeemUnlockSave> save = UnlockSave();
    // The old flag holds for the device and names no account. Once it is cleared, later calls end
    // here, so it is turned into an account's entry no more than once.
    if (!save || !save->wasUnlocked) return;
    save->wasUnlocked = false;
    UnlockRedeem();
    SaveController::MarkSaveRequired();
    SaveController::SaveGame(true, true);
    Engine::Debug::Log("[TokenShopManager] Old device redeem unlock moved to this account");
}

// The limits come from the constants RequestRedeem checks, so the text follows any change to them.
// The 20 in the locked text is written out and does not follow kUnlockLevel.
std::string TokenShopManager::RedeemLimitText() {
    if (IsRedeemUnlocked()) return fmt::format("Daily Limit: {0} - {1} cash", kMinRedeem, kMaxRedeem);
    return fmt::format("Unlocks after completing Level 20 (Current: Level {0})", CurrentLevelNumber());
}

// The stored number counts from zero, so a stored 19 is shown as level 20. Without a loaded save
// or a level record the answer is 1, the same as for a stored 0.
int TokenShopManager::CurrentLevelNumber() {
    if (!SaveController::IsSaveLoaded()) return 1;
    const std::shared_ptr<LevelNumberSave> save =
        SaveController::GetSaveObject<LevelNumberSave>(LevelNumberSave::kSaveKey);
    return save ? save->LevelNumber() + 1 : 1;
}

}  // namespace Virelo
