// The store's token balance. What it shows is this game's own choice: the account's points (0 while
// logged out), written on start, on enable and on every change of the points (the balance the change
// carries); with useFormattedAmount the short form ("1.5K"), else the plain number.
#pragma once

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/text.h"

namespace Virelo {

class MirtUIPanelScript : public Engine::Component {
    ENGINE_COMPONENT(MirtUIPanelScript, "Virelo.MirtUIPanelScript")
public:
    Engine::Ref<Engine::Text> currencyText;
    bool useFormattedAmount = true;

    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The event carries the new balance: a login raises it before the manager counts as logged in.
    void Draw(int points);

    Engine::Subscription pointsChanged_;
};

}  // namespace Virelo
