#include "support/test_world.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/startup_stages.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/graphics.h"

namespace EngineTest {

TestWorld::TestWorld(double frameStep) : frameStep_(frameStep), consoleWas_(Engine::Debug::ConsoleEnabled()) {
    Engine::Debug::SetConsoleEnabled(false);
    // After the earliest stage, which may raise the filter (release builds): tests read every line.
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    Engine::Debug::SetMinimumLevel(Engine::LogLevel::Log);
    fakes_ = &Engine::PlatformServices::InstallFakes();
    Engine::Graphics::Reset();
    Engine::Input::Reset();
    world_ = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>(frameStep));
}

TestWorld::~TestWorld() {
    world_.reset();
    // A test's drawing backend and held keys must not reach the next test.
    Engine::Graphics::Reset();
    Engine::Input::Reset();
    Engine::Debug::SetConsoleEnabled(consoleWas_);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step();
}

void TestWorld::StepSeconds(double seconds) {
    const auto frames = static_cast<int>(std::ceil(seconds / frameStep_ - 1e-9));
    Step(frames);
}

}  // namespace EngineTest
