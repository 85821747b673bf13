/*
 * Builds UI objects in layers, with the larger helpers made from the smaller ones. Rect creates
 * the object, Placed adds an anchor, size and position, and PlainLabel and Label add styled text;
 * the two button builders combine these with images. Each builder but Cover returns the component
 * its caller goes on to adjust, and the new objects hang under the parent passed in.
 */
#include "app/ui_parts.h"

#include "engine/core/game_object.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Virelo::UiParts {

using Engine::GameObject;
using Engine::RectTransform;

RectTransform* Rect(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(
        name, parent != nullptr ? parent->transform() : nullptr);
    // The cast holds because the object was created with a RectTransform as its transform.
    return static_cast<RectTransform*>(object->transform());
}

RectTransform* Placed(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
    RectTransform* rect = Rect(name, parent);
    // Both anchors sit on the same point, so the size delta is the rectangle's full size; with
    // anchors apart it would be added to the span between them.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::Text* PlainLabel(GameObject* object, int fontSize) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetFontSize(fontSize);
    label->SetBold(true);
    label->SetAlignment(Engine::HorizontalAlignment::Centre, Engine::VerticalAlignment::Middle);
    label->color = Engine::Color::White;
    label->raycastTarget = false;
    return label;
}

Engine::Text* Label(RectTransform* rect, const std::string& text, int fontSize) {
    Engine::Text* label = PlainLabel(rect->gameObject(), fontSize);
    label->SetWrap(true);
    label->SetText(text);
    return label;
}

void Cover(GameObject* page) {
    RectTransform* cover = Rect("Background", page);
    cover->Stretch();
    auto* image = cover->gameObject()->AddComponent<Engine::Image>();
    image->color = kCover;
}

Engine::Button* SpriteButton(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size,
                             const std::string& caption, Engine::Color tint) {
    // Anchored at the parent's middle, so position is an offset from the centre.
    RectTransform* rect = Placed(name, parent, {0.5f, 0.5f}, position, size);
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->sprite = "button_rounded";
    image->color = tint;
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    RectTransform* text = Rect("Caption", rect->gameObject());
    text->Stretch();
    // The caption's font size is 40% of the button's height with the fraction dropped: a height of
    // 96 gives 38.4, so 38.
    Label(text, caption, static_cast<int>(size.y * 0.4f));
    return button;
}

Engine::Button* IconButton(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                           const std::string& icon) {
    RectTransform* rect = Placed(name, parent, anchor, position, {150.0f, 150.0f});
    auto* background = rect->gameObject()->AddComponent<Engine::Image>();
    background->sprite = "button_round";
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    RectTransform* picture = Rect("Icon", rect->gameObject());
    picture->Stretch();
    // An inset of 30 on each side leaves a 90 x 90 picture inside the 150 x 150 button.
    picture->SetOffsetMin({30.0f, 30.0f});
    picture->SetOffsetMax({-30.0f, -30.0f});
    auto* image = picture->gameObject()->AddComponent<Engine::Image>();
    image->sprite = icon;
    // The icon covers part of the button, so it lets taps through to the background image on the
    // button's own object.
    image->raycastTarget = false;
    return button;
}

}  // namespace Virelo::UiParts
