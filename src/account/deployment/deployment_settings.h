// Where the backend lives and what the game is called there: the backend and legacy login hosts, the
// backend's id of this game, the store page and the sign-up page. Read from assets/deployment_settings.json
// on first use, then overridden by the command line or the environment (the stand-in backend sets both
// hosts). An empty host means none is configured: every request to it fails at once as a connection
// error, and the game plays as a guest. A host is an https:// URL; anything else is refused with an error.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

struct DeploymentOverrides {
    std::optional<std::string> backendHost;
    std::optional<std::string> legacyLoginHost;
    // Both hosts, logged as the stand-in backend.
    std::optional<std::string> standInBackend;
};

class DeploymentSettings {
public:
    static constexpr const char* kSettingsPath = "deployment_settings.json";

    static const std::string& BackendHost();
    static const std::string& LegacyLoginHost();
    static const std::string& GameId();
    static const std::string& StoreLink();
    static const std::string& SignUpUrl();
    static bool UsingStandIn();

    // Reads the settings file again. A damaged file is logged as an error naming it and leaves no hosts.
    static void Load();
    // A refused override is logged and leaves that host as it was.
    static void ApplyOverrides(const DeploymentOverrides& overrides);

    // Why the text is not a usable host (an https:// URL with a host name and nothing after the
    // authority but a path), or none; `Normalized` drops trailing slashes so paths can be appended.
    static std::optional<std::string> CheckHost(std::string_view text);
    static std::string Normalized(std::string_view host);

    // Forgets what was loaded and overridden; runs at the earliest start-up stage.
    static void ResetStatics();
};

}  // namespace Virelo
