// The includes that point up the layers: a lower layer's file including a higher layer's header.
#pragma once

#include <vector>

#include "include_graph.h"

namespace IncludeCheck {

class UpwardIncludes {
public:
    static std::vector<IncludeEdge> Find(const IncludeGraph& graph);
};

}  // namespace IncludeCheck
