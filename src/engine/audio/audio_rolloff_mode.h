// How a 3D sound fades with distance from the listener.
#pragma once

namespace Engine {

enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance, like real sound; held beyond maxDistance
    Linear,       // full at minDistance, silent at maxDistance
    Custom,       // a curve from distance / maxDistance to gain
};

}  // namespace Engine
