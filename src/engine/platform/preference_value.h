// One stored preference: exactly one of int32, float or string, so a type mismatch is detectable.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;

}  // namespace Engine
