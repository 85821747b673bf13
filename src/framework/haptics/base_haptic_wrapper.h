// A platform's vibration player behind the static Haptic service. Platform calls run inside SafeInvoke:
// a failure is logged as an error ("[Haptic]: " and what was being done, then the exception) and the game
// goes on without vibration.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "framework/haptics/haptic_pattern.h"

namespace Virelo {

class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    virtual void Play(float duration, float intensity) = 0;
    virtual void PlayPattern(const std::string& patternId) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

    template <typename Callback>
    static void SafeInvoke(Callback&& callback, std::string_view failureText) {
        try {
            callback();
        } catch (...) {
            LogFailure(failureText, std::current_exception());
        }
    }
    // Only with verbose logging on.
    static void Log(std::string_view text);

private:
    static void LogFailure(std::string_view failureText, const std::exception_ptr& error);
};

}  // namespace Virelo
