/*
 * Builds and reads the JSON of the version request and compares the two version numbers; nothing
 * here sends the request or keeps state.
 */
#include "screens/login/version_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Virelo::VersionCheck {

std::string RequestJson(const std::string& gameId) {
    return nlohmann::json{{"gameId", gameId}}.dump();
}

std::optional<Response> ParseResponse(std::string_view body) {
    // With exceptions off, text that does not parse yields a discarded value, which is not an
    // object and so ends as nullopt below.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Response response;
    if (auto it = json.find("success"); it != json.end() && it->is_boolean())
        response.success = it->get<bool>();
    if (auto it = json.find("version"); it != json.end() && it->is_number())
        response.version = it->get<float>();
    return response;
}

bool VersionsMatch(float backend, float current) {
    const float scale = std::max(std::fabs(backend), std::fabs(current));
    // Near 2.1 the tolerance is about 0.0000021, so 2.1 and 2.2 differ. The denormal floor is for
    // two zeros: their tolerance would otherwise be 0, and the strict comparison would call them
    // unequal.
    const float tolerance = std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(backend - current) < tolerance;
}

}  // namespace Virelo::VersionCheck
