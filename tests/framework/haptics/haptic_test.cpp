// The haptics service over the fake vibrator: presets and amplitudes at both sides of API level 26,
// patterns, the saved switch, platform failures, and the platforms that cannot vibrate.
#include "framework/haptics/haptic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "engine/content/key_hash.h"
#include "engine/platform/recording_vibrator.h"
#include "framework/haptics/haptic_init_module.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"
#include "support/test_world.h"

namespace Engine {
// Readable failures: the kind, the durations and the amplitudes.
void PrintTo(const VibrationCall& call, std::ostream* out) {
    *out << (call.kind == VibrationCall::Kind::OneShot ? "one-shot " : "pattern ") << call.milliseconds
         << " ms";
    // An amplitude of -1 means none was given, so a plain vibration prints without the "at" part,
    // for example "one-shot 80 ms {} {}".
    if (call.amplitude != -1) *out << " at " << call.amplitude;
    *out << " " << ::testing::PrintToString(call.pattern) << " " << ::testing::PrintToString(call.amplitudes);
}
}  // namespace Engine

namespace FrameworkTest {
namespace {

using Engine::VibrationCall;
using Virelo::Haptic;
using Virelo::HapticEvent;
using Virelo::HapticPattern;
using Virelo::SaveController;
using Kind = VibrationCall::Kind;

// Leaving the amplitude out gives -1, which is what the tests expect from a device below API level
// 26.
VibrationCall OneShot(int64_t milliseconds, int amplitude = -1) {
    return {Kind::OneShot, milliseconds, {}, {}, -1, amplitude};
}
// Timings are in milliseconds. Empty amplitudes stand for a pattern that merely switches off and
// on.
VibrationCall Pattern(std::vector<int64_t> timings, std::vector<int> amplitudes = {}) {
    return {Kind::Pattern, 0, std::move(timings), std::move(amplitudes), -1};
}

// The vibrator belongs to the test world, and its recorded calls pile up until ClearCalls(). A
// test that plays in stages must either clear them in between or expect the whole list so far.
class HapticTest : public EngineTest::WorldTest {
protected:
    Engine::RecordingVibrator& Vibrator() { return *tw().platform().vibrator; }
    const std::vector<VibrationCall>& Calls() { return Vibrator().Calls(); }

