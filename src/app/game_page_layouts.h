// The pages of the game scene and the reset confirmation, laid out on the 1080 x 1920 reference
// screen under the root canvas. Each page is a direct child of the root, with its own canvas and raycaster.
#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Virelo {

class GameController;

namespace GamePageLayouts {

void BuildMainMenu(Engine::GameObject* root);
// The hint row names the debug keys, so it is there only with them.
void BuildGame(Engine::GameObject* root, bool debugKeysHint);
void BuildComplete(Engine::GameObject* root);
void BuildGameOver(Engine::GameObject* root);
void BuildPauseMenu(Engine::GameObject* root);
// Opened from the menu's settings button; over every page but the reset popup.
void BuildSettings(Engine::GameObject* root);
// Opened from the menu's store button and the coins' add button; over the menu and the settings.
void BuildStore(Engine::GameObject* root);
// The popup over every page; its parts go into the controller's references.
void BuildResetPopup(Engine::GameObject* root, GameController& controller);

}  // namespace GamePageLayouts
}  // namespace Virelo
