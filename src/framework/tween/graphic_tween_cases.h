// Cases and factories for UI graphics (images and texts): the colour, and its alpha alone (the fade writes
// the alpha into the colour as it is at that step, so r, g and b set by other code meanwhile are kept). Each
// factory: target, value, then duration, delay, unscaled and update method; the started case is returned, and
// a null target is refused with an error and an inert handle.
#pragma once

#include "engine/ui/graphic.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class GraphicTweenCases {
public:
    class GraphicColor final : public TweenCaseFunction<GraphicColor, Engine::Graphic, Engine::Color> {
    public:
        static Engine::Color Read(const Engine::Graphic& t) { return t.color; }
        static void Write(Engine::Graphic& t, Engine::Color v) { t.color = v; }
    };
    static TweenCaseHandle ColorTo(Engine::Graphic* target, Engine::Color color, float duration,
                                   float delay = 0.0f, bool unscaled = false,
                                   UpdateMethod method = UpdateMethod::Update);

    class Fade final : public TweenCaseFunction<Fade, Engine::Graphic, float> {
    public:
        static float Read(const Engine::Graphic& t) { return t.color.a; }
        static void Write(Engine::Graphic& t, float v) { t.color.a = v; }
    };
    static TweenCaseHandle FadeTo(Engine::Graphic* target, float alpha, float duration, float delay = 0.0f,
                                  bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
