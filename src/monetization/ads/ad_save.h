// The saved forced-ads flag, under "advertisement_forced_ad": on until a no-ads purchase switches it off.
#pragma once

#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class AdSave : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "AdSave";
    static constexpr auto SaveFields() {
        return std::tuple{Field("isForcedAdEnabled", &AdSave::isForcedAdEnabled)};
    }

    bool isForcedAdEnabled = true;

    void Flush() override {}  // the field is the stored value
};

}  // namespace Virelo
