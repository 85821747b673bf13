#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// POST /api/v2/shooter/upgrade: the body `{"type":KEY[,"fromLevel":N],"accountId":ENCIPHERED}` in this
// order (fromLevel a JSON number), the bearer's account, and an "Idempotency-Key" header holding a
// 36-character hyphenated UUID; the purchase itself is UpgradePurchase's.
class UpgradeRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
