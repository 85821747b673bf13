#include "backend/legacy_login_routes.h"

namespace Backend {
namespace {

constexpr const char* kGameName = "KESTRUN";
constexpr std::int64_t kPlatformTokenLifetimeMs = 10LL * 60 * 1000;

Answer Refusal(int status, const std::string& message) {
    Answer answer;
    answer.status = status;
    answer.body["status"] = false;
    answer.body["message"] = message;
    return answer;
}

// The account a key payload names, when the key is right.
std::optional<Account> ByKey(BackendState& state, const nlohmann::json& body) {
    const auto userName = JsonBody::Text(body, "userName");
    const auto key = body.find("androidKey");
    if (!userName || key == body.end() || !key->is_number_integer()) return std::nullopt;
    auto account = state.store.AccountByName(*userName);
    if (!account || account->secretKey != key->get<std::int64_t>()) return std::nullopt;
    return account;
}

Answer Login(BackendState& state, const httplib::Request& request) {
    const auto body = JsonBody::Object(request.body);
    if (!body) return Refusal(400, "The body must be a JSON object");
    if (JsonBody::Text(*body, "game") != kGameName) return Refusal(400, "game must be \"KESTRUN\"");
    const bool codeLogin = body->contains("code");
    if (codeLogin && !JsonBody::Text(*body, "code")) return Refusal(400, "code must be a text");
    if (!codeLogin && (!JsonBody::Text(*body, "userName") || !body->contains("androidKey") ||
                       !(*body)["androidKey"].is_number_integer())) {
        return Refusal(400, "userName must be a text and androidKey an integer");
    }
    const auto account =
        codeLogin ? state.store.AccountByCode(*JsonBody::Text(*body, "code")) : ByKey(state, *body);
    if (!account) return Refusal(401, codeLogin ? "Invalid login code" : "Invalid user name or secret key");
    if (account->disabled) return Refusal(403, "This account has been disabled");

    const std::string platformToken =
        state.store.IssuePlatformToken(account->id, state.clock.NowMilliseconds() + kPlatformTokenLifetimeMs);
    Answer answer;
    answer.body["status"] = true;
    answer.body["message"] = "Login successful";
    answer.body["data"] = {{"accountId", account->id},
                           {"userName", account->userName},
                           {"tokenAmount", std::to_string(account->tokenAmount)}};
    answer.body["token"] = platformToken;
    return answer;
}

}  // namespace

void LegacyLoginRoutes::Register(RouteTable& table, BackendState& state) {
    table.Add("POST", "/apk/v2/shootergameLogin",
              [&state](const httplib::Request& r) { return Login(state, r); });
}

}  // namespace Backend
