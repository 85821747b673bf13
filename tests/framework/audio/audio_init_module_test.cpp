// The sound service's start-up module and the game's authored sounds.
#include "framework/audio/audio_init_module.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "framework/audio/audio_test.h"
#include "framework/init_modules/project_init_settings.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/framework_modules.h"
#include "framework/startup/shipped_module_types.h"

namespace FrameworkTest {
namespace {

using Engine::LogLevel;
using Virelo::AudioClips;
using Virelo::AudioController;
using Virelo::AudioInitModule;

// Leaves the audio unstarted, since starting it is the job of the module under test. FromRecord
// builds a module from JSON text; a bad value throws there, before Init is reached.
class AudioInitModuleTest : public AudioTest {
protected:
    static std::unique_ptr<Virelo::InitModule> FromRecord(const char* text) {
        const nlohmann::json record = nlohmann::json::parse(text);
        return AudioInitModule::FromContent(Engine::ContentReader(record, "init_settings.json"));
    }
};

TEST_F(AudioInitModuleTest, TheInitSettingsStartTheSoundsAfterTheSaveWithEveryGameSoundGenerated) {
    // Registered before Load, which has to return modules of the concrete types that the casts
    // below look for.
    FrameworkTest::RegisterShippedModuleTypes();
    const auto settings = Virelo::ProjectInitSettings::Load();
    int saveAt = -1;
    int audioAt = -1;
    for (size_t i = 0; i < settings->modules.size(); ++i) {
        if (dynamic_cast<Virelo::SaveInitModule*>(settings->modules[i].get()) != nullptr)
            saveAt = static_cast<int>(i);
        if (dynamic_cast<AudioInitModule*>(settings->modules[i].get()) != nullptr)
            audioAt = static_cast<int>(i);
    }
    ASSERT_GE(audioAt, 0);
    // The controller takes its volumes from the save when it starts, so the save module has to
    // come earlier in the list.
    EXPECT_GT(audioAt, saveAt);
    auto* audio = settings->GetModule<AudioInitModule>();
    EXPECT_EQ(audio->ModuleName(), "Audio Controller");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u) << "every authored sound loads";

    const AudioClips& clips = *audio->audioSettings;
    for (const AudioClips::Clip& clip :
         {clips.buttonSound, clips.objectHit, clips.shot, clips.obstcleDestroyed, clips.buff, clips.debuff,
          clips.win, clips.lose, clips.heal, clips.reward}) {
        ASSERT_NE(clip, nullptr);
        // A length above 0 shows that the clip holds sound and is more than an empty object.
        EXPECT_GT(clip->length(), 0.0);
    }
    EXPECT_GE(clips.screams.size(), 2u);
    // Compares clip pointers: the first two screams must be separate clips, not one clip listed
    // twice.
    EXPECT_NE(clips.screams[0], clips.screams[1]);
    // The same three settings that MakeShotHandler makes by hand in the clip handler tests;
    // dynamicPitch gives repeated shots their climbing pitch.
    EXPECT_TRUE(clips.shotClipHandler.advancedSettings);
    EXPECT_TRUE(clips.shotClipHandler.dynamicPitch);
    EXPECT_EQ(clips.shotClipHandler.audioType, Virelo::AudioType::Sound);

