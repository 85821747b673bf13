// Opens web pages from buttons through the platform's link opener: the sign-up page, or any link.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/platform/platform_result.h"

namespace Virelo {

class URLOpener : public Engine::Component {
    ENGINE_COMPONENT(URLOpener, "Virelo.URLOpener")
public:
    // Both open the sign-up page; the argument is not used.
    void OpenWebsite();
    void OpenWebsite(const std::string& url);

    // An empty link is refused with "URL is empty!"; a refusal of the opener is logged with its reason.
    static Engine::PlatformResult OpenLink(const std::string& url);
};

}  // namespace Virelo
