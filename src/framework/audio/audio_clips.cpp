// Each sound file is read once per load even when several fields name it, so they share one clip.
#include "framework/audio/audio_clips.h"

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/wav_reader.h"
#include "engine/content/content_library.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

class SoundLoader {
public:
    // The loader lives for one FromContent call, so its cache lasts for one load and a later load
    // reads the files again.
    explicit SoundLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The null test comes before Named, which asks the node for a string, so an explicit null is
    // taken quietly as no sound.
    AudioClips::Clip Read(const Engine::ContentReader& document, std::string_view field) {
        if (!document.Has(field) || document.Child(field).Json().is_null()) return nullptr;
        return Named(document.Child(field));
    }

    AudioClips::Clip Named(const Engine::ContentReader& node) {
        const auto name = node.Get<std::string>();
        // The cache is keyed by the name as authored, and a hit may be a null clip left by an
        // earlier failed load.
        if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
        Engine::AudioClipResult result = Engine::WavReader::Load(folder_ / (name + ".wav"));
        if (!result) {
            // The error is built for its text, which carries the file and the JSON path, and is
            // logged instead of thrown so the remaining sounds still load.
            const Engine::ContentError where = Engine::ContentError::AtPath(
                node.File(), node.JsonPath(), "sound \"" + name + "\" cannot be loaded: " + result.error);
            Engine::Debug::LogErrorf("[AudioClips] {}", where.what());
        }
        // A failed load is stored too: a bad name used by three fields is tried and logged once.
        loaded_.emplace(name, result.clip);
        return result.clip;
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, AudioClips::Clip> loaded_;
};

// The single sounds, by the field names the content file and the clouds' settings use.
using ClipField = std::pair<std::string_view, AudioClips::Clip AudioClips::*>;
// FromContent and Named both walk this table, so a clip member without a row here is neither
// loaded nor found. The array size must match the rows: a larger number would leave an entry with
// a null member pointer, which both loops would dereference.
constexpr std::array<ClipField, 10> kClipFields{{{"buttonSound", &AudioClips::buttonSound},
                                                 {"objectHit", &AudioClips::objectHit},
                                                 {"shot", &AudioClips::shot},
                                                 {"obstcleDestroyed", &AudioClips::obstcleDestroyed},
                                                 {"buff", &AudioClips::buff},
                                                 {"debuff", &AudioClips::debuff},
                                                 {"win", &AudioClips::win},
                                                 {"lose", &AudioClips::lose},
                                                 {"heal", &AudioClips::heal},
                                                 {"reward", &AudioClips::reward}}};

}  // namespace

// The match is exact, case included. The screams and the shot handler have no row in the table and
// cannot be reached by name.
AudioClips::Clip AudioClips::Named(std::string_view name) const {
    for (const auto& [field, member] : kClipFields) {
        if (field == name) return this->*member;
    }
    return nullptr;
}

std::filesystem::path AudioClips::DefaultSoundsFolder() {
    return KESTRUN_SOUNDS_DIR;
}

std::shared_ptr<AudioClips> AudioClips::FromContent(const Engine::ContentReader& document,
                                                    const std::filesystem::path& soundsFolder) {
    // Built in place and passed on by pointer, because the handler inside it cannot be copied.
    auto clips = std::make_shared<AudioClips>();
    SoundLoader sounds(soundsFolder);
    for (const auto& [field, member] : kClipFields)
        (*clips).*member = sounds.Read(document, field);
    if (document.Has("screams")) {
        // Entries go straight to Named, without Read's null test. A file that fails still adds its
        // null clip, so the list keeps its authored length and order.
        for (const Engine::ContentReader scream : document.Child("screams"))
            clips->screams.push_back(sounds.Named(scream));
    }
    if (document.Has("shotClipHandler"))
        clips->shotClipHandler.ReadContent(document.Child("shotClipHandler"));
    return clips;
}

std::shared_ptr<AudioClips> AudioClips::Load(std::string_view relativePath,
                                             const std::filesystem::path& soundsFolder) {
    // Reading and building share one try block, so a content error halfway through drops the
    // partly filled clips instead of returning them.
    try {
        return FromContent(Engine::ContentLibrary::Read(relativePath), soundsFolder);
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf("[AudioClips] The game's sounds cannot be read: {}", error.what());
        return nullptr;
    }
}

}  // namespace Virelo
