// The five pages the game flow opens and closes. The flow names them here because the page classes live
// in the screens layer above it.
#pragma once

#include <string_view>

namespace Virelo {

enum class GamePage { MainMenu, Game, Complete, GameOver, PauseMenu };

std::string_view GamePageName(GamePage page);

}  // namespace Virelo
