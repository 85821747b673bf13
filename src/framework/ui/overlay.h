// A full-screen cover over the UI that can be faded or slid in and out. The controller sets it up when it
// initialises: the first direct child of its object carrying an IOverlayPanel is the cover, or else a
// generated "[TEMP OVERLAY]" canvas (sorting order 999) with a plain black fade. It starts disabled with
// the loading indicator off, and is unloaded when the controller that set it up is destroyed; a controller
// of an earlier scene going later leaves the current one alone.
//
// Without a panel (before set-up, after unloading) showing and hiding call back at once, so the caller's
// flow goes on.
#pragma once

#include <functional>

#include "framework/callbacks/simple_callbacks.h"

namespace Virelo {

class IOverlayPanel;
class UIController;

class Overlay {
public:
    static constexpr const char* kTempOverlayName = "[TEMP OVERLAY]";
    static constexpr int kTempOverlaySortingOrder = 999;

    // Finds or makes the cover panel under the controller; a panel set up before is unloaded first.
    static void Init(UIController& controller);
    static void ShowOverlay(float duration, SimpleCallback callback = {}, bool showLoading = false);
    // Disables the panel and turns loading off when hidden, then calls back.
    static void HideOverlay(float duration, SimpleCallback callback = {});
    // Releases the current panel. With an owner, only when that controller set it up.
    static void Unload(const UIController* owner = nullptr);

    // The current panel, or null.
    static IOverlayPanel* Current();

    static void ResetStatics();
};

}  // namespace Virelo
