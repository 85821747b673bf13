/*
 * Checks music that follows the Music channel and the rule that one MusicSource is current at a
 * time. Init takes the source's own volume as the base and listens to the channel; Activate makes
 * a source current, stops the previous one and fades the new one in over 0.3 s. Tests therefore
 * step past the fade before they compare a full volume. The current and default sources are
 * static, so they can outlive the objects they point to.
 */
#include "framework/audio/music_source.h"

#include <gtest/gtest.h>

#include "framework/audio/audio_test.h"

namespace FrameworkTest {
namespace {

using Virelo::AudioController;
using Virelo::AudioType;
using Virelo::MusicSource;

class MusicSourceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        StartAudio();
    }

    // A music object whose source plays `clip` at `volume`; the component wakes with the flag given.
    MusicSource* MakeMusic(float volume = 1.0f, bool activateAutomatically = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Music");
        // The audio source is complete before the MusicSource is added: with the automatic flag
        // the component wakes inside AddComponent and at once uses the source's clip and volume.
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(EngineTest::ToneClip(2.0));
        source->SetVolume(volume);
        return object->AddComponent<MusicSource>(activateAutomatically);
    }

    // The volume the backend plays this music at; it must be the only sound playing.
    float HeardVolume(const MusicSource* music) {
        EXPECT_TRUE(music->AudioSource()->isPlaying()) << music->name() << " is silent";
        return Heard().volume;
    }
};

TEST_F(MusicSourceTest, InitLoopsTheSourceAtTheMusicVolumeTimesItsOwn) {
    AudioController::SetVolume(AudioType::Music, 0.5f);
    MusicSource* music = MakeMusic(0.8f);
    music->Init();
    EXPECT_TRUE(music->AudioSource()->loop());
    EXPECT_FALSE(music->AudioSource()->playOnAwake());
    EXPECT_FLOAT_EQ(music->AudioSource()->volume(), 0.4f);
    EXPECT_FALSE(music->IsActive());

    // Scaled from the base again: 0.8 * 0.25 = 0.2. Scaling the current 0.4 would give 0.1.
    AudioController::SetVolume(AudioType::Music, 0.25f);
    EXPECT_FLOAT_EQ(music->AudioSource()->volume(), 0.2f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);  // not its channel
    EXPECT_FLOAT_EQ(music->AudioSource()->volume(), 0.2f);
}

TEST_F(MusicSourceTest, ASecondInitWithTheMusicOffKeepsTheBaseVolume) {
    // With the channel at 0 the first Init turns the source's volume down to 0. A second Init that
    // read its base from the source would take that 0, and the music would stay silent even after
    // the channel came back.
    AudioController::SetVolume(AudioType::Music, 0.0f);
    MusicSource* music = MakeMusic(0.8f, true);  // initialises itself when it wakes
    music->Init();                               // and the game initialises it again
    EXPECT_FLOAT_EQ(music->BaseVolume(), 0.8f);
    StepSeconds(0.5);
    // HeardVolume also requires the source to be playing: music that is turned off runs on at
    // volume 0 and is not stopped.
    EXPECT_FLOAT_EQ(HeardVolume(music), 0.0f);

    AudioController::SetVolume(AudioType::Music, 1.0f);
    EXPECT_FLOAT_EQ(HeardVolume(music), 0.8f);
}

TEST_F(MusicSourceTest, AnAutomaticSourceBecomesCurrentAndPlaysWhenItWakes) {
    MusicSource* music = MakeMusic(1.0f, true);
    EXPECT_EQ(MusicSource::Current(), music);
    EXPECT_TRUE(music->IsActive());
    // Longer than the 0.3 s fade-in, so the full volume is due.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(HeardVolume(music), 1.0f);
}

