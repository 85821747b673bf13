// The page between runs: the play button, the level caption, the coins and the upgrades panel. It shows and
// hides at once (its parts pop in on their own), so a run's display opens as soon as the menu is closed.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_page.h"
#include "framework/ui/ui_scale_animation.h"

namespace Virelo {

class UIUpgradesPanel;

class UIMainMenu : public UIPage {
    ENGINE_COMPONENT(UIMainMenu, "Virelo.UIMainMenu")
public:
    static constexpr float kPopMultiplier = 1.1f;
    static constexpr float kPopDuration = 0.5f;

    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::GameObject> coinsLabel;  // popped in on every showing; optional
    Engine::Ref<UIUpgradesPanel> upgradesPanel;  // its rows are made once, at Init; optional

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;

private:
    std::optional<UIScaleAnimation> playPop_;
    std::optional<UIScaleAnimation> coinsPop_;
};

}  // namespace Virelo
