#include "backend/answer.h"

namespace Backend {

Answer Answer::Error(int status, const std::string& code, const std::string& message) {
    Answer answer;
    answer.status = status;
    answer.body["code"] = code;
    answer.body["message"] = message;
    return answer;
}

std::optional<nlohmann::json> JsonBody::Object(const std::string& body) {
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> JsonBody::Text(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace Backend
