#pragma once

#include <cstdint>
#include <string>

namespace Backend {

// One line of the token shop's ledger: what a purchase, claim or transfer moved on the account. The
// deltas are signed; `state` is "paid", or "pending" for a redeem waiting for review (its reward points
// are taken, its tokens not yet paid). Times are milliseconds on the settable clock.
struct LedgerEntry {
    std::string entryId;  // 24 hexadecimal digits, the answer's purchase or claim id
    std::string accountId;
    std::string kind;     // "purchase", "claim" or "transfer"
    std::string product;  // the product key of a purchase, else empty
    std::int64_t tokens = 0;
    std::int64_t money = 0;
    std::int64_t rewardPoints = 0;
    std::string state = "paid";
    std::string idempotencyKey;
    std::int64_t createdAt = 0;
};

}  // namespace Backend
