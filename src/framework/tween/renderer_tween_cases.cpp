/*
 * Starts tweens on a property of a renderer's property block. Both factories pass their name, for
 * the error text, and their case type to one template. It refuses missing arguments, fills the
 * case and starts it.
 */
#include "framework/tween/renderer_tween_cases.h"

namespace Virelo {
namespace {

template <typename Kind, typename Value>
TweenCaseHandle StartOn(const char* factory, Engine::Renderer* renderer, const std::string& property,
                        const std::shared_ptr<Engine::MaterialPropertyBlock>& block, Value end,
                        float duration, float delay, bool unscaled, UpdateMethod method) {
    // Both are needed at every step: the block carries the value and the renderer receives it.
    // Either one missing gives an error and an empty handle.
    if (renderer == nullptr || block == nullptr) {
        Engine::Debug::LogErrorf("[Tween] {} was asked for without a renderer or a property block", factory);
        return {};
    }
    Kind* made = Kind::Make();
    made->renderer = renderer;
    // Shares the block instead of copying it, so the caller sees its block change while the tween
    // runs.
    made->block = block;
    made->property = property;
    // Nothing is fetched from the renderer before this read. If the block holds 0.2 while the
    // renderer shows 0.8, the tween starts from 0.2, so fill the block first when it should start
    // from what is drawn.
    made->startValue = Kind::Read(*block, property);
    made->endValue = end;
    made->Configure(renderer->gameObject(), duration, delay, unscaled, method);
    return made->StartTween();
}

}  // namespace

TweenCaseHandle RendererTweenCases::FloatTo(Engine::Renderer* renderer, const std::string& property,
                                            const std::shared_ptr<Engine::MaterialPropertyBlock>& block,
                                            float value, float duration, float delay, bool unscaled,
                                            UpdateMethod method) {
    return StartOn<PropertyBlockFloat>("RendererTweenCases.FloatTo", renderer, property, block, value,
                                       duration, delay, unscaled, method);
}

TweenCaseHandle RendererTweenCases::ColorTo(Engine::Renderer* renderer, const std::string& property,
                                            const std::shared_ptr<Engine::MaterialPropertyBlock>& block,
                                            Engine::Color color, float duration, float delay, bool unscaled,
                                            UpdateMethod method) {
    return StartOn<PropertyBlockColor>("RendererTweenCases.ColorTo", renderer, property, block, color,
                                       duration, delay, unscaled, method);
}

}  // namespace Virelo
