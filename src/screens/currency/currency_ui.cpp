/*
 * Binds a panel to one currency and draws the amount, while two tween handles run its showing and
 * hiding. Init must come first: it takes the components that the fades work on and sets the alpha
 * to 0 for Show to raise. Show and Hide share fadeTween_, so each kills the other's tween before
 * it starts its own. The delay before a hide has its own handle, which CancelHide can stop without
 * touching a fade.
 */
#include "screens/currency/currency_ui.h"

#include "engine/core/game_object.h"
#include "framework/currency/currency_helper.h"
#include "framework/easing/ease.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "framework/tween/ui_tween_cases.h"
#include "screens/currency/currency_ui_helper.h"

namespace Virelo {

void CurrencyUI::Init(Currency& currency) {
    currency_ = &currency;
    rect_ = Engine::RectTransform::Of(transform());
    group_ = GetComponent<Engine::CanvasGroup>();
    if (group_ == nullptr) group_ = gameObject()->AddComponent<Engine::CanvasGroup>();
    layout_ = GetComponent<Engine::LayoutElement>();
    if (layout_ == nullptr) layout_ = gameObject()->AddComponent<Engine::LayoutElement>();
    group_->alpha = 0.0f;
    // Hide folds this height to 0, so a panel used again needs it set back here.
    layout_->preferredHeight = kPanelHeight;
    if (Engine::Image* image = icon.Get()) image->sprite = currency.Icon();
    Redraw();
}

void CurrencyUI::Redraw() {
    if (currency_ == nullptr) return;
    DrawText(currency_->AmountFormatted());
}

void CurrencyUI::SetAmount(int amount) {
    DrawText(CurrencyHelper::FormatAmount(amount));
}

void CurrencyUI::DrawText(const std::string& value) {
    if (Engine::Text* label = text.Get()) label->SetText(value);
    // "1.5K" has 4 characters, so it asks for index 3, a width of 268.
    if (rect_ != nullptr)
        rect_->SetSizeDelta(CurrencyUIHelper::GetPanelSize(static_cast<int>(value.size()) - 1));
}

bool CurrencyUI::IsActive() const {
    return gameObject()->activeSelf();
}

void CurrencyUI::Show() {
    gameObject()->SetActive(true);
    TweenExtensions::KillIfActive(fadeTween_);
    fadeTween_ = UITweenCases::FadeTo(group_, 1.0f, kFadeDuration);
}

void CurrencyUI::ShowImmediately() {
    // A fade left running would go on changing the alpha after it is set to 1 below.
    TweenExtensions::KillIfActive(fadeTween_);
    gameObject()->SetActive(true);
    if (group_ != nullptr) group_->alpha = 1.0f;
}

void CurrencyUI::Hide() {
    TweenExtensions::KillIfActive(fadeTween_);
    fadeTween_ = UITweenCases::FadeTo(group_, 0.0f, kFadeDuration).OnComplete([this] {
        // The fold takes over fadeTween_, so killing that one handle stops whichever phase is
        // running, 0.3 s of fade or 0.3 s of fold.
        fadeTween_ = UITweenCases::PreferredHeightTo(layout_, 0.0f, kFoldDuration)
                         .SetEasing(Ease::Type::QuadOut)
                         .OnComplete([this] { gameObject()->SetActive(false); });
    });
}

void CurrencyUI::HideAfter(float delay, SimpleCallback callback) {
    hideDelayTween_ = Tween::DelayedCall(
        delay,
        [this, callback = std::move(callback)] {
            // The callback runs as the fade starts, about 0.6 s before the panel deactivates.
            Hide();
            if (callback) callback();
        },
        false, UpdateMethod::Update, this);
}

void CurrencyUI::CancelHide() {
    if (!hideDelayTween_ || hideDelayTween_.isCompleted()) return;
    hideDelayTween_.Kill();
    hideDelayTween_ = TweenCaseHandle();
}

}  // namespace Virelo
