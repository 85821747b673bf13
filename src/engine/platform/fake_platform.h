// Typed handles to the fakes PlatformServices::InstallFakes() put in place, so a test can drive them
// (fail the next save, move the clock, read the opened links). Valid until the next install.
#pragma once

#include <filesystem>

namespace Engine {

class FakePreferences;
class FakeCredentialStore;
class FakeLinkOpener;
class FakeAppInfo;
class RecordingVibrator;
class FakeScreen;
class FakeLocalClock;
class XoshiroRandom;
class FakeHttpClient;

struct FakePlatform {
    FakePreferences* preferences = nullptr;
    FakeCredentialStore* credentials = nullptr;
    FakeLinkOpener* links = nullptr;
    FakeAppInfo* appInfo = nullptr;
    RecordingVibrator* vibrator = nullptr;
    FakeScreen* screen = nullptr;
    FakeLocalClock* clock = nullptr;
    XoshiroRandom* random = nullptr;
    FakeHttpClient* http = nullptr;
    // A fresh temporary folder, removed when the fakes are replaced (or the one SetFakeDataFolder gave).
    std::filesystem::path dataFolder;
};

}  // namespace Engine
