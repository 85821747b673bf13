// Runs the ads manager's queued results once a frame. It sits on the start-up object (kept across loads),
// or on an object of its own kept across loads when there is none.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class AdEventExecutor : public Engine::Component {
    ENGINE_COMPONENT(AdEventExecutor, "Virelo.AdsManager.AdEventExecutor")
public:
    void Update() override;
};

}  // namespace Virelo
