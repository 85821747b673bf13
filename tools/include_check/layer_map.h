// The layers of src/, bottom up, and where a file stands in them: its layer and its module (the folder
// under the layer, such as `engine/core`; a file directly in a layer's folder is in the module named after
// the layer). The order matches the library chain the root CMakeLists.txt builds with kestrun_layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace IncludeCheck {

struct Place {
    int layer = 0;  // index in LayerMap::Layers(), 0 at the bottom
    std::string module;

    bool operator==(const Place&) const = default;
};

class LayerMap {
public:
    static const std::vector<std::string>& Layers();
    // `path` is relative to src/ with '/' separators ("gameplay/squad/squad.h"); nullopt when its first
    // folder is no layer.
    static std::optional<Place> Locate(std::string_view path);
};

}  // namespace IncludeCheck
