// The login client's answers as the game reads them: the token answer of a login or a refresh, the error
// body of a refused call, the legacy login's answer with its balance text and the points fetch; each body
// is also made fit for the log, as the client does before it logs one.
#include <cstdint>

#include "account/log_safe/log_safe.h"
#include "account/network/network_records.h"
#include "account/session/auth_session.h"
#include "account/session/session_records.h"
#include "support/fuzz_process.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = Fuzz::Bytes(data, size);
    (void)Virelo::LogSafe::Body(body);
    (void)Virelo::TokenResponse::Parse(body);
    (void)Virelo::AuthSession::ReadErrorCode(body);
    (void)Virelo::AuthSession::ReadErrorMessage(body);
    if (const auto legacy = Virelo::ResponseData::Parse(body); legacy && legacy->data) {
        (void)legacy->data->TokenCount();
        (void)Virelo::LogSafe::Text(legacy->data->userName);
    }
    (void)Virelo::PointsResponse::Parse(body);
    return 0;
}
