// The stand-in backend's reading of requests: a few requests per input (see support/request_text.h)
// through the server's own handler, its checks and every route. A route that throws, and anything the
// sanitizers see, is a fault.
#include <cstdint>

#include "support/fuzz_process.h"
#include "support/stand_in_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::StandInHarness harness;
    (void)harness.ServeInput(Fuzz::Bytes(data, size));
    return 0;
}
