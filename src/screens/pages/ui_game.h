// The in-game display: the level caption, the coins and cash counters, a pause button and the drag
// input. It reports itself opened and closed at once, so the pages that follow it in the flow open at once.
// It follows the progress record for as long as it lives, shown or hidden, so a server update made while a
// run's result page is up is already drawn when the next run starts.
#pragma once

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_page.h"
#include "gameplay/movement/input_handler.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/widgets/ui_level_number_text.h"

namespace Virelo {

class UIGame : public UIPage {
    ENGINE_COMPONENT(UIGame, "Virelo.UIGame")
public:
    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<UILevelNumberText> levelNumberText;  // optional
    Engine::Ref<CurrencyUIPanelSimple> coinsPanel;   // follows Money while the page shows; optional
    Engine::Ref<Engine::Button> pauseButton;         // optional
    // On a full-screen target under the controls; the movement manager listens to its drags.
    Engine::Ref<InputHandler> inputHandler;

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;
    void OnDestroy() override;

    // Redraws the coins and the level caption.
    void Refresh();

private:
    void RedrawCoins();

    Engine::Subscription serverLoaded_;
    Engine::Subscription levelNumberChanged_;
    Engine::Subscription cashChanged_;
};

}  // namespace Virelo
