// One run of the game, started as a child with its output in a file, and either left to quit in order or
// killed with SIGKILL after a delay. Waits are bounded: a run that outlives its limit is killed and said so.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace SaveSoak {

struct RunOutcome {
    bool killed = false;  // SIGKILL reached the game while it ran
    bool exitedInOrder = false;
    int exitCode = -1;     // when it exited
    bool overran = false;  // it was still running at the limit
    std::chrono::duration<double> wall{};
};

class GameProcess {
public:
    // Starts `arguments[0]` with the rest; stdout and stderr go to `output`.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output);

    // Kills it after `delay` (unless it ended first).
    RunOutcome KillAfter(std::chrono::duration<double> delay);
    // Kills it `after` the `nth` temporary file of a write appears in the folder `watch` (an inotify
    // descriptor set up before the start, watching IN_CREATE), so the kill falls inside a save; waits up
    // to `limit` for that write, then kills it anyway.
    RunOutcome KillDuringWrite(int watch, int nth, std::chrono::microseconds after,
                               std::chrono::duration<double> limit);
    // Waits up to `limit` for its end, then kills it.
    RunOutcome WaitForExit(std::chrono::duration<double> limit);

private:
    RunOutcome Reap(bool sentKill);
    // The outcome when it has already ended; nullopt while it runs.
    std::optional<RunOutcome> Ended();

    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace SaveSoak
