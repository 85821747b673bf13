// The in-game display: the level caption, the coins and cash counters, a pause button and the drag
// input. It fades in and out, so the pages that follow it in the flow open once it has faded away.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_page.h"
#include "gameplay/movement/input_handler.h"
#include "screens/widgets/ui_level_number_text.h"

namespace Virelo {

class UIGame : public UIPage {
    ENGINE_COMPONENT(UIGame, "Virelo.UIGame")
public:
    static constexpr float kFadeDuration = 0.3f;

    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<UILevelNumberText> levelNumberText;  // optional
    Engine::Ref<Engine::Button> pauseButton;         // optional
    // On a full-screen target under the controls; the movement manager listens to its drags.
    Engine::Ref<InputHandler> inputHandler;

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;

private:
    std::optional<UIFadeAnimation> fade_;
};

}  // namespace Virelo
