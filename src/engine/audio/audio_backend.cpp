// The installed backend lives in a function-local static so it exists before any source asks for it.
#include "engine/audio/audio_backend.h"

#include <string>

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"

namespace Engine {
namespace {

// The backend pointer is never null: it starts as the null backend and Install puts the same in
// place of a null argument. Current() relies on this and dereferences it unchecked.
struct Installed {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    uint64_t generation = 1;
};

Installed& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static Installed installed;
    return installed;
}

}  // namespace

IAudioBackend& AudioBackend::Current() {
    return *State().backend;
}

void AudioBackend::Install(std::unique_ptr<IAudioBackend> backend) {
    Installed& state = State();
    // The new backend is already made when this assignment destroys the old one, so a reference
    // kept from an earlier Current() dangles afterwards.
    state.backend = backend != nullptr ? std::move(backend) : std::make_unique<NullAudioBackend>();
    ++state.generation;
}

void AudioBackend::InstallDesktop(const char* deviceName) {
    std::string error;
    auto openAl = OpenAlAudioBackend::Open(error, deviceName);
    if (openAl == nullptr) {
        Debug::LogWarningf("[Audio] no audio device ({}); the game runs silent", error);
        // A failed open also replaces whatever backend was installed before, and the generation
        // still goes up.
        Install(nullptr);
        return;
    }
    Debug::Logf("[Audio] playing through OpenAL on {}", openAl->DeviceName());
    Install(std::move(openAl));
}

uint64_t AudioBackend::Generation() {
    return State().generation;
}

}  // namespace Engine
