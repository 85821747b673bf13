// The result of the current level, sent to the server by name, and the two level status texts; no other
// status is ever stored.
#pragma once

#include <string_view>

namespace Virelo {

enum class LevelResult { NONE = 0, WIN = 1, LOSS = 2 };

// "NONE", "WIN", "LOSS"; "" for a value outside the enum.
std::string_view LevelResultName(LevelResult result);

namespace LevelStatus {
inline constexpr std::string_view kInProgress = "IN_PROGRESS";
inline constexpr std::string_view kComplete = "COMPLETE";
}  // namespace LevelStatus

}  // namespace Virelo
