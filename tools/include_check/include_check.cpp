/*
 * Reads the include graph, runs the one check the mode names and writes the findings to the given
 * stream. Both report functions print an entry for each finding and then a line with the count, or
 * a single line when there is none, and their 0 or 1 becomes the result of Run.
 */
#include "include_check.h"

#include <string>
#include <vector>

#include "include_graph.h"
#include "module_cycles.h"
#include "upward_includes.h"

namespace IncludeCheck {
namespace {

// "<root>/<file>:<line>: includes '<header>'", the place an editor can jump to.
std::string Where(const std::filesystem::path& sourceRoot, const IncludeEdge& edge) {
    return (sourceRoot / edge.file).generic_string() + ":" + std::to_string(edge.line) + ": includes '" +
           edge.included + "'";
}

int ReportUpwardIncludes(const std::filesystem::path& sourceRoot, const IncludeGraph& graph,
                         std::ostream& out) {
    const std::vector<IncludeEdge> upward = UpwardIncludes::Find(graph);
    for (const IncludeEdge& edge : upward)
        out << Where(sourceRoot, edge) << " from the higher layer '" << LayerMap::Layers()[edge.to.layer]
            << "'\n";
    if (upward.empty()) {
        out << "include_check: no include points up a layer\n";
        return 0;
    }
    out << "include_check: " << upward.size() << " include(s) point up a layer\n";
    return 1;
}

int ReportModuleCycles(const std::filesystem::path& sourceRoot, const IncludeGraph& graph,
                       std::ostream& out) {
    const std::vector<ModuleCycle> cycles = ModuleCycles::Find(graph);
    for (const ModuleCycle& cycle : cycles) {
        out << LayerMap::Layers()[cycle.layer] << ": a cycle between";
        for (const std::string& module : cycle.modules)
            out << " " << module;
        out << "\n";
        // The evidence holds one include per module pair, so after that line is removed the next
        // run may name another include for the same pair.
        for (const IncludeEdge& edge : cycle.evidence)
            out << "  " << edge.from.module << " -> " << edge.to.module << ": " << Where(sourceRoot, edge)
                << "\n";
    }
    if (cycles.empty()) {
        out << "include_check: no cycle between the modules of a layer\n";
        return 0;
    }
    out << "include_check: " << cycles.size() << " cycle(s) between the modules of a layer\n";
    return 1;
}

}  // namespace

int IncludeChecker::Run(const std::filesystem::path& sourceRoot, CheckMode mode, std::ostream& out) {
    const IncludeGraph graph = IncludeGraphReader::Read(sourceRoot);
    // The graph may already hold edges read before the failure. They are not checked, because a
    // pass over part of the sources would prove nothing about the rest.
    if (!graph.error.empty()) {
        out << "include_check: " << graph.error << "\n";
        return 2;
    }
    if (mode == CheckMode::ModuleCycles) return ReportModuleCycles(sourceRoot, graph, out);
    return ReportUpwardIncludes(sourceRoot, graph, out);
}

}  // namespace IncludeCheck
