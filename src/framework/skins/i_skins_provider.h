// The skin service: look skins up by id, unlock and select them.
#pragma once

#include <string_view>

#include "framework/skins/i_skin_data.h"

namespace Virelo {

class ISkinsProvider {
public:
    virtual ~ISkinsProvider() = default;

    virtual ISkinData* GetSkin(std::string_view id) = 0;
    virtual void UnlockSkin(ISkinData* skin, bool select) = 0;
    virtual void UnlockSkin(std::string_view id, bool select) = 0;
    virtual bool IsSkinSelected(const ISkinData* skin) const = 0;
    virtual bool IsSkinSelected(std::string_view id) = 0;
    virtual void SelectSkin(ISkinData* skin) = 0;
    virtual void SelectSkin(std::string_view id) = 0;
};

}  // namespace Virelo
