// Small builders for the game scene's UI on the 1080 x 1920 reference screen: rectangles, labels and
// sprite buttons with a caption.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/math/color.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Virelo::UiParts {

inline constexpr Engine::Color kCover{0.04f, 0.05f, 0.10f, 0.72f};
inline constexpr Engine::Color kAccent{1.0f, 1.0f, 1.0f, 1.0f};  // the button sprite as drawn
inline constexpr Engine::Color kCalm{0.26f, 0.62f, 0.93f, 1.0f};
// Labels stand on the dim cover or on dark buttons in white; on the light panel they take this dark ink.
inline constexpr Engine::Color kInk{0.12f, 0.16f, 0.27f, 1.0f};

Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent);
// A rectangle of the size at the anchored position, anchored at `anchor` of its parent.
Engine::RectTransform* Placed(const std::string& name, Engine::GameObject* parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size);
Engine::Text* Label(Engine::RectTransform* rect, const std::string& text, int fontSize);
// A text on the object in the house style of labels (bold, centred, white, not a raycast target),
// without wrapping and empty.
Engine::Text* PlainLabel(Engine::GameObject* object, int fontSize);
// A full-page dim cover that takes the taps behind a page.
void Cover(Engine::GameObject* page);
Engine::Button* SpriteButton(const std::string& name, Engine::GameObject* parent, glm::vec2 position,
                             glm::vec2 size, const std::string& caption, Engine::Color tint);
Engine::Button* IconButton(const std::string& name, Engine::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 position, const std::string& icon);

}  // namespace Virelo::UiParts
