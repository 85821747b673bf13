// Work handed to the main thread by other threads. Posting is thread-safe; the world drains the queue in
// the first step of every frame, so handlers run between frames like any other main-thread code.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted before the call; work posted while draining waits for the next frame.
    void Drain();
    size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace Engine
