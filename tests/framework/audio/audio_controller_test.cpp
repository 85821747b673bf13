/*
 * Exercises the static AudioController from start-up to volume changes and reads the results from
 * the null backend's voices. Init builds the listener and the source pool, plays take an idle
 * source or grow the pool, and a channel volume scales the base volume of what is playing. The
 * save controller has to run before Init, because volumes are kept in the save; StartAudio does
 * both in that order. Refused input, such as a missing clip or a NaN volume, is checked through
 * the log as well as through what stays unchanged.
 */
#include "framework/audio/audio_controller.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_test.h"

namespace FrameworkTest {
namespace {

using Engine::LogLevel;
using Virelo::AudioController;
using Virelo::AudioType;

constexpr const char* kClipIsNull = "[AudioController]: Audio clip is null";

// Adds no set-up of its own: each test starts the audio itself, because some choose the pool size,
// set source settings first or start without clips.
class AudioControllerTest : public AudioTest {};

TEST_F(AudioControllerTest, InitMakesAKeptListenerAndAPoolOfIdleKeptSources) {
    StartAudio(4);
    ASSERT_NE(AudioController::Listener(), nullptr);
    EXPECT_EQ(AudioController::Listener()->gameObject()->name(), "[AUDIO LISTENER]");
    EXPECT_TRUE(AudioController::Listener()->gameObject()->keptAcrossLoads());
    EXPECT_EQ(Engine::AudioListener::Active(), AudioController::Listener());

    EXPECT_EQ(AudioController::PoolSize(), 4u);
    Virelo::AudioSourceCase* first = AudioController::GetFreeSource();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GameObject()->name(), "[AUDIO SOURCE OBJECT]");
    EXPECT_TRUE(first->GameObject()->keptAcrossLoads());
    EXPECT_TRUE(Playing().empty());  // nothing plays on creation

    // A second Init keeps the first set-up.
    AudioController::Init(std::make_shared<Virelo::AudioClips>(), 2);
    // The second call asked for 2 sources, so a size of 4 shows that it was ignored and not merged
    // into the first.
    EXPECT_EQ(AudioController::PoolSize(), 4u);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[AudioController]: Init was called again"));
}

TEST_F(AudioControllerTest, PlaySoundIsHeardIn2DAtTheChannelVolumeWithThePoolsSettings) {
    // Set before StartAudio, so the values have to survive Init and reach the sources it makes.
    // The curve ends at 0.5, where the default one ends at 0, which tells the two apart.
    AudioController::SetSourceSettings(12.0f, 90.0f, Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f));
    StartAudio();
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    AudioController::PlaySound(tone_, 0.8f, 1.25f);

    const Engine::VoiceSettings heard = Heard();
    // Base volume times channel volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(heard.volume, 0.4f);
    EXPECT_FLOAT_EQ(heard.pitch, 1.25f);
    EXPECT_FLOAT_EQ(heard.spatialBlend, 0.0f);
    EXPECT_FALSE(heard.loop);
    EXPECT_FLOAT_EQ(heard.maxDistance, 12.0f);
    EXPECT_FLOAT_EQ(heard.spread, 90.0f);
    EXPECT_EQ(heard.rolloffMode, Engine::AudioRolloffMode::Custom);
    ASSERT_NE(heard.customCurve, nullptr);
    EXPECT_FLOAT_EQ(heard.customCurve->Evaluate(1.0f), 0.5f);
}

TEST_F(AudioControllerTest, DefaultSourceSettingsAreThirtyMetresAHalfTurnOfSpreadAndAFallingCurve) {
    StartAudio();
    AudioController::PlaySound(tone_);
    const Engine::VoiceSettings heard = Heard();
    EXPECT_FLOAT_EQ(heard.volume, 1.0f);
    EXPECT_FLOAT_EQ(heard.pitch, 1.0f);
    EXPECT_FLOAT_EQ(heard.maxDistance, 30.0f);
    EXPECT_FLOAT_EQ(heard.spread, 180.0f);
    // The curve is held by pointer, so the test stops here on null and never evaluates it.
    ASSERT_NE(heard.customCurve, nullptr);
    EXPECT_FLOAT_EQ(heard.customCurve->Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(heard.customCurve->Evaluate(1.0f), 0.0f);
}

TEST_F(AudioControllerTest, PlaySoundAtIsHeardIn3DAtThePosition) {
    StartAudio();
    AudioController::PlaySoundAt(tone_, {3.0f, 0.0f, -4.0f}, 0.5f);
    const Engine::VoiceSettings heard = Heard();
    EXPECT_FLOAT_EQ(heard.spatialBlend, 1.0f);
    EXPECT_EQ(heard.position, glm::vec3(3.0f, 0.0f, -4.0f));
    EXPECT_FLOAT_EQ(heard.volume, 0.5f);

    // The same source taken again for a 2D sound is flat again.
    Step(40);  // the tone has ended
    // 40 frames are about 0.67 s, longer than the 0.5 s tone, so the first source is idle and gets
    // reused. It still carries the spatial blend of 1 from the 3D sound, which PlaySound has to
    // put back to 0.
    AudioController::PlaySound(tone_);
    EXPECT_FLOAT_EQ(Heard().spatialBlend, 0.0f);
}

TEST_F(AudioControllerTest, AMissingClipIsAnErrorAndNothingIsHeard) {
    StartAudio();
    AudioController::PlaySound(nullptr);
    AudioController::PlaySoundAt(nullptr, {1.0f, 2.0f, 3.0f});
    // One error from each of the two entry points; neither may take a source for the null clip.
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, kClipIsNull));
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioControllerTest, WithoutClipsNothingIsSetUpAndLaterSoundsAreRefused) {
    // Started by hand, because StartAudio would pass a clips object and this test needs Init to
    // get null.
    Virelo::SaveController::Init(0.0f, false);
    AudioController::Init(nullptr, 4);
    EXPECT_TRUE(
        log().Contains(LogLevel::Error,
                       "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on "
                       "Audio Controller script."));
    // After a refused Init the accessors still answer, with false, null and 0, so callers can ask
    // without knowing whether the start worked.
    EXPECT_FALSE(AudioController::IsInitialised());
    EXPECT_EQ(AudioController::Listener(), nullptr);
    EXPECT_EQ(AudioController::PoolSize(), 0u);

    AudioController::PlaySound(tone_);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[AudioController]: Audio Controller is not initialised"));
    EXPECT_EQ(AudioController::GetFreeSource(), nullptr);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioControllerTest, AFifthSoundOverFourBusySourcesAddsAFifthThatThePoolKeeps) {
    StartAudio(4);
    // No time passes between the plays, so the first four are still busy when the fifth asks for a
    // source.
    for (int i = 0; i < 5; ++i)
        AudioController::PlaySound(tone_);
    EXPECT_EQ(Playing().size(), 5u);
    EXPECT_EQ(AudioController::PoolSize(), 5u);

    StepSeconds(0.6);  // every tone has ended
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(AudioController::PoolSize(), 5u);
    // Counted after the pool has grown, so that a voice made for the next play would show up as a
    // difference.
    const size_t voices = backend().VoiceCount();
    // Idle sources are reused first, in pool order: no new source and no new voice.
    AudioController::PlaySound(tone_);
    EXPECT_EQ(AudioController::PoolSize(), 5u);
    EXPECT_EQ(backend().VoiceCount(), voices);
    // GetFreeSource only looks an idle source up and does not reserve it: with no play in between,
    // two calls give the same one.
    EXPECT_EQ(AudioController::GetFreeSource(), AudioController::GetFreeSource());
}

