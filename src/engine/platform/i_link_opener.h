// Opens a web link in the user's browser. Only http and https links with a host are accepted (see
// LinkPolicy); anything else is refused with a reason and nothing is started.
#pragma once

#include <string>

#include "engine/platform/platform_result.h"

namespace Engine {

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual PlatformResult Open(const std::string& url) = 0;
};

}  // namespace Engine
