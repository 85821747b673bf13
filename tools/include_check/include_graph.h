// Every quoted include between the files of src/, with the layer and module at both ends. An include is
// resolved as the compiler does: beside the including file first, then from src/. Includes that reach no
// layer (third-party headers in quotes) and files outside the layers' folders are left out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "layer_map.h"

namespace IncludeCheck {

struct IncludeEdge {
    std::string file;  // the including file, relative to src/
    int line = 0;
    std::string included;  // as written in the include
    Place from;
    Place to;
};

struct IncludeGraph {
    std::vector<IncludeEdge> edges;  // by file, then line
    std::string error;               // empty when every file was read
};

class IncludeGraphReader {
public:
    static IncludeGraph Read(const std::filesystem::path& sourceRoot);
};

}  // namespace IncludeCheck
