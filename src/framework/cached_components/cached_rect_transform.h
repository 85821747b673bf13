// A UI rect's layout values. Apply writes the pivot and the offsets first and the anchored position and
// size last, so the snapshot's own anchored position and size are what the rect ends with.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/rect_transform.h"
#include "framework/cached_components/i_cached_component.h"

namespace Virelo {

class CachedRectTransform : public ICachedComponent<Engine::RectTransform> {
public:
    void Apply(Engine::RectTransform& rect) const override;
    void Cache(Engine::RectTransform& rect) override;

    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{0.0f};
    glm::vec2 offsetMin{0.0f};
    glm::vec2 offsetMax{0.0f};
    glm::vec2 pivot{0.5f};
};

}  // namespace Virelo
