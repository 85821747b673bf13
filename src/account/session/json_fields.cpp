#include "account/session/json_fields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Virelo {

std::string JsonFields::Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonFields::ParseObject(std::string_view body) {
    nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

bool JsonFields::ReadText(const nlohmann::json& object, const char* key, std::string& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    field = it->get<std::string>();
    return true;
}

bool JsonFields::ReadBool(const nlohmann::json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_boolean()) return false;
    field = it->get<bool>();
    return true;
}

bool JsonFields::ReadInt(const nlohmann::json& object, const char* key, int& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        field = static_cast<int>(value);
        return true;
    }
    if (!it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(value);
    return true;
}

bool JsonFields::ReadFloat(const nlohmann::json& object, const char* key, float& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
    field = static_cast<float>(value);
    return true;
}

bool JsonFields::ReadObject(const nlohmann::json& object, const char* key, const nlohmann::json*& inner) {
    inner = nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_object()) return false;
    inner = &*it;
    return true;
}

bool JsonFields::HasKey(std::string_view body, std::string_view key) {
    if (body.empty()) return false;
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted.append(1, '"').append(key).append(1, '"');
    return body.find(quoted) != std::string_view::npos;
}

}  // namespace Virelo