    // A phone at this API level, with a loaded save.
    void StartOnDevice(int apiLevel) {
        Vibrator().SetHasVibrator(true);
        Vibrator().SetApiLevel(apiLevel);
        // The save has to be loaded before Haptic::Init(), because Init reads the on/off switch
        // from it.
        SaveController::Init(0.0f, false);
        Haptic::Init();
        // Whatever start-up logged is dropped here, so a later check for an empty log covers just
        // the plays made by the test.
        log().Clear();
    }
};

// Runs the presets on both sides of the boundary: 26 is the first level that gets an amplitude and
// 25 the last that does not. Durations become milliseconds and strengths a share of 255, so 102 is
// 0.4 of the range and 153 is 0.6.
TEST_F(HapticTest, PresetsAreOneShotsWithAnAmplitudeFromLevel26AndPlainVibrationsBefore) {
    struct Case {
        int apiLevel;
        Virelo::HapticData preset;
        VibrationCall expected;
    };
    const Case cases[] = {
        {30, Haptic::ShortPreset, OneShot(50, 1)},   {30, Haptic::MediumPreset, OneShot(80, 102)},
        {30, Haptic::LongPreset, OneShot(120, 153)}, {26, Haptic::ShortPreset, OneShot(50, 1)},
        {25, Haptic::MediumPreset, OneShot(80)},     {24, Haptic::ShortPreset, OneShot(50)},
        {24, Haptic::LongPreset, OneShot(120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "API " << c.apiLevel << ", " << c.preset.duration << " s");
        // Cleared before the start rather than after it, so a vibration made by Init itself would
        // also fail the comparison.
        Vibrator().ClearCalls();
        StartOnDevice(c.apiLevel);
        Haptic::PlayPreset(c.preset);
        EXPECT_EQ(Calls(), std::vector<VibrationCall>{c.expected});
    }
}

// Intensity is held to 0..1 and scaled by 255, so 0.4 gives 102 and 1.7 gives 255. The lowest
// amplitude sent is 1, not 0, which is also where a negative or NaN intensity ends up. A duration
// that is zero, negative, NaN or shorter than a millisecond makes no call at all.
TEST_F(HapticTest, IntensitiesBecomeAmplitudesFrom1To255AndBadDurationsAreHeldOrDropped) {
    StartOnDevice(30);
    struct Case {
        float duration;
        float intensity;
        std::vector<VibrationCall> expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // 1e30 s is 1e33 ms, far beyond what int64_t can hold, and converting such a float directly
    // would be undefined. Such durations, and infinity, are expected to end at the largest
    // int64_t.
    const int64_t longest = std::numeric_limits<int64_t>::max();
    const Case cases[] = {
        {0.1f, 1.7f, {OneShot(100, 255)}},
        {0.1f, 0.4f, {OneShot(100, 102)}},
        {0.1f, 1.0f, {OneShot(100, 255)}},
        {0.1f, -2.0f, {OneShot(100, 1)}},
        {0.1f, nan, {OneShot(100, 1)}},
        {0.0f, 1.0f, {}},
        {-0.5f, 1.0f, {}},
        {0.0004f, 1.0f, {}},  // under a millisecond
        {nan, 1.0f, {}},
        {infinity, 1.0f, {OneShot(longest, 255)}},
        {1e30f, 1.0f, {OneShot(longest, 255)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at " << c.intensity);
        Vibrator().ClearCalls();
        Haptic::Play(c.duration, c.intensity);
        EXPECT_EQ(Calls(), c.expected);
    }
    // Odd input is held or dropped quietly: none of the cases above may leave a log line.
    EXPECT_TRUE(log().Records().empty());
}

// The first pulse ends at 0.1 s and the next starts at 0.3 s, which gives the 200 ms entry with
// amplitude 0. The second ends at 0.4 s, just where the third starts, so no gap is put between
// them. 0.5 of 255 is 127.5, sent as 128.
TEST_F(HapticTest, PatternsBecomeWaveformsWithSilentGapsOrOffOnPatternsOnOlderDevices) {
    // 0.1 s strong, a 0.2 s gap, 0.1 s at 0.4, then at once 0.05 s at 0.5.
    const HapticPattern knock("knock",
                              {HapticEvent{1.0f, 0.0f, 0.0f, 0.1f}, HapticEvent{0.4f, 0.0f, 0.3f, 0.1f},
                               HapticEvent{0.5f, 0.0f, 0.4f, 0.05f}});
    StartOnDevice(30);
    Haptic::RegisterPattern(knock);
    Haptic::RegisterPattern(
        HapticPattern("knock", {HapticEvent{1.0f, 0.0f, 0.0f, 1.0f}}));  // the first stays
    // The test never registers "light": it is there once Haptic::Init() has run, as a single 300
    // ms pulse at full strength.
    Haptic::PlayPattern("light");
    Haptic::PlayPattern(knock);
    // An unknown ID adds no call, so the list below holds two entries for three plays.
    Haptic::PlayPattern("unknown");
    EXPECT_EQ(Calls(), (std::vector<VibrationCall>{Pattern({300}, {255}),
                                                   Pattern({100, 200, 100, 50}, {255, 0, 102, 128})}));

    Vibrator().ClearCalls();
    // Without amplitudes the strengths 102 and 128 are lost, so the last two pulses of "knock"
    // merge into 100 + 50 = 150 ms.
    StartOnDevice(24);
    Haptic::RegisterPattern(knock);
    Haptic::PlayPattern("light");
    Haptic::PlayPattern("knock");
    // Entries alternate off and on from "off" there, so a pattern that starts sounding opens with 0 ms off
    // and pulses that follow each other at once sound as one.
    EXPECT_EQ(Calls(), (std::vector<VibrationCall>{Pattern({0, 300}), Pattern({0, 100, 200, 150})}));
}

TEST_F(HapticTest, SwitchedOffNothingPlaysAndTheSwitchIsSavedAndAnnounced) {
    StartOnDevice(30);
    EXPECT_TRUE(Haptic::IsActive()) << "on in a new save";
    std::vector<bool> announced;
    // The subscription is declared after the vector it writes to, so it is destroyed first and
    // cannot reach a dead vector.
    Engine::Subscription watch =
        Haptic::OnStateChanged().Subscribe([&](bool on) { announced.push_back(on); });

    // Off has to silence all three ways of playing: by duration, by preset and by pattern ID.
    Haptic::SetHapticActive(false);
    Haptic::Play(0.2f, 1.0f);
    Haptic::PlayPreset(Haptic::LongPreset);
    Haptic::PlayPattern("light");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_TRUE(log().Records().empty()) << "the state change is logged only when verbose";

    // The state is read back from the file on disk, so the checks cover what the next start would
    // load and not just what is in memory.
    SaveController::SaveGame(false, false);
    const auto decoded =
        Virelo::SaveFileCodec::Decode(VireloTest::ReadFile(tw().platform().dataFolder / "save"));
    ASSERT_NE(decoded.save, nullptr);
    ASSERT_EQ(decoded.save->containers().size(), 1u);
    // The hash is pinned as a number as well as compared with KeyHash(). If the hash function
    // changed, the second check would still pass, but saves already written would no longer be
    // found under this key.
    EXPECT_EQ(decoded.save->containers()[0].hash(), 617613459) << "the key \"haptic\"";
    EXPECT_EQ(decoded.save->containers()[0].hash(), Engine::KeyHash("haptic"));
    EXPECT_EQ(decoded.save->containers()[0].json(), R"({"IsActive":false})");

    // Verbose logging starts only after the quiet switch-off above, so both behaviours are seen in
    // one run.
    Haptic::EnableVerboseLogging();
    Haptic::SetHapticActive(true);
    Haptic::PlayPreset(Haptic::ShortPreset);
    EXPECT_EQ(Calls(), std::vector<VibrationCall>{OneShot(50, 1)});
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, "[Haptic]: Haptic state changed: Active"));
    Haptic::SetHapticActive(false);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, "[Haptic]: Haptic state changed: Disabled"));
}

TEST_F(HapticTest, InitTakesTheSwitchFromTheSave) {
    Virelo::GlobalSave save;
    save.AddLoadedContainer(Engine::KeyHash("haptic"), R"({"IsActive":false})");
    // The file must be in place before StartOnDevice(), which is where the save is loaded.
    VireloTest::WriteFile(tw().platform().dataFolder / "save", Virelo::SaveFileCodec::Encode(save));
    StartOnDevice(30);
    EXPECT_FALSE(Haptic::IsActive());
    Haptic::PlayPreset(Haptic::LongPreset);
    EXPECT_TRUE(Calls().empty());
}

// A failed play logs two errors, its own message and then the platform's text, and nothing reaches
// the caller.
TEST_F(HapticTest, PlatformFailuresAreLoggedAndTheGameGoesOn) {
    StartOnDevice(30);
    Vibrator().SetFailure("the bridge is down");
    Haptic::PlayPreset(Haptic::MediumPreset);
    Haptic::PlayPattern("light");
    EXPECT_EQ(
        log().Lines(Engine::LogLevel::Error),
        (std::vector<std::string>{"[Haptic]: Failed to play haptic!", "the bridge is down",
                                  "[Haptic]: Failed to play pattern with ID: light!", "the bridge is down"}));

    // A failure is not remembered: once the platform recovers, the next play works without another
    // Init.
    Vibrator().SetFailure(std::nullopt);
    Haptic::PlayPreset(Haptic::MediumPreset);
    EXPECT_EQ(Calls(), std::vector<VibrationCall>{OneShot(80, 102)});

    log().Clear();
    Vibrator().SetFailure("no activity");
    // A failure during Init is different. The module stays without its service, so the play below
    // does nothing even though the platform has recovered, and the call count stays at the 1 made
    // earlier.
    Haptic::Init();
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error),
              (std::vector<std::string>{"[Haptic]: Failed to Initialize haptic module!", "no activity"}));
    Vibrator().SetFailure(std::nullopt);
    Haptic::PlayPreset(Haptic::MediumPreset);
    EXPECT_EQ(Calls().size(), 1u) << "without the service, plays are no-ops";
}

