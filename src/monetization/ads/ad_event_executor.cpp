/*
 * Forwards the component's frame update to ProcessEvents, which empties the ads manager's queue.
 */
#include "monetization/ads/ad_event_executor.h"

#include "monetization/ads/ads_manager.h"

namespace Virelo {

void AdEventExecutor::Update() {
    AdsManager::ProcessEvents();
}

}  // namespace Virelo
