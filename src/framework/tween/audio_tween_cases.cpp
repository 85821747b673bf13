#include "framework/tween/audio_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle AudioTweenCases::VolumeTo(Engine::AudioSource* target, float volume, float duration,
                                          float delay, bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] AudioTweenCases.VolumeTo was asked for without a target");
        return {};
    }
    return Volume::Start(*target, volume, target->gameObject(), duration, delay, unscaled, method);
}

}  // namespace Virelo