TEST_F(MusicSourceTest, ActivatingTheCurrentSourceChangesNothing) {
    MusicSource* music = MakeMusic();
    music->Activate();
    StepSeconds(0.5);
    // About 0.5 s into a 2 s clip, so the loop cannot wrap before the next check and a smaller
    // time could only mean a restart.
    const float playedFor = music->AudioSource()->time();
    music->Activate();
    Step();
    EXPECT_GT(music->AudioSource()->time(), playedFor);  // not restarted
    EXPECT_FLOAT_EQ(HeardVolume(music), 1.0f);
    EXPECT_EQ(MusicSource::Current(), music);
}

TEST_F(MusicSourceTest, ActivatingAnotherStopsTheOldAtOnceAndFadesTheNewInOverAThirdOfASecond) {
    MusicSource* menu = MakeMusic(0.8f);
    MusicSource* game = MakeMusic(0.8f);
    menu->Activate();
    StepSeconds(0.5);
    game->Activate();
    // Checked with no step after Activate: the old music does not fade out but is cut in the same
    // call.
    EXPECT_FALSE(menu->AudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(menu->AudioSource()->volume(), 0.0f);
    EXPECT_TRUE(game->IsActive());
    // Lets the fade-in of the game music finish before the switch back.
    StepSeconds(0.5);

    // Back to the menu music, whose source was left silent: it rises from 0 over 0.3 s.
    menu->Activate();
    EXPECT_FALSE(game->AudioSource()->isPlaying());
    // Half of the 18 frames of the fade: 0.8 / 2 = 0.4.
    Step(9);  // 0.15 s
    EXPECT_NEAR(HeardVolume(menu), 0.4f, 0.03f);
    Step(9);  // 0.3 s
    EXPECT_FLOAT_EQ(HeardVolume(menu), 0.8f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(HeardVolume(menu), 0.8f);
}

TEST_F(MusicSourceTest, ADestroyedCurrentSourceCountsAsNone) {
    MusicSource* old = MakeMusic();
    old->Activate();
    Engine::Object::Destroy(old->gameObject());
    Step();
    // Current() gives null for the destroyed object and not a stale pointer, so the next Activate
    // has no old source to stop.
    EXPECT_EQ(MusicSource::Current(), nullptr);

    MusicSource* next = MakeMusic();
    next->Activate();
    EXPECT_EQ(MusicSource::Current(), next);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(HeardVolume(next), 1.0f);
    AudioController::SetVolume(AudioType::Music, 0.5f);  // the destroyed one no longer listens
    EXPECT_FLOAT_EQ(HeardVolume(next), 0.5f);
}

TEST_F(MusicSourceTest, FadeVolumeScalesByTheMusicVolumeAndCallsBackAtTheEnd) {
    MusicSource* music = MakeMusic(0.8f);
    music->Activate();
    StepSeconds(0.4);
    AudioController::SetVolume(AudioType::Music, 0.5f);
    int completed = 0;
    // Fade to 0 in 0.2 s after a delay of 0.1 s. During the delay the volume stays at 0.8 * 0.5 =
    // 0.4; the end is due at 0.3 s, and the steps below reach 0.35 s.
    music->FadeVolume(0.0f, 0.2f, 0.1f, [&] { ++completed; });
    StepSeconds(0.1);  // the delay
    EXPECT_GT(HeardVolume(music), 0.3f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(HeardVolume(music), 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(MusicSourceTest, DefaultSourceIsActivatedOnlyWhenNotCurrent) {
    MusicSource::ActivateDefault();  // no default: nothing happens
    EXPECT_EQ(MusicSource::Current(), nullptr);
    MusicSource* fallback = MakeMusic();
    MusicSource::SetDefault(fallback);
    MusicSource::ActivateDefault();
    EXPECT_EQ(MusicSource::Current(), fallback);
}

TEST_F(MusicSourceTest, WithoutAnAudioSourceInitIsAnErrorAndActivateDoesNothing) {
    auto* music = Engine::GameObject::Create("Silent")->AddComponent<MusicSource>();
    // Init was not called, so the error shows that Activate initialises by itself and gives up
    // when that fails, without becoming current.
    music->Activate();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "'Silent' has no audio source"));
    EXPECT_EQ(MusicSource::Current(), nullptr);
}

}  // namespace
}  // namespace FrameworkTest
