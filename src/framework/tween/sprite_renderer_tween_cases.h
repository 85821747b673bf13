// Cases and factories for sprite renderers: the colour, and its alpha alone.
// Each factory: target, value, then duration, delay, unscaled and update method; the started case is
// returned, and a null target is refused with an error and an inert handle.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class SpriteRendererTweenCases {
public:
    class ColorChange final : public TweenCaseFunction<ColorChange, Engine::SpriteRenderer, Engine::Color> {
    public:
        static Engine::Color Read(const Engine::SpriteRenderer& t) { return t.color; }
        static void Write(Engine::SpriteRenderer& t, Engine::Color v) { t.color = v; }
    };
    static TweenCaseHandle ColorTo(Engine::SpriteRenderer* target, Engine::Color color, float duration,
                                   float delay = 0.0f, bool unscaled = false,
                                   UpdateMethod method = UpdateMethod::Update);

    class Fade final : public TweenCaseFunction<Fade, Engine::SpriteRenderer, float> {
    public:
        static float Read(const Engine::SpriteRenderer& t) { return t.color.a; }
        static void Write(Engine::SpriteRenderer& t, float v) { t.color.a = v; }
    };
    static TweenCaseHandle FadeTo(Engine::SpriteRenderer* target, float alpha, float duration,
                                  float delay = 0.0f, bool unscaled = false,
                                  UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
