// Spawns short animated texts in the world (damage numbers and the like) from pools, one per authored
// kind, found by the hash of the kind's name. Init registers the kinds and makes the live controller the
// one the static operations use; a kind with no name, no behaviour or a name already taken is logged and
// skipped (the first of two equal names stays, and the second makes no pool).
//
// A spawn of a kind that is not registered, or whose pool cannot give an object (two kinds sharing one
// template: the second pool cannot register), or with no live controller, makes nothing, says nothing and
// returns an empty handle. Main thread only.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "framework/floating_text/floating_text_case.h"
#include "framework/floating_text/floating_text_handle.h"

namespace Virelo {

class FloatingTextController : public Engine::Component {
    ENGINE_COMPONENT(FloatingTextController, "Virelo.FloatingTextController")
public:
    std::vector<FloatingTextCase> floatingTextCases;

    void Init();

    // The missing values: an empty text, no rotation, a scale multiplier of 1 and white.
    static FloatingTextHandle Spawn(std::string_view name, const glm::vec3& position);
    static FloatingTextHandle Spawn(int32_t hash, const glm::vec3& position);
    static FloatingTextHandle Spawn(std::string_view name, std::string_view text, const glm::vec3& position,
                                    const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    float scaleMultiplier = 1.0f,
                                    const Engine::Color& color = Engine::Color::White);
    static FloatingTextHandle Spawn(int32_t hash, std::string_view text, const glm::vec3& position,
                                    const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    float scaleMultiplier = 1.0f,
                                    const Engine::Color& color = Engine::Color::White);
    // Takes back every spawned text at once, mid-animation or not.
    static void ReturnAll();

    void OnDestroy() override;

private:
    FloatingTextHandle SpawnCase(int32_t hash, std::string_view text, const glm::vec3& position,
                                 const glm::quat& rotation, float scaleMultiplier,
                                 const Engine::Color& color);
    void DestroyPools();

    std::unordered_map<int32_t, size_t> registry_;  // name hash to index in floatingTextCases
};

}  // namespace Virelo
