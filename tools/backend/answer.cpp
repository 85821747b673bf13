/*
 * Builds the JSON error answers of the routes and reads JSON request bodies without throwing on
 * bad input. The readers return an empty optional instead, which the routes turn into a refusal.
 */
#include "backend/answer.h"

namespace Backend {

Answer Answer::Error(int status, const std::string& code, const std::string& message) {
    Answer answer;
    answer.status = status;
    answer.body["code"] = code;
    answer.body["message"] = message;
    return answer;
}

Answer Answer::Refusal(int status, const std::string& code, const std::string& message) {
    Answer answer;
    answer.status = status;
    answer.body["success"] = false;
    answer.body["code"] = code;
    answer.body["message"] = message;
    return answer;
}

std::string Answer::BodyText() const {
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonBody::Object(const std::string& body) {
    // With exceptions off, a failed parse yields a discarded value, which is not an object, so one
    // test below covers broken JSON as well as arrays and plain values.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> JsonBody::Text(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<std::vector<std::string>> JsonBody::KeysAsSent(const std::string& body) {
    std::vector<std::string> keys;
    const auto collect = [&keys](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        // Depth 1 holds the members of the outermost object: {"a": {"b": 1}, "a": 2} gives "a",
        // "a" and no "b".
        if (event == nlohmann::json::parse_event_t::key && depth == 1)
            keys.push_back(parsed.get<std::string>());
        // Returning true keeps the element; false would drop it from the parsed result that is
        // tested below.
        return true;
    };
    const nlohmann::json parsed = nlohmann::json::parse(body, collect, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    return keys;
}

}  // namespace Backend
