// The row that restores earlier purchases; there only while the monetization module is active.
#pragma once

#include "screens/settings/settings_button_base.h"

namespace Virelo {

class SettingsRestoreButton : public SettingsButtonBase {
    ENGINE_COMPONENT(SettingsRestoreButton, "Virelo.SettingsRestoreButton")
public:
    void Init() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;
};

}  // namespace Virelo
