// The stored level index and the 1-based level number shown and sent for it. Both come from the save
// file or the server, so they are read defensively: a negative index reads as 0, and the number of the
// largest index stays at the int maximum instead of overflowing.
#pragma once

#include <limits>

namespace Virelo::LevelNumbers {

constexpr int SafeIndex(int storedIndex) {
    return storedIndex < 0 ? 0 : storedIndex;
}

constexpr int NumberOf(int index) {
    const int safe = SafeIndex(index);
    return safe == std::numeric_limits<int>::max() ? safe : safe + 1;
}

// The index after a win: the next level, or the first after the last one (or when there are none).
constexpr int NextIndex(int index, int levelCount) {
    const int safe = SafeIndex(index);
    return levelCount > 0 && safe < levelCount - 1 ? safe + 1 : 0;
}

}  // namespace Virelo::LevelNumbers
