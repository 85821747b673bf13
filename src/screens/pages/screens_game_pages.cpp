#include "screens/pages/screens_game_pages.h"

#include "screens/currency/currency_ui_panel_simple.h"

#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_controller.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"
#include "screens/upgrades/ui_upgrade_item.h"
#include "screens/widgets/component_registry.h"
#include "screens/widgets/ui_level_number_text.h"

namespace Virelo {
namespace {

// Calls fn with a null pointer of the page's class, for the controller's templates. A value that names no
// page (a bad cast) reaches no page: it is logged, and fn's result type is value-initialised (false).
template <typename Fn>
auto WithPageType(GamePage page, Fn&& fn) {
    using Result = decltype(fn(static_cast<UIMainMenu*>(nullptr)));
    switch (page) {
        case GamePage::MainMenu:
            return fn(static_cast<UIMainMenu*>(nullptr));
        case GamePage::Game:
            return fn(static_cast<UIGame*>(nullptr));
        case GamePage::Complete:
            return fn(static_cast<UIComplete*>(nullptr));
        case GamePage::GameOver:
            return fn(static_cast<UIGameOver*>(nullptr));
        case GamePage::PauseMenu:
            return fn(static_cast<UIPauseMenu*>(nullptr));
    }
    Engine::Debug::LogErrorf("[ScreensGamePages] There is no page {0}; ignored", static_cast<int>(page));
    return Result();
}

}  // namespace

void ScreensGamePages::Open(GamePage page) {
    WithPageType(page, []<typename T>(T*) { UIController::OpenPage<T>(); });
}

void ScreensGamePages::Close(GamePage page, SimpleCallback onHidden) {
    const bool known = WithPageType(page, [&]<typename T>(T*) {
        UIController::ClosePage<T>(std::move(onHidden));
        return true;
    });
    // No such page is shown, so it is hidden already: whoever waits for it goes on, as for any hidden page.
    if (!known && onHidden) onHidden();
}

void ScreensGamePages::CloseAtOnce(GamePage page) {
    WithPageType(page, []<typename T>(T*) { UIController::ClosePageImmediately<T>(); });
}

bool ScreensGamePages::IsVisible(GamePage page) const {
    return WithPageType(page, []<typename T>(T*) { return UIController::IsPageVisible<T>(); });
}

void ScreensGamePages::RefreshUpgradeItems() {
    ComponentRegistry<UIUpgradeItem>::ForEach([](UIUpgradeItem& row) { row.Refresh(); });
}

void ScreensGamePages::RefreshLevelNumberTexts() {
    ComponentRegistry<UILevelNumberText>::ForEach([](UILevelNumberText& caption) { caption.Refresh(); });
}

Engine::RectTransform* ScreensGamePages::CurrencyCounter(CurrencyType currency) const {
    const UIGame* page = UIController::FindPage<UIGame>();
    if (page == nullptr || !page->IsVisible()) return nullptr;
    for (const CurrencyUIPanelSimple* panel :
         page->gameObject()->GetComponentsInChildren<CurrencyUIPanelSimple>()) {
        if (panel->currencyType == currency) return Engine::RectTransform::Of(panel->transform());
    }
    return nullptr;
}

InputHandler* ScreensGamePages::GameInputHandler() const {
    const UIGame* page = UIController::FindPage<UIGame>();
    return page != nullptr ? page->inputHandler.Get() : nullptr;
}

}  // namespace Virelo
