// What the privacy and terms rows share: a link taken from the monetization settings, and only while the
// module is active. Without one the row hides itself when it is created.
#pragma once

#include <string>

#include "monetization/settings/monetization_settings.h"
#include "screens/settings/settings_button_base.h"

namespace Virelo {

class SettingsPolicyLinkButton : public SettingsButtonBase {
    ENGINE_COMPONENT(SettingsPolicyLinkButton, "Virelo.SettingsPolicyLinkButton")
public:
    const std::string& Link() const { return link_; }

    void Init() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;

protected:
    virtual const std::string& LinkIn(const MonetizationSettings& settings) const = 0;

private:
    std::string link_;
};

class SettingsPrivacyButton final : public SettingsPolicyLinkButton {
    ENGINE_COMPONENT(SettingsPrivacyButton, "Virelo.SettingsPrivacyButton")
protected:
    const std::string& LinkIn(const MonetizationSettings& settings) const override {
        return settings.privacyLink;
    }
};

class SettingsTermsButton final : public SettingsPolicyLinkButton {
    ENGINE_COMPONENT(SettingsTermsButton, "Virelo.SettingsTermsButton")
protected:
    const std::string& LinkIn(const MonetizationSettings& settings) const override {
        return settings.termsOfUseLink;
    }
};

}  // namespace Virelo
