/*
 * Seeds the fake version from DesktopAppInfo and leaves the launch link unset.
 */
#include "engine/platform/fake_app_info.h"

#include "engine/platform/desktop_app_info.h"

namespace Engine {

FakeAppInfo::FakeAppInfo() : version_(DesktopAppInfo::BuildVersion()) {}

}  // namespace Engine
