// The checks the build runs over src/'s include graph, with their report. Exit codes: 0 when the check
// passes, 1 when it finds a fault, 2 when the sources cannot be read.
#pragma once

#include <filesystem>
#include <ostream>

namespace IncludeCheck {

enum class CheckMode {
    Layers,        // every include points down the layers or stays in its layer
    ModuleCycles,  // no two modules of a layer reach each other through includes
};

class IncludeChecker {
public:
    static int Run(const std::filesystem::path& sourceRoot, CheckMode mode, std::ostream& out);
};

}  // namespace IncludeCheck