// Two kinds of silence: a service that reports no vibrator counts as initialised and logs no
// warning, while having no player at all leaves the module uninitialised with one warning.
TEST_F(HapticTest, WithoutAVibratorPlaysAreSilentAndWithoutAPlayerInitWarns) {
    SaveController::Init(0.0f, false);
    Haptic::Init();  // the desktop: a vibrator service that has no vibrator
    EXPECT_TRUE(Haptic::IsInitialised());
    Haptic::PlayPreset(Haptic::LongPreset);
    Haptic::PlayPattern("light");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning) + log().Count(Engine::LogLevel::Error), 0u);

    Haptic::Unload();
    Haptic::SetPlayer(nullptr);
    Haptic::Init();
    EXPECT_EQ(log().Lines(Engine::LogLevel::Warning),
              std::vector<std::string>{"[Haptic]: Unsupported platform"});
    EXPECT_FALSE(Haptic::IsInitialised());
    Haptic::PlayPreset(Haptic::LongPreset);
    Haptic::PlayPattern("light");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(HapticTest, TheInitModuleTurnsOnVerboseLoggingWhenAuthoredAndInitialises) {
    // StartOnDevice() is not used here because it would call Haptic::Init() itself, and that is
    // the module's job in this test.
    Vibrator().SetHasVibrator(true);
    Vibrator().SetApiLevel(33);
    SaveController::Init(0.0f, false);
    const nlohmann::json record =
        nlohmann::json::parse(R"({"type": "HapticInitModule", "verboseLogging": true})");
    const auto module =
        Virelo::HapticInitModule::FromContent(Engine::ContentReader(record, "init_settings.json"));
    EXPECT_EQ(module->ModuleName(), "Haptic");
    // The module already exists at this point, so the missing "before" line shows that reading the
    // content does not turn verbose logging on; the module's Init() does.
    Virelo::BaseHapticWrapper::Log("before");
    module->Init();
    Virelo::BaseHapticWrapper::Log("after");
    EXPECT_FALSE(log().Contains("[Haptic]: before"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, "[Haptic]: after"));
    EXPECT_TRUE(Haptic::IsVerboseLogging());
    EXPECT_TRUE(Haptic::IsInitialised());
    Haptic::PlayPattern("light");
    EXPECT_EQ(Calls(), std::vector<VibrationCall>{Pattern({300}, {255})});
}

}  // namespace
}  // namespace FrameworkTest
