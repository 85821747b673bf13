// The backend's answer on whether this build is current: the request and answer records of the version
// check call and the comparison of the two versions. A backend version within a millionth (relative) of
// ours counts as ours, so 2.1000001 read as a float is 2.1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Virelo::VersionCheck {

inline constexpr const char* kPath = "/api/v1/game/check-version";
inline constexpr double kTimeoutSeconds = 30.0;

// {"gameId": ...}, compact.
std::string RequestJson(const std::string& gameId);

struct Response {
    bool success = false;
    float version = 0.0f;
};
// None for a body that is not a JSON object; missing or mistyped fields keep their defaults. Throws
// nothing.
std::optional<Response> ParseResponse(std::string_view body);

bool VersionsMatch(float backend, float current);

}  // namespace Virelo::VersionCheck
