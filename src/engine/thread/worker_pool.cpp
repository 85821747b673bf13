/*
 * Runs tasks on a fixed set of threads that share one queue. Run appends a task and wakes a
 * worker, which takes it from the front, executes it with the mutex released and then counts
 * itself out. The queue, the running count and the stop flag are guarded by the same mutex, so
 * Drain can judge idleness from one consistent view.
 */
#include "engine/thread/worker_pool.h"

#include <exception>

#include <cstdio>

namespace Engine {

WorkerPool::WorkerPool(int threads) {
    // Zero or a negative count still gives one thread, since without any a queued task would never
    // run.
    for (int i = 0; i < (threads < 1 ? 1 : threads); ++i)
        threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // All workers must wake to see the flag; the joins then last until the queue has been emptied.
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(2);
    return pool;
}

void WorkerPool::Run(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

bool WorkerPool::Drain(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && running_ == 0; });
}

size_t WorkerPool::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + static_cast<size_t>(running_);
}

void WorkerPool::WorkerLoop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Queued work still runs when stopping, so nothing handed over is lost.
            if (queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
            // Counted under the same lock as the pop, so Drain can't see an empty queue while a
            // taken task is still uncounted.
            ++running_;
        }
        try {
            task();
        } catch (const std::exception& e) {
            // Logging is main-thread only; a worker reports straight to standard error.
            std::fprintf(stderr, "error: [WorkerPool] Exception in a background task: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "error: [WorkerPool] Exception in a background task\n");
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --running_;
            if (queue_.empty() && running_ == 0) idle_.notify_all();
        }
    }
}

}  // namespace Engine
