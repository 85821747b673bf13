// A button shown only in guest mode that opens the sign-up page, so a guest can make an account.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Virelo {

class GuestSignUpButton : public Engine::Component {
    ENGINE_COMPONENT(GuestSignUpButton, "Virelo.GuestSignUpButton")
public:
    // Empty: the deployment's sign-up page.
    std::string signUpUrl;
    // The button on the same object when none is set.
    Engine::Ref<Engine::Button> button;

    void Awake() override;
    void Start() override;

private:
    Engine::Subscription clicked_;
    Engine::Subscription guestModeChanged_;
};

}  // namespace Virelo
