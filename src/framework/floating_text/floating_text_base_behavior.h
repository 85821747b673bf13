// What every floating text template carries: the text field it writes, the callback raised when the text
// has finished, and Activate, which each kind overrides with its own animation. The base kind only shows
// the text (and has finished at once).
//
// Pooled texts are re-spawned while an old animation's tweens may still be pending (a ReturnAll takes a
// text back mid-animation), so the animated kinds keep their tweens here: they are killed whenever the
// object is disabled and again before each Activate, and a stale completion can never end a new spawn.
#pragma once

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class FloatingTextBaseBehavior : public Engine::Component {
    ENGINE_COMPONENT(FloatingTextBaseBehavior, "Virelo.FloatingTextBaseBehavior")
public:
    Engine::Ref<Engine::Text> textRef;
    // Cleared by each spawn before Activate, so a caller of an earlier spawn never hears a later one.
    SimpleCallback OnAnimationCompleted;

    virtual void Activate(std::string_view text, float scaleMultiplier, const Engine::Color& color);

    // The local scale the text was made with: the animated kinds scale relative to it.
    void Awake() override;
    void OnDisable() override;

protected:
    static constexpr size_t kMaxTweens = 4;

    // Deactivates the object (back to its pool) and raises OnAnimationCompleted.
    void Finish();
    void RaiseAnimationCompleted();
    // Kills every kept tween that is still running (not one that is completing now).
    void KillTweens();
    static void Show(Engine::Text* field, std::string_view text, const Engine::Color& color);
    // The start of an animated Activate: the old animation's tweens go, the new text shows.
    void Restart(Engine::Text* field, std::string_view text, const Engine::Color& color);

    std::array<TweenCaseHandle, kMaxTweens> tweens_;
    glm::vec3 baseScale_{1.0f};
};

}  // namespace Virelo
