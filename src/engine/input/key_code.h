// The keys game code can ask about. Others are not reported.
#pragma once

#include <cstddef>

namespace Engine {

enum class KeyCode {
    Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    // Letters the game binds (pause, and the debug keys that fail and complete a run).
    C,
    F,
    P,
    Count,
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

}  // namespace Engine
