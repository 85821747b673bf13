/*
 * Checks how the channel volumes travel between the controller and the save file. Tests either set
 * volumes, save and read the file back through the codec, or write a file first and see what the
 * controller makes of it on start. Running the earliest start-up stage stands for a restart of the
 * game within one test. The file has to be in place before StartAudio, because that is when the
 * save is loaded.
 */
#include "framework/audio/audio_save.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/key_hash.h"
#include "engine/core/startup_stages.h"
#include "framework/audio/audio_test.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"

namespace FrameworkTest {
namespace {

using Virelo::AudioController;
using Virelo::AudioType;

// Written out as a number, so a change to the key or to the hash function fails a test. Either
// change would leave the volumes in existing save files under a hash that is no longer looked up.
constexpr int32_t kAudioKeyHash = 1527888204;

class AudioSaveTest : public AudioTest {
protected:
    std::filesystem::path SavePath() { return tw().platform().dataFolder / "save"; }

    // Replaces the whole save file with one that holds only this container. Call it before
    // StartAudio; a save that is already loaded does not see it.
    void WriteStoredAudio(const std::string& json) {
        Virelo::GlobalSave save;
        save.AddLoadedContainer(kAudioKeyHash, json);
        VireloTest::WriteFile(SavePath(), Virelo::SaveFileCodec::Encode(save));
    }

    // The audio container's JSON in the save file; empty when there is none.
    std::string StoredAudio() {
        const Virelo::SaveFileDecodeResult decoded =
            Virelo::SaveFileCodec::Decode(VireloTest::ReadFile(SavePath()));
        if (decoded.save == nullptr) return {};
        for (const auto& container : decoded.save->containers()) {
            if (container.hash() == kAudioKeyHash) return container.json().value_or("");
        }
        return {};
    }
};

TEST_F(AudioSaveTest, TheVolumesAreStoredUnderTheAudioKey) {
    EXPECT_EQ(Engine::KeyHash(Virelo::AudioSave::kSaveKey), kAudioKeyHash);
}

TEST_F(AudioSaveTest, AFreshSaveHasNoVolumesAndBothChannelsReadFull) {
    StartAudio();
    const auto save = Virelo::SaveController::GetSaveObject<Virelo::AudioSave>("audio");
    ASSERT_NE(save, nullptr);
    // The full volume comes from the lack of an entry, not from a stored 1.
    EXPECT_TRUE(save->volumeDatas.empty());
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
}

TEST_F(AudioSaveTest, ASaveWritesOneEntryPerChannelInEnumOrderAndTheNextStartReadsThemBack) {
    StartAudio();
    AudioController::SetVolume(AudioType::Sound, 0.25f);
    Virelo::SaveController::SaveGame(true, false);
    // Music (0) was never set and is still written, with its default of 1; Sound is 1.
    EXPECT_EQ(StoredAudio(), R"({"VolumeDatas":[{"AudioType":0,"Volume":1},{"AudioType":1,"Volume":0.25}]})");

    // The next start of the game.
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    // Without the stage above, Init would count as a second call and keep the first set-up, and
    // the file would not be put to the test.
    StartAudio();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.25f);
    AudioController::PlaySound(tone_);
    EXPECT_FLOAT_EQ(Heard().volume, 0.25f);
}

// One stored container and the volumes that the two channels must read after a start from it.
struct StoredCase {
    const char* what;
    const char* json;
    float music;
    float sound;
};

TEST_F(AudioSaveTest, StoredVolumesAreReadSafely) {
    const StoredCase cases[] = {
        {"a repeated channel: the last entry wins",
         R"({"VolumeDatas":[{"AudioType":1,"Volume":0.2},{"AudioType":0,"Volume":0.4},{"AudioType":1,"Volume":0.6}]})",
         0.4f, 0.6f},
        {"volumes outside 0..1 are held to it",
         R"({"VolumeDatas":[{"AudioType":0,"Volume":1.7},{"AudioType":1,"Volume":-0.2}]})", 1.0f, 0.0f},
        {"a NaN (written as null) or missing volume reads full, the other entries still count",
         R"({"VolumeDatas":[{"AudioType":0,"Volume":null},{"AudioType":1,"Volume":0.3}]})", 1.0f, 0.3f},
        {"a missing volume reads full", R"({"VolumeDatas":[{"AudioType":1}]})", 1.0f, 1.0f},
        {"unknown or unreadable channels are skipped",
         R"({"VolumeDatas":[{"AudioType":7,"Volume":0.1},{"AudioType":"x","Volume":0.1},{"AudioType":0,"Volume":0.5}]})",
         0.5f, 1.0f},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The restart comes first in each round, then the file, then the load; otherwise a round
        // would still see the volumes of the one before.
        Engine::StartupStages::Run(Engine::StartupStage::Earliest);
        WriteStoredAudio(c.json);
        StartAudio();
        EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), c.music);
        EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), c.sound);
    }
}

}  // namespace
}  // namespace FrameworkTest
