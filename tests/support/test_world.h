// The world every engine test runs in: a manual clock, no window, a log capture with the console silenced,
// and the static state of the earliest start-up stage reset. Step(frames) and StepSeconds(s) advance it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"

namespace EngineTest {

class TestWorld {
public:
    explicit TestWorld(double frameStep = 1.0 / 60.0);
    ~TestWorld();

    Engine::World& world() { return *world_; }
    Engine::LogCapture& log() { return log_; }
    // The fake platform services installed for this test (a fresh data folder each time).
    Engine::FakePlatform& platform() { return *fakes_; }
    double frameStep() const { return frameStep_; }

    void Step(int frames = 1);
    // Steps whole frames until at least this much unscaled time has passed.
    void StepSeconds(double seconds);

private:
    double frameStep_;
    bool consoleWas_;
    Engine::FakePlatform* fakes_ = nullptr;
    Engine::LogCapture log_;
    std::unique_ptr<Engine::World> world_;
};

// A fixture owning a TestWorld for each test.
class WorldTest : public ::testing::Test {
protected:
    TestWorld& tw() { return testWorld_; }
    Engine::LogCapture& log() { return testWorld_.log(); }
    void Step(int frames = 1) { testWorld_.Step(frames); }
    void StepSeconds(double seconds) { testWorld_.StepSeconds(seconds); }

    // Steps frames until the condition holds, for waits on real work beside the world (a loopback server,
    // a worker): false after 10 s of wall time. The frames sleep a millisecond apart so the work can run.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    TestWorld testWorld_;
};

}  // namespace EngineTest
