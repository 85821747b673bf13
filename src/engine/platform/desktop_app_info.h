// Desktop launch facts, fixed at start from the command line; an empty version means the build's own
// KESTRUN_VERSION.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/i_app_info.h"

namespace Engine {

class DesktopAppInfo final : public IAppInfo {
public:
    DesktopAppInfo(std::string version, std::optional<std::string> launchLink);

    std::string Version() const override { return version_; }
    std::optional<std::string> LaunchLink() const override { return launchLink_; }

    static std::string BuildVersion();

private:
    std::string version_;
    std::optional<std::string> launchLink_;
};

}  // namespace Engine
