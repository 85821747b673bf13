/*
 * Picks the edges whose target has the higher layer index, in the graph's order; equal layers
 * pass.
 */
#include "upward_includes.h"

namespace IncludeCheck {

std::vector<IncludeEdge> UpwardIncludes::Find(const IncludeGraph& graph) {
    std::vector<IncludeEdge> upward;
    for (const IncludeEdge& edge : graph.edges) {
        if (edge.to.layer > edge.from.layer) upward.push_back(edge);
    }
    return upward;
}

}  // namespace IncludeCheck
