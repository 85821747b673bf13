/*
 * Turns a list of four-number records into a curve, keeping the keys in authored order.
 */
#include "framework/curves/curve_content.h"

#include <vector>

namespace Virelo {

Engine::AnimationCurve ReadCurve(const Engine::ContentReader& keyList) {
    std::vector<Engine::Keyframe> keys;
    for (const Engine::ContentReader key : keyList) {
        // The size check comes first so that At(0) to At(3) all have an element to read.
        if (key.Size() != 4) key.Fail("must be [time, value, inTangent, outTangent]");
        keys.push_back(
            {key.At(0).Get<float>(), key.At(1).Get<float>(), key.At(2).Get<float>(), key.At(3).Get<float>()});
    }
    if (keys.empty()) keyList.Fail("must hold at least one key");
    return Engine::AnimationCurve(keys);
}

}  // namespace Virelo
