/*
 * Sets up a settings row in a fixed order and gives the row kinds helpers for links and for the
 * event system's selection.
 */
#include "screens/settings/settings_button_base.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/event_system.h"

namespace Virelo {

void SettingsButtonBase::Awake() {
    rectangle_ = Engine::Ref<Engine::RectTransform>(gameObject(), Engine::RectTransform::Of(transform()));
    button_ = GetComponent<Engine::Button>();
    if (Engine::Button* button = button_.Get()) {
        button->onClick.AddListener([this] { OnClick(); });
    } else {
        // A row without a button is only logged; the rest of its setup still runs.
        Engine::Debug::LogErrorf("[Settings] The row {0} has no button; it takes no press",
                                 gameObject()->name());
    }
    isSelected_ = false;
    // A virtual call: a toggle row hides its highlight here, while a link or restore row with its
    // own Deselect clears the event system's selection.
    Deselect();
    // Runs last, so a row's Init finds its rectangle and button already stored.
    Init();
}

void SettingsButtonBase::OpenLink(const std::string& url) {
    const Engine::PlatformResult opened = Engine::PlatformServices::Links().Open(url);
    if (!opened) Engine::Debug::LogWarningf("[Settings] The link {0} did not open: {1}", url, opened.reason);
}

void SettingsButtonBase::SelectInEventSystem() {
    if (Engine::EventSystem* system = Engine::EventSystem::current())
        system->SetSelectedGameObject(gameObject());
}

void SettingsButtonBase::ClearEventSystemSelection() {
    if (Engine::EventSystem* system = Engine::EventSystem::current()) system->ClearSelection();
}

}  // namespace Virelo
