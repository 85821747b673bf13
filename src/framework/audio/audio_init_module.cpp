/*
 * Turns an authored record into a start-up module that hands its values to AudioController.
 * FromContent checks the ranges and loads the sounds while the record is read. Init runs
 * afterwards and passes the 3D settings first, because the first pool's sources take them as they
 * are made.
 */
#include "framework/audio/audio_init_module.h"

#include <string>

#include "framework/audio/audio_controller.h"
#include "framework/curves/curve_content.h"

namespace Virelo {

void AudioInitModule::Init() {
    AudioController::SetSourceSettings(maxDistance, spread, rolloffCurve);
    AudioController::Init(audioSettings, audioSourcesPoolSize);
}

std::unique_ptr<InitModule> AudioInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<AudioInitModule>();
    module->audioSourcesPoolSize = record.GetOr("audioSourcesPoolSize", kDefaultPoolSize);
    if (module->audioSourcesPoolSize < 0) record.Child("audioSourcesPoolSize").Fail("must be 0 or more");
    module->maxDistance = record.GetOr("maxDistance", module->maxDistance);
    // Written as a negated test so that NaN, which fails every comparison, is refused too; the
    // spread check does the same.
    if (!(module->maxDistance > 0.0f)) record.Child("maxDistance").Fail("must be above 0");
    module->spread = record.GetOr("spread", module->spread);
    if (!(module->spread >= 0.0f && module->spread <= 360.0f))
        record.Child("spread").Fail("must be 0 to 360");
    if (record.Has("rolloffCurve")) module->rolloffCurve = ReadCurve(record.Child("rolloffCurve"));
    const std::string clipsFile = record.GetOr("audioSettings", "");
    // A failed load leaves this null, and Init then logs an error and sets nothing up.
    if (!clipsFile.empty()) module->audioSettings = AudioClips::Load(clipsFile);
    return module;
}

}  // namespace Virelo
