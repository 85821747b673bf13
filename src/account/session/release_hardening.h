// Release builds write error messages only: the log of a player's machine stays short and shows nothing
// the game logs while it works. Apply runs in the earliest start-up stage (its hook is registered by the
// app, where the linker is sure to keep it); --log-level, applied after that stage, still wins.
#pragma once

#include <optional>

namespace Virelo {

class ReleaseHardening {
public:
    // In a release (NDEBUG) build: the log filter passes errors only. Otherwise nothing changes.
    static void Apply();
    // True in release builds, or as a test says.
    static bool IsReleaseBuild();
    // Test seam: treat the build as release (true) or debug (false); none: as it was built.
    static void SetReleaseBuildForTests(std::optional<bool> release);
};

}  // namespace Virelo
