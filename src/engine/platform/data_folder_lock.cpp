// The lock file is opened close-on-exec, so programs the game starts (the link opener) do not inherit and
// keep the lock. flock locks belong to the open file: two opens of the same file, even in one process,
// exclude each other, which is what lets a test play "the other game" with an open of its own.
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/app_data_folder.h"

namespace Engine {

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}

PlatformResult DataFolderLock::Claim() {
    if (state_ == State::Held) return PlatformResult::Success();
    const std::string inUse = fmt::format("{} is in use by another game", folder_.string());
    if (state_ == State::InUse) return PlatformResult::Failure(inUse);

    const std::filesystem::path file = folder_ / kFileName;
    if (PlatformResult made = AppDataFolder::Ensure(folder_); !made) {
        return PlatformResult::SuccessWithWarning(
            fmt::format("no lock on {}: {}", file.string(), made.reason));
    }
    UniqueFd fd(open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
        return PlatformResult::SuccessWithWarning(
            fmt::format("no lock on {}: {}", file.string(), std::strerror(errno)));
    }
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return PlatformResult::SuccessWithWarning(
            fmt::format("no lock on {}: not a regular file", file.string()));
    }
    if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            state_ = State::InUse;
            return PlatformResult::Failure(inUse);
        }
        return PlatformResult::SuccessWithWarning(
            fmt::format("no lock on {}: {}", file.string(), std::strerror(error)));
    }
    fd_ = std::move(fd);
    state_ = State::Held;
    return PlatformResult::Success();
}

}  // namespace Engine
