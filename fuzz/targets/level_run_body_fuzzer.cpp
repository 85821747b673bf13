// The answer to a level run's start as the game reads it.
#include <cstdint>

#include "account/level_runs/level_run_records.h"
#include "account/log_safe/log_safe.h"
#include "account/session/auth_session.h"
#include "support/fuzz_process.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

// Each reader gets the same bytes on its own, so a body one of them refuses still reaches the
// others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = Fuzz::Bytes(data, size);
    (void)Virelo::LogSafe::Body(body);
    // A body may fail to parse, or parse without data; both are ruled out before runId is read.
    if (const auto start = Virelo::StartLevelResponse::Parse(body); start && start->data) {
        (void)Virelo::LogSafe::Text(start->data->runId);
    }
    (void)Virelo::AuthSession::ReadErrorCode(body);
    return 0;
}
