// World position and rotation with local scale: a transform's placement, restorable under any parent.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "framework/cached_components/i_cached_component.h"

namespace Virelo {

class CachedTransform : public ICachedComponent<Engine::Transform> {
public:
    void Apply(Engine::Transform& transform) const override;
    void Cache(Engine::Transform& transform) override;

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

}  // namespace Virelo
