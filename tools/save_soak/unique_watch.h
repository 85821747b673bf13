// An inotify descriptor watching one folder for new entries, closed once; none for an empty path.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

namespace SaveSoak {

class UniqueWatch {
public:
    explicit UniqueWatch(const std::filesystem::path& folder) {
        if (folder.empty()) return;
        fd_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
    }
    ~UniqueWatch() {
        if (fd_ >= 0) close(fd_);
    }
    UniqueWatch(const UniqueWatch&) = delete;
    UniqueWatch& operator=(const UniqueWatch&) = delete;

    int Get() const { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace SaveSoak
