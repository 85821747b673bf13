// The token shop's record of the redeem feature, as the progress sync asks about it: the unlock migrated
// from the older local flag, whether the account has it, and unlocking it once the player reaches level
// 20. The shop itself is not built yet, so these do nothing and no account has the unlock.
#pragma once

namespace Virelo {

class TokenShopManager {
public:
    static void MigrateLegacyRedeemUnlock();
    static bool HasRedeemUnlock();
    static void UnlockRedeem();
};

}  // namespace Virelo
