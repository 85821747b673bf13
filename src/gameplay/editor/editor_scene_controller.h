// Marks the level-editing scene; the editing tools find the scene through it.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class EditorSceneController : public Engine::Component {
    ENGINE_COMPONENT(EditorSceneController, "Virelo.EditorSceneController")
};

}  // namespace Virelo
