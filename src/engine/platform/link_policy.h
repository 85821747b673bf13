// Which links the game may hand to the desktop. A link must start with http:// or https:// (scheme in any
// case), have a non-empty host (after any user-info, before any port), and contain no spaces or control
// characters: those are never part of a well-formed URL and could smuggle a second argument or line into
// whatever reads it. Everything else (javascript:, file:, intent:, ftp:, …) is refused.
#pragma once

#include <string_view>

#include "engine/platform/platform_result.h"

namespace Engine {

class LinkPolicy {
public:
    static PlatformResult Check(std::string_view url);
};

}  // namespace Engine
