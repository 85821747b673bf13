/*
 * Keeps the store's state and stands between game code and one IAPWrapper. Set-up copies the
 * settings' items and starts the wrapper, which later reports back through
 * NotifyModuleInitialized; until then purchases are refused and SubscribeOnInitialized callbacks
 * wait. Purchase results travel the same way, from the wrapper through the notify methods to the
 * event subscribers. Everything lives in one main-thread state object that the earliest startup
 * stage resets.
 */
#include "monetization/iap/iap_manager.h"

#include <algorithm>

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/system_message/system_message.h"
#include "monetization/callbacks/owned_callback.h"
#include "monetization/iap/dummy_iap_wrapper.h"
#include "monetization/settings/monetization.h"

namespace Virelo {
namespace {

struct IAPState {
    std::vector<IAPItem> items;  // one per key, in the settings' order
    bool isModuleInitialized = false;
    // Set as soon as set-up accepts its settings, while isModuleInitialized waits for the
    // wrapper's report; together they refuse a second set-up in the gap between the two.
    bool isSetUp = false;
    std::unique_ptr<IAPWrapper> wrapper;
    std::shared_ptr<IAPSettings> settings;
    SimpleEvent onModuleInitialized;
    Engine::Event<ProductKeyType> onPurchaseComplete;
    Engine::Event<ProductKeyType, int> onPurchaseFailed;
    std::vector<OwnedCallback<>> waiting;  // SubscribeOnInitialized before readiness
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files.
IAPState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static IAPState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "IAPManager.ResetStatics",
                                                   [] { IAPManager::ResetStatics(); });

}  // namespace

void IAPManager::ResetStatics() {
    // Replacing the whole state destroys the wrapper and drops items, waiting callbacks and event
    // subscribers together, so item pointers handed out earlier become invalid.
    State() = IAPState{};
}

std::unique_ptr<IAPWrapper> IAPManager::CreateWrapper() {
    return std::make_unique<DummyIAPWrapper>();
}

void IAPManager::InitIAPManager(const MonetizationSettings* settings) {
    IAPState& state = State();
    if (state.isSetUp || state.isModuleInitialized) {
        Engine::Debug::LogError("[IAP Manager]: Module is already initialized!");
        return;
    }
    std::shared_ptr<IAPSettings> iapSettings = settings != nullptr ? settings->iapSettings : nullptr;
    // Returning before isSetUp is set leaves the manager free to accept a later call with usable
    // settings.
    if (iapSettings == nullptr) {
        Engine::Debug::LogError("[IAP Manager]: IAPSettings is null!");
        return;
    }
    state.settings = iapSettings;
    state.items.clear();
    for (const IAPItem& item : iapSettings->StoreItems()) {
        // GetIAPItem searches the list being filled, so the first item with a key wins: keys A, B,
        // A store A and B and log one error.
        if (GetIAPItem(item.ProductKey()) != nullptr) {
            Engine::Debug::LogErrorf("[IAP Manager]: Product with the type {} has duplicates in the list!",
                                     ProductKeyTypeName(item.ProductKey()));
            continue;
        }
        state.items.push_back(item);
    }
    // The items and this flag are in place before the wrapper starts, so a set-up call made from
    // within its Init would be refused.
    state.isSetUp = true;
    state.wrapper = CreateWrapper();
    state.wrapper->Init(iapSettings);
}

bool IAPManager::IsModuleInitialized() {
    return State().isModuleInitialized;
}

// Needs active monetization as well as a started wrapper, so it can be false while
// IsModuleInitialized is true.
bool IAPManager::IsReady() {
    return Monetization::IsModuleActive() && State().isModuleInitialized && State().wrapper != nullptr;
}

void IAPManager::SubscribeOnInitialized(SimpleCallback callback, const Engine::Object* owner) {
    if (!callback) return;
    IAPState& state = State();
    // After readiness the callback runs inside this call and the owner is not consulted; before
    // it, the callback is stored with its owner and dropped if that owner is gone by then.
    if (state.isModuleInitialized) {
        callback();
        return;
    }
    state.waiting.emplace_back(std::move(callback), owner);
}

// Unlike SubscribeOnInitialized, a subscription made after readiness is not called for the report
// already raised.
Engine::Subscription IAPManager::AddOnModuleInitialized(SimpleCallback callback) {
    return State().onModuleInitialized.Subscribe(std::move(callback));
}

Engine::Subscription IAPManager::AddOnPurchaseComplete(std::function<void(ProductKeyType)> callback) {
    return State().onPurchaseComplete.Subscribe(std::move(callback));
}

Engine::Subscription IAPManager::AddOnPurchaseFailed(std::function<void(ProductKeyType, int)> callback) {
    return State().onPurchaseFailed.Subscribe(std::move(callback));
}

void IAPManager::BuyProduct(ProductKeyType key) {
    IAPState& state = State();
    if (!Monetization::IsModuleActive()) {
        Engine::Debug::LogWarning("[IAP Manager]: Mobile monetization is disabled!");
        return;
    }
    if (!state.isModuleInitialized || state.wrapper == nullptr) {
        Engine::Debug::LogWarning("[IAP Manager]: The module is not initialized!");
        // The player asked for something: tell them it did not go through.
        SystemMessage::ShowMessage("Network error. Please try again later", kNetworkErrorSeconds);
        return;
    }
    state.wrapper->BuyProduct(key);
}

void IAPManager::RestorePurchases() {
    if (!IsReady()) return;
    State().wrapper->RestorePurchases();
}

void IAPManager::WarnProductMissing(ProductKeyType key) {
    Engine::Debug::LogWarningf(
        "[IAP Manager]: Product of type '{}' was not found in Monetization Settings. Please ensure it is "
        "added "
        "to the products list.",
        ProductKeyTypeName(key));
}

std::optional<ProductData> IAPManager::GetProductData(ProductKeyType key) {
    // Three outcomes: a default ProductData when not ready, without a warning; nullopt plus a
    // warning when the wrapper has no such product; otherwise the wrapper's data.
    if (!IsReady()) return ProductData();
    std::optional<ProductData> data = State().wrapper->GetProductData(key);
    if (!data) WarnProductMissing(key);
    return data;
}

bool IAPManager::IsSubscribed(ProductKeyType key) {
    if (!IsReady()) return false;
    return State().wrapper->IsSubscribed(key);
}

std::string IAPManager::GetPriceString(ProductKeyType key) {
    // When the store is not ready the price text is built from a default ProductData, so an empty
    // string here means a missing product, not an unready store.
    const std::optional<ProductData> data = GetProductData(key);
    if (!data) return "";  // already warned
    return data->CurrencyCode() + data->Price().ToString();
}

// The pointer refers into the stored list, so it must not be kept across ResetStatics.
const IAPItem* IAPManager::GetIAPItem(ProductKeyType key) {
    const std::vector<IAPItem>& items = State().items;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [key](const IAPItem& item) { return item.ProductKey() == key; });
    return found != items.end() ? &*found : nullptr;
}

