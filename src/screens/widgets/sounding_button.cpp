/*
 * Adds a click listener that plays the sound first, so a button with an empty action still sounds.
 */
#include "screens/widgets/sounding_button.h"

#include "engine/ui/button.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void BindSoundingButton(Engine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.AddListener([action = std::move(action)] {
        PlayGameSound(&AudioClips::buttonSound);
        if (action) action();
    });
}

}  // namespace Virelo
