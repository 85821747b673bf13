/*
 * Sends the sign-up page and any other link through one function, which refuses an empty address
 * before the platform is asked. OpenWebsite drops the result, so on that path the log is the only
 * trace of a failure.
 */
#include "screens/widgets/url_opener.h"

#include "account/deployment/deployment_settings.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace Virelo {

void URLOpener::OpenWebsite() {
    OpenLink(DeploymentSettings::SignUpUrl());
}

void URLOpener::OpenWebsite(const std::string& /*url*/) {
    OpenWebsite();
}

Engine::PlatformResult URLOpener::OpenLink(const std::string& url) {
    if (url.empty()) {
        Engine::Debug::LogWarning("URL is empty!");
        return Engine::PlatformResult::Failure("URL is empty!");
    }
    Engine::PlatformResult opened = Engine::PlatformServices::Links().Open(url);
    if (!opened.ok) Engine::Debug::LogError("[URLOpener] Could not open the link: " + opened.reason);
    return opened;
}

}  // namespace Virelo
