#include "backend/token_purchase.h"

#include "backend/idempotent_call.h"
#include "backend/iso_time.h"
#include "backend/progress_json.h"
#include "backend/random_text.h"
#include "backend/shop_rules.h"

namespace Backend {
namespace {

constexpr std::size_t kEntryIdBytes = 12;  // 24 hexadecimal digits

Answer Decide(ProgressTables& tables, const std::string& accountId, const PurchaseRequest& request,
              const ShopCatalog::Snapshot& catalog, const std::string& idempotencyKey, std::int64_t now) {
    const auto product = ShopRules::ProductOf(request.productKey);
    const auto price = catalog.PriceOf(request.productKey);
    if (!product || !price) {
        return Answer::Refusal(400, "INVALID_PRODUCT", "There is no product \"" + request.productKey + "\"");
    }
    if (request.mirtPrice != *price ||
        (request.catalogVersion && *request.catalogVersion != catalog.version)) {
        Answer changed = Answer::Refusal(
            409, "PRICE_CHANGED",
            "The price of " + request.productKey + " is now " + std::to_string(*price) + " MIRT");
        changed.body["currentPrice"] = *price;
        changed.body["catalogVersion"] = catalog.version;
        return changed;
    }
    ShopLedger& shop = tables.Shop();
    const std::int64_t tokens = shop.TokenAmount(accountId);
    if (tokens < *price) {
        Answer refusal = Answer::Refusal(400, "INSUFFICIENT_TOKENS",
                                         "Not enough MIRT: " + request.productKey + " costs " +
                                             std::to_string(*price) + ", you have " + std::to_string(tokens));
        refusal.body["required"] = *price;
        return refusal;
    }
    ProgressRecord record = tables.Read(accountId).value_or(ProgressJson::NewRecord(accountId, now));
    record.purchasedCash += product->money;
    record.updatedAt = now;
    tables.Write(record);
    shop.SetTokenAmount(accountId, tokens - *price);
    const LedgerEntry entry{RandomText::Hex(kEntryIdBytes),
                            accountId,
                            "purchase",
                            request.productKey,
                            -*price,
                            product->money,
                            0,
                            "paid",
                            idempotencyKey,
                            now};
    shop.Add(entry);

    Answer answer;
    answer.body["success"] = true;
    answer.body["message"] = "Purchase successful";
    answer.body["deducted"] = std::to_string(*price);
    answer.body["remainingTokenAmount"] = tokens - *price;
    answer.body["newCashBalance"] = record.purchasedCash;
    answer.body["purchase"] = {{"id", entry.entryId},
                               {"productKey", request.productKey},
                               {"purchasedAt", IsoTime::FromMilliseconds(now)}};
    return answer;
}

}  // namespace

Answer TokenPurchase::Buy(ProgressTables& tables, const std::string& accountId,
                          const PurchaseRequest& request, const ShopCatalog::Snapshot& catalog,
                          const std::string& idempotencyKey, std::int64_t now) {
    const Answer reused =
        Answer::Refusal(422, "IDEMPOTENCY_KEY_REUSED", "This Idempotency-Key was used for another purchase");
    return IdempotentCall::Run(
        tables, accountId, idempotencyKey, "purchase:" + request.productKey, reused,
        [&] { return Decide(tables, accountId, request, catalog, idempotencyKey, now); });
}

}  // namespace Backend
