/*
 * Places a path by its first one or two folders. A layer's position in the list is its rank, so
 * reordering the names changes which includes count as upward.
 */
#include "layer_map.h"

namespace IncludeCheck {

const std::vector<std::string>& LayerMap::Layers() {
    static const std::vector<std::string> layers{"engine",  "framework", "monetization", "gameplay",
                                                 "account", "screens",   "app"};
    return layers;
}

std::optional<Place> LayerMap::Locate(std::string_view path) {
    const size_t layerEnd = path.find('/');
    if (layerEnd == std::string_view::npos) return std::nullopt;
    const std::string_view layerName = path.substr(0, layerEnd);
    const std::vector<std::string>& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] != layerName) continue;
        // "engine/core/log.h" gives layer 0 and module "engine/core", as does any deeper file
        // there; "engine/log.h" has no second slash and gives module "engine".
        const size_t moduleEnd = path.find('/', layerEnd + 1);
        const std::string_view module =
            moduleEnd == std::string_view::npos ? layerName : path.substr(0, moduleEnd);
        return Place{static_cast<int>(i), std::string(module)};
    }
    return std::nullopt;
}

}  // namespace IncludeCheck
