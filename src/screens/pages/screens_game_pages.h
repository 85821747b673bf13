// The game flow's pages as the screens layer has them: each GamePage is the page class of the same name
// under the page controller (a value that names no page is logged and reaches none; closing it calls back at
// once), and the refreshes walk the registries of the upgrade rows and the level captions (hidden ones
// included). The app installs it (GamePages::Install).
#pragma once

#include "gameplay/flow/i_game_pages.h"

namespace Virelo {

class ScreensGamePages final : public IGamePages {
public:
    void Open(GamePage page) override;
    void Close(GamePage page, SimpleCallback onHidden) override;
    void CloseAtOnce(GamePage page) override;
    bool IsVisible(GamePage page) const override;
    // Every upgrade row, hidden ones included.
    void RefreshUpgradeItems() override;
    void RefreshLevelNumberTexts() override;
    InputHandler* GameInputHandler() const override;
    // The panel around the in-game page's amount text of that currency.
    Engine::RectTransform* CurrencyCounter(CurrencyType currency) const override;
};

}  // namespace Virelo
