// Finds the quoted includes (`#include "..."`) of one source text, with their line numbers. Includes in
// comments (line or block) and in `#if 0` blocks are skipped, and so are system includes (`<...>`): only
// the project's own headers make the include graph. String and character literals are stepped over, so a
// "/*" inside one does not hide the lines after it. Raw string literals are not recognised; the sources
// checked keep none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace IncludeCheck {

struct IncludeLine {
    int line = 0;  // 1-based
    std::string path;

    bool operator==(const IncludeLine&) const = default;
};

class IncludeScanner {
public:
    static std::vector<IncludeLine> Scan(std::string_view text);
};

}  // namespace IncludeCheck
