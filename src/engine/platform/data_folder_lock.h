// Keeps one game at a time writing a data folder. The first game to claim the folder holds an exclusive
// flock on `.lock` in it for as long as the process lives (the kernel lets go when the process ends, even
// when it is killed, so no stale lock outlives a crash). A game that finds the lock held has loaded what
// may soon be stale, so it never writes the folder for the rest of its run, even after the other game
// quits: the claim's answer stays "in use". When no lock can be taken for another reason (the folder
// cannot be made, a file system without locks) the claim says so and is tried again at the next claim:
// the writes then go on and report their own failures. The lock file is never removed, since a removed
// file would let a second game lock a new one beside the held one.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/platform_result.h"
#include "engine/platform/unique_fd.h"

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class State { Unclaimed, Held, InUse };

    explicit DataFolderLock(std::filesystem::path folder);

    // Takes the lock if it is free (without waiting). Fails when another game holds it, with "<folder> is in
    // use by another game", and from then on; succeeds with a warning when no lock could be taken.
    PlatformResult Claim();
    State state() const { return state_; }

private:
    std::filesystem::path folder_;
    State state_ = State::Unclaimed;
    UniqueFd fd_;
};

}  // namespace Engine
