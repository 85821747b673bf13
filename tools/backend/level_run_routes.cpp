#include "backend/level_run_routes.h"

#include "backend/api_checks.h"
#include "backend/level_run_start.h"
#include "backend/plain_field.h"
#include "backend/random_text.h"
#include "backend/sealed_body.h"

namespace Backend {
namespace {

constexpr std::size_t kGameIdDigits = 24;

Answer StartLevel(BackendState& state, const httplib::Request& request) {
    std::string owner;
    if (auto refusal = ApiChecks::Session(request, state, owner)) return *refusal;
    Answer refusal;
    const auto sealed =
        SealedBody::Open(request.body, {"accountId", "gameId", "levelNo"}, {}, state.cipher, refusal);
    if (!sealed) return refusal;
    const std::string accountId = sealed->Plain("accountId");
    if (!RandomText::IsHex(sealed->Plain("gameId"), kGameIdDigits)) {
        return Answer::Error(400, "INVALID_FIELD", "gameId must be 24 hexadecimal digits");
    }
    const auto levelNo = PlainField::Integer(sealed->Plain("levelNo"));
    if (!levelNo || *levelNo < 1) {
        return Answer::Error(400, "INVALID_FIELD", "levelNo must be a decimal integer of 1 or more");
    }
    if (auto mismatch = ApiChecks::SameAccount(owner, accountId)) return *mismatch;
    const std::int64_t now = state.clock.NowMilliseconds();
    const int minWinSeconds = state.settings.MinWinSeconds();
    return state.progress.Transaction([&](ProgressTables& tables) {
        return LevelRunStart::Start(tables, accountId, *levelNo, now, minWinSeconds);
    });
}

}  // namespace

void LevelRunRoutes::Register(RouteTable& table, BackendState& state) {
    table.Add("POST", "/api/v2/shooter/startLevel",
              [&state](const httplib::Request& r) { return StartLevel(state, r); });
}

}  // namespace Backend
