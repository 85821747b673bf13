// Start-up module of the sound service: the 3D settings of pooled sources, then the controller with the
// game's sounds and the first pool. Authored in the init settings as
//   {"type": "AudioInitModule", "audioSettings": "audio_clips.json", "audioSourcesPoolSize": 4,
//    "maxDistance": 30, "spread": 180, "rolloffCurve": [[time, value, inTangent, outTangent], ...]}
// where audioSettings names the content file of the sounds (see AudioClips). A sounds file that cannot be
// read leaves the game silent with the errors in the log; a malformed record is a content error.
#pragma once

#include <memory>

#include "engine/content/content_reader.h"
#include "engine/math/animation_curve.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class AudioInitModule : public InitModule {
public:
    static constexpr int kDefaultPoolSize = 4;

    std::shared_ptr<AudioClips> audioSettings;
    int audioSourcesPoolSize = kDefaultPoolSize;
    float maxDistance = AudioController::kDefaultMaxDistance;
    float spread = AudioController::kDefaultSpread;
    Engine::AnimationCurve rolloffCurve = AudioController::DefaultRolloffCurve();

    std::string ModuleName() const override { return "Audio Controller"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
