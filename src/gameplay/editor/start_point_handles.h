// How the editing scene marks the squad's start point: a disc with a label above it.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace Virelo {

class StartPointHandles : public Engine::Component {
    ENGINE_COMPONENT(StartPointHandles, "Virelo.StartPointHandles")
public:
    Engine::Color diskColor = Engine::Color::Green;
    float diskRadius = 1.0f;
    glm::vec3 textPositionOffset{0.0f, 1.5f, 0.0f};
    Engine::Color textColor = Engine::Color::White;
    bool displayText = true;
    // Label with `text` rather than the object's name.
    bool useTextVariable = false;
    std::string text = "Start";
    float thickness = 2.0f;
};

}  // namespace Virelo
