// The answer to an upgrade purchase as the game reads it.
#include <cstdint>

#include "account/log_safe/log_safe.h"
#include "account/session/auth_session.h"
#include "account/upgrades/upgrade_records.h"
#include "support/fuzz_process.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = Fuzz::Bytes(data, size);
    (void)Virelo::LogSafe::Body(body);
    // Parse gives none for a body it cannot read, so the log text is made only from a parsed
    // answer's message; the error code below is read either way.
    if (const auto answer = Virelo::UpgradeResponse::Parse(body)) {
        (void)Virelo::LogSafe::Text(answer->message);
    }
    (void)Virelo::AuthSession::ReadErrorCode(body);
    return 0;
}
