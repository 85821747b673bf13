// A row that opens a web link.
#pragma once

#include <string>

#include "screens/settings/settings_button_base.h"

namespace Virelo {

class SettingsLinkButton : public SettingsButtonBase {
    ENGINE_COMPONENT(SettingsLinkButton, "Virelo.SettingsLinkButton")
public:
    std::string url;

    void Init() override {}
    void OnClick() override;
};

}  // namespace Virelo
