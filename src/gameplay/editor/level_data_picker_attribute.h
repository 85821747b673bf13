// Marks a text field as the id of one kind of content record, so the editor offers the ids of that kind.
// A record declares it beside the field, as a constant named after it.
#pragma once

#include "gameplay/content/content_enums.h"

namespace Virelo {

struct LevelDataPickerAttribute {
    explicit constexpr LevelDataPickerAttribute(LevelDataType dataType) : DataType(dataType) {}

    LevelDataType DataType;
};

}  // namespace Virelo
