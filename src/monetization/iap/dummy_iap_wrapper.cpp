/*
 * Simulates a store for IAPManager: Init posts the readiness report to the main-thread queue, and
 * BuyProduct reports completion from a delayed call. Both reports go through the manager's static
 * notify methods, so the pending lambdas hold no pointer to this wrapper. Product data is looked
 * up in the manager's own item list.
 */
#include "monetization/iap/dummy_iap_wrapper.h"

#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/thread/main_thread_queue.h"
#include "framework/system_message/system_message.h"
#include "framework/tween/tween.h"
#include "monetization/iap/iap_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void DummyIAPWrapper::Init(std::shared_ptr<IAPSettings> /*settings*/) {
    // Readiness arrives as a store's would: later, on the main thread, never within the set-up call.
    Engine::World::Current().mainThreadQueue().Post([] {
        if (Monetization::VerboseLogging())
            Engine::Debug::LogWarning(
                "[IAP Manager]: Dummy mode is activated. Configure the module before uploading the game to "
                "stores!");
        IAPManager::NotifyModuleInitialized();
    });
}

void DummyIAPWrapper::BuyProduct(ProductKeyType key) {
    if (!IAPManager::IsModuleInitialized()) {
        SystemMessage::ShowMessage("Network error. Please try again later", kNetworkErrorSeconds);
        return;
    }
    SystemMessage::ShowLoading();
    SystemMessage::SetLoadingStatus("Payment in progress..");
    Tween::DelayedCall(kPurchaseSeconds, [key] {
        if (Monetization::VerboseLogging())
            Engine::Debug::Logf("[IAPManager]: Purchasing - {} is completed!", ProductKeyTypeName(key));
        // Purchase listeners are notified before the loading panel is told to hide.
        IAPManager::NotifyPurchaseComplete(key);
        SystemMessage::SetLoadingStatus("Payment complete!");
        SystemMessage::HideLoading();
    });
}

std::optional<ProductData> DummyIAPWrapper::GetProductData(ProductKeyType key) {
    const IAPItem* item = IAPManager::GetIAPItem(key);
    // An empty result makes IAPManager::GetProductData log its missing-product warning.
    if (item == nullptr) return std::nullopt;
    return ProductData(item->Type());
}

}  // namespace Virelo