const IAPItem* IAPManager::GetIAPItem(const std::string& id) {
    // Items without an id would otherwise match an empty search. Only AndroidID is compared, and
    // the first match is returned.
    if (id.empty()) return nullptr;
    const std::vector<IAPItem>& items = State().items;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&id](const IAPItem& item) { return item.AndroidID() == id; });
    return found != items.end() ? &*found : nullptr;
}

bool IAPManager::TryGetProductText(ProductKeyType /*key*/, std::optional<std::string>& text) {
    // Clearing the output keeps a caller from reusing text left over from an earlier call.
    text.reset();
    return false;
}

void IAPManager::NotifyModuleInitialized() {
    IAPState& state = State();
    // Must precede the callbacks: one that calls BuyProduct or subscribes again has to find the
    // module ready.
    state.isModuleInitialized = true;
    // Taken out first: a callback may subscribe again, and is then run at once.
    std::vector<OwnedCallback<>> waiting = std::move(state.waiting);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    state.waiting.clear();
    for (const OwnedCallback<>& entry : waiting)
        entry.Invoke();
    // Event subscribers hear of readiness after the waiting callbacks have run.
    state.onModuleInitialized.Raise();
    if (Monetization::VerboseLogging()) Engine::Debug::Log("[IAPManager]: Module is initialized!");
}

void IAPManager::NotifyPurchaseComplete(ProductKeyType key) {
    State().onPurchaseComplete.Raise(key);
}

void IAPManager::NotifyPurchaseFailed(ProductKeyType key, int code) {
    State().onPurchaseFailed.Raise(key, code);
}

}  // namespace Virelo
