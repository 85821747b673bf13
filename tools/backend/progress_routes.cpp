/*
 * Answers the progress loads and the save by checking the request first and touching the store
 * only afterwards. Both loads end in Load, which differs only in where the account id came from.
 * Save reads and checks the whole body before it opens the transaction, so a malformed save never
 * takes the store's lock.
 */
#include "backend/progress_routes.h"

#include "backend/api_checks.h"
#include "backend/progress_json.h"
#include "backend/progress_save.h"

namespace Backend {
namespace {

constexpr const char* kLegacyPrefix = "/api/v2/shooter/getShooterProgress/";

// Only the read runs inside the transaction; the answer is built from the returned record after
// the lock is released.
Answer Load(BackendState& state, const std::string& accountId) {
    const auto record =
        state.progress.Transaction([&accountId](ProgressTables& tables) { return tables.Read(accountId); });
    if (!record) return Answer::Error(404, "PROGRESS_NOT_FOUND", "No progress is saved for this account");
    Answer answer;
    answer.body["status"] = true;
    answer.body["message"] = "Progress loaded";
    answer.body["data"] = ProgressJson::LoadData(*record);
    return answer;
}

Answer LoadByToken(BackendState& state, const httplib::Request& request) {
    std::string owner;
    if (auto refusal = ApiChecks::Session(request, state, owner)) return *refusal;
    return Load(state, owner);
}

Answer LoadByAccountId(BackendState& state, const httplib::Request& request) {
    // The route is matched by this prefix, so the path is at least that long and the rest is the
    // account id.
    const std::string accountId = request.path.substr(std::string(kLegacyPrefix).size());
    // A further slash means a longer path, not an id, so it gets the answer for an unknown call.
    if (accountId.find('/') != std::string::npos) {
        return Answer::Error(404, "NOT_FOUND", "No such call: " + request.path);
    }
    if (request.has_header("Authorization")) {
        if (auto refusal = ApiChecks::Bearer(request, state, accountId)) return *refusal;
    }
    return Load(state, accountId);
}

Answer Save(BackendState& state, const httplib::Request& request) {
    std::string owner;
    if (auto refusal = ApiChecks::Session(request, state, owner)) return *refusal;
    Answer refusal;
    const auto report = SaveReport::Read(request.body, state.cipher, refusal);
    if (!report) return refusal;
    // The account in the body must be the session's own, because Apply works on the report's
    // account without checking it again.
    if (auto mismatch = ApiChecks::SameAccount(owner, report->accountId)) return *mismatch;
    const std::int64_t now = state.clock.NowMilliseconds();
    // The setting is in seconds but the clock in milliseconds: 3 becomes 3000.
    const std::int64_t minWin = state.settings.MinWinSeconds() * 1000LL;
    return state.progress.Transaction(
        [&](ProgressTables& tables) { return ProgressSave::Apply(tables, *report, now, minWin); });
}

}  // namespace

// The handlers keep a reference to state, so it must outlive the route table.
void ProgressRoutes::Register(RouteTable& table, BackendState& state) {
    table.Add("GET", "/api/v2/shooter/me/progress",
              [&state](const httplib::Request& r) { return LoadByToken(state, r); });
    table.AddPrefix("GET", kLegacyPrefix,
                    [&state](const httplib::Request& r) { return LoadByAccountId(state, r); });
    table.Add("POST", "/api/v2/shooter/progress",
              [&state](const httplib::Request& r) { return Save(state, r); });
}

}  // namespace Backend
