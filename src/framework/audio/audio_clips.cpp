// Each sound file is read once per load even when several fields name it, so they share one clip.
#include "framework/audio/audio_clips.h"

#include <map>
#include <string>

#include "engine/audio/wav_reader.h"
#include "engine/content/content_library.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

class SoundLoader {
public:
    explicit SoundLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    AudioClips::Clip Read(const Engine::ContentReader& document, std::string_view field) {
        if (!document.Has(field) || document.Child(field).Json().is_null()) return nullptr;
        return Named(document.Child(field));
    }

    AudioClips::Clip Named(const Engine::ContentReader& node) {
        const auto name = node.Get<std::string>();
        if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
        Engine::AudioClipResult result = Engine::WavReader::Load(folder_ / (name + ".wav"));
        if (!result) {
            const Engine::ContentError where = Engine::ContentError::AtPath(
                node.File(), node.JsonPath(), "sound \"" + name + "\" cannot be loaded: " + result.error);
            Engine::Debug::LogErrorf("[AudioClips] {}", where.what());
        }
        loaded_.emplace(name, result.clip);
        return result.clip;
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, AudioClips::Clip> loaded_;
};

}  // namespace

std::filesystem::path AudioClips::DefaultSoundsFolder() {
    return KESTRUN_SOUNDS_DIR;
}

std::shared_ptr<AudioClips> AudioClips::FromContent(const Engine::ContentReader& document,
                                                    const std::filesystem::path& soundsFolder) {
    auto clips = std::make_shared<AudioClips>();
    SoundLoader sounds(soundsFolder);
    clips->buttonSound = sounds.Read(document, "buttonSound");
    clips->objectHit = sounds.Read(document, "objectHit");
    clips->shot = sounds.Read(document, "shot");
    clips->obstcleDestroyed = sounds.Read(document, "obstcleDestroyed");
    clips->buff = sounds.Read(document, "buff");
    clips->debuff = sounds.Read(document, "debuff");
    clips->win = sounds.Read(document, "win");
    clips->lose = sounds.Read(document, "lose");
    clips->heal = sounds.Read(document, "heal");
    clips->reward = sounds.Read(document, "reward");
    if (document.Has("screams")) {
        for (const Engine::ContentReader scream : document.Child("screams"))
            clips->screams.push_back(sounds.Named(scream));
    }
    if (document.Has("shotClipHandler"))
        clips->shotClipHandler.ReadContent(document.Child("shotClipHandler"));
    return clips;
}

std::shared_ptr<AudioClips> AudioClips::Load(std::string_view relativePath,
                                             const std::filesystem::path& soundsFolder) {
    try {
        return FromContent(Engine::ContentLibrary::Read(relativePath), soundsFolder);
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf("[AudioClips] The game's sounds cannot be read: {}", error.what());
        return nullptr;
    }
}

}  // namespace Virelo
