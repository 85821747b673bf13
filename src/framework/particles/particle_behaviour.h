// A component a particle template may carry to hear about its plays: OnPlayed when a case is made for its
// system, OnDisabled when that case is disabled. The defaults do nothing.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class ParticleBehaviour : public Engine::Component {
    ENGINE_COMPONENT(ParticleBehaviour, "Virelo.ParticleBehaviour")
public:
    virtual void OnPlayed() {}
    virtual void OnDisabled() {}
};

}  // namespace Virelo
