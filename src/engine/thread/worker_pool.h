// Background work off the main thread (file writes, slow computations). Tasks run on a small fixed set of
// threads in submission order per thread; a task's result reaches game code by posting to the world's
// main-thread queue. At an orderly quit the pool is drained within a time limit, so a save in flight
// finishes before the process exits, but a stuck task cannot hold the exit for ever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerPool {
public:
    explicit WorkerPool(int threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process-wide pool.
    static WorkerPool& Shared();

    void Run(std::function<void()> task);
    // Waits until every queued and running task has finished, or the limit has passed. True when idle.
    bool Drain(std::chrono::milliseconds limit);
    size_t PendingCount() const;

private:
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int running_ = 0;
    bool stopping_ = false;
};

}  // namespace Engine
