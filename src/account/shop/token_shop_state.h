// The token shop's process-wide state, shared by the files of TokenShopManager. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "account/shop/token_shop_manager.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Virelo::TokenShopState {

struct State {
    std::map<ProductKeyType, ProductData> products;
    std::map<ProductKeyType, int> prices;
    Engine::Ref<Engine::Component> host;
    std::optional<std::string> catalogVersion;
    bool initialized = false;
    bool loading = false;
};

State& Get();

// Logged in as the account, not a guest: an answer for it may still be applied.
bool StillCurrent(const std::string& accountId);

}  // namespace Virelo::TokenShopState
