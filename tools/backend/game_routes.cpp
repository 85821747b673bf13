#include "backend/game_routes.h"

#include "backend/api_checks.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kGameIdDigits = 24;

Answer Points(BackendState& state, const httplib::Request& request) {
    // httplib has percent-decoded the query already.
    const std::string accountId = request.get_param_value("accountId");
    if (accountId.empty()) return Answer::Error(400, "BAD_REQUEST", "accountId is missing");
    if (auto refusal = ApiChecks::Bearer(request, state, accountId)) return *refusal;
    const auto account = state.store.AccountById(accountId);
    if (!account) return Answer::Error(404, "ACCOUNT_NOT_FOUND", "No such account");
    Answer answer;
    answer.body["status"] = true;
    answer.body["message"] = "Points fetched";
    answer.body["data"] = {{"tokenAmount", account->tokenAmount}};
    return answer;
}

Answer CheckVersion(BackendState& state, const httplib::Request& request) {
    const auto body = JsonBody::Object(request.body);
    const auto gameId = body ? JsonBody::Text(*body, "gameId") : std::nullopt;
    if (!gameId || !RandomText::IsHex(*gameId, kGameIdDigits)) {
        return Answer::Error(400, "BAD_REQUEST", "gameId must be 24 hexadecimal digits");
    }
    Answer answer;
    answer.body["success"] = true;
    answer.body["version"] = state.settings.ServerVersion();
    return answer;
}

}  // namespace

void GameRoutes::Register(RouteTable& table, BackendState& state) {
    table.Add("GET", "/api/v1/game/shooter-get-points",
              [&state](const httplib::Request& r) { return Points(state, r); });
    table.Add("POST", "/api/v1/game/check-version",
              [&state](const httplib::Request& r) { return CheckVersion(state, r); });
}

}  // namespace Backend
