/*
 * Gives authored panels their canvas switch, loading indicator and single running animation, which
 * a derived panel starts through Restart.
 */
#include "framework/ui/overlay_panel_component.h"

#include "framework/tween/tween_extensions.h"

namespace Virelo {

void OverlayPanelComponent::Unload() {
    TweenExtensions::KillIfActive(tweenCase_);
    tweenCase_ = TweenCaseHandle();
}

void OverlayPanelComponent::SetEnabled(bool enabled) {
    if (Engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
}

void OverlayPanelComponent::SetLoading(bool loading) {
    if (Engine::GameObject* indicator = loadingObject.Get()) indicator->SetActive(loading);
}

void OverlayPanelComponent::Restart(TweenCaseHandle next, SimpleCallback callback) {
    // Killed first, because Run overwrites the handle and the old animation could then no longer
    // be stopped here.
    TweenExtensions::KillIfActive(tweenCase_);
    Run(tweenCase_, std::move(next), std::move(callback));
}

}  // namespace Virelo
