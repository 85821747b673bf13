/*
 * Turns an enciphered save body into a checked SaveReport and applies it to the player's record.
 * Read either returns a complete report or fills the refusal. Apply then checks the run, performs
 * a reset, closes the run, credits points, moves the level and writes the record, in that order,
 * because each step works on what the one before left. The amounts and levels a client reports are
 * capped against the server's own record before they count.
 */
#include "backend/progress_save.h"

#include <algorithm>

#include "backend/plain_field.h"
#include "backend/progress_json.h"
#include "backend/progress_rules.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kGameIdDigits = 24;

const std::vector<std::string> kSaveKeys = {"accountId", "gameId",        "levelNo",  "reward", "cash",
                                            "status",    "levelResult",   "damage",   "fireAt", "health",
                                            "adWatched", "cashCollected", "resetGame"};
const std::vector<std::string> kTrailingKeys = {"runId"};

Answer BadField(const std::string& key, const std::string& form) {
    return Answer::Error(400, "INVALID_FIELD", key + " must be " + form);
}

// The extra reason tells apart the cases that share the code INVALID_RUN.
Answer RunRefusal(int status, const std::string& code, const std::string& message,
                  const std::string& reason) {
    Answer answer = Answer::Error(status, code, message);
    answer.body["reason"] = reason;
    return answer;
}

// The refusal a WIN or LOSS gets for the run it names, or none when the run may be reported.
std::optional<Answer> CheckRun(const std::optional<LevelRun>& run, const SaveReport& report, std::int64_t now,
                               std::int64_t minWinMilliseconds) {
    const bool win = report.levelResult == "WIN";
    if (report.runId.empty()) {
        // A loss without a run passes here and skips all the run checks below.
        if (!win) return std::nullopt;
        return RunRefusal(400, "RUN_REQUIRED", "A win needs the run it was played in", "no runId");
    }
    const auto invalid = [](const std::string& reason) {
        return RunRefusal(400, "INVALID_RUN", "The run cannot be reported", reason);
    };
    // Another account's run gets the same reason as a missing one, so the answer does not reveal
    // that it exists.
    if (!run || run->accountId != report.accountId) return invalid("unknown run");
    if (run->state != "open") return invalid("run already closed (" + run->state + ")");
    // A run is already expired at the exact millisecond of expiresAt.
    if (run->expiresAt <= now) return invalid("run expired");
    if (run->levelNo != report.levelNo) {
        return invalid("run of level " + std::to_string(run->levelNo) + ", not " +
                       std::to_string(report.levelNo));
    }
    // Only a win has to wait. With a minimum of 3000, a win after 2999 ms is refused and one after
    // 3000 ms is accepted. The run stays open, so the same win can be sent again later.
    if (win && now - run->startedAt < minWinMilliseconds) {
        return RunRefusal(409, "RUN_IN_PROGRESS", "The run is still being played", "finished too soon");
    }
    return std::nullopt;
}

}  // namespace

