// Whether one skin is unlocked, kept in the save file under the skin's id.
#pragma once

#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SkinSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SkinSave";
    static constexpr auto SaveFields() { return std::tuple{Field("IsUnlocked", &SkinSave::isUnlocked)}; }

    bool isUnlocked = false;

    void Flush() override {}  // the field is the stored value
};

}  // namespace Virelo
