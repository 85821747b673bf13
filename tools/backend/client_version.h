#pragma once

#include <string_view>

namespace Backend {

// Orders version texts such as "0.1.0" and "2.1" by their dot-separated numbers (missing ones count as
// 0, so "2.1" equals "2.1.0"); a part's leading digits count, the rest ("-beta") is ignored.
class ClientVersion {
public:
    static bool IsOlder(std::string_view version, std::string_view minimum);
};

}  // namespace Backend
