#include "account/shop/token_shop_manager.h"

namespace Virelo {

void TokenShopManager::MigrateLegacyRedeemUnlock() {}

bool TokenShopManager::HasRedeemUnlock() {
    return false;
}

void TokenShopManager::UnlockRedeem() {}

}  // namespace Virelo
