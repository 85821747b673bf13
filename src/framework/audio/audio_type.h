// The two volume channels of the game. The numbers are stored in the save file.
#pragma once

#include <cstddef>

namespace Virelo {

enum class AudioType { Music = 0, Sound = 1 };

inline constexpr size_t kAudioTypeCount = 2;

// Every value, in enum order.
inline constexpr AudioType kAudioTypes[kAudioTypeCount] = {AudioType::Music, AudioType::Sound};

}  // namespace Virelo
