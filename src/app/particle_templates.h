// The game's particle effects, templates registered from code so the particles controller can pool them:
// a spark burst where a bullet strikes, and a puff of smoke where something breaks apart.
#pragma once

#include <string_view>

namespace Virelo {

inline constexpr std::string_view kSparkBurstTemplate = "Spark Burst";
inline constexpr std::string_view kSmokePuffTemplate = "Smoke Puff";

// Registers the templates once; later calls do nothing.
void RegisterParticleTemplates();

}  // namespace Virelo
