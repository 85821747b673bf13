/*
 * Checks that queued writes run one after another on a writer thread while their results come back
 * through a MainThreadQueue. A test enqueues a write with its completion, waits for the writer to
 * go idle, then drains the queue, and only that drain runs the completions. The last test stops
 * the writer in the middle of a write.
 */
#include "framework/save/save_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/thread/main_thread_queue.h"

namespace VireloTest {
namespace {

using namespace std::chrono_literals;
using Engine::PlatformResult;
using Virelo::SaveWriter;

TEST(SaveWriter, WritesOneAtATimeInOrderAndReportsOnTheMainThread) {
    Engine::MainThreadQueue queue;
    SaveWriter writer(queue);
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::vector<int> written;  // only the writer thread appends
    std::vector<int> reported;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool reportedElsewhere = false;
    for (int i = 0; i < 20; ++i) {
        writer.Enqueue(
            [&, i] {
                // fetch_add returns the old value, so anything but 0 means another write is still
                // between this line and the fetch_sub. The sleep widens the window in which an
                // overlap would be seen.
                if (running.fetch_add(1) != 0) overlapped = true;
                std::this_thread::sleep_for(100us);
                written.push_back(i);
                running.fetch_sub(1);
                // Writes 4, 9, 14 and 19 fail, and the ones after them must still run and report
                // in order.
                return i % 5 == 4 ? PlatformResult::Failure("disk full") : PlatformResult::Success();
            },
            [&, i](const PlatformResult& result) {
                reportedElsewhere |= std::this_thread::get_id() != mainThread;
                EXPECT_EQ(result.ok, i % 5 != 4);
                reported.push_back(i);
            });
    }
    // Must come before the test reads written, a plain vector filled on the other thread.
    ASSERT_TRUE(writer.WaitUntilIdle(5s));
    EXPECT_FALSE(overlapped);
    EXPECT_TRUE(reported.empty());  // nothing runs before the main thread drains its queue
    queue.Drain();
    std::vector<int> inOrder(20);
    for (int i = 0; i < 20; ++i)
        inOrder[static_cast<size_t>(i)] = i;
    EXPECT_EQ(written, inOrder);
    EXPECT_EQ(reported, inOrder);
    EXPECT_FALSE(reportedElsewhere);
}

TEST(SaveWriter, AThrowingWriteIsReportedAsAFailure) {
    Engine::MainThreadQueue queue;
    SaveWriter writer(queue);
    std::string reason;
    // The return type is spelled out because the body only throws and would otherwise deduce void.
    writer.Enqueue([]() -> PlatformResult { throw std::runtime_error("no space"); },
                   [&](const PlatformResult& result) { reason = result.ok ? "ok" : result.reason; });
    ASSERT_TRUE(writer.WaitUntilIdle(5s));
    queue.Drain();
    EXPECT_EQ(reason, "no space");
}

// Signals when the write that owns it has been let go of by the writer thread.
class ReleaseSignal {
public:
    explicit ReleaseSignal(std::promise<void>* released) : released_(released) {}
    // A copy would set the same promise a second time in its destructor, and the exception from
    // that would end the program.
    ReleaseSignal(const ReleaseSignal&) = delete;
    ReleaseSignal& operator=(const ReleaseSignal&) = delete;
    ~ReleaseSignal() { released_->set_value(); }

private:
    std::promise<void>* released_;
};

TEST(SaveWriter, StoppingDoesNotWaitForeverForAStuckWrite) {
    Engine::MainThreadQueue queue;
    std::promise<void> unblock;
    std::shared_future<void> unblocked = unblock.get_future().share();
    std::promise<void> released;
    {
        SaveWriter writer(queue);
        // The pointer is moved into the write, so the signal fires when the last copy of that
        // write is destroyed.
        auto signal = std::make_shared<ReleaseSignal>(&released);
        writer.Enqueue(
            [unblocked, signal = std::move(signal)] {
                unblocked.wait();
                return PlatformResult::Success();
            },
            [](const PlatformResult&) { ADD_FAILURE() << "a completion came after the writer stopped"; });
        // The write is still blocked, so Stop has to give up after 20 ms and return false. The
        // writer is then destroyed at the end of the scope while the write is running.
        EXPECT_FALSE(writer.Stop(20ms));
    }
    unblock.set_value();
    // Waiting here also keeps the promise alive until the writer thread has finished with it.
    ASSERT_EQ(released.get_future().wait_for(5s), std::future_status::ready);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

}  // namespace
}  // namespace VireloTest
