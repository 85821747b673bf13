// Opens links with the desktop's opener (xdg-open by default) started through posix_spawnp: no shell, and
// the URL is a single argv element, so shell metacharacters in it are inert. xdg-open hands the link to
// the browser and exits quickly, so the child is waited for (up to `waitBound`) and its exit status is the
// result. An opener that outlives the bound (some fall back to running a browser in the foreground) is
// counted as opened and reaped without blocking on later calls and at destruction.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/i_link_opener.h"

namespace Engine {

class DesktopLinkOpener final : public ILinkOpener {
public:
    explicit DesktopLinkOpener(std::string command = "xdg-open",
                               std::chrono::milliseconds waitBound = std::chrono::seconds(5));
    ~DesktopLinkOpener() override;
    DesktopLinkOpener(const DesktopLinkOpener&) = delete;
    DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;

    PlatformResult Open(const std::string& url) override;

private:
    void ReapFinished();

    std::string command_;
    std::chrono::milliseconds waitBound_;
    std::vector<pid_t> stillRunning_;
};

}  // namespace Engine
