// The virtual cameras the controller can switch between, by role.
#pragma once

#include <string>

namespace Virelo {

enum class CameraType { Gameplay = 0 };

// "Gameplay"; the number for a value outside the enum (stored data may carry one).
inline std::string CameraTypeName(CameraType type) {
    if (type == CameraType::Gameplay) return "Gameplay";
    return std::to_string(static_cast<int>(type));
}

}  // namespace Virelo