TEST_F(AudioControllerTest, APooledSourceDestroyedFromOutsideIsReplacedInPlace) {
    StartAudio(1);
    Engine::Object::Destroy(AudioController::GetFreeSource()->GameObject());
    // After this frame the pool's only entry points to a destroyed object. The play has to put a
    // new source in that slot; appending one would make the pool size 2.
    Step();
    AudioController::PlaySound(tone_);
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_EQ(AudioController::PoolSize(), 1u);
}

TEST_F(AudioControllerTest, ChangingTheSoundVolumeRescalesPlayingSoundsFromTheirBaseVolume) {
    StartAudio();
    AudioController::PlaySound(tone_, 0.5f);
    // Going through 0 is the point of this test. Scaling the current volume would leave it at 0
    // for good, while scaling the base of 0.5 gives 0, then 0.5, then 0.25.
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.0f);
    AudioController::SetVolume(AudioType::Sound, 1.0f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.5f);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.25f);

    // The Music channel leaves pooled sounds alone.
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.5f);
}

TEST_F(AudioControllerTest, SetVolumeRaisesTheEventAndAsksForASave) {
    StartAudio();
    // Uses up any save request left over from the start. With the log cleared as well, the \"Game
    // is saved!\" line at the end can only stem from the SetVolume calls.
    Virelo::SaveController::SaveGame(false, false);
    log().Clear();
    std::vector<std::pair<AudioType, float>> raised;
    // Declared after `raised`, so it is destroyed before the vector that its lambda writes to.
    Engine::Subscription listening = AudioController::OnVolumeChanged().Subscribe(
        [&](AudioType type, float volume) { raised.emplace_back(type, volume); });

    AudioController::SetVolume(AudioType::Music, 0.25f);
    AudioController::SetVolume(AudioType::Sound, 2.0f);  // held to full volume
    AudioController::SetVolume(AudioType::Sound, std::numeric_limits<float>::quiet_NaN());
    // Three calls but two events: listeners get the 2.0 as the limited 1.0, and the refused NaN
    // raises nothing.
    const std::vector<std::pair<AudioType, float>> expected{{AudioType::Music, 0.25f},
                                                            {AudioType::Sound, 1.0f}};
    EXPECT_EQ(raised, expected);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[AudioController]: A volume of NaN is refused"));
    // The refused NaN leaves the previous volume in place.
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);

    // The unforced save only writes when one was asked for.
    Virelo::SaveController::SaveGame(false, false);
    EXPECT_TRUE(log().Contains(LogLevel::Log, "[Save Controller]: Game is saved!"));
}

TEST_F(AudioControllerTest, IsVolumeOnOnlyAtExactlyFullVolume) {
    StartAudio();
    EXPECT_TRUE(AudioController::IsVolumeOn(AudioType::Sound));  // never set: 1
    // 0.5 and 0.99 can be heard and still read as not on, so a false result does not mean that the
    // channel is muted.
    const std::pair<float, bool> cases[] = {{1.0f, true}, {0.99f, false}, {0.0f, false}, {0.5f, false}};
    for (const auto& [volume, on] : cases) {
        SCOPED_TRACE(volume);
        AudioController::SetVolume(AudioType::Music, volume);
        EXPECT_EQ(AudioController::IsVolumeOn(AudioType::Music), on);
    }
}

TEST_F(AudioControllerTest, AttachListenerPutsTheListenerAtTheParentsOrigin) {
    StartAudio();
    Engine::GameObject* camera = Engine::GameObject::Create("Camera");
    // Away from the world origin, so a listener that was parented but kept its old world position
    // would be noticed.
    camera->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    Engine::Transform* listener = AudioController::AttachListener(camera->transform());
    EXPECT_EQ(listener, AudioController::Listener()->transform());
    EXPECT_EQ(listener->parent(), camera->transform());
    EXPECT_EQ(listener->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace FrameworkTest
