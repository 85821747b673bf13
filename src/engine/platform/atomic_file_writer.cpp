// Temporary names are `.<name>.tmp-<pid>-<counter>`, created with O_EXCL so two writers never share one.
// Every failure path closes and unlinks the temporary file before returning its reason.
#include "engine/platform/atomic_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <fmt/format.h>

namespace Engine {
namespace {

// Bounds the search for a free temporary name, so a folder where each attempt collides ends in an
// error instead of a loop.
constexpr int kCreateAttempts = 16;

std::string Describe(const std::filesystem::path& folder, const std::string& name) {
    return (folder / name).string();
}

// An error of 0 marks an injected failure. The caller's errno arrives by value, before the
// formatting here can change it.
PlatformResult Failed(const char* what, const std::filesystem::path& folder, const std::string& name,
                      int error) {
    return PlatformResult::Failure(fmt::format("cannot {} {}: {}", what, Describe(folder, name),
                                               error == 0 ? "simulated failure" : std::strerror(error)));
}

// Writes everything, retrying short writes and interruptions. Returns 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // Drops what was accepted: if 4 of 10 bytes went out, the next round offers the remaining
        // 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

std::string TemporaryPrefix(const std::string& name) {
    return fmt::format(".{}.tmp-", name);
}

std::string TemporaryName(const std::string& name) {
    // One counter for the whole process, atomic so that threads get different numbers; the process
    // id keeps other processes apart.
    static std::atomic<unsigned> counter{0};
    return fmt::format("{}{}-{}", TemporaryPrefix(name), static_cast<long>(getpid()), counter++);
}

// The writer's process id in a temporary name ("<prefix><pid>-<counter>"), or 0 when it is not one.
pid_t WriterOf(std::string_view file, std::string_view prefix) {
    if (file.substr(0, prefix.size()) != prefix) return 0;
    file.remove_prefix(prefix.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(file.data(), file.data() + file.size(), pid);
    // The number must be followed by a dash: with the prefix ".save.tmp-", the name
    // ".save.tmp-123-4" gives 123, while ".save.tmp-123" gives 0.
    if (error != std::errc() || end == file.data() || end == file.data() + file.size() || *end != '-')
        return 0;
    // Zero and negative ids are turned away because kill() takes them to mean process groups.
    return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

bool ProcessGone(pid_t pid) {
    // Signal 0 only asks whether the process exists. Another error, such as EPERM for a process of
    // another user, means it does, so ESRCH alone counts as gone.
    return kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int AtomicFileWriter::RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    std::error_code error;
    int removed = 0;
    // If the folder cannot be opened, the iterator starts at its end and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        const pid_t writer = WriterOf(file, prefix);
        // Our own files are skipped because another thread may be in the middle of a write. An id
        // since reused by a live process also keeps its file.
        if (writer == 0 || writer == getpid() || !ProcessGone(writer)) continue;
        std::error_code ignored;
        if (std::filesystem::remove(entry.path(), ignored)) ++removed;
    }
    return removed;
}

PlatformResult AtomicFileWriter::Write(const std::filesystem::path& folder, const std::string& name,
                                       std::string_view bytes, mode_t mode) const {
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return PlatformResult::Failure(
            fmt::format("cannot open folder {}: {}", folder.string(), std::strerror(errno)));
    }
    PlatformResult result = WriteAt(folderFd, folder, name, bytes, mode);
    close(folderFd);
    return result;
}

// Checks the name and the present target, fills and flushes a temporary file, then renames it over
// the target. Paths are resolved against folderFd, so the steps stay in one folder even if its
// path is renamed meanwhile.
PlatformResult AtomicFileWriter::WriteAt(int folderFd, const std::filesystem::path& folderPath,
                                         const std::string& name, std::string_view bytes, mode_t mode) const {
    // The name must be a single path component; a slash or ".." would let the calls below reach
    // outside the folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return PlatformResult::Failure(fmt::format("refusing to write a file named '{}'", name));
    }
    struct stat existing {};
    if (fstatat(folderFd, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(existing.st_mode)) {
            return PlatformResult::Failure(
                fmt::format("refusing to replace {}: it is a symbolic link", Describe(folderPath, name)));
        }
        if (!S_ISREG(existing.st_mode)) {
            return PlatformResult::Failure(
                fmt::format("refusing to replace {}: it is not a regular file", Describe(folderPath, name)));
        }
    }

    if (failAt_ == Stage::Create) return Failed("create a temporary file for", folderPath, name, 0);
    // A name already taken (a link or file planted there) is never opened: the next name is tried.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kCreateAttempts && fd < 0; ++attempt) {
        temporary = TemporaryName(name);
        fd = openat(folderFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a taken name is worth another try; other errors would repeat, and stopping here
        // keeps errno for the message below.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Failed("create a temporary file for", folderPath, name, errno);

    // For failures while fd is still open. The error is passed by value, so close and unlinkat
    // cannot overwrite it.
    auto abandon = [&](const char* what, int error) {
        close(fd);
        unlinkat(folderFd, temporary.c_str(), 0);
        return Failed(what, folderPath, name, error);
    };

    // The mode given to openat is reduced by the umask; this sets it exactly, before any contents
    // are written.
    if (fchmod(fd, mode) != 0) return abandon("set the mode of", errno);
    if (failAt_ == Stage::Write) {
        (void)WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return abandon("write", 0);
    }
    if (const int error = WriteAll(fd, bytes); error != 0) return abandon("write", error);
    if (failAt_ == Stage::Sync) return abandon("flush", 0);
    // Must come before the rename: otherwise a power cut could leave the target's name on a file
    // whose bytes never reached the disk.
    if (fsync(fd) != 0) return abandon("flush", errno);
    // Does not go through abandon, which would close fd a second time; by then the number could
    // belong to a file opened by another thread.
    if (close(fd) != 0) {
        const int error = errno;
        unlinkat(folderFd, temporary.c_str(), 0);
        return Failed("close", folderPath, name, error);
    }

    // An injected failure skips renameat altogether, so errno says nothing about it and 0 is
    // reported instead.
    if (failAt_ == Stage::Rename || renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) != 0) {
        const int error = failAt_ == Stage::Rename ? 0 : errno;
        unlinkat(folderFd, temporary.c_str(), 0);
        return Failed("replace", folderPath, name, error);
    }
    // The new contents are in place; only their durability across a power cut is in doubt.
    if (fsync(folderFd) != 0) {
        return PlatformResult::SuccessWithWarning(fmt::format(
            "saved {} but could not flush its folder: {}", Describe(folderPath, name), std::strerror(errno)));
    }
    return PlatformResult::Success();
}

}  // namespace Engine
