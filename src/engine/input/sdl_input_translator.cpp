/*
 * Turns one SDL event at a time into an InputEvent, or into nothing when the game has no use for
 * it. Translate chooses by event type, sends pointer positions through ToLogicalUp, and drops
 * buttons and keys that the mapping functions do not list. The one thing it remembers between
 * calls is finger_, the touch being followed, so finger events must reach the same translator in
 * the order they happened.
 */
#include "engine/input/sdl_input_translator.h"

namespace Engine {
namespace {

std::optional<int> MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

InputEvent Pointer(InputEventType type, glm::vec2 position, int button = 0) {
    InputEvent event;
    event.type = type;
    event.position = position;
    event.button = button;
    return event;
}

}  // namespace

// Subtracting from the logical height flips the y axis: with a height of 720, a y of 100 from the
// top becomes 620 from the bottom.
glm::vec2 SdlInputTranslator::ToLogicalUp(const Letterbox& box, glm::vec2 windowPixel) {
    const glm::vec2 logical = box.OutputToLogical(windowPixel);
    return {logical.x, static_cast<float>(box.logical.height) - logical.y};
}

std::optional<KeyCode> SdlInputTranslator::MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        // Both keys share one code, so while both are held, letting go of either one releases
        // Return in Input.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_c:
            return KeyCode::C;
        case SDLK_f:
            return KeyCode::F;
        case SDLK_p:
            return KeyCode::P;
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event, const Letterbox& box) {
    // SDL gives finger positions as fractions of the window, so they are scaled by this size
    // first: 0.5 across an output 1080 wide is 540. Mouse positions are used without scaling.
    const glm::vec2 outputSize{static_cast<float>(box.output.width), static_cast<float>(box.output.height)};
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            // SDL can also report a touch as mouse events under this id. The finger cases below
            // handle touches, so letting these through would count a tap twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const glm::vec2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return Pointer(InputEventType::PointerMove, ToLogicalUp(box, at));
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const std::optional<int> button = MapButton(event.button.button);
            if (!button) return std::nullopt;
            const glm::vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            return Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                ToLogicalUp(box, at), *button);
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // A flipped wheel reports its values with the opposite sign, so -2 becomes 2 here.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputEvent wheel;
            wheel.type = InputEventType::Wheel;
            wheel.wheel = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
            return wheel;
        }
        case SDL_FINGERDOWN: {
            // Only one finger is followed. A second one is ignored even after the first lifts,
            // until it is lifted and touches again, because its id was not stored.
            if (finger_) return std::nullopt;
            finger_ = event.tfinger.fingerId;
            const glm::vec2 at = glm::vec2(event.tfinger.x, event.tfinger.y) * outputSize;
            return Pointer(InputEventType::PointerDown, ToLogicalUp(box, at));
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!finger_ || *finger_ != event.tfinger.fingerId) return std::nullopt;
            const glm::vec2 at = glm::vec2(event.tfinger.x, event.tfinger.y) * outputSize;
            if (event.type == SDL_FINGERMOTION)
                return Pointer(InputEventType::PointerMove, ToLogicalUp(box, at));
            // Frees the slot so that the next finger to land can become the pointer.
            finger_.reset();
            return Pointer(InputEventType::PointerUp, ToLogicalUp(box, at));
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<KeyCode> key = MapKey(event.key.keysym.sym);
            if (!key) return std::nullopt;
            InputEvent out;
            out.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            out.key = *key;
            // SDL keeps sending key-down events while a key is held; the flag lets Input tell
            // these from a new press.
            out.repeat = event.type == SDL_KEYDOWN && event.key.repeat != 0;
            return out;
        }
        case SDL_TEXTINPUT: {
            InputEvent out;
            out.type = InputEventType::Text;
            // Copies the characters into the string, so the result does not depend on the SDL
            // event's buffer.
            out.text = event.text.text;
            return out;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace Engine
