// Start-up module for the screen: the sleep time-out, then the target frame rate, either as authored or
// from the display's refresh rate (numerator / denominator, rounded half to even).
#pragma once

#include <memory>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class ScreenSettings : public InitModule {
public:
    enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    int sleepTimeout = -1;  // -1: the screen never dims

    std::string ModuleName() const override { return "Screen Settings"; }
    void Init() override;

    // The frame rate for a refresh rate, or the default when either part is zero.
    int FrameRateFor(unsigned numerator, unsigned denominator) const;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
