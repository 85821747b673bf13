// A FIFO made where a file the game reads should be. A reader that opens it the blocking way would wait
// for a writer for ever; so that such a fault fails its test instead of hanging it, a helper thread
// opens the FIFO for writing (and closes it at once, giving the reader an empty file) after a grace
// period, unless the test is done first.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace EngineTest {

class FifoInTheWay {
public:
    explicit FifoInTheWay(std::filesystem::path path);
    ~FifoInTheWay();
    FifoInTheWay(const FifoInTheWay&) = delete;
    FifoInTheWay& operator=(const FifoInTheWay&) = delete;

    // Whether a reader was found waiting on the FIFO and had to be let go.
    bool ReleasedABlockedReader() const;

private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool released_ = false;
    std::thread releaser_;
};

}  // namespace EngineTest
