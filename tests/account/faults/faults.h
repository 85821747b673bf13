// The eight ways a backend call goes wrong, as stand-in rules: no answer in time, a connection cut, 5xx,
// 429, 426, a body that is not JSON, a body without its keys, and the normal answer padded to a megabyte.
// A time-out needs the client's time-outs cut to kCutTimeoutSeconds (the HTTP seam's longest time-out).
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "backend/script_rule.h"

namespace AccountTest {

// The client gives up on a silent server after this long; the server stays silent longer.
inline constexpr double kCutTimeoutSeconds = 1.5;
inline constexpr int kSilentMs = 4000;
// The padding of the megabyte case.
inline constexpr std::size_t kMegabyte = 1u << 20;

enum class Fault {
    TimeOut,
    Reset,
    ServerError,
    TooManyRequests,
    UpdateRequired,
    MalformedJson,
    MissingKeys,
    Megabyte
};

inline const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::TimeOut:
            return "TimeOut";
        case Fault::Reset:
            return "Reset";
        case Fault::ServerError:
            return "ServerError";
        case Fault::TooManyRequests:
            return "TooManyRequests";
        case Fault::UpdateRequired:
            return "UpdateRequired";
        case Fault::MalformedJson:
            return "MalformedJson";
        case Fault::MissingKeys:
            return "MissingKeys";
        case Fault::Megabyte:
            return "Megabyte";
    }
    return "?";
}

// One row of a call's table: the fault and the text that must be seen after it.
struct FaultCase {
    Fault fault;
    std::string seen;
};

inline std::ostream& operator<<(std::ostream& out, const FaultCase& row) {
    return out << FaultName(row.fault);
}

inline std::string FaultCaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    return FaultName(info.param.fault);
}

// The toasts of a world without the overlay reach the log under this prefix.
inline std::string Toast(const std::string& text) {
    return "[System Message]: " + text;
}

inline constexpr const char* kServerErrorBody =
    R"({"success":false,"status":false,"code":"UNAVAILABLE","message":"The service is unavailable"})";
inline constexpr const char* kTooManyBody =
    R"({"success":false,"status":false,"code":"RATE_LIMITED","message":"Slow down"})";
inline constexpr const char* kUpdateBody =
    R"({"success":false,"status":false,"code":"UPDATE_REQUIRED","message":"Update the game"})";
// Cut short in the middle of an object.
inline constexpr const char* kMalformedBody = R"({"success":true,"status":true,"data":{"accountId":)";
inline constexpr const char* kMissingKeysBody = "{}";
inline constexpr const char* kRateLimitedToast = "Too many requests. Please wait a moment and try again.";
inline constexpr const char* kUpdateToast =
    "A new version of the game is available. Please update to continue.";

inline Backend::ScriptRule RuleFor(Fault fault, const std::string& method, const std::string& path) {
    using Backend::ScriptRule;
    switch (fault) {
        case Fault::TimeOut: {
            // Silent past the client's patience, then gone without serving: nothing happened.
            ScriptRule rule = ScriptRule::Delay(method, path, kSilentMs);
            rule.reset = true;
            return rule;
        }
        case Fault::Reset:
            return ScriptRule::Reset(method, path);
        case Fault::ServerError:
            return ScriptRule::Reply(method, path, 503, kServerErrorBody);
        case Fault::TooManyRequests:
            return ScriptRule::Reply(method, path, 429, kTooManyBody);
        case Fault::UpdateRequired:
            return ScriptRule::Reply(method, path, 426, kUpdateBody);
        case Fault::MalformedJson:
            return ScriptRule::Reply(method, path, 200, kMalformedBody);
        case Fault::MissingKeys:
            return ScriptRule::Reply(method, path, 200, kMissingKeysBody);
        case Fault::Megabyte:
            return ScriptRule::Edit(method, path, {}, {{"padding", std::string(kMegabyte, 'x')}});
    }
    return ScriptRule::Delay(method, path, 0);
}

}  // namespace AccountTest
