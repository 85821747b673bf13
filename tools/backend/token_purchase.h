#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"
#include "backend/shop_catalog.h"

namespace Backend {

// What a purchase asks for, as deciphered from its body.
struct PurchaseRequest {
    std::string productKey;
    std::int64_t mirtPrice = 0;
    std::optional<std::string> catalogVersion;  // when the client sent one
};

// One product bought with tokens, in one transaction, replayed for a repeated Idempotency-Key (422
// "IDEMPOTENCY_KEY_REUSED" when it bought another product). In this order: an unknown product is 400
// "INVALID_PRODUCT"; a price or catalog version other than the catalog's now is 409 "PRICE_CHANGED" (with
// `currentPrice` and `catalogVersion`); fewer tokens than the price is 400 "INSUFFICIENT_TOKENS" (with
// `required`); else the price is taken from the tokens, the product's Money (ShopRules) added to the
// progress record, a ledger line written, and the new balances answered.
class TokenPurchase {
public:
    static Answer Buy(ProgressTables& tables, const std::string& accountId, const PurchaseRequest& request,
                      const ShopCatalog::Snapshot& catalog, const std::string& idempotencyKey,
                      std::int64_t now);
};

}  // namespace Backend
