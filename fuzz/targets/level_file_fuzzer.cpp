// A level file as the game loads it: parsed, read into the level record and checked against the shipped
// levels database. A ContentError is the loader's answer to a bad file; anything else escaping is a fault.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/content_library.h"
#include "gameplay/levels/levels_database.h"
#include "support/content_input.h"
#include "support/fuzz_process.h"

namespace {

constexpr std::string_view kName = "content/levels/fuzzed_level.json";
std::shared_ptr<Virelo::LevelsDatabase> shipped;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    shipped = Virelo::LevelsDatabase::Load();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsContent(data, size, kName,
                        [](const Engine::ContentReader& reader) { (void)shipped->ReadLevel(reader); });
    return 0;
}
