// The toast and loading overlay that any code reaches through static operations. It lives on a copy of its
// template under the start-up object, so it outlasts every scene. The first copy that starts becomes the
// instance; any later copy stays inert. Timers and fades run in unscaled time, so toasts also work while
// the game is paused.
// Toast: shown at alpha 1 for its duration, then a 0.5 s fade (0.3 s after a tap or HideMessage), then
// hidden; a new message replaces the text and restarts the timer. Loading panel: while it is shown, toasts
// are dropped and the icon turns.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "framework/tween/tween_case_handle.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Virelo {

class SystemMessage : public Engine::Component {
    ENGINE_COMPONENT(SystemMessage, "Virelo.SystemMessage")
public:
    static constexpr float kMessageFadeSeconds = 0.5f;
    static constexpr float kTapFadeSeconds = 0.3f;
    static constexpr float kIconDegreesPerSecond = -50.0f;

    // Authored parts of the template, all under this object.
    Engine::RectTransform* messagePanelRectTransform = nullptr;
    Engine::Text* messageText = nullptr;
    Engine::GameObject* loadingPanelObject = nullptr;
    Engine::Text* loadingStatusText = nullptr;
    Engine::RectTransform* loadingIconRectTransform = nullptr;

    // Null before the first copy has started, and once it is destroyed.
    static SystemMessage* Instance();

    static void ShowMessage(const std::string& message, float duration);
    static void HideMessage();
    static void ShowLoading();
    static void SetLoadingStatus(const std::string& status);
    static void HideLoading();

    bool IsLoadingShown() const { return loadingShown_; }

    void Start() override;
    void Update() override;

    static void ResetStatics();

private:
    void Show(const std::string& message, float duration);
    // Fades the toast out from its current alpha and hides it at the end; the fade becomes the toast's case.
    void FadeOut(float seconds);
    void KillToastCase();
    void SetMessagePanelActive(bool value) const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    TweenCaseHandle tweenCase_;
    bool loadingShown_ = false;
};

}  // namespace Virelo
