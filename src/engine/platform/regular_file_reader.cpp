// O_NONBLOCK only changes the open here: on a regular file reads behave the same with or without it, and
// anything else is refused by the fstat before a read is tried.
#include "engine/platform/regular_file_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/unique_fd.h"

namespace Engine {
namespace {

RegularFileReader::Result Failed(int error, std::string reason) {
    RegularFileReader::Result result;
    result.error = error;
    result.reason = std::move(reason);
    return result;
}

std::string TooLarge(size_t maxBytes) {
    return fmt::format("larger than {} bytes", maxBytes);
}

}  // namespace

RegularFileReader::Result RegularFileReader::Read(const char* name, size_t maxBytes, int folderFd) {
    const UniqueFd fd(openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        const int error = errno;
        if (error == ELOOP) return Failed(error, "it is a symbolic link");
        return Failed(error, std::strerror(error));
    }
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) return Failed(errno, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Failed(EINVAL, "not a regular file");
    if (static_cast<uint64_t>(info.st_size) > maxBytes) return Failed(EFBIG, TooLarge(maxBytes));

    Result result;
    // One byte past the cap is room enough to see a file that grew beyond it.
    result.bytes.resize(std::min(static_cast<size_t>(info.st_size), maxBytes) + 1);
    size_t done = 0;
    for (;;) {
        if (done == result.bytes.size()) {
            if (done > maxBytes) return Failed(EFBIG, TooLarge(maxBytes));
            result.bytes.resize(std::min(done * 2 + 4096, maxBytes + 1));
        }
        const ssize_t got = ::read(fd.Get(), result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed(errno, std::strerror(errno));
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    result.bytes.resize(done);
    return result;
}

}  // namespace Engine
