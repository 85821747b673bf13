// What the authored overlay panels share: a component on a child of the root canvas whose own canvas the
// overlay turns on and off, an optional loading indicator, and the running animation, which Unload kills.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "framework/ui/i_overlay_panel.h"

namespace Virelo {

class OverlayPanelComponent : public Engine::Component, public IOverlayPanel {
    ENGINE_COMPONENT(OverlayPanelComponent, "Virelo.OverlayPanelComponent")
public:
    Engine::Ref<Engine::GameObject> loadingObject;

    void Unload() override;
    void SetEnabled(bool enabled) override;
    // The indicator active or not, when there is one.
    void SetLoading(bool loading) override;

protected:
    // Takes the canvas of the panel's object.
    void TakeCanvas() { canvas_ = GetComponent<Engine::Canvas>(); }
    // Kills the running animation and makes the new one (null: none could start) the running one.
    void Restart(TweenCaseHandle next, SimpleCallback callback);

    Engine::Ref<Engine::Canvas> canvas_;
    TweenCaseHandle tweenCase_;
};

}  // namespace Virelo
