// The one thread that writes save files. Writes run one at a time, in the order they were asked for, so a
// save asked for while an earlier one is still writing waits for it. Each write's outcome is handed to the
// main thread through the world's queue, where its completion runs between frames.
//
// The thread lives as long as the writer. Stopping waits a bounded time for the queued writes; if they are
// not done by then (a stuck disk), the thread is let go to finish them alone and their completions are
// dropped, so neither the quit nor a test can hang on it, and nothing is handed to a queue that is gone.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/platform/platform_result.h"

namespace Engine {
class MainThreadQueue;
}

namespace Virelo {

class SaveWriter {
public:
    using Write = std::function<Engine::PlatformResult()>;
    using Completion = std::function<void(const Engine::PlatformResult&)>;

    explicit SaveWriter(Engine::MainThreadQueue& completions);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // `write` runs on the writer thread; `done` then runs on the main thread with its outcome.
    void Enqueue(Write write, Completion done);
    // True once every queued write has run (their completions may still be waiting in the queue).
    bool WaitUntilIdle(std::chrono::milliseconds limit);
    // Ends the thread after the queued writes, waiting at most `limit`. True when it ended in time.
    bool Stop(std::chrono::milliseconds limit);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace Virelo
