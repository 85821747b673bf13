// Start-up module of the monetization layer: hands its settings to the Monetization holder, then sets up
// the ads manager and the purchase manager, in that order. The settings file is read when the module list
// is read, so a bad file stops the start-up with a content error.
//   {"type": "MonetizationInitModule", "settings": "monetization_settings.json"}
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"
#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class MonetizationInitModule : public InitModule {
public:
    std::shared_ptr<MonetizationSettings> settings;

    std::string ModuleName() const override { return "Monetization"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
