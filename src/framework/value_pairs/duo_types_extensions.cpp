/*
 * Both overloads pass the pair's components unchanged to the engine's random source, so the int
 * pair (2, 5) yields 2, 3 or 4.
 */
#include "framework/value_pairs/duo_types_extensions.h"

#include "engine/platform/platform_services.h"

namespace Virelo::DuoTypesExtensions {

int RandomValue(const DuoInt& range) {
    return Engine::PlatformServices::Random().Range(range.firstValue, range.secondValue);
}

float RandomValue(const DuoFloat& range) {
    return Engine::PlatformServices::Random().Range(range.firstValue, range.secondValue);
}

}  // namespace Virelo::DuoTypesExtensions
