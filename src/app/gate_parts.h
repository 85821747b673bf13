// The working parts of the gate and booster templates of the levels database: their behaviour, a trigger
// on the layer characters and bullets meet them on, the coloured shapes moved under a visuals child that
// bounces and shrinks, a positive and a negative mark, world-space labels for the value or the gift, and
// a pickup burst.
#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Virelo {
class ParticlesController;
}

namespace Virelo::GateParts {

// For the template of that name, once its shapes are made; a name that is no gate or booster gets
// nothing.
void Add(Engine::GameObject* root, std::string_view templateName);
// The "Gate Hit" spark, with the scene's particles so every build of the scene has it.
void AddEffects(ParticlesController& particles);

}  // namespace Virelo::GateParts
