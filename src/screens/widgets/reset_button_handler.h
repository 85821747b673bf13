// Binds a reset button to the game flow's reset request for as long as the handler lives. No button sound
// here: the confirmation popup's buttons play it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"

namespace Virelo {

class ResetButtonHandler : public Engine::Component {
    ENGINE_COMPONENT(ResetButtonHandler, "Virelo.ResetButtonHandler")
public:
    Engine::Ref<Engine::Button> resetButton;  // the button on the handler's own object when not set

    void Awake() override;
    void OnDestroy() override { binding_.Reset(); }

private:
    Engine::Subscription binding_;
};

}  // namespace Virelo
