// The queue and the flags live in a block shared with the thread, so a thread that was let go keeps what
// it uses. The completion queue pointer is cleared under the lock when the writer stops; the thread reads
// it under the same lock, so it never posts to a queue after its owner has moved on.
#include "framework/save/save_writer.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/thread/main_thread_queue.h"

namespace Virelo {

struct SaveWriter::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::pair<Write, Completion>> queue;
    bool busy = false;
    bool stopping = false;
    Engine::MainThreadQueue* completions = nullptr;
};

SaveWriter::SaveWriter(Engine::MainThreadQueue& completions) : shared_(std::make_shared<Shared>()) {
    shared_->completions = &completions;
    thread_ = std::thread([shared = shared_] { Run(shared); });
}

SaveWriter::~SaveWriter() {
    Stop(std::chrono::seconds(3));
}

void SaveWriter::Enqueue(Write write, Completion done) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.emplace_back(std::move(write), std::move(done));
    }
    shared_->wake.notify_one();
}

bool SaveWriter::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(shared_->mutex);
    return shared_->idle.wait_for(lock, limit, [&] { return shared_->queue.empty() && !shared_->busy; });
}

bool SaveWriter::Stop(std::chrono::milliseconds limit) {
    if (!thread_.joinable()) return true;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->wake.notify_one();
    const bool finished = WaitUntilIdle(limit);
    if (finished) {
        thread_.join();
        return true;
    }
    {
        std::lock_guard lock(shared_->mutex);
        shared_->completions = nullptr;
    }
    thread_.detach();
    return false;
}

void SaveWriter::Run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return !shared->queue.empty() || shared->stopping; });
        if (shared->queue.empty()) return;
        auto [write, done] = std::move(shared->queue.front());
        shared->queue.pop_front();
        shared->busy = true;
        lock.unlock();

        Engine::PlatformResult result;
        try {
            result = write();
        } catch (const std::exception& error) {
            result = Engine::PlatformResult::Failure(error.what());
        } catch (...) {
            result = Engine::PlatformResult::Failure("unknown exception");
        }

        lock.lock();
        if (shared->completions != nullptr && done) {
            shared->completions->Post([done = std::move(done), result] { done(result); });
        }
        shared->busy = false;
        if (shared->queue.empty()) shared->idle.notify_all();
    }
}

}  // namespace Virelo
