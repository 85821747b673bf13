/*
 * Turns authored screen settings into calls on the platform's screen service. FromContent fills
 * the module from a record, and Init later applies the sleep time-out and one frame rate, passing
 * the display's refresh rate through FrameRateFor in automatic mode.
 */
#include "framework/startup/screen_settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

// Half to even, written out so the result does not depend on the floating-point rounding mode.
double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    // Only an exact tie gets here, and the even neighbour wins: 60.5 has 60 below it and stays 60,
    // while 61.5 has 61 below it and becomes 62.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// An absent key keeps the fallback, but a present one must match a name exactly, including case.
ScreenSettings::AllowedFrameRates ReadRate(const Engine::ContentReader& record, std::string_view key,
                                           ScreenSettings::AllowedFrameRates fallback) {
    if (!record.Has(key)) return fallback;
    const Engine::ContentReader value = record.Child(key);
    const auto name = value.Get<std::string>();
    if (name == "Rate30") return ScreenSettings::AllowedFrameRates::Rate30;
    if (name == "Rate60") return ScreenSettings::AllowedFrameRates::Rate60;
    if (name == "Rate90") return ScreenSettings::AllowedFrameRates::Rate90;
    if (name == "Rate120") return ScreenSettings::AllowedFrameRates::Rate120;
    // Fail must not return, as no value is returned after it.
    value.Fail("must be one of \"Rate30\", \"Rate60\", \"Rate90\", \"Rate120\"");
}

}  // namespace

int ScreenSettings::FrameRateFor(unsigned numerator, unsigned denominator) const {
    if (numerator == 0 || denominator == 0) return static_cast<int>(defaultFrameRate);
    // Dividing as doubles keeps the fraction for the rounding: 60000 / 1001 is about 59.94 and
    // gives 60, where integer division would give 59.
    const double rate = RoundHalfToEven(static_cast<double>(numerator) / static_cast<double>(denominator));
    // The limit is applied before the cast because converting a double beyond the int range is
    // undefined. A ratio of 4294967295 / 1 ends as INT_MAX.
    return static_cast<int>(std::min(rate, static_cast<double>(INT_MAX)));
}

void ScreenSettings::Init() {
    Engine::IScreen& screen = Engine::PlatformServices::Screen();
    // Set ahead of the branch so that it applies in both frame rate modes.
    screen.SetSleepTimeout(sleepTimeout);
    if (!setFrameRateAutomatically) {
        screen.SetTargetFrameRate(static_cast<int>(defaultFrameRate));
        return;
    }
    const Engine::RefreshRate refresh = screen.CurrentRefreshRate();
    screen.SetTargetFrameRate(FrameRateFor(refresh.numerator, refresh.denominator));
}

std::unique_ptr<InitModule> ScreenSettings::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<ScreenSettings>();
    module->setFrameRateAutomatically = record.GetOr("setFrameRateAutomatically", false);
    module->defaultFrameRate = ReadRate(record, "defaultFrameRate", module->defaultFrameRate);
    module->batterySaveFrameRate = ReadRate(record, "batterySaveFrameRate", module->batterySaveFrameRate);
    module->sleepTimeout = record.GetOr("sleepTimeout", -1);
    return module;
}

}  // namespace Virelo
