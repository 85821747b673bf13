// One pooled, collapsing currency panel: it fades in, and hides by fading out and then folding its height
// to 0 before it deactivates. Its width follows the length of its text. Tweens run on scaled time.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/currency/currency.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class CurrencyUI : public Engine::Component {
    ENGINE_COMPONENT(CurrencyUI, "Virelo.CurrencyUI")
public:
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kFoldDuration = 0.3f;
    static constexpr float kPanelHeight = 115.0f;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;

    void Init(Currency& currency);
    void Redraw();
    void SetAmount(int amount);
    void Show();
    void ShowImmediately();
    void Hide();
    // Hides after delay seconds, then calls back; cancelled by CancelHide.
    void HideAfter(float delay, SimpleCallback callback);
    void CancelHide();

    Engine::RectTransform* Rect() const { return rect_; }
    Engine::Text* Text() const { return text.Get(); }
    Engine::Image* Icon() const { return icon.Get(); }
    bool IsActive() const;
    Currency* GetCurrency() const { return currency_; }
    Engine::CanvasGroup* Group() const { return group_; }
    Engine::LayoutElement* Layout() const { return layout_; }

private:
    void DrawText(const std::string& value);

    Currency* currency_ = nullptr;
    Engine::RectTransform* rect_ = nullptr;
    Engine::CanvasGroup* group_ = nullptr;
    Engine::LayoutElement* layout_ = nullptr;
    TweenCaseHandle fadeTween_;
    TweenCaseHandle hideDelayTween_;
};

}  // namespace Virelo
