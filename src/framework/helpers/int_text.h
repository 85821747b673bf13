// Reads an int from text the way a typed number or a number sent as text is written: surrounding white
// space allowed, an optional sign, then decimal digits only, within int's range. Anything else is none.
#pragma once

#include <optional>
#include <string_view>

namespace Virelo {

class IntText {
public:
    static std::optional<int> Parse(std::string_view text);
};

}  // namespace Virelo
