// Launch facts for tests, every one settable. Starts with the build version and no launch link.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/i_app_info.h"

namespace Engine {

class FakeAppInfo final : public IAppInfo {
public:
    FakeAppInfo();

    std::string Version() const override { return version_; }
    std::optional<std::string> LaunchLink() const override { return launchLink_; }

    void SetVersion(std::string version) { version_ = std::move(version); }
    void SetLaunchLink(std::optional<std::string> link) { launchLink_ = std::move(link); }

private:
    std::string version_;
    std::optional<std::string> launchLink_;
};

}  // namespace Engine
