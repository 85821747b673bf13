/*
 * Keeps one shared input state and turns queued events into the values that game code reads during
 * a frame. Getters read through Synced, which clears the per-frame values and runs the queue
 * through Apply when the frame count has changed, and otherwise returns the state as it is. Queue
 * only appends, while Inject syncs first and then appends. Position and held flags carry over from
 * frame to frame; movement, wheel, text and the other flags do not.
 */
#include "engine/input/input.h"

#include <array>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/check.h"

namespace Engine {
namespace {

struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;
    bool repeated = false;  // an auto-repeat arrived this frame while held

    // Both return whether the state changed.
    bool Press() {
        // A second press with no release between is dropped, so down marks a real change and Apply
        // records no event for it.
        if (held) return false;
        held = true;
        down = true;
        return true;
    }
    // Leaves down as it is, so a press and release in one frame end with down and up set and held
    // false.
    bool Release() {
        if (!held) return false;
        held = false;
        up = true;
        return true;
    }
};

struct State {
    std::vector<InputEvent> queue;
    // Differs from the 0 that Synced uses when there is no world, so the very first read still
    // applies the queue.
    int64_t appliedFrame = -1;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 dragDelta{0.0f};
    glm::vec2 wheel{0.0f};
    std::array<Switch, Input::kButtonCount> buttons{};
    std::array<Switch, kKeyCodeCount> keys{};
    std::string text;
    std::vector<InputEvent> frameEvents;  // pointer events applied this frame, in order
};

// The state is reached through here for reading and writing alike, so this one thread check covers
// both.
State& Get() {
    ENGINE_ASSERT_MAIN_THREAD();
    static State state;
    return state;
}

// Steps add up over the frame: from (10, 10) to (14, 10) and then (14, 13) gives a delta of (4,
// 3). The position is stored last because the step is measured from the old one.
void MoveTo(State& state, glm::vec2 position) {
    const glm::vec2 step = position - state.position;
    state.delta += step;
    if (state.buttons[0].held) state.dragDelta += step;
    state.position = position;
}

// The key is only a filler, since pointer events carry none.
void Record(State& state, InputEventType type, glm::vec2 position, int button, glm::vec2 wheel) {
    state.frameEvents.push_back(InputEvent{type, position, button, wheel, KeyCode::Escape, {}});
}

void Apply(State& state, const InputEvent& event) {
    // Guards the array index below. A press or release with button 3 still updates the position,
    // but changes no switch and is not recorded.
    const bool validButton = event.button >= 0 && event.button < Input::kButtonCount;
    switch (event.type) {
        case InputEventType::PointerMove:
            MoveTo(state, event.position);
            Record(state, event.type, event.position, 0, {});
            break;
        case InputEventType::PointerDown:
            // A finger lands anywhere: the jump there is not a drag.
            state.position = event.position;
            if (validButton && state.buttons[static_cast<size_t>(event.button)].Press())
                Record(state, event.type, event.position, event.button, {});
            break;
        case InputEventType::PointerUp:
            // Moves before releasing, so the last stretch up to the release point still counts as
            // a drag. Releasing first would leave it out of dragDelta.
            MoveTo(state, event.position);
            if (validButton && state.buttons[static_cast<size_t>(event.button)].Release())
                Record(state, event.type, event.position, event.button, {});
            break;
        case InputEventType::Wheel:
            state.wheel += event.wheel;
            // The event's own position is ignored; the step is recorded where the pointer is now.
            Record(state, event.type, state.position, 0, event.wheel);
            break;
        case InputEventType::KeyDown: {
            if (event.key == KeyCode::Count) break;
            Switch& key = state.keys[static_cast<size_t>(event.key)];
            // A repeat for a key not held (its press came before focus was lost) is not a new press.
            if (event.repeat) {
                // Keeps a repeat already seen this frame, even if the key was released before this
                // event came.
                key.repeated = key.repeated || key.held;
            } else {
                key.Press();
            }
            break;
        }
        case InputEventType::KeyUp:
            if (event.key != KeyCode::Count) state.keys[static_cast<size_t>(event.key)].Release();
            break;
        case InputEventType::Text:
            state.text += event.text;
            break;
        case InputEventType::FocusLost:
            // Goes button by button so that each held one leaves its own PointerUp at the last
            // known position. Keys leave no entry in frameEvents.
            for (size_t i = 0; i < state.buttons.size(); ++i) {
                if (state.buttons[i].Release())
                    Record(state, InputEventType::PointerUp, state.position, static_cast<int>(i), {});
            }
            for (Switch& key : state.keys)
                key.Release();
            break;
    }
}

// Brings the state up to the current frame (see the header).
State& Synced() {
    State& state = Get();
    // With no world the frame reads as 0, so events queued after the first read wait until the
    // count differs.
    const int64_t frame = World::HasCurrent() ? World::Current().time().frameCount : 0;
    // Tests for a different count, not a higher one, so a new world that counts from a lower
    // number still syncs.
    if (frame == state.appliedFrame) return state;
    state.appliedFrame = frame;
    state.delta = {};
    state.dragDelta = {};
    state.wheel = {};
    state.text.clear();
    state.frameEvents.clear();
    // Only the flags for this frame are cleared; held stays until a release is applied.
    for (Switch& button : state.buttons)
        button.down = button.up = false;
    for (Switch& key : state.keys)
        key.down = key.up = key.repeated = false;
    // Apply must not add to the queue, since growing the vector would invalidate this loop.
    for (const InputEvent& event : state.queue)
        Apply(state, event);
    state.queue.clear();
    return state;
}

// Gives null for a button out of range, which the getters turn into false. The range is checked
// before syncing, so such a call does not apply the queue.
const Switch* ButtonAt(int button) {
    if (button < 0 || button >= Input::kButtonCount) return nullptr;
    return &Synced().buttons[static_cast<size_t>(button)];
}

// Count is one past the last key and would index beyond the array.
const Switch* KeyAt(KeyCode key) {
    if (key == KeyCode::Count) return nullptr;
    return &Synced().keys[static_cast<size_t>(key)];
}

}  // namespace

