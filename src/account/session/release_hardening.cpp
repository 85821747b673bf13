#include "account/session/release_hardening.h"

#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

#ifdef NDEBUG
constexpr bool kBuiltForRelease = true;
#else
constexpr bool kBuiltForRelease = false;
#endif

std::optional<bool>& TestOverride() {
    static std::optional<bool> release;
    return release;
}

const Engine::StartupHookRegistration applyAtStart(Engine::StartupStage::Earliest, "ReleaseHardening.Apply",
                                                   [] { ReleaseHardening::Apply(); });

}  // namespace

void ReleaseHardening::Apply() {
    if (!IsReleaseBuild()) return;
    Engine::Debug::SetMinimumLevel(Engine::LogLevel::Error);
}

bool ReleaseHardening::IsReleaseBuild() {
    return TestOverride().value_or(kBuiltForRelease);
}

void ReleaseHardening::SetReleaseBuildForTests(std::optional<bool> release) {
    TestOverride() = release;
}

}  // namespace Virelo
