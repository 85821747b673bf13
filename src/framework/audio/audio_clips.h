// The game's named sounds, authored as a content file that names a generated sound for each:
//   {"buttonSound": "button_click", ..., "screams": ["scream_low", ...], "shotClipHandler": {...}}
// Names are WAV files of the sounds folder without ".wav". A field left out or null has no clip (playing
// it logs the controller's missing-clip error); a name whose file cannot be loaded is logged with the
// reason and has no clip either, so one bad sound never silences the rest.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/content_reader.h"
#include "framework/audio/audio_clip_handler.h"

namespace Virelo {

class AudioClips {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Clip buttonSound;
    Clip objectHit;
    Clip shot;
    Clip obstcleDestroyed;
    Clip buff;
    Clip debuff;
    Clip win;
    Clip lose;
    Clip heal;
    Clip reward;
    std::vector<Clip> screams;
    AudioClipHandler shotClipHandler;

    // The clip of a named game sound, by its field name ("reward", "buff"); null for a name the game does
    // not have or a sound without a clip.
    Clip Named(std::string_view name) const;

    // The folder the build generates the sounds into.
    static std::filesystem::path DefaultSoundsFolder();

    // Throws a ContentError for a malformed document; sound files that fail are logged (see above).
    static std::shared_ptr<AudioClips> FromContent(const Engine::ContentReader& document,
                                                   const std::filesystem::path& soundsFolder);
    // The content file, or null with an error in the log when it is missing or malformed.
    static std::shared_ptr<AudioClips> Load(
        std::string_view relativePath, const std::filesystem::path& soundsFolder = DefaultSoundsFolder());
};

}  // namespace Virelo
