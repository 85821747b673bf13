// The physics content: layer names, which layer pairs ignore each other, and gravity. FromJson validates
// everything and throws std::runtime_error whose message starts with the JSON pointer of the bad value
// ("/layers/3/index: expected 0..31"), so an author can find the mistake.
//
// Format:
//   { "layers": [ { "index": 9, "name": "Obstacle" }, ... ],
//     "ignoredCollisions": [ ["Bullet", "Bullet"], [10, 8], ... ],   (optional; names or numbers)
//     "gravity": [0, -9.81, 0] }                                       (optional)
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct PhysicsSettings {
    static constexpr int kLayerCount = 32;

    std::array<std::string, kLayerCount> layerNames;  // empty: unnamed
    std::vector<std::pair<int, int>> ignoredPairs;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // The built-in layers only, every pair colliding.
    static PhysicsSettings Defaults();
    static PhysicsSettings FromJson(const nlohmann::json& json);

    // -1 when no layer has this name.
    int LayerNamed(std::string_view name) const;
};

}  // namespace Engine
