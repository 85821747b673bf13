// A single selected skin id for games with one collection. The skin controller keeps its selections in
// SkinControllerSave instead; this class stays so that a game may store one id of its own.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SkinGlobalSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SkinGlobalSave";
    static constexpr auto SaveFields() {
        return std::tuple{Field("SelectedSkinID", &SkinGlobalSave::selectedSkinId)};
    }

    std::string selectedSkinId;

    void Flush() override {}  // the field is the stored value
};

}  // namespace Virelo
