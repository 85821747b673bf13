/*
 * Settles the version once, in the constructor, so Version() can hand back the stored string
 * without consulting KESTRUN_VERSION.
 */
#include "engine/platform/desktop_app_info.h"

namespace Engine {

DesktopAppInfo::DesktopAppInfo(std::string version, std::optional<std::string> launchLink)
    : version_(version.empty() ? BuildVersion() : std::move(version)), launchLink_(std::move(launchLink)) {}

std::string DesktopAppInfo::BuildVersion() {
    return KESTRUN_VERSION;
}

}  // namespace Engine
