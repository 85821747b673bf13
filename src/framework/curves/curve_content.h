// Reads an authored animation curve: [[time, value, inTangent, outTangent], ...], at least one key.
#pragma once

#include "engine/content/content_reader.h"
#include "engine/math/animation_curve.h"

namespace Virelo {

// Throws a ContentError at the faulty key, or at the list when it is empty.
Engine::AnimationCurve ReadCurve(const Engine::ContentReader& keyList);

}  // namespace Virelo
