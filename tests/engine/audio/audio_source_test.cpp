/*
 * Checks how an AudioSource plays, pauses, stops and adjusts sounds, by stepping the world in
 * simulated time and looking at the voices held by the null backend. A test makes a source with
 * MakeSource, starts it and then compares isPlaying and time with the length of a generated clip.
 * Ends are tested just before and just after the expected moment, because time moves in whole
 * frames. Settings such as volume and position are read from the voice itself, which shows that
 * they got past the component.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_test_support.h"
#include "engine/core/game_object.h"

namespace EngineTest {
namespace {

using Engine::AudioSource;
using Engine::GameObject;
using Engine::LogLevel;

class AudioSourceTest : public AudioWorldTest {
protected:
    // Play-on-awake is on by default; it is switched off here so that a sound starts only when the
    // test asks for it.
    AudioSource* MakeSource(std::shared_ptr<Engine::AudioClip> clip, float pitch = 1.0f, bool loop = false) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(clip));
        source->SetPitch(pitch);
        source->SetLoop(loop);
        return source;
    }
    // For tests with a single sound. With no voice at all, at(0) throws instead of reading past
    // the end.
    const Engine::VoiceSettings& OnlyVoice() {
        const auto voices = backend().Voices();
        EXPECT_EQ(voices.size(), 1u);
        return *backend().SettingsOf(voices.at(0));
    }
};

// The two times enclose the expected end, clip length / pitch, by 0.02 s on each side, a little
// more than one frame of 1/60 s. For pitch 4 and a clip of 1 s the end is 0.25, hence 0.23 and
// 0.27.
struct PitchCase {
    float pitch;
    double lastPlayingSecond;
    double firstStoppedSecond;
};

TEST_F(AudioSourceTest, PlayingLastsTheClipLengthDividedByThePitch) {
    const PitchCase cases[] = {
        {1.0f, 0.98, 1.02}, {2.0f, 0.48, 0.52}, {0.5f, 1.98, 2.02}, {4.0f, 0.23, 0.27}};
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        AudioSource* source = MakeSource(ToneClip(1.0), c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        StepSeconds(c.lastPlayingSecond);
        EXPECT_TRUE(source->isPlaying());
        // The clock has already run to lastPlayingSecond, so only the difference is added.
        StepSeconds(c.firstStoppedSecond - c.lastPlayingSecond);
        EXPECT_FALSE(source->isPlaying());
        // A clip that ran out reports time 0, not its length.
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
    AudioSource* source = MakeSource(ToneClip(0.5));
    source->Play();
    // At scale 0 game time stands still, yet the 0.5 s clip must still end on time.
    tw().world().SetTimeScale(0.0);
    StepSeconds(0.52);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingNeverStopsAndTimeWrapsWithinTheClip) {
    AudioSource* source = MakeSource(ToneClip(0.25), 1.0f, true);
    source->Play();
    StepSeconds(0.3);  // 18 frames: 0.3 s, 0.05 s into the second loop
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.05f, 1e-4f);
    StepSeconds(10.0);
    EXPECT_TRUE(source->isPlaying());
    // Only the upper bound is checked here: after some 40 more loops the time must still lie
    // inside the clip.
    EXPECT_LT(source->time(), 0.25f);

    // Turning the loop off lets the current pass run out.
    source->SetLoop(false);
    // Longer than one whole pass of 0.25 s, so it is enough wherever the loop stood.
    StepSeconds(0.26);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndPlayRestartsFromTheBeginning) {
    // The clip loops, so only Stop can be the reason for the silence.
    AudioSource* source = MakeSource(ToneClip(1.0), 1.0f, true);
    source->Play();
    StepSeconds(0.5);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    StepSeconds(0.5);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    StepSeconds(0.25);
    // Play on a sound already a quarter second in starts it over instead of being ignored.
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->Play();
    StepSeconds(0.5);
    source->Pause();
    // Far longer than the 0.5 s still left; if the clip ran on during the pause, it would be over
    // and its time would be 0.
    StepSeconds(2.0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 0.5 + 0.48 = 0.98 s played, just short of the end; the next 0.04 s reaches 1.02.
    StepSeconds(0.48);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.04);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchChangesReachASoundAlreadyPlaying) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->Play();
    StepSeconds(0.5);
    // Both are set without a new Play, so they must reach the existing voice.
    source->SetVolume(0.25f);
    source->SetPitch(2.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.25f);
    EXPECT_FLOAT_EQ(OnlyVoice().pitch, 2.0f);
    // The second half at double speed takes a quarter second.
    StepSeconds(0.23);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.04);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, RefusesPitchesThatAreNotPositiveAndClampsVolume) {
    // 1.5 differs from the usual pitch of 1, so a refused value that reset the pitch would show.
    AudioSource* source = MakeSource(ToneClip(1.0), 1.5f);
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Cleared each round so that the warning found must come from this value.
        log().Clear();
        source->SetPitch(bad);
        EXPECT_FLOAT_EQ(source->pitch(), 1.5f) << bad;
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "pitch")) << bad;
    }
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // NaN must not get through: the volume stays at the 0 that -2 was clamped to.
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, DistancesStayOrdered) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->SetMaxDistance(20.0f);
    // A minimum above the maximum pushes the maximum up, here from 20 to 30.
    source->SetMinDistance(30.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 30.0f);
    // The other way round the maximum gives way: 10 is below the minimum of 30, so it stays at 30.
    source->SetMaxDistance(10.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 30.0f);
    source->SetMinDistance(-5.0f);
    EXPECT_FLOAT_EQ(source->minDistance(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectFirstBecomesActive) {
    for (const bool playOnAwake : {true, false}) {
        auto* object = GameObject::Create("Music");
        // Inactive before the component is added, so the flag and the clip are in place when the
        // object first becomes active.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        EXPECT_TRUE(source->playOnAwake());  // the engine default
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(ToneClip(1.0));
        object->SetActive(true);
        EXPECT_EQ(source->isPlaying(), playOnAwake);
        Engine::Object::Destroy(object);
        Step();
    }
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSoundAndPlayIsRefusedWhileInactive) {
    AudioSource* source = MakeSource(ToneClip(1.0), 1.0f, true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play while inactive is refused with a warning.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarns) {
    // A source may hold no clip; it is Play that warns about it.
    AudioSource* source = MakeSource(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "no clip"));
}

TEST_F(AudioSourceTest, SpatialPositionFollowsTheTransformEachFrame) {
    AudioSource* source = MakeSource(ToneClip(1.0), 1.0f, true);
    source->SetSpatialBlend(1.0f);
    source->Play();
    source->transform()->SetPosition({3.0f, 4.0f, 5.0f});
    // Moving the transform does not touch the voice at once; the next Step carries the position
    // over.
    EXPECT_NE(OnlyVoice().position, glm::vec3(3.0f, 4.0f, 5.0f));
    Step();
    EXPECT_EQ(OnlyVoice().position, glm::vec3(3.0f, 4.0f, 5.0f));
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtScaledVolumeAndStopWithIt) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->SetVolume(0.5f);
    source->PlayOneShot(ToneClip(0.5), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The source's volume times the scale of the one-shot: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.25f);
    // The source counts as playing while a one-shot sounds, and this one ends after 0.5 s.
    StepSeconds(0.52);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    // Three more than the limit: the extra one-shots must not add voices, which leaves
    // kMaxOneShots plus one for the clip.
    for (size_t i = 0; i < AudioSource::kMaxOneShots + 3; ++i)
        source->PlayOneShot(ToneClip(0.5));
    EXPECT_EQ(backend().VoiceCount(), AudioSource::kMaxOneShots + 1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ABackendSwapDropsOldVoicesAndPlayTakesANewOne) {
    AudioSource* source = MakeSource(ToneClip(1.0), 1.0f, true);
    source->Play();
    auto fresh = std::make_unique<Engine::NullAudioBackend>();
    // Install takes ownership, and the fixture's backend() still refers to the one it installed,
    // so the new backend is reached through this pointer.
    Engine::NullAudioBackend* next = fresh.get();
    Engine::AudioBackend::Install(std::move(fresh));
    EXPECT_FALSE(source->isPlaying());
    source->SetVolume(0.5f);  // must not reach the new backend with an old handle
    EXPECT_EQ(next->VoiceCount(), 0u);
    // Playback does not move across by itself; a new Play takes a voice from the new backend.
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(next->VoiceCount(), 1u);
}

TEST_F(AudioSourceTest, DestroyingTheSourceReleasesItsVoices) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->Play();
    source->PlayOneShot(ToneClip(0.2));
    // One voice for the clip and one for the one-shot; both must be gone once the object is
    // destroyed.
    EXPECT_EQ(backend().VoiceCount(), 2u);
    Engine::Object::Destroy(source->gameObject());
    Step();
    EXPECT_EQ(backend().VoiceCount(), 0u);
}

}  // namespace
}  // namespace EngineTest