    // Set up in list order, the game's button sound is heard.
    settings->InitModules();
    EXPECT_EQ(AudioController::PoolSize(), 4u);
    // The controller shares the module's clips object and does not copy it, so both sides see the
    // same sounds.
    EXPECT_EQ(AudioController::AudioClips(), audio->audioSettings.get());
    AudioController::PlaySound(AudioController::AudioClips()->buttonSound);
    EXPECT_FLOAT_EQ(Heard().maxDistance, 30.0f);
}

TEST_F(AudioInitModuleTest, TheRecordSetsThePoolAndTheSourceSettings) {
    // Every value differs from the defaults (4 sources, 30, 180, a curve that ends at 0), so a
    // field that was not read would show. In a curve key the first number is the time and the
    // second the value: [1, 0.5, 0, 0] makes Evaluate(1) return 0.5.
    const auto module = FromRecord(R"({"audioSettings": "audio_clips.json", "audioSourcesPoolSize": 2,
        "maxDistance": 12, "spread": 40, "rolloffCurve": [[0, 1, 0, 0], [1, 0.5, 0, 0]]})");
    // The module runs without a settings list here, so the test has to start the save before it.
    Virelo::SaveController::Init(0.0f, false);
    module->Init();
    EXPECT_EQ(AudioController::PoolSize(), 2u);
    AudioController::PlaySoundAt(AudioController::AudioClips()->win, {0.0f, 0.0f, 3.0f});
    const Engine::VoiceSettings heard = Heard();
    EXPECT_FLOAT_EQ(heard.maxDistance, 12.0f);
    EXPECT_FLOAT_EQ(heard.spread, 40.0f);
    EXPECT_FLOAT_EQ(heard.customCurve->Evaluate(1.0f), 0.5f);
}

TEST_F(AudioInitModuleTest, AMissingSoundsFileLeavesTheGameSilentWithTheReasons) {
    // The unreadable sounds file is logged while the record is read and does not throw, so a
    // module still comes back, with no clips.
    const auto module = FromRecord(R"({"audioSettings": "no_such_sounds.json"})");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[AudioClips] The game's sounds cannot be read"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no_such_sounds.json"));
    Virelo::SaveController::Init(0.0f, false);
    // Init then hands the missing clips on, and the controller refuses them as it does for an
    // explicit null: the log holds the cause first and the consequence second.
    module->Init();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[AudioController]: Audio Clips is NULL!"));
    EXPECT_FALSE(AudioController::IsInitialised());
}

TEST_F(AudioInitModuleTest, ASoundNameWithoutAFileIsLoggedAndTheOtherSoundsStillLoad) {
    const nlohmann::json document = nlohmann::json::parse(
        R"({"buttonSound": "button_click", "win": "no_such_sound", "lose": null, "screams": ["no_such_sound"]})");
    const auto clips = AudioClips::FromContent(Engine::ContentReader(document, "assets/audio_clips.json"),
                                               AudioClips::DefaultSoundsFolder());
    EXPECT_NE(clips->buttonSound, nullptr);
    // Three ways to end up null: \"win\" names a sound without a file, \"lose\" is null in the
    // record, and \"heal\" is absent. Only the first counts as an error.
    EXPECT_EQ(clips->win, nullptr);
    EXPECT_EQ(clips->lose, nullptr);
    EXPECT_EQ(clips->heal, nullptr);
    // The scream that failed keeps its place as a null entry, so code that picks from the list can
    // get null and has to expect it.
    ASSERT_EQ(clips->screams.size(), 1u);
    EXPECT_EQ(clips->screams[0], nullptr);
    // Reported once per file, naming the field and the sound.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "/win"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "sound \"no_such_sound\" cannot be loaded"));
}

TEST_F(AudioInitModuleTest, BadRecordsNameTheirPlace) {
    const char* bad[] = {
        R"({"audioSourcesPoolSize": -1})",
        R"({"maxDistance": 0})",
        R"({"spread": 400})",
        R"({"rolloffCurve": []})",
    };
    // A value out of range or an empty curve stops the load with an exception, unlike a missing
    // sound, which is logged and leaves its field null.
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(FromRecord(text), Engine::ContentError);
    }
    // The same holds inside nested records: a channel name that is not in the enum throws and does
    // not fall back to a default channel.
    const nlohmann::json clips = nlohmann::json::parse(R"({"shotClipHandler": {"audioType": "Loud"}})");
    EXPECT_THROW(AudioClips::FromContent(Engine::ContentReader(clips, "audio_clips.json"), "."),
                 Engine::ContentError);
}

}  // namespace
}  // namespace FrameworkTest
