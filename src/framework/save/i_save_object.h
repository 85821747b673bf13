// A piece of game state that lives in the save file. Its owner fetches it once by key from the
// SaveController and changes it in memory; the save writes it as JSON of the fields it declares (see
// save_field.h). Flush runs right before that, to copy live values into those fields; most objects have
// nothing to copy.
#pragma once

namespace Virelo {

class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    virtual void Flush() {}
};

}  // namespace Virelo
