// What the save keeps about a save object's class besides the object: its declared name (for the log)
// and how to write it as JSON. One descriptor per class, so comparing descriptors tells whether a live
// object is of the class a caller asks for, with no cast that could reinterpret another class.
#pragma once

#include <string>
#include <string_view>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"
#include "framework/save/save_json.h"

namespace Virelo {

struct SaveType {
    std::string_view name;
    std::string (*writeJson)(const ISaveObject& object);
};

template <SaveObjectType T>
const SaveType& SaveTypeOf() {
    static const SaveType type{T::kSaveTypeName, [](const ISaveObject& object) {
                                   return SaveJson::Write(static_cast<const T&>(object));
                               }};
    return type;
}

}  // namespace Virelo
