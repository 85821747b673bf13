// What gate and booster models share: whether they show a number, and their preview picture.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"

namespace Virelo {

class PickableData : public AbstractData {
public:
    bool isNumerical = false;
    std::string previewImage;  // a picture name

protected:
    // The base fields and these two.
    void ReadPickable(const Engine::ContentReader& record);
};

}  // namespace Virelo
