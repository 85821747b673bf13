/*
 * Collects callbacks under a mutex and runs them on the draining thread with the lock released, so
 * a callback may itself call Post.
 */
#include "engine/thread/main_thread_queue.h"

#include <exception>

#include "engine/log/debug.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_.empty()) return;
        // Work posted from here on lands in the other vector, so the loop below never has its list
        // grow under it.
        running_.swap(pending_);
    }
    for (auto& work : running_) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogErrorf("[MainThreadQueue] Exception in handed-back work: {}", e.what());
        } catch (...) {
            Debug::LogError("[MainThreadQueue] Exception in handed-back work");
        }
    }
    running_.clear();
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

}  // namespace Engine