// Checks the fields one by one and stops at the first bad one, so the refusal names a single
// field. The refusal is meaningful only when the result is empty.
std::optional<SaveReport> SaveReport::Read(const std::string& body, const FieldCipher& cipher,
                                           Answer& refusal) {
    const auto sealed = SealedBody::Open(body, kSaveKeys, kTrailingKeys, cipher, refusal);
    if (!sealed) return std::nullopt;
    // Stores the refusal and yields the empty result, so each check can leave in one statement.
    const auto fail = [&refusal](Answer answer) {
        refusal = std::move(answer);
        return std::nullopt;
    };
    SaveReport report;
    report.accountId = sealed->Plain("accountId");
    if (report.accountId.empty()) return fail(BadField("accountId", "an account id"));
    report.gameId = sealed->Plain("gameId");
    if (!RandomText::IsHex(report.gameId, kGameIdDigits))
        return fail(BadField("gameId", "24 hexadecimal digits"));

    const auto levelNo = PlainField::Integer(sealed->Plain("levelNo"));
    if (!levelNo || *levelNo < 1) return fail(BadField("levelNo", "a decimal integer of 1 or more"));
    const auto reward = PlainField::Integer(sealed->Plain("reward"));
    if (!reward || *reward < 0) return fail(BadField("reward", "a decimal integer of 0 or more"));
    const auto cash = PlainField::Integer(sealed->Plain("cash"));
    // Unlike the other numbers, cash may be negative; it is stored but never used to work out a
    // credit.
    if (!cash) return fail(BadField("cash", "a decimal integer"));
    const auto collected = PlainField::Integer(sealed->Plain("cashCollected"));
    if (!collected || *collected < 0)
        return fail(BadField("cashCollected", "a decimal integer of 0 or more"));
    report.levelNo = *levelNo;
    report.reward = *reward;
    report.cash = *cash;
    report.cashCollected = *collected;

    report.status = sealed->Plain("status");
    if (report.status != "IN_PROGRESS" && report.status != "COMPLETE") {
        return fail(BadField("status", "IN_PROGRESS or COMPLETE"));
    }
    report.levelResult = sealed->Plain("levelResult");
    if (report.levelResult != "NONE" && report.levelResult != "WIN" && report.levelResult != "LOSS") {
        return fail(BadField("levelResult", "NONE, WIN or LOSS"));
    }
    const auto damage = PlainField::StatValue(sealed->Plain("damage"), 2);
    if (!damage) return fail(BadField("damage", R"({"value":N} with at most 2 decimals)"));
    const auto fireAt = PlainField::StatValue(sealed->Plain("fireAt"), 1);
    if (!fireAt) return fail(BadField("fireAt", R"({"value":N} with at most 1 decimal)"));
    const auto health = PlainField::StatValue(sealed->Plain("health"), 0);
    if (!health) return fail(BadField("health", R"({"value":N} with N an integer)"));
    report.damage = *damage;
    report.fireAt = *fireAt;
    // The cast loses nothing, since health was read with 0 decimals allowed.
    report.health = static_cast<std::int64_t>(*health);

    const auto adWatched = PlainField::Flag(sealed->Plain("adWatched"));
    if (!adWatched) return fail(BadField("adWatched", "True or False"));
    const auto resetGame = PlainField::Flag(sealed->Plain("resetGame"));
    if (!resetGame) return fail(BadField("resetGame", "True or False"));
    report.adWatched = *adWatched;
    report.resetGame = *resetGame;

    // A missing runId and an empty one differ: the first is allowed and leaves the field empty,
    // the second is refused.
    if (sealed->Has("runId")) {
        report.runId = sealed->Plain("runId");
        if (report.runId.empty()) return fail(BadField("runId", "a run id when it is sent"));
    }
    return report;
}

