// The link the game was opened with, as the launch reads its login code from it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "account/login/url_login_code.h"
#include "support/fuzz_process.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Virelo::UrlLoginCode;
    const std::string code = UrlLoginCode::ReadQueryParameter(Fuzz::Bytes(data, size), "code");
    UrlLoginCode::SetCode(code);
    // A kept code is never longer than the limit, whatever the link held.
    if (UrlLoginCode::Code().size() > UrlLoginCode::kMaxCodeLength) std::abort();
    UrlLoginCode::Clear();
    return 0;
}
