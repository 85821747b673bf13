// The init settings as the game reads them before its first scene: the list of start-up modules, each
// made from its record by the module types the layers register. A ContentError is the loader's answer to
// a bad file; anything else escaping is a fault.
#include <cstdint>
#include <string>

#include "engine/content/content_library.h"
#include "framework/init_modules/project_init_settings.h"
#include "framework/startup/framework_modules.h"
#include "monetization/init/monetization_modules.h"
#include "support/content_input.h"
#include "support/fuzz_process.h"

namespace {

constexpr std::string_view kName = "init_settings.json";
constexpr int kInputsPerCache = 512;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    Virelo::FrameworkModules::Register();
    Virelo::MonetizationModules::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int inputs = 0;
    if (++inputs % kInputsPerCache == 0) Engine::ContentLibrary::ClearCache();
    Fuzz::ReadAsContent(data, size, kName, [](const Engine::ContentReader& reader) {
        (void)Virelo::ProjectInitSettings::FromContent(reader);
    });
    return 0;
}
