// A page's fade in and out through a canvas group's alpha, in unscaled time (pages also fade while the game
// is paused). Show and Hide kill the running fade first, so its callback never runs, and start from fully
// hidden or fully shown. Without a group the error is logged and the callback still runs, so the page's own
// flow goes on.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/tween/tween_case_handle.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Virelo {

class UIFadeAnimation {
public:
    // Each uses the canvas group of the object, adding one when there is none; a null source gives none.
    explicit UIFadeAnimation(Engine::GameObject* gameObject);
    explicit UIFadeAnimation(Engine::Transform* transform);
    explicit UIFadeAnimation(Engine::Graphic* graphic);
    explicit UIFadeAnimation(Engine::Component* component);

    void Show(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback callback = {});
    void Hide(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback callback = {});

    Engine::CanvasGroup* fadeCanvasGroup() const { return fadeCanvasGroup_.Get(); }
    const TweenCaseHandle& tweenCase() const { return tweenCase_; }

private:
    void Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback callback);

    Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup_;
    TweenCaseHandle tweenCase_;
};

}  // namespace Virelo
