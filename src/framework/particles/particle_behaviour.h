// A component a particle template may carry to hear about its plays: OnPlayed when a case is made for its
// system, OnDisabled when that case is disabled. The defaults do nothing.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class ParticleBehaviour : public Engine::Component {
    ENGINE_COMPONENT(ParticleBehaviour, "Virelo.ParticleBehaviour")
public:
    virtual void OnPlayed() {}
    // Not the component's OnDisable: this one hears of the case's end, whether or not the object goes.
    virtual void OnDisabled() {}  // NOLINT(bugprone-virtual-near-miss)
};

}  // namespace Virelo
