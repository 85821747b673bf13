#include "backend/level_run_start.h"

#include <algorithm>

#include "backend/iso_time.h"
#include "backend/progress_json.h"
#include "backend/progress_rules.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kRunIdBytes = 12;

}  // namespace

Answer LevelRunStart::Start(ProgressTables& tables, const std::string& accountId, std::int64_t levelNo,
                            std::int64_t now, int minWinSeconds) {
    const auto stored = tables.Read(accountId);
    ProgressRecord record = stored.value_or(ProgressJson::NewRecord(accountId, now));
    if (levelNo > record.currentLevel) {
        Answer locked =
            Answer::Error(400, "LEVEL_LOCKED",
                          "Level " + std::to_string(levelNo) + " is locked; the player is at level " +
                              std::to_string(record.currentLevel));
        locked.body["status"] = false;
        locked.body["currentLevel"] = record.currentLevel;
        return locked;
    }

    const std::int64_t expiredRuns = tables.ChargeExpiredRuns(accountId, now);
    const std::int64_t penalty = expiredRuns * ProgressRules::kExpiredRunPenalty;
    if (penalty > 0 && stored) {
        record.earnedCash -= std::min(penalty, record.earnedCash);
        record.updatedAt = now;
        tables.Write(record);
    }

    LevelRun run;
    run.runId = RandomText::Hex(kRunIdBytes);
    run.accountId = accountId;
    run.levelNo = levelNo;
    run.startedAt = now;
    run.expiresAt = now + ProgressRules::kRunValidSeconds * 1000LL;
    tables.InsertRun(run);

    Answer answer;
    answer.body["status"] = true;
    answer.body["message"] = "Run started";
    answer.body["currentLevel"] = record.currentLevel;
    answer.body["data"] = {{"runId", run.runId},
                           {"levelNo", levelNo},
                           {"acceptedLevel", levelNo},
                           {"startedAt", IsoTime::FromMilliseconds(now)},
                           {"minWinSeconds", minWinSeconds},
                           {"validForSeconds", ProgressRules::kRunValidSeconds},
                           {"expiredRunPenalty", penalty}};
    return answer;
}

}  // namespace Backend
