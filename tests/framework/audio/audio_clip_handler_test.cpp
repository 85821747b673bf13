/*
 * Drives an AudioClipHandler and checks what the null backend then reports as playing: volume,
 * pitch, position and number of voices. The fixture starts the save and the controller before each
 * test, since a handler without a source of its own plays through the controller's pool. Small
 * helpers configure the handler variants and turn one play into one pitch. Delays, fades and pitch
 * resets are reached by stepping the test clock, and the 0.5 s tone has to outlast the checks that
 * count overlapping sounds.
 */
#include "framework/audio/audio_clip_handler.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/audio/audio_test.h"

namespace FrameworkTest {
namespace {

using Virelo::AudioClipHandler;
using Virelo::AudioController;
using Virelo::AudioType;

class AudioClipHandlerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        StartAudio();
    }

    static void MakeShotHandler(AudioClipHandler& handler) {
        handler.audioType = AudioType::Sound;
        handler.advancedSettings = true;
        handler.dynamicPitch = true;
    }

    // A shot handler at `clipVolume` with an audio source of its own.
    static Engine::AudioSource* GiveOwnSource(AudioClipHandler& handler, float clipVolume) {
        MakeShotHandler(handler);
        handler.clipVolume = clipVolume;
        auto* source = Engine::GameObject::Create("Gun")->AddComponent<Engine::AudioSource>();
        // Off, so that the only thing that starts this source is the handler.
        source->SetPlayOnAwake(false);
        handler.customAudioSource = source;
        return source;
    }

    // Plays once and returns the pitch of the one sound that started; 0 when none or several started.
    float PitchOfNextPlay(AudioClipHandler& handler) {
        // Earlier sounds may still be running, so the new one is found by comparing counts and
        // read from the back of the list. That works because Playing() follows voice creation
        // order and a play over busy sources takes the newest voice.
        const size_t before = Playing().size();
        handler.Play(tone_);
        const std::vector<Engine::VoiceSettings> playing = Playing();
        EXPECT_EQ(playing.size(), before + 1);
        return playing.size() == before + 1 ? playing.back().pitch : 0.0f;
    }
};

TEST_F(AudioClipHandlerTest, WithoutAdvancedSettingsEveryPlayIsHeardAtThePlainPitch) {
    AudioClipHandler handler;
    handler.clipVolume = 0.6f;
    handler.minDelay = 10.0f;  // ignored without advanced settings
    handler.Play(tone_);
    handler.Play(tone_);
    const std::vector<Engine::VoiceSettings> playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    // The second play is the telling one: with the 10 s delay in force it would have been dropped.
    EXPECT_FLOAT_EQ(playing[1].volume, 0.6f);
    EXPECT_FLOAT_EQ(playing[1].pitch, 1.0f);
}

TEST_F(AudioClipHandlerTest, PlaysCloserThanTheMinimumDelayAreDropped) {
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.minDelay = 0.1f;
    handler.Play(tone_);
    StepSeconds(0.05);
    handler.Play(tone_);
    EXPECT_EQ(Playing().size(), 1u);
    StepSeconds(0.05);  // 0.1 s after the first
    // The delay counts from the last play that was heard. The dropped play was only 0.05 s ago, so
    // counting from it would drop this one too.
    handler.Play(tone_);
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(AudioClipHandlerTest, QuickRepeatsClimbThePitchRangeAndASilenceStartsItAgain) {
    AudioClipHandler handler;
    MakeShotHandler(handler);
    std::vector<float> pitches;
    for (int i = 0; i < 12; ++i) {
        pitches.push_back(PitchOfNextPlay(handler));
        // One frame between plays keeps the run going; all twelve tones overlap, so the pool grows
        // past its four sources on the way.
        Step();
    }
    // The range 0.8 to 1.2 is split into ten steps of 0.04: play 3 gives 0.8 + 3 * 0.04 = 0.92,
    // play 10 reaches 1.2, and play 11 is held there.
    const float expected[] = {0.8f, 0.84f, 0.88f, 0.92f, 0.96f, 1.0f, 1.04f, 1.08f, 1.12f, 1.16f, 1.2f, 1.2f};
    for (size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], expected[i], 1e-5f) << "play " << i;

    StepSeconds(1.1);  // more than pitchResetTime of silence
    EXPECT_NEAR(PitchOfNextPlay(handler), 0.8f, 1e-5f);
}

