// The cycles between the modules of each layer: the strongly connected components, of two modules or
// more, of the graph whose edges are the includes from one module folder to another of the same layer.
// Each edge inside a component comes with one include line that makes it.
#pragma once

#include <string>
#include <vector>

#include "include_graph.h"

namespace IncludeCheck {

struct ModuleCycle {
    int layer = 0;
    std::vector<std::string> modules;   // sorted
    std::vector<IncludeEdge> evidence;  // one per module pair, by including module then included one
};

class ModuleCycles {
public:
    // By layer, then by the first module of each cycle.
    static std::vector<ModuleCycle> Find(const IncludeGraph& graph);
};

}  // namespace IncludeCheck
