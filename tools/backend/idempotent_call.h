#pragma once

#include <optional>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"

namespace Backend {

// A call that charges (an upgrade, a token purchase, a redeem, a transfer): its answer is stored under the
// account's Idempotency-Key with the request it answered, so a resend gets the same answer and is not
// charged again, and a key reused for another request gets `reused`. Run inside ProgressStore's
// transaction, so the charge and the stored answer commit together.
class IdempotentCall {
public:
    // An Idempotency-Key: a UUID in its 36-character hyphenated form.
    static bool IsKey(const std::string& text);

    template <class Decide>
    static Answer Run(ProgressTables& tables, const std::string& accountId, const std::string& key,
                      const std::string& requestType, const Answer& reused, Decide&& decide) {
        if (auto replay = Replay(tables, accountId, key, requestType, reused)) return *replay;
        Answer answer = decide();
        tables.StoreIdempotentAnswer(accountId, key, {requestType, answer.status, answer.BodyText()});
        return answer;
    }

private:
    static std::optional<Answer> Replay(ProgressTables& tables, const std::string& accountId,
                                        const std::string& key, const std::string& requestType,
                                        const Answer& reused);
};

}  // namespace Backend
