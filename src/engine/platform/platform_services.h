// The one door from game code to the machine. It owns one instance of every platform service and hands
// them out through static accessors. Exactly one set is installed at a time: the desktop set at start-up,
// or fakes (before each test). Using an accessor before anything is installed is a wiring mistake: it is
// logged as an error and fakes are installed, so the game keeps running without touching the machine.
// Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/desktop_platform_options.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/i_app_info.h"
#include "engine/platform/i_credential_store.h"
#include "engine/platform/i_http_client.h"
#include "engine/platform/i_link_opener.h"
#include "engine/platform/i_local_clock.h"
#include "engine/platform/i_preferences.h"
#include "engine/platform/i_random.h"
#include "engine/platform/i_screen.h"
#include "engine/platform/i_vibrator.h"
#include "engine/platform/platform_result.h"

namespace Engine {

class DataFolderLock;
class TemporaryFolder;

class PlatformServices {
public:
    static PlatformServices& Current();

    // Replaces whatever is installed with fakes over a fresh temporary data folder.
    static FakePlatform& InstallFakes();
    // Replaces whatever is installed with the desktop implementations. Touches no file and no D-Bus yet:
    // the data folder and the keyring are only reached on first use.
    static void InstallDesktop(const DesktopPlatformOptions& options);
    // Orderly quit: saves preferences if they changed; a failure is logged as an error.
    static void FlushAtQuit();

    static IPreferences& Preferences();
    static ICredentialStore& Credentials();
    static ILinkOpener& Links();
    static IAppInfo& AppInfo();
    static IVibrator& Vibrator();
    static IScreen& Screen();
    static ILocalClock& Clock();
    static IRandom& Random();
    // Polled by the world in the first step of every frame.
    static IHttpClient& Http();

    static const std::filesystem::path& DataFolder();
    // Creates the data folder (mode 0700, with parents) if it is missing.
    static PlatformResult EnsureDataFolder();
    // EnsureDataFolder(), then whether a file can be made in it.
    static PlatformResult CheckDataFolderWritable();
    // Claims the data folder for this game (see DataFolderLock): fails, for the rest of the run, when another
    // game holds it; its file writers call it before they write.
    static PlatformResult ClaimDataFolder();
    // Test seam: the installed fakes use `folder` as their data folder from now on (a folder that cannot be
    // written, say). Refused, with an error, while the desktop services are installed.
    static void SetFakeDataFolder(const std::filesystem::path& folder);
    // Test seam: the installed fakes send HTTP for real from now on, through the desktop client trusting
    // the certificates in `caFile` (a loopback test server's), so a test talks to a real server. The fake
    // HTTP handle becomes null. Refused, with an error, while the desktop services are installed.
    static void UseRealHttpInFakes(const std::filesystem::path& caFile);
    static std::optional<std::string> LaunchLink();
    static std::string AppVersion();

    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

private:
    PlatformServices();
    static PlatformServices& Installed();
    void Clear();

    bool installed_ = false;
    std::unique_ptr<IPreferences> preferences_;
    std::unique_ptr<ICredentialStore> credentials_;
    std::unique_ptr<ILinkOpener> links_;
    std::unique_ptr<IAppInfo> appInfo_;
    std::unique_ptr<IVibrator> vibrator_;
    std::unique_ptr<IScreen> screen_;
    std::unique_ptr<ILocalClock> clock_;
    std::unique_ptr<IRandom> random_;
    std::unique_ptr<IHttpClient> http_;
    int httpPoll_ = 0;
    std::filesystem::path dataFolder_;
    std::shared_ptr<DataFolderLock> dataFolderLock_;
    std::unique_ptr<TemporaryFolder> fakeFolder_;
    FakePlatform fakes_;
};

}  // namespace Engine
