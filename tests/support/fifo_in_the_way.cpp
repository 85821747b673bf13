#include "support/fifo_in_the_way.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

namespace EngineTest {
namespace {

// Far longer than a non-blocking open takes, short enough that a blocking one fails its test quickly.
constexpr auto kGrace = std::chrono::seconds(2);

}  // namespace

FifoInTheWay::FifoInTheWay(std::filesystem::path path) : path_(std::move(path)) {
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0) << path_;
    releaser_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        if (done_.wait_for(lock, kGrace, [this] { return finished_; })) return;
        // A writer that opens without blocking succeeds only while a reader waits.
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        released_ = true;
        close(fd);
    });
}

FifoInTheWay::~FifoInTheWay() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    releaser_.join();
}

bool FifoInTheWay::ReleasedABlockedReader() const {
    std::lock_guard lock(mutex_);
    return released_;
}

}  // namespace EngineTest
