// What placed gates and boosters share: the operation they apply and its value, and for the give kinds
// the character or gun they give and how many characters.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/levels/abstract_level_data.h"

namespace Virelo {

class PickableLevelData : public AbstractLevelData {
public:
    OperationType operationType = OperationType::Plus;
    float numericalValue = 0.0f;
    std::string explicitId;  // a CharacterData or GunData id for the give kinds
    int charactersAmount = 0;

protected:
    // The base fields and these four.
    void ReadPickable(const Engine::ContentReader& record);
};

}  // namespace Virelo
