// What the player is doing, as game code reads it: the pointer (mouse or first finger) in logical screen
// pixels, origin bottom-left, y up; buttons and keys pressed, held and released this frame; the wheel; and
// the text typed this frame (for input fields).
//
// Events arrive in a queue, applied at the first read in a frame that has not seen it yet (the frame
// count moved on): the per-frame flags are cleared, then the events are applied in order. The window
// queues what SDL reports in frame step 1 of the frame that should see it. Tests inject: an injected event
// first settles the current frame, so it is seen by everyone from the next frame on, whoever reads first,
// with no pump to call. A press and a release within one frame show as down and up together. The
// keyboard's auto-repeat of a held key is not a new press: only GetKeyDownOrRepeat sees it (several
// repeats in one frame count once). Losing focus releases every held button and key, since their releases
// will never arrive. Main thread only.
// FrameEvents keeps this frame's pointer events in order (moves, presses and releases that changed a
// button, wheel steps, and the releases that losing focus implies), so the UI can replay two clicks made
// within one frame as two clicks rather than one set of flags.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_code.h"

namespace Engine {

class Input {
public:
    static constexpr int kButtonCount = 3;

    static glm::vec2 MousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool PointerDown() { return GetMouseButtonDown(0); }
    static bool PointerHeld() { return GetMouseButton(0); }
    static bool PointerUp() { return GetMouseButtonUp(0); }
    // How far the pointer moved this frame; DragDelta counts only movement while button 0 is held.
    static glm::vec2 PointerDelta();
    static glm::vec2 DragDelta();
    static glm::vec2 MouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    // Down this frame, or repeated by the keyboard while held (what text editing keys want).
    static bool GetKeyDownOrRepeat(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // UTF-8 text typed this frame.
    static const std::string& InputString();
    // This frame's pointer events (PointerMove, PointerDown, PointerUp, Wheel), in the order they happened.
    static const std::vector<InputEvent>& FrameEvents();

    // From the platform, in frame step 1: seen in this frame.
    static void Queue(InputEvent event);
    // From tests (or code standing in for the platform): seen from the next frame on.
    static void Inject(InputEvent event);
    static void InjectPointerDown(glm::vec2 position, int button = 0);
    static void InjectPointerMove(glm::vec2 position);
    static void InjectPointerUp(glm::vec2 position, int button = 0);
    static void InjectWheel(glm::vec2 delta);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyRepeat(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string text);
    static void InjectFocusLost();

    // Forgets everything: state and queue (between tests, or when a new world starts).
    static void Reset();
};

}  // namespace Engine
