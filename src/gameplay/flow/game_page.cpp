/*
 * Maps each page of the flow to a fixed name, returned as a view of a string literal that stays
 * valid.
 */
#include "gameplay/flow/game_page.h"

namespace Virelo {

std::string_view GamePageName(GamePage page) {
    switch (page) {
        case GamePage::MainMenu:
            return "UIMainMenu";
        case GamePage::Game:
            return "UIGame";
        case GamePage::Complete:
            return "UIComplete";
        case GamePage::GameOver:
            return "UIGameOver";
        case GamePage::PauseMenu:
            return "UIPauseMenu";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

}  // namespace Virelo
