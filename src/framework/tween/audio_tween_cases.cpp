/*
 * Starts a volume tween by handing the target and timing to StartOnComponent, while Volume
 * supplies how the value is read and written.
 */
#include "framework/tween/audio_tween_cases.h"

namespace Virelo {

TweenCaseHandle AudioTweenCases::VolumeTo(Engine::AudioSource* target, float volume, float duration,
                                          float delay, bool unscaled, UpdateMethod method) {
    return StartOnComponent<Volume>("AudioTweenCases.VolumeTo", target, volume, duration, delay, unscaled,
                                    method);
}

}  // namespace Virelo