// Must run inside one transaction, as it reads the run and the record and later writes both. The
// run refusals return before the first write, so a refused save changes nothing.
Answer ProgressSave::Apply(ProgressTables& tables, const SaveReport& report, std::int64_t now,
                           std::int64_t minWinMilliseconds) {
    const bool win = report.levelResult == "WIN";
    const bool loss = report.levelResult == "LOSS";
    std::optional<LevelRun> run;
    // A save with the result NONE never looks up its run, so a runId sent with it is neither
    // checked nor closed.
    if ((win || loss) && !report.runId.empty()) run = tables.Run(report.runId);
    if (win || loss) {
        if (auto refusal = CheckRun(run, report, now, minWinMilliseconds)) return *refusal;
    }

    ProgressRecord record =
        tables.Read(report.accountId).value_or(ProgressJson::NewRecord(report.accountId, now));
    // The reset comes before the win check, so a win of level 3 sent with a reset is compared with
    // level 1 and not counted. Balances and upgrade stages survive a reset.
    if (report.resetGame) {
        record.currentLevel = 1;
        record.levelNo = 1;
        tables.DropOpenRuns(report.accountId);
    }
    // From now on CheckRun refuses this run as already closed, so it cannot be credited twice.
    // This also happens when the win is not accepted below.
    if (run) tables.SetRunState(run->runId, "reported");

    const bool winAccepted = win && report.levelNo <= record.currentLevel;
    // Caps follow the lower of the reported and the unlocked level, so claiming level 500 while at
    // 12 earns only the caps of 12.
    const std::int64_t level = std::min(report.levelNo, record.currentLevel);
    // Collected points are credited for any result, even for a loss or a win that is not accepted.
    // At level 12, 700 collected points and a reward of 50 become 640 and 20.
    const std::int64_t collectedCredit = std::min(report.cashCollected, ProgressRules::CollectedCap(level));
    const std::int64_t rewardCredit =
        winAccepted ? std::min(report.reward, ProgressRules::RewardCap(level)) : 0;
    record.earnedCash += collectedCredit + rewardCredit;
    record.totalReward += rewardCredit;
    std::int64_t lossPenalty = 0;
    if (loss) {
        // The penalty is taken after the credit and limited to what is there: a player with 0
        // points who collected 3 loses 3, not 5.
        lossPenalty = std::min(ProgressRules::kLossPenalty, record.earnedCash);
        record.earnedCash -= lossPenalty;
    }
    if (winAccepted) {
        // Replaying an old level must not lower the unlocked one: winning level 5 at current level
        // 12 keeps 12, while levelNo becomes 6.
        record.currentLevel = std::max(record.currentLevel, level + 1);
        record.levelNo = level + 1;
    } else {
        record.levelNo = level;
    }
    if (win || loss) ++record.gamesPlayed;
    record.levelCompleted = winAccepted;
    // This keeps the capped reward that was reported, even when nothing was credited; the credited
    // amount is levelReward in the answer.
    record.reward = std::min(report.reward, ProgressRules::RewardCap(level));
    record.status = report.status;
    record.levelResult = report.levelResult;
    record.cash = report.cash;
    record.updatedAt = now;
    tables.Write(record);

    nlohmann::ordered_json data;
    data["levelResult"] = record.levelResult;
    data["levelStatus"] = record.status;
    data["currentLevel"] = record.currentLevel;
    data["nextLevel"] = record.levelNo;
    data["gameplayed"] = record.gamesPlayed;
    data["levelCompleted"] = record.levelCompleted;
    data["levelReward"] = rewardCredit;
    // The stats come from the record's own stages, not from the values in the report.
    data["upgrades"] = nlohmann::ordered_json::array({ProgressJson::StatsWithPrices(record)});
    data["cash"] = record.cash;
    data["totalReward"] = record.totalReward;
    data["adWatched"] = report.adWatched;
    // Winning level 100 raises currentLevel to 101, which makes this true and completedLevels 100.
    data["gameCompleted"] = record.currentLevel > ProgressRules::kTotalLevels;
    data["completedLevels"] = record.currentLevel - 1;
    data["totalLevels"] = ProgressRules::kTotalLevels;
    data["purchasedCash"] = record.purchasedCash;
    data["earnedCash"] = record.earnedCash;
    data["rpCredited"] = collectedCredit + rewardCredit;
    data["lossPenalty"] = lossPenalty;
    data["reportedLevel"] = report.levelNo;
    data["winAccepted"] = winAccepted;
    data["runId"] = report.runId;
    data["upgradeLevels"] = ProgressJson::Levels(record);
    data["upgradeValues"] = ProgressJson::Values(record);
    Answer answer;
    answer.body["status"] = true;
    // A win above the unlocked level is still a successful save; only the message and winAccepted
    // tell the client.
    answer.body["message"] =
        winAccepted || !win ? "Progress saved" : "Progress saved; the win was not counted";
    answer.body["data"] = std::move(data);
    return answer;
}

}  // namespace Backend
