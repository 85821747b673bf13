// The process-wide audio backend. Nothing installed means the null backend, so tests and headless runs
// need no set-up. Installing replaces the backend whole: voices of the old one are gone, which sources
// notice through Generation() (they get a fresh voice the next time they play). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/i_audio_backend.h"

namespace Engine {

class AudioBackend {
public:
    static IAudioBackend& Current();
    // A null pointer installs the null backend.
    static void Install(std::unique_ptr<IAudioBackend> backend);
    // OpenAL Soft on the default device (or the named one); without it, the null backend and one warning
    // in the log.
    static void InstallDesktop(const char* deviceName = nullptr);
    // Back to the null backend, closing any device (the orderly quit calls this).
    static void Shutdown() { Install(nullptr); }
    // Changes with every Install.
    static uint64_t Generation();
};

}  // namespace Engine
