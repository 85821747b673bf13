// The settings page: a panel of rows that slides up from below the screen over a darkened background.
// The panel is as tall as the rows that are shown (FitHeight, on every showing). The close button closes
// it with the button sound, a press on the background without one.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/ui/ui_page.h"

namespace Virelo {

class UISettings : public UIPage {
    ENGINE_COMPONENT(UISettings, "Virelo.UISettings")
public:
    static constexpr glm::vec2 kHiddenPosition{0.0f, -2000.0f};
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kBackgroundAlpha = 0.3f;

    // Holds the panel; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::RectTransform> panelRectTransform;
    // Its size delta's height is the panel's part outside the rows (margins, the title).
    Engine::Ref<Engine::RectTransform> contentRectTransform;
    Engine::Ref<Engine::Button> closeButton;

    Engine::RectTransform* ContentRectTransform() const { return contentRectTransform.Get(); }

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;

    // The panel's height: the content's own, plus each shown row's (a group of rows counts while one of
    // them is shown).
    void FitHeight();

private:
    // Kills the running slide and fade, so a close during the opening ends as a close.
    void StopAnimations();

    TweenCaseHandle panelTween_;
    TweenCaseHandle backgroundTween_;
};

}  // namespace Virelo
