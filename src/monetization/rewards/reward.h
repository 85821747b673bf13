// One thing an offer hands out (currency, an end to forced ads, a skin). Rewards sit as components on the
// object of the holder that sells or gives them; the holder grants them together.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class Reward : public Engine::Component {
    ENGINE_COMPONENT(Reward, "Virelo.Reward")
public:
    virtual void Init() {}
    virtual void Apply() = 0;
    // True once the player already has what this reward gives, so its offer should go.
    virtual bool IsOwned() const { return false; }
};

}  // namespace Virelo
