// The page after a won level: the number of the level just played and a continue button, which records
// the win, asks the account for the completion save and returns to the main menu once the page has hidden.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_page.h"

namespace Virelo {

class UIComplete : public UIPage {
    ENGINE_COMPONENT(UIComplete, "Virelo.UIComplete")
public:
    static constexpr float kShowDuration = 0.3f;
    static constexpr float kHideDuration = 0.25f;

    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Text> levelCompleteLabel;  // optional
    Engine::Ref<Engine::Button> noThanksButton;

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;
    void NoThanksButton();

    int CompletedLevel() const { return completedLevel_; }

private:
    std::optional<UIFadeAnimation> backgroundFade_;
    int completedLevel_ = 0;
    int levelCashCollected_ = 0;
    bool adWatched_ = false;
    bool closing_ = false;
};

}  // namespace Virelo
