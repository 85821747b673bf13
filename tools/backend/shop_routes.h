#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// The token shop's calls. GET /api/v2/shooter/getUsdMirtToken answers the catalog (`data`: product key ->
// price in tokens, and `catalogVersion`) without a bearer. The POSTs need the bearer's account, an
// "Idempotency-Key" header holding a 36-character hyphenated UUID and a body of enciphered texts in this
// order: purchaseToken {accountId, productKey, mirtPrice[, catalogVersion]}, claimMirtTokens {accountId,
// claimCash}, transferEarnedToPurchased {accountId, amount}, the numbers as decimal digits. The decisions
// are TokenPurchase's, RedeemClaim's and PointsTransfer's.
class ShopRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
