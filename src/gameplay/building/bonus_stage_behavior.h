// The bonus stage hung on a level's last first-stage finish. The level spawner creates one per build and
// destroys it at clear; what the stage does in between belongs to the stage kinds that derive from this.
#pragma once

#include "engine/core/component.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class BonusStageData;

class BonusStageBehavior : public Engine::Component {
    ENGINE_COMPONENT(BonusStageBehavior, "Virelo.BonusStageBehavior")
public:
    // stage: the rotating record; finish: the first-stage finish it stands behind.
    virtual void Init(const BonusStageData& stage, Engine::GameObject* finish);
    virtual void Clear() {}
};

}  // namespace Virelo
