// Hooks that tell an editor an object changed or flag it; a running game has no editor, so they do
// nothing. Kept so the code that calls them reads the same.
#pragma once

namespace Engine {
class Object;
}

namespace Virelo::RuntimeEditorUtils {

inline void NoteObjectChanged(const Engine::Object* /*object*/) {}
inline void SetEditorFlagFirst(const Engine::Object* /*object*/, bool /*flag*/) {}
inline void SetEditorFlagSecond(const Engine::Object* /*object*/, bool /*flag*/) {}

}  // namespace Virelo::RuntimeEditorUtils
