// Draws that treat a pair as a half-open range, unlike the pairs' own Random.
#pragma once

#include "framework/value_pairs/duo_float.h"
#include "framework/value_pairs/duo_int.h"

namespace Virelo::DuoTypesExtensions {

// An int in [first, second): the upper bound is excluded (DuoInt::Random includes it).
int RandomValue(const DuoInt& range);
// A float between first and second, both included.
float RandomValue(const DuoFloat& range);

}  // namespace Virelo::DuoTypesExtensions
