// Binds a button so that a click plays the button sound and then runs the action, as every page button
// of the game does. A null button binds nothing.
#pragma once

#include <functional>

namespace Engine {
class Button;
}  // namespace Engine

namespace Virelo {

void BindSoundingButton(Engine::Button* button, std::function<void()> action);

}  // namespace Virelo