glm::vec2 Input::MousePosition() {
    return Synced().position;
}
bool Input::GetMouseButtonDown(int button) {
    const Switch* s = ButtonAt(button);
    return s != nullptr && s->down;
}
bool Input::GetMouseButton(int button) {
    const Switch* s = ButtonAt(button);
    return s != nullptr && s->held;
}
bool Input::GetMouseButtonUp(int button) {
    const Switch* s = ButtonAt(button);
    return s != nullptr && s->up;
}
glm::vec2 Input::PointerDelta() {
    return Synced().delta;
}
glm::vec2 Input::DragDelta() {
    return Synced().dragDelta;
}
glm::vec2 Input::MouseScrollDelta() {
    return Synced().wheel;
}
bool Input::GetKeyDown(KeyCode key) {
    const Switch* s = KeyAt(key);
    return s != nullptr && s->down;
}
bool Input::GetKeyDownOrRepeat(KeyCode key) {
    const Switch* s = KeyAt(key);
    return s != nullptr && (s->down || s->repeated);
}
bool Input::GetKey(KeyCode key) {
    const Switch* s = KeyAt(key);
    return s != nullptr && s->held;
}
bool Input::GetKeyUp(KeyCode key) {
    const Switch* s = KeyAt(key);
    return s != nullptr && s->up;
}
// The reference points into the shared state, so its text changes at the first read of a later
// frame and on Reset. Copy it to keep it longer; the same holds for FrameEvents.
const std::string& Input::InputString() {
    return Synced().text;
}
const std::vector<InputEvent>& Input::FrameEvents() {
    return Synced().frameEvents;
}

void Input::Queue(InputEvent event) {
    Get().queue.push_back(std::move(event));
}

void Input::Inject(InputEvent event) {
    // Settle the current frame first, so the injected event cannot leak into it.
    Synced();
    Queue(std::move(event));
}
void Input::InjectPointerDown(glm::vec2 position, int button) {
    Inject(InputEvent{InputEventType::PointerDown, position, button, {}, KeyCode::Escape, {}});
}
void Input::InjectPointerMove(glm::vec2 position) {
    Inject(InputEvent{InputEventType::PointerMove, position, 0, {}, KeyCode::Escape, {}});
}
void Input::InjectPointerUp(glm::vec2 position, int button) {
    Inject(InputEvent{InputEventType::PointerUp, position, button, {}, KeyCode::Escape, {}});
}
void Input::InjectWheel(glm::vec2 delta) {
    Inject(InputEvent{InputEventType::Wheel, {}, 0, delta, KeyCode::Escape, {}});
}
void Input::InjectKeyDown(KeyCode key) {
    Inject(InputEvent{InputEventType::KeyDown, {}, 0, {}, key, {}});
}
void Input::InjectKeyRepeat(KeyCode key) {
    // The braces stop at the text field and leave repeat false, so it is set by name.
    InputEvent event{InputEventType::KeyDown, {}, 0, {}, key, {}};
    event.repeat = true;
    Inject(std::move(event));
}
void Input::InjectKeyUp(KeyCode key) {
    Inject(InputEvent{InputEventType::KeyUp, {}, 0, {}, key, {}});
}
void Input::InjectText(std::string text) {
    Inject(InputEvent{InputEventType::Text, {}, 0, {}, KeyCode::Escape, std::move(text)});
}
void Input::InjectFocusLost() {
    Inject(InputEvent{InputEventType::FocusLost, {}, 0, {}, KeyCode::Escape, {}});
}

// This also puts appliedFrame back to -1, so the next read syncs even within the same frame. An
// event queued right after a reset is therefore seen at once, while an injected one still waits
// for the next frame.
void Input::Reset() {
    Get() = State{};
}

}  // namespace Engine
