// What every fuzz target of the game's layers does once before its first input: the calling thread
// becomes the main thread (the readers are main-thread code), and log lines are still formatted but no
// longer printed, so a run is not slowed by millions of lines of expected complaints.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Fuzz {

void SetUpGameProcess();

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
