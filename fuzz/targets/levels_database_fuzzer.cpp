// The levels database as the game loads it: parsed, its records read and checked, and the levels it
// lists loaded from the shipped content (or read where they are written inline). A ContentError is the
// loader's answer to a bad file; anything else escaping is a fault.
#include <cstdint>
#include <string>

#include "engine/content/content_library.h"
#include "gameplay/levels/levels_database.h"
#include "support/content_input.h"
#include "support/fuzz_process.h"

namespace {

constexpr std::string_view kName = "content/levels_database.json";
// The levels a database names stay cached between inputs, as they do in a game; every so often the cache
// is dropped, so files an input names cannot pile up.
constexpr int kInputsPerCache = 512;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int inputs = 0;
    if (++inputs % kInputsPerCache == 0) Engine::ContentLibrary::ClearCache();
    Fuzz::ReadAsContent(data, size, kName, [](const Engine::ContentReader& reader) {
        (void)Virelo::LevelsDatabase::FromContent(reader);
    });
    return 0;
}
