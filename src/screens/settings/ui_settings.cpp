/*
 * Fits, slides and fades the settings page. A showing stops the old tweens, measures the rows,
 * then starts the panel's slide and the background's fade together. The fade, not the slide, tells
 * the UI controller that the page has opened or closed, and without a background the report is
 * made at once. Closing can start from the button or from a press on the background, and both take
 * the same path.
 */
#include "screens/settings/ui_settings.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"
#include "framework/tween/graphic_tween_cases.h"
#include "framework/tween/rect_transform_tween_cases.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "screens/settings/settings_elements_group.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UISettings::Init() {
    BindSoundingButton(closeButton.Get(), [] { UIController::ClosePage<UISettings>(); });
    if (Engine::Image* background = backgroundImage.Get()) {
        Engine::EventTrigger* trigger = background->GetComponent<Engine::EventTrigger>();
        // A trigger already on the background is reused, so its other listeners stay.
        if (trigger == nullptr) trigger = background->gameObject()->AddComponent<Engine::EventTrigger>();
        trigger->AddListener(Engine::EventTriggerType::PointerDown,
                             [](Engine::PointerEventData&) { UIController::ClosePage<UISettings>(); });
    }
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UISettings::FitHeight() {
    Engine::RectTransform* content = contentRectTransform.Get();
    Engine::RectTransform* panel = panelRectTransform.Get();
    if (content == nullptr || panel == nullptr) return;
    // The size delta can be negative for a stretched rect, hence the absolute value. With a
    // content height of -200, two shown rows of 100 and one hidden row, the panel becomes 200 +
    // 100 + 100 = 400 high.
    float height = std::fabs(content->sizeDelta().y);
    for (const Engine::Transform* child : content->children()) {
        const Engine::GameObject* row = child->gameObject();
        const auto* group = row->GetComponent<SettingsElementsGroup>();
        // A group is judged by its children and not by its own active flag, so a line whose
        // toggles are all hidden leaves no gap.
        const bool counted = group != nullptr ? group->IsAnyChildActive() : row->activeSelf();
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(child);
        if (counted && rect != nullptr) height += rect->sizeDelta().y;
    }
    panel->SetSizeDelta({panel->sizeDelta().x, height});
}

void UISettings::StopAnimations() {
    TweenExtensions::KillIfActive(panelTween_);
    TweenExtensions::KillIfActive(backgroundTween_);
}

void UISettings::RunShowAnimation() {
    StopAnimations();
    // Measured on every showing, because rows can hide themselves, as a policy row without a link
    // does.
    FitHeight();
    if (Engine::RectTransform* panel = panelRectTransform.Get()) {
        // Put below the screen first, since the tween starts from wherever the panel stands.
        panel->SetAnchoredPosition(kHiddenPosition);
        panelTween_ = RectTransformTweenCases::AnchoredPositionTo(panel, {0.0f, 0.0f}, kSlideDuration);
        panelTween_.SetEasing(Ease::Type::SineOut);
    }
    Engine::Image* background = backgroundImage.Get();
    if (background == nullptr) {
        // With no fade to wait for, the page must be reported here or the controller would not
        // hear of it.
        UIController::OnPageOpened(this);
        return;
    }
    background->color.a = 0.0f;
    backgroundTween_ = GraphicTweenCases::FadeTo(background, kBackgroundAlpha, kSlideDuration);
    // The fade lasts as long as the slide, 0.3 seconds, so the report comes as the panel arrives.
    backgroundTween_.OnComplete([this] { UIController::OnPageOpened(this); });
}

void UISettings::RunHideAnimation() {
    StopAnimations();
    if (Engine::RectTransform* panel = panelRectTransform.Get()) {
        // Starts from the panel's present position, so a close during the opening turns back from
        // there without a jump.
        panelTween_ = RectTransformTweenCases::AnchoredPositionTo(panel, kHiddenPosition, kSlideDuration);
        panelTween_.SetEasing(Ease::Type::SineIn);
    }
    Engine::Image* background = backgroundImage.Get();
    if (background == nullptr) {
        UIController::OnPageClosed(this);
        return;
    }
    // Fades from the present alpha, which may still be below 0.3 if the opening was cut short.
    backgroundTween_ = GraphicTweenCases::FadeTo(background, 0.0f, kSlideDuration);
    backgroundTween_.OnComplete([this] { UIController::OnPageClosed(this); });
}

}  // namespace Virelo
