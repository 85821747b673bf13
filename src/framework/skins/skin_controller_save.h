// The selected skin of each database, as the key hashes of their ids, under "Skin Controller Save".
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SkinControllerSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SkinControllerSave";
    static constexpr std::string_view kSaveKey = "Skin Controller Save";
    static constexpr auto SaveFields() {
        return std::tuple{Field("selectedSkins", &SkinControllerSave::selectedSkins)};
    }

    std::vector<int32_t> selectedSkins;

    void Flush() override {}  // the field is the stored value
};

}  // namespace Virelo
