// Start-up module of the haptics: turns verbose logging on when authored, then initialises Haptic. It must
// come after the save module, whose save holds the on/off switch.
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class HapticInitModule : public InitModule {
public:
    bool verboseLogging = false;

    std::string ModuleName() const override { return "Haptic"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
