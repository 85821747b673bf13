// The preferences file as the game reads it. A file that decodes must come back unchanged from the game's
// own write, or a setting would change (or the file count as damaged) after the next quit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/platform/preferences_json.h"
#include "support/fuzz_process.h"

namespace {

bool Same(const Engine::PreferenceValue& a, const Engine::PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x != nullptr && std::isnan(*x)) return std::isnan(*y);
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Engine::PreferencesJson::Decoded decoded = Engine::PreferencesJson::Decode(Fuzz::Bytes(data, size));
    if (!decoded.ok) return 0;
    const Engine::PreferencesJson::Decoded again =
        Engine::PreferencesJson::Decode(Engine::PreferencesJson::Encode(decoded.values));
    if (!again.ok || again.values.size() != decoded.values.size()) std::abort();
    for (auto a = decoded.values.begin(), b = again.values.begin(); a != decoded.values.end(); ++a, ++b) {
        if (a->first != b->first || !Same(a->second, b->second)) std::abort();
    }
    return 0;
}
