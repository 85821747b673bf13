// Outcome of a platform call that can fail for reasons outside the game (disk, keyring, desktop). Callers
// branch on `ok` and show or log `reason`; nothing in the platform layer throws for such failures.
#pragma once

#include <string>
#include <utility>

namespace Engine {

struct PlatformResult {
    bool ok = true;
    std::string reason;
    // A success with a doubt the caller should log (the result may come from a worker thread, where
    // nothing is logged).
    std::string warning;

    static PlatformResult Success() { return {}; }
    static PlatformResult Failure(std::string why) { return {false, std::move(why), {}}; }
    static PlatformResult SuccessWithWarning(std::string doubt) { return {true, {}, std::move(doubt)}; }

    explicit operator bool() const { return ok; }
};

}  // namespace Engine
