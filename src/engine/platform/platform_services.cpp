// Installation builds a complete new set before dropping the old one's references, so accessors never
// see a half-installed platform. The fakes' temporary folder is removed after the services that might
// still write into it are gone.
#include "engine/platform/platform_services.h"

#include <unistd.h>

#include <chrono>

#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/platform/app_data_folder.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/desktop_app_info.h"
#include "engine/platform/desktop_credential_store.h"
#include "engine/platform/desktop_link_opener.h"
#include "engine/platform/desktop_local_clock.h"
#include "engine/platform/desktop_screen.h"
#include "engine/platform/fake_app_info.h"
#include "engine/platform/fake_credential_store.h"
#include "engine/platform/fake_http_client.h"
#include "engine/platform/fake_link_opener.h"
#include "engine/platform/fake_local_clock.h"
#include "engine/platform/fake_preferences.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/file_preferences.h"
#include "engine/platform/recording_vibrator.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/xoshiro_random.h"

namespace Engine {
namespace {

// Fixed, so each installation of the fakes starts the same random sequence.
constexpr uint32_t kFakeSeed = 12345;

// The process id goes into the upper 32 bits, and the last line folds that half onto the lower one
// before truncating. Without the fold the cast would drop the id; with it, two processes reading
// the same clock tick still get different seeds.
uint32_t SeedFromClock() {
    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const uint64_t mixed = ticks ^ (static_cast<uint64_t>(getpid()) << 32);
    return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace

// Registered once for the object's whole life. The callback looks up http_ on each poll, so a
// client swapped in by an install or by UseRealHttpInFakes is polled without registering again;
// the null check covers the time when nothing is installed.
PlatformServices::PlatformServices()
    : httpPoll_(FramePolls::Add([this](const PollTick& tick) {
          if (http_ != nullptr) http_->Poll(tick);
      })) {}
PlatformServices::~PlatformServices() {
    // The callback holds `this`, so it is unregistered before the members it reads are torn down.
    FramePolls::Remove(httpPoll_);
    Clear();
}

// Every static entry point reaches the instance through here, directly or by way of Installed(),
// so this one assertion enforces the main-thread rule for all of them. The instance is built on
// the first call.
PlatformServices& PlatformServices::Current() {
    ENGINE_ASSERT_MAIN_THREAD();
    static PlatformServices services;
    return services;
}

PlatformServices& PlatformServices::Installed() {
    PlatformServices& services = Current();
    if (!services.installed_) {
        Debug::LogError(
            "[Platform] a platform service was used before InstallDesktop or InstallFakes; using fakes");
        // InstallFakes fills this same instance, so `services` is still the right reference
        // afterwards.
        InstallFakes();
    }
    return services;
}

// References handed out by the accessors and the raw pointers in fakes_ end here. The temporary
// folder goes last among the owned objects, after the services and this object's share of the
// lock.
void PlatformServices::Clear() {
    preferences_.reset();
    credentials_.reset();
    links_.reset();
    appInfo_.reset();
    vibrator_.reset();
    screen_.reset();
    clock_.reset();
    random_.reset();
    http_.reset();
    fakes_ = {};
    dataFolder_.clear();
    dataFolderLock_.reset();
    fakeFolder_.reset();
    installed_ = false;
}

FakePlatform& PlatformServices::InstallFakes() {
    PlatformServices& services = Current();
    auto folder = std::make_unique<TemporaryFolder>("kestrun-fake-");
    auto preferences = std::make_unique<FakePreferences>();
    auto credentials = std::make_unique<FakeCredentialStore>();
    auto links = std::make_unique<FakeLinkOpener>();
    auto appInfo = std::make_unique<FakeAppInfo>();
    auto vibrator = std::make_unique<RecordingVibrator>();
    auto screen = std::make_unique<FakeScreen>();
    auto clock = std::make_unique<FakeLocalClock>();
    auto random = std::make_unique<XoshiroRandom>(kFakeSeed);
    auto http = std::make_unique<FakeHttpClient>();
    // The raw pointers must be collected before the moves below leave these locals null. Moving a
    // unique_ptr does not move the object it owns, so the handles stay valid in fakes_.
    const FakePlatform fakes{preferences.get(), credentials.get(), links.get(), appInfo.get(),
                             vibrator.get(),    screen.get(),      clock.get(), random.get(),
                             http.get(),        folder->Path()};

    // Everything that needs constructing for the services exists by now, so an exception while
    // building them leaves the previous set in place.
    services.Clear();
    services.preferences_ = std::move(preferences);
    services.credentials_ = std::move(credentials);
    services.links_ = std::move(links);
    services.appInfo_ = std::move(appInfo);
    services.vibrator_ = std::move(vibrator);
    services.screen_ = std::move(screen);
    services.clock_ = std::move(clock);
    services.random_ = std::move(random);
    services.http_ = std::move(http);
    services.dataFolder_ = folder->Path();
    services.dataFolderLock_ = std::make_shared<DataFolderLock>(folder->Path());
    // Moved only after both uses of folder->Path() above, since `folder` is null from here on.
    services.fakeFolder_ = std::move(folder);
    services.fakes_ = fakes;
    services.installed_ = true;
    // The reference is to a member of the single instance, so later changes by SetFakeDataFolder
    // and UseRealHttpInFakes show through it, and a reinstall refills the same struct.
    return services.fakes_;
}

void PlatformServices::InstallDesktop(const DesktopPlatformOptions& options) {
    PlatformServices& services = Current();
    const std::filesystem::path folder = AppDataFolder::ResolveFromEnvironment(options.dataFolder);
    if (folder.empty()) Debug::LogError("[Platform] no data folder: set HOME or pass --data-dir");

    auto random = std::make_unique<XoshiroRandom>();
    // Tests whether a seed was given, not its value, so an explicit 0 is used as it is. The chosen
    // seed is kept in a local because the log line at the end reports it.
    const uint32_t seed = options.seed ? *options.seed : SeedFromClock();
    random->Seed(seed);

    // One lock object is shared by the preferences and by ClaimDataFolder. The preferences receive
    // a copy of the pointer, so the move into dataFolderLock_ has to come after they are built.
    auto lock = std::make_shared<DataFolderLock>(folder);
    services.Clear();
    services.preferences_ = std::make_unique<FilePreferences>(folder, AtomicFileWriter(), lock);
    services.credentials_ = std::make_unique<DesktopCredentialStore>(folder / "credentials");
    services.links_ = std::make_unique<DesktopLinkOpener>(options.linkOpenerCommand);
    services.appInfo_ = std::make_unique<DesktopAppInfo>(options.appVersion, options.launchLink);
    services.vibrator_ = std::make_unique<RecordingVibrator>(false);
    services.screen_ = std::make_unique<DesktopScreen>(options.screenSize, options.safeArea);
    services.clock_ = std::make_unique<DesktopLocalClock>();
    services.random_ = std::move(random);
    services.http_ = std::make_unique<CurlHttpClient>();
    services.http_->SetCaFile(options.httpCaFile);
    services.dataFolder_ = folder;
    services.dataFolderLock_ = std::move(lock);
    services.installed_ = true;
    Debug::Logf("[Platform] data folder {}; random seed {} (repeat a run with --seed {})", folder.string(),
                seed, seed);
}

void PlatformServices::FlushAtQuit() {
    // Uses Current() rather than Installed(): quitting before any installation should do nothing,
    // not log an error and create fakes.
    PlatformServices& services = Current();
    if (!services.installed_) return;
    const PlatformResult flushed = services.preferences_->Flush();
    if (!flushed) Debug::LogErrorf("[Preferences] could not save at quit: {}", flushed.reason);
}

// Installed() guarantees a set is in place, so the dereference here and in the accessors below is
// valid. The result belongs to that set: fetch it again after an install rather than keeping it.
IPreferences& PlatformServices::Preferences() {
    return *Installed().preferences_;
}
ICredentialStore& PlatformServices::Credentials() {
    return *Installed().credentials_;
}
ILinkOpener& PlatformServices::Links() {
    return *Installed().links_;
}
IAppInfo& PlatformServices::AppInfo() {
    return *Installed().appInfo_;
}
IVibrator& PlatformServices::Vibrator() {
    return *Installed().vibrator_;
}
IScreen& PlatformServices::Screen() {
    return *Installed().screen_;
}
ILocalClock& PlatformServices::Clock() {
    return *Installed().clock_;
}
IRandom& PlatformServices::Random() {
    return *Installed().random_;
}
IHttpClient& PlatformServices::Http() {
    return *Installed().http_;
}

const std::filesystem::path& PlatformServices::DataFolder() {
    return Installed().dataFolder_;
}
PlatformResult PlatformServices::EnsureDataFolder() {
    return AppDataFolder::Ensure(Installed().dataFolder_);
}
PlatformResult PlatformServices::CheckDataFolderWritable() {
    return AppDataFolder::CheckWritable(Installed().dataFolder_);
}
PlatformResult PlatformServices::ClaimDataFolder() {
    return Installed().dataFolderLock_->Claim();
}
void PlatformServices::SetFakeDataFolder(const std::filesystem::path& folder) {
    PlatformServices& services = Installed();
    // Only InstallFakes sets fakeFolder_ and Clear resets it, so a non-null pointer means the
    // fakes are installed. If nothing was installed, Installed() has just put them in and the call
    // goes ahead.
    if (services.fakeFolder_ == nullptr) {
        Debug::LogError("[Platform] SetFakeDataFolder needs the fakes installed");
        return;
    }
    services.dataFolder_ = folder;
    // A lock is built for one folder, so a new folder needs a new lock. The original temporary
    // folder stays owned by fakeFolder_ until Clear; the folder given here is not deleted by it.
    services.dataFolderLock_ = std::make_shared<DataFolderLock>(folder);
    services.fakes_.dataFolder = folder;
}
void PlatformServices::UseRealHttpInFakes(const std::filesystem::path& caFile) {
    PlatformServices& services = Installed();
    if (services.fakeFolder_ == nullptr) {
        Debug::LogError("[Platform] UseRealHttpInFakes needs the fakes installed");
        return;
    }
    auto http = std::make_unique<CurlHttpClient>();
    http->SetCaFile(caFile);
    // This destroys the previous client, so the handle in fakes_ is nulled right after to keep it
    // from dangling.
    services.http_ = std::move(http);
    services.fakes_.http = nullptr;
}
std::optional<std::string> PlatformServices::LaunchLink() {
    return Installed().appInfo_->LaunchLink();
}
std::string PlatformServices::AppVersion() {
    return Installed().appInfo_->Version();
}

}  // namespace Engine
