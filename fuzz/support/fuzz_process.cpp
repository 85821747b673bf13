/*
 * Does its setup inside a static's initializer, so repeated calls leave the recorded thread and
 * the log settings alone.
 */
#include "support/fuzz_process.h"

#include "engine/log/check.h"
#include "engine/log/debug.h"

namespace Fuzz {

void SetUpGameProcess() {
    static const bool done = [] {
        Engine::MainThread::Record();
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Debug::SetMinimumLevel(Engine::LogLevel::Log);
        return true;
    }();
    (void)done;
}

}  // namespace Fuzz
