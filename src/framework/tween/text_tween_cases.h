// Cases and factories for UI texts: the font size, blended in float and truncated toward zero.
#pragma once

#include "engine/ui/text.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class TextTweenCases {
public:
    class TextFontSize final : public PooledTweenCase<TextFontSize, TweenCase> {
    public:
        Engine::Text* target = nullptr;
        int startValue = 0;
        int endValue = 0;
        void Invoke(float) override {
            float eased = 0.0f;
            if (!EasedState(eased)) return;
            const float size = TweenLerp(static_cast<float>(startValue), static_cast<float>(endValue), eased);
            target->SetFontSize(static_cast<int>(size));  // toward zero: 15.5 gives 15
        }
        void ApplyEndValue() override { target->SetFontSize(endValue); }

    protected:
        void ClearValues() override { target = nullptr; }
    };

    static TweenCaseHandle FontSizeTo(Engine::Text* text, int size, float duration, float delay = 0.0f,
                                      bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
