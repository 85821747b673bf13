/*
 * Finds groups of modules within a layer that reach each other through includes. Find splits the
 * edges by layer into a successor graph and a table of sample includes, runs ComponentFinder on
 * each graph, and keeps the components of two or more modules. It then attaches the sample
 * includes that run between members of the same component.
 */
#include "module_cycles.h"

#include <algorithm>
#include <map>
#include <set>

namespace IncludeCheck {
namespace {

using ModulePair = std::pair<std::string, std::string>;

// Tarjan's algorithm over one layer's module graph; the graphs are a few dozen nodes, so recursion is fine.
class ComponentFinder {
public:
    // Keeps a reference, so the map must outlive the finder.
    explicit ComponentFinder(const std::map<std::string, std::set<std::string>>& successors)
        : successors_(successors) {}

    std::vector<std::vector<std::string>> Components() {
        for (const auto& [module, unused] : successors_) {
            if (!index_.contains(module)) Visit(module);
        }
        return components_;
    }

private:
    // index_ is the order of first visits, and lowLink_ the smallest index found reachable through
    // modules still on the stack. With a -> b, b -> a and b -> c, the indexes are a 0, b 1, c 2; c
    // leaves the stack alone, b's link drops to 0, and a then closes the component {a, b}.
    void Visit(const std::string& module) {
        index_[module] = lowLink_[module] = nextIndex_++;
        stack_.push_back(module);
        onStack_.insert(module);
        // A module that includes no other of its layer has no entry of its own.
        if (const auto found = successors_.find(module); found != successors_.end()) {
            for (const std::string& next : found->second) {
                if (!index_.contains(next)) {
                    Visit(next);
                    lowLink_[module] = std::min(lowLink_[module], lowLink_[next]);
                } else if (onStack_.contains(next)) {
                    // A visited module that has left the stack belongs to a finished component, so
                    // it must not lower this link.
                    lowLink_[module] = std::min(lowLink_[module], index_[next]);
                }
            }
        }
        // A lower link means an earlier module on the stack closes this component.
        if (lowLink_[module] != index_[module]) return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack_.back();
            stack_.pop_back();
            onStack_.erase(member);
            component.push_back(member);
        } while (member != module);
        std::sort(component.begin(), component.end());
        components_.push_back(std::move(component));
    }

    const std::map<std::string, std::set<std::string>>& successors_;
    std::map<std::string, int> index_;
    std::map<std::string, int> lowLink_;
    std::vector<std::string> stack_;
    std::set<std::string> onStack_;
    int nextIndex_ = 0;
    std::vector<std::vector<std::string>> components_;
};

}  // namespace

std::vector<ModuleCycle> ModuleCycles::Find(const IncludeGraph& graph) {
    // Per layer: the module graph, and the first include line of each module pair.
    std::map<int, std::map<std::string, std::set<std::string>>> successorsByLayer;
    std::map<int, std::map<ModulePair, IncludeEdge>> evidenceByLayer;
    for (const IncludeEdge& edge : graph.edges) {
        // Includes across layers or inside one module cannot form a cycle between a layer's
        // modules.
        if (edge.from.layer != edge.to.layer || edge.from.module == edge.to.module) continue;
        successorsByLayer[edge.from.layer][edge.from.module].insert(edge.to.module);
        // try_emplace keeps the first include of a pair and ignores later ones.
        evidenceByLayer[edge.from.layer].try_emplace({edge.from.module, edge.to.module}, edge);
    }

    std::vector<ModuleCycle> cycles;
    for (const auto& [layer, successors] : successorsByLayer) {
        std::vector<std::vector<std::string>> components = ComponentFinder(successors).Components();
        // Tarjan's order depends on the traversal; since each component is sorted already, this
        // orders them by first module.
        std::sort(components.begin(), components.end());
        for (std::vector<std::string>& modules : components) {
            if (modules.size() < 2) continue;
            ModuleCycle cycle{layer, std::move(modules), {}};
            // Built from cycle.modules because modules has just been moved from.
            const std::set<std::string> members(cycle.modules.begin(), cycle.modules.end());
            for (const auto& [pair, edge] : evidenceByLayer[layer]) {
                if (members.contains(pair.first) && members.contains(pair.second))
                    cycle.evidence.push_back(edge);
            }
            cycles.push_back(std::move(cycle));
        }
    }
    return cycles;
}

}  // namespace IncludeCheck
