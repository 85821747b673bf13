// A full-screen cover over the UI that the overlay shows and hides. Show and Hide kill the panel's running
// animation first (its callback never runs) and call back when the new one completes.
#pragma once

#include <functional>

#include "framework/callbacks/simple_callbacks.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Init() = 0;
    virtual void Unload() = 0;
    virtual void Show(float duration, SimpleCallback callback) = 0;
    virtual void Hide(float duration, SimpleCallback callback) = 0;
    // The panel's canvas on or off.
    virtual void SetEnabled(bool enabled) = 0;
    // A loading indicator on or off.
    virtual void SetLoading(bool loading) = 0;

protected:
    // Stores the new animation as the running one, with the callback on its completion. A panel that could
    // not start one (a missing target) calls back at once, so the caller's flow goes on.
    static void Run(TweenCaseHandle& running, TweenCaseHandle next, SimpleCallback callback) {
        running = std::move(next);
        if (!callback) return;
        if (!running.isActive()) {
            callback();
            return;
        }
        running.OnComplete(std::move(callback));
    }
};

}  // namespace Virelo
