/*
 * Sorts both key lists by time when they are set, then evaluates colour and alpha separately and
 * joins the results. The segment search relies on that order and on a list that is not empty,
 * which Evaluate checks before each call.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The blend of the two keys around t: the index of the later one and the fraction towards it.
template <typename Key>
std::pair<size_t, float> Segment(const std::vector<Key>& keys, float t) {
    if (t <= keys.front().time) return {0, 1.0f};
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25. Where two keys share a time,
        // that time itself yields the first of them and later times blend from the second, which
        // makes a hard step.
        return {i, span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f};
    }
    return {keys.size() - 1, 1.0f};
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    const float t = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
    Color result = Color::White;
    if (!colorKeys_.empty()) {
        const auto [i, f] = Segment(colorKeys_, t);
        const Color& to = colorKeys_[i].color;
        // At index 0 both ends are the same key, which holds the first colour flat.
        const Color& from = colorKeys_[i > 0 ? i - 1 : 0].color;
        result = Color::Lerp(from, to, f);
    }
    // Drops the alpha blended from the colour keys; only alpha keys set it.
    result.a = 1.0f;
    if (!alphaKeys_.empty()) {
        const auto [i, f] = Segment(alphaKeys_, t);
        const float from = alphaKeys_[i > 0 ? i - 1 : 0].alpha;
        result.a = from + (alphaKeys_[i].alpha - from) * f;
    }
    return result;
}

}  // namespace Engine
