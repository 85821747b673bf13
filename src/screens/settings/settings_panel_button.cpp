/*
 * Binds a click on its own object's button to opening the settings page, once, when the component
 * awakes.
 */
#include "screens/settings/settings_panel_button.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_sounds.h"
#include "screens/settings/ui_settings.h"

namespace Virelo {

void SettingsPanelButton::Awake() {
    button_ = GetComponent<Engine::Button>();
    Engine::Button* button = button_.Get();
    // The button has to sit on the same object; without one the error is logged and nothing is
    // bound.
    if (button == nullptr) {
        Engine::Debug::LogErrorf("[SettingsPanelButton] {0} has no button; the settings cannot open from it",
                                 gameObject()->name());
        return;
    }
    button->onClick.AddListener([] {
        UIController::OpenPage<UISettings>();
        PlayGameSound(&AudioClips::buttonSound);
    });
}

}  // namespace Virelo