TEST_F(AudioClipHandlerTest, NoPitchStepsMeansTheTopOfTheRange) {
    AudioClipHandler handler;
    MakeShotHandler(handler);
    // Zero steps leave nothing to divide the range by, yet the pitch must stay finite: 1.2 from
    // the first play on, with no climb from 0.8.
    handler.pitchSteps = 0;
    EXPECT_FLOAT_EQ(PitchOfNextPlay(handler), 1.2f);
    Step();
    EXPECT_FLOAT_EQ(PitchOfNextPlay(handler), 1.2f);
}

TEST_F(AudioClipHandlerTest, ACustomSourcePlaysInsteadOfThePoolAtItsChannelVolume) {
    AudioClipHandler handler;
    Engine::AudioSource* own = GiveOwnSource(handler, 0.8f);
    AudioController::SetVolume(AudioType::Sound, 0.5f);

    handler.Play(tone_);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_EQ(own->clip(), tone_);
    // Heard() also demands exactly one playing voice, so a second copy from the pool would fail
    // here. The volume is 0.8 * 0.5 = 0.4, and the pitch is the bottom of the range, as on any
    // first play.
    const Engine::VoiceSettings heard = Heard();
    EXPECT_FLOAT_EQ(heard.volume, 0.4f);
    EXPECT_FLOAT_EQ(heard.pitch, 0.8f);
    for (size_t i = 0; i < AudioController::PoolSize(); ++i)
        EXPECT_FALSE(AudioController::GetFreeSource()->IsPlaying());

    // Once the source is gone the pool plays the sound.
    own->Stop();
    Engine::Object::Destroy(own->gameObject());
    // The destroyed object is gone after this frame. The test leaves customAudioSource set, so the
    // handler itself has to notice that its source no longer exists.
    Step();
    handler.PlayAt(tone_, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(Heard().position, glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(Heard().spatialBlend, 1.0f);
}

TEST_F(AudioClipHandlerTest, FadeVolumeMovesTheCustomSourceAndOnlyWithOne) {
    AudioClipHandler handler;
    EXPECT_FALSE(handler.FadeVolume(0.0f, 0.5f));  // no advanced settings, no source: nothing to fade

    GiveOwnSource(handler, 1.0f);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    handler.Play(tone_);
    ASSERT_FLOAT_EQ(Heard().volume, 0.5f);

    Virelo::TweenCaseHandle fade = handler.FadeVolume(0.0f, 0.2f);
    EXPECT_TRUE(fade.isActive());
    // Halfway from 0.5 to 0 is 0.25; the tolerance covers about one frame of the fade, roughly
    // 0.04.
    StepSeconds(0.1);
    EXPECT_NEAR(Heard().volume, 0.25f, 0.05f);
    // 0.22 s in total, just past the 0.2 s fade but well inside the 0.5 s tone, so there is still
    // a voice to read at volume 0.
    StepSeconds(0.12);
    EXPECT_FALSE(fade.isActive());
    EXPECT_FLOAT_EQ(Heard().volume, 0.0f);
    // The value that later plays scale from ends at the target too, not just the source's volume.
    EXPECT_FLOAT_EQ(handler.clipVolume, 0.0f);
}

TEST_F(AudioClipHandlerTest, AListeningHandlerFollowsItsOwnChannelUntilRemoved) {
    AudioClipHandler handler;
    GiveOwnSource(handler, 0.8f);
    handler.Play(tone_);
    // Added after the play, so the listener has to adjust a sound that is already running.
    handler.AddVolumeListener();

    AudioController::SetVolume(AudioType::Sound, 0.5f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.4f);
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.4f);
    handler.RemoveVolumeListener();
    AudioController::SetVolume(AudioType::Sound, 1.0f);
    // Still 0.8 * 0.5; a handler that was listening would have gone up to 0.8.
    EXPECT_FLOAT_EQ(Heard().volume, 0.4f);

    handler.StopCustomSource();
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
}  // namespace FrameworkTest
