/*
 * Subscribes the reset request to the button's click once, on Awake; with no button found the
 * handler does nothing.
 */
#include "screens/widgets/reset_button_handler.h"

#include "gameplay/flow/game_controller.h"

namespace Virelo {

void ResetButtonHandler::Awake() {
    if (resetButton.IsNull()) resetButton = GetComponent<Engine::Button>();
    Engine::Button* button = resetButton.Get();
    if (button == nullptr) return;
    binding_ = button->onClick.Subscribe([] { GameController::RequestReset(); });
}

}  // namespace Virelo
