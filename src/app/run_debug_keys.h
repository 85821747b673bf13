// Keys for trying the game flow in the window before the squad can finish a level: while a run is open,
// F fails it and C completes it (the squad reaching the level's kept finish first, so the run counts).
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class RunDebugKeys : public Engine::Component {
    ENGINE_COMPONENT(RunDebugKeys, "Virelo.RunDebugKeys")
public:
    void Update() override;
};

}  // namespace Virelo
