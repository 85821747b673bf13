// The press feedback of a button: it shrinks to pressedScale while held (ease-out, pressDuration) and
// bounces back past its rest scale when released or left (back-out, releaseDuration), in unscaled time, so
// it also answers while the game is paused. A press while it bounces back starts from the kept rest scale,
// not from the shrunk one.
//
// It reads the press from the button's own pointer state each frame: the event system gives a pointer
// event to one handler per object, and that is the button. The event system runs first in the frame, so a
// press shows in the frame it lands.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"

namespace Virelo {

class ArcadeButtonFeedback : public Engine::Component {
    ENGINE_COMPONENT(ArcadeButtonFeedback, "Virelo.ArcadeButtonFeedback")
public:
    float pressedScale = 0.92f;
    float pressDuration = 0.06f;
    float releaseDuration = 0.3f;

    // c(t) = 1 - (1 - t)^2
    static float PressCurve(float t);
    // c(t) = 1 + 3.2 (t - 1)^3 + 2.2 (t - 1)^2: past 1 before it settles.
    static float ReleaseCurve(float t);

    bool IsPressed() const { return isPressed_; }
    bool IsAnimating() const { return scaleRoutine_.IsValid(); }
    const glm::vec3& RestScale() const { return restScale_; }

    void OnPointerPressed();
    void OnPointerReleased();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Curve { Press, Release };
    void StopAnimation();
    Engine::Routine ScaleTo(glm::vec3 target, float duration, Curve curve);

    Engine::Ref<Engine::Button> button_;
    glm::vec3 restScale_{1.0f};
    bool isPressed_ = false;
    bool wasHeld_ = false;  // the button's pointer state seen last frame
    Engine::RoutineHandle scaleRoutine_;
};

}  // namespace Virelo
