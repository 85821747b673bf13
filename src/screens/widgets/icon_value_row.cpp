/*
 * LateUpdate compares the row with the state remembered by the last Arrange and arranges again
 * only when the text or an active flag differs. A new spacing or icon size is not noticed, so such
 * a change needs a direct call to Arrange.
 */
#include "screens/widgets/icon_value_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Virelo {

void IconValueRow::LateUpdate() {
    const Engine::Image* image = icon.Get();
    const Engine::Text* text = value.Get();
    if (image == nullptr || text == nullptr) return;
    if (arranged_ && iconShown_ == image->gameObject()->activeSelf() &&
        valueShown_ == text->gameObject()->activeSelf() && arrangedText_ == text->text())
        return;
    Arrange();
}

void IconValueRow::Arrange() {
    Engine::Image* image = icon.Get();
    Engine::Text* text = value.Get();
    auto* iconRect = image != nullptr ? Engine::RectTransform::Of(image->transform()) : nullptr;
    auto* valueRect = text != nullptr ? Engine::RectTransform::Of(text->transform()) : nullptr;
    if (iconRect == nullptr || valueRect == nullptr) return;
    iconShown_ = image->gameObject()->activeSelf();
    valueShown_ = text->gameObject()->activeSelf();
    arrangedText_ = text->text();
    arranged_ = true;

    const float iconWidth = iconShown_ ? iconRect->sizeDelta().x : 0.0f;
    const float valueWidth = valueShown_ ? text->PreferredWidth() : 0.0f;
    const float gap = iconShown_ && valueShown_ ? spacing : 0.0f;
    // With an icon 40 wide, spacing 10 and a value 50 wide, left is -50, the icon goes to -30 and
    // the value to 25. With the icon hidden, left is -25 and the value goes to 0.
    const float left = -(iconWidth + gap + valueWidth) / 2.0f;
    iconRect->SetAnchoredPosition({left + iconWidth / 2.0f, 0.0f});
    valueRect->SetSizeDelta({valueWidth, valueRect->sizeDelta().y});
    valueRect->SetAnchoredPosition({left + iconWidth + gap + valueWidth / 2.0f, 0.0f});
}

}  // namespace Virelo
