/*
 * Moves points from a record's earnedCash to its purchasedCash and logs the move as a shop entry.
 * Transfer hands Decide to IdempotentCall, which works from the key and a text naming the amount.
 * Decide opens no transaction itself: its balance check, record write and shop entry need the
 * caller's to stand or fall together.
 */
#include "backend/points_transfer.h"

#include "backend/idempotent_call.h"
#include "backend/progress_json.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kEntryIdBytes = 12;  // 24 hexadecimal digits

Answer Decide(ProgressTables& tables, const std::string& accountId, std::int64_t amount,
              const std::string& idempotencyKey, std::int64_t now) {
    // A negative amount would pass the balance check below and move Money back into points.
    if (amount < 1) return Answer::Refusal(400, "INVALID_AMOUNT", "The amount must be 1 or more");
    // A player without a record starts at earnedCash 0, so the next check refuses the transfer
    // before anything is written.
    ProgressRecord record = tables.Read(accountId).value_or(ProgressJson::NewRecord(accountId, now));
    if (record.earnedCash < amount) {
        return Answer::Refusal(400, "INSUFFICIENT_FUNDS",
                               "Not enough reward points: you have " + std::to_string(record.earnedCash));
    }
    record.earnedCash -= amount;
    record.purchasedCash += amount;
    record.updatedAt = now;
    tables.Write(record);
    // A transfer of 20 is logged as 20 and -20, matching the two balance changes.
    tables.Shop().Add({RandomText::Hex(kEntryIdBytes), accountId, "transfer", "", 0, amount, -amount, "paid",
                       idempotencyKey, now});

    Answer answer;
    answer.body["success"] = true;
    answer.body["message"] = "Reward points transferred to Money";
    answer.body["status"] = "SUCCESS";
    answer.body["earnedBalanceAfterTransfer"] = record.earnedCash;
    answer.body["purchasedBalanceAfterTransfer"] = record.purchasedCash;
    return answer;
}

}  // namespace

Answer PointsTransfer::Transfer(ProgressTables& tables, const std::string& accountId, std::int64_t amount,
                                const std::string& idempotencyKey, std::int64_t now) {
    const Answer reused =
        Answer::Refusal(422, "IDEMPOTENCY_KEY_REUSED", "This Idempotency-Key was used for another transfer");
    // The amount is part of the text, so "transfer:20" and "transfer:30" under one key are told
    // apart.
    return IdempotentCall::Run(tables, accountId, idempotencyKey, "transfer:" + std::to_string(amount),
                               reused,
                               [&] { return Decide(tables, accountId, amount, idempotencyKey, now); });
}

}  // namespace Backend
