// Builders shared by the two example scenes, on the 1080 x 1920 reference screen: the scene's canvas with
// its background, its safe panel, a caption and a row of buttons.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/text/text_alignment.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Virelo::ExampleSceneParts {

inline constexpr glm::vec2 kTop{0.5f, 1.0f};

// The screen-space canvas (scaled from the reference screen, taking taps) with a full-screen background.
Engine::GameObject* SceneCanvas(const std::string& name);
// A full-canvas rectangle that holds the content and is fitted to the safe area.
Engine::RectTransform* SafePanel(Engine::GameObject* canvas);
// A white label of the size, anchored at the top of the parent, `y` below it.
Engine::Text* Caption(const std::string& name, Engine::GameObject* parent, float y, glm::vec2 size,
                      const std::string& text, int fontSize);
// A text for many lines, top left, filling the rectangle.
Engine::Text* LogLines(Engine::RectTransform* rect);

struct ButtonSpec {
    const char* caption;
    std::function<void()> action;
};
// Three buttons side by side, `y` from the row's middle, each calling its action (if any) when clicked.
std::array<Engine::Button*, 3> ButtonRow(Engine::GameObject* row, float y,
                                         const std::array<ButtonSpec, 3>& buttons);

}  // namespace Virelo::ExampleSceneParts
