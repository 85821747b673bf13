// Facts about this build and this launch: the version string, and the link the game was launched with
// (a deep link), if any. On the desktop the only launch link is the one given with `--link`.
#pragma once

#include <optional>
#include <string>

namespace Engine {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string Version() const = 0;
    virtual std::optional<std::string> LaunchLink() const = 0;
};

}  // namespace Engine
