// Lets the pointer hit the graphics of the canvas it sits on (and of nested canvases without a raycaster
// of their own). Turning it off makes that canvas transparent to the pointer at once, even for events
// already queued in the same frame.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class GraphicRaycaster : public Component {
    ENGINE_COMPONENT(GraphicRaycaster, "Engine.GraphicRaycaster")
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
