// How the game flow reaches its pages, which live in the screens layer above it: the app installs the
// screens' implementation (GamePages::Install). Open and close follow the page controller: opening a
// visible page does nothing, and a close callback runs once the page has finished hiding (at once when it
// is not visible).
#pragma once

#include <functional>

#include "framework/callbacks/simple_callbacks.h"
#include "framework/currency/currency_type.h"
#include "gameplay/flow/game_page.h"

namespace Engine {
class RectTransform;
}

namespace Virelo {

class InputHandler;

class IGamePages {
public:
    virtual ~IGamePages() = default;
    virtual void Open(GamePage page) = 0;
    virtual void Close(GamePage page, SimpleCallback onHidden) = 0;
    // Hidden in this frame, without its animation, so that a page opened next can take its place at once.
    virtual void CloseAtOnce(GamePage page) = 0;
    virtual bool IsVisible(GamePage page) const = 0;
    // Every upgrade row and every level caption of the scene, hidden ones included.
    virtual void RefreshUpgradeItems() = 0;
    virtual void RefreshLevelNumberTexts() = 0;
    // The drag input of the in-game page, or null when there is no such page.
    virtual InputHandler* GameInputHandler() const = 0;
    // The counter of that currency on the visible in-game page, where rewards fly; null when the page is
    // hidden or shows no such counter.
    virtual Engine::RectTransform* CurrencyCounter(CurrencyType currency) const = 0;
};

}  // namespace Virelo
