// The token shop's answers as the game reads them: the catalog (strict, then the lenient fallback), the
// answers of a purchase, a redeem and a transfer, the refusal that tells of a changed price, and the
// message words that tell a claim or transfer went through.
#include <cstdint>
#include <string>

#include "account/log_safe/log_safe.h"
#include "account/shop/shop_records.h"
#include "account/shop/token_shop_manager.h"
#include "support/fuzz_process.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Virelo::TokenShopManager;
    const std::string body(Fuzz::Bytes(data, size));
    (void)Virelo::LogSafe::Body(body);

    TokenShopManager::ResetStatics();
    TokenShopManager::ApplyCatalogBody(body);

    (void)Virelo::ShopPurchaseResponse::Parse(body);
    if (const auto redeem = Virelo::ShopRedeemResponse::Parse(body)) {
        (void)TokenShopManager::MessageTellsSuccess(redeem->message.value_or(""), {"claimed"});
    }
    if (const auto transfer = Virelo::ShopTransferResponse::Parse(body)) {
        (void)TokenShopManager::MessageTellsSuccess(transfer->message.value_or(""), {"transferred"});
    }
    TokenShopManager::ApiResult refused;
    refused.result = Engine::HttpOutcome::ProtocolError;
    refused.responseCode = 409;
    refused.text = body;
    (void)TokenShopManager::IsPriceChanged(refused);
    (void)TokenShopManager::ReadServerMessage(refused);
    return 0;
}
