// Picks world-space buttons with a ray from the main camera. Of the registered buttons the ray hits, the
// one whose position is nearest the camera's is pressed (the first in registration order among equals):
// a tap clicks it at once, a pointer down presses it and the matching pointer up releases and clicks it.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace Virelo {

class WorldSpaceButton;

class WorldSpaceRaycaster {
public:
    // Each button at most once; a null one is ignored.
    static void Register(WorldSpaceButton* button);
    static void Unregister(WorldSpaceButton* button);

    // A simulated click on the picked button; false when none is hit (or there is no main camera).
    static bool RaycastClick(glm::vec2 screenPoint);
    // The picked button's pointer-down handling; false when none is hit.
    static bool PointerDown(Engine::PointerEventData& data);
    // The pressed button's pointer-up and click handling; then no button is pressed.
    static void PointerUp(Engine::PointerEventData& data);

    static WorldSpaceButton* PressedButton();
    static const std::vector<Engine::Ref<WorldSpaceButton>>& Buttons();

    static void ResetStatics();
};

}  // namespace Virelo
