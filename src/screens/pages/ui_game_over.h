// The page after a lost level: a revive button (which continues the run at once while there are no
// rewarded videos to pay for it) and a button back to the main menu.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_page.h"

namespace Virelo {

class UIGameOver : public UIPage {
    ENGINE_COMPONENT(UIGameOver, "Virelo.UIGameOver")
public:
    static constexpr float kFadeDuration = 0.3f;

    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> noThanksButton;

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;

private:
    std::optional<UIFadeAnimation> backgroundFade_;
};

}  // namespace Virelo
