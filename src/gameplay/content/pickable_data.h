// What gate and booster models share: whether they show a number, and their preview picture: the icon of
// the stat or item they change, which the road object shows beside its value.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"

namespace Virelo {

class PickableData : public AbstractData {
public:
    bool isNumerical = false;
    std::string previewImage;  // a generated picture's name

protected:
    // The base fields and these two.
    void ReadPickable(const Engine::ContentReader& record);
};

}  // namespace Virelo
