/*
 * Follows work across threads in both directions: a job on a worker posts a callback to the
 * world's main-thread queue, which holds it until the next Step, and Drain reports by its result
 * whether the pool finished within the given time.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/thread/main_thread_queue.h"
#include "engine/thread/worker_pool.h"
#include "engine/time/time.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

TEST(WorkerPool, ResultsHandedBackRunOnTheMainThreadInTheNextFrame) {
    TestWorld tw;
    Engine::WorkerPool pool(2);
    std::atomic<int> ran{0};
    int64_t deliveredFrame = -1;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = false;
    pool.Run([&] {
        ran += 1;
        tw.world().mainThreadQueue().Post([&] {
            deliveredFrame = Engine::Time::FrameCount();
            onMain = std::this_thread::get_id() == mainThread;
        });
    });
    ASSERT_TRUE(pool.Drain(std::chrono::seconds(5)));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(deliveredFrame, -1);
    tw.Step();
    EXPECT_EQ(deliveredFrame, 1);
    EXPECT_TRUE(onMain);
}

TEST(WorkerPool, DrainGivesUpAtItsLimit) {
    Engine::WorkerPool pool(1);
    std::atomic<bool> release{false};
    pool.Run([&] {
        while (!release)
            std::this_thread::yield();
    });
    // The job spins until release is set, so this wait has to time out. Setting release afterwards
    // lets the same job finish.
    EXPECT_FALSE(pool.Drain(std::chrono::milliseconds(20)));
    release = true;
    EXPECT_TRUE(pool.Drain(std::chrono::seconds(5)));
}

}  // namespace
}  // namespace EngineTest
