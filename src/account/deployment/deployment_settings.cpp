/*
 * Keeps one lazily loaded Settings object behind all the getters. The first getter or
 * ApplyOverrides call reads the file through Loaded; overrides are then written over the loaded
 * values. Hosts from either source pass CheckHost and then Normalized before they are stored,
 * while the game id and the two page links are stored as they stand. ResetStatics empties the
 * object, so the next access reads the file afresh.
 */
#include "account/deployment/deployment_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

struct Settings {
    bool loaded = false;
    std::string backendHost;
    std::string legacyLoginHost;
    std::string gameId;
    std::string storeLink;
    std::string signUpUrl;
    bool usingStandIn = false;
};

// A local static is built on the first call, so the object exists whenever it is first asked for,
// even during static initialisation.
Settings& Current() {
    static Settings settings;
    return settings;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "DeploymentSettings.ResetStatics",
                                                   [] { DeploymentSettings::ResetStatics(); });

Settings& Loaded() {
    if (!Current().loaded) DeploymentSettings::Load();
    return Current();
}

// A host from the file: empty stays empty (no backend), a bad one is refused with an error.
std::string FileHost(const Engine::ContentReader& document, const char* key) {
    const std::string host = document.GetOr(key, "");
    if (host.empty()) return host;
    if (const std::optional<std::string> problem = DeploymentSettings::CheckHost(host)) {
        Engine::Debug::LogErrorf("[Deployment] {} in {}: {}; no {} is used", key,
                                 Engine::ContentLibrary::DisplayName(DeploymentSettings::kSettingsPath),
                                 *problem, key);
        return {};
    }
    return DeploymentSettings::Normalized(host);
}

// True only when host was replaced. An absent or refused value leaves it untouched, which lets the
// caller tell whether the override took effect.
bool Override(const std::optional<std::string>& value, const char* what, std::string& host) {
    if (!value) return false;
    if (const std::optional<std::string> problem = DeploymentSettings::CheckHost(*value)) {
        Engine::Debug::LogErrorf("[Deployment] The {} override is refused: {}", what, *problem);
        return false;
    }
    host = DeploymentSettings::Normalized(*value);
    return true;
}

}  // namespace

const std::string& DeploymentSettings::BackendHost() {
    return Loaded().backendHost;
}

const std::string& DeploymentSettings::LegacyLoginHost() {
    return Loaded().legacyLoginHost;
}

const std::string& DeploymentSettings::GameId() {
    return Loaded().gameId;
}

const std::string& DeploymentSettings::StoreLink() {
    return Loaded().storeLink;
}

const std::string& DeploymentSettings::SignUpUrl() {
    return Loaded().signUpUrl;
}

bool DeploymentSettings::UsingStandIn() {
    return Loaded().usingStandIn;
}

void DeploymentSettings::Load() {
    Settings settings;
    // Set even when the read fails below; otherwise each getter would read the damaged file and
    // log the error again.
    settings.loaded = true;
    try {
        const Engine::ContentReader document = Engine::ContentLibrary::Read(kSettingsPath);
        settings.backendHost = FileHost(document, "backendHost");
        settings.legacyLoginHost = FileHost(document, "legacyLoginHost");
        settings.gameId = document.GetOr("gameId", "");
        settings.storeLink = document.GetOr("storeLink", "");
        settings.signUpUrl = document.GetOr("signUpUrl", "");
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf(
            "[Deployment] The deployment settings cannot be read: {}; no backend is used", error.what());
        // Drops whatever was read before the error, so no half-filled settings remain.
        settings = Settings{};
        settings.loaded = true;
    }
    Current() = std::move(settings);
}

void DeploymentSettings::ApplyOverrides(const DeploymentOverrides& overrides) {
    // Loads first if need be. Overrides written to an unloaded object would be lost when the next
    // getter loaded the file over them.
    Settings& settings = Loaded();
    Override(overrides.backendHost, "backend host", settings.backendHost);
    Override(overrides.legacyLoginHost, "legacy login host", settings.legacyLoginHost);
    std::string standIn;
    if (Override(overrides.standInBackend, "stand-in backend", standIn)) {
        settings.backendHost = standIn;
        settings.legacyLoginHost = standIn;
        settings.usingStandIn = true;
        Engine::Debug::Logf("[Deployment] Using the stand-in backend at {}", standIn);
    }
}

std::optional<std::string> DeploymentSettings::CheckHost(std::string_view text) {
    constexpr std::string_view kScheme = "https://";
    // Refuses spaces and control characters anywhere in the text. The cast matters: isgraph is
    // undefined for a negative char.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0; });
    if (!text.starts_with(kScheme) || !plain) return "'" + std::string(text) + "' is not an https:// URL";
    const std::string_view rest = text.substr(kScheme.size());
    // Everything up to the first slash: "host/api" gives "host". Without a slash, find returns
    // npos and the whole rest is taken.
    const std::string_view authority = rest.substr(0, rest.find('/'));
    // '@' is refused only in the authority, so a path may contain one; '?' and '#' are refused in
    // both.
    if (authority.empty() || authority.find_first_of("?#@") != std::string_view::npos ||
        rest.find_first_of("?#") != std::string_view::npos)
        return "'" + std::string(text) + "' needs a host name and no query, fragment or user name";
    return std::nullopt;
}

std::string DeploymentSettings::Normalized(std::string_view host) {
    // Removes every trailing slash, "host//" to "host", so appending a path that starts with a
    // slash does not double it.
    while (host.ends_with('/'))
        host.remove_suffix(1);
    return std::string(host);
}

void DeploymentSettings::ResetStatics() {
    Current() = Settings{};
}

}  // namespace Virelo
