/*
 * Writes the haptics' log lines, failures as errors and ordinary messages only in verbose mode.
 */
#include "framework/haptics/base_haptic_wrapper.h"

#include <exception>

#include "engine/log/debug.h"
#include "framework/haptics/haptic.h"

namespace Virelo {

void BaseHapticWrapper::LogFailure(std::string_view failureText, const std::exception_ptr& error) {
    Engine::Debug::LogErrorf("[Haptic]: {}", failureText);
    try {
        // An exception_ptr cannot be inspected directly, so it is rethrown to reach its message;
        // the catch-all covers exceptions not derived from std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    } catch (...) {
        Engine::Debug::LogError("an unknown exception");
    }
}

void BaseHapticWrapper::Log(std::string_view text) {
    if (Haptic::IsVerboseLogging()) Engine::Debug::Logf("[Haptic]: {}", text);
}

}  // namespace Virelo
