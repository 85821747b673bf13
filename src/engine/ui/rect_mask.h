// Clips everything below it, drawing and pointer hits alike, to its rect's screen bounds (a scroll view's
// viewport). Nested masks intersect.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class RectMask : public Component {
    ENGINE_COMPONENT(RectMask, "Engine.RectMask")
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
