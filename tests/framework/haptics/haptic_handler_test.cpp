// The configurable player over a player that records what Haptic asks of it; time is the world's time
// since the scene loaded, advanced by whole frames.
#include "framework/haptics/haptic_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/haptics/haptic.h"
#include "framework/save/save_controller.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Virelo::Haptic;
using Virelo::HapticHandler;

struct Played {
    float duration;
    float intensity;
};

// Notes each Play call in a list that belongs to the test. Haptic takes ownership of the player,
// so the list is held by reference to stay readable from outside.
class RecordingPlayer final : public Virelo::BaseHapticWrapper {
public:
    explicit RecordingPlayer(std::vector<Played>& played) : played_(played) {}
    void Init() override {}
    void Play(float duration, float intensity) override { played_.push_back({duration, intensity}); }
    void PlayPattern(const std::string&) override {}
    void RegisterPattern(const Virelo::HapticPattern&) override {}

private:
    std::vector<Played>& played_;
};

class HapticHandlerTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        // The recorder is in place before Haptic::Init, so the initialised Haptic plays into
        // played_.
        Haptic::SetPlayer(std::make_unique<RecordingPlayer>(played_));
        Virelo::SaveController::Init(0.0f, false);
        Haptic::Init();
        Step();  // off the very start of the scene
    }
    std::vector<float> Intensities() const {
        std::vector<float> intensities;
        for (const Played& p : played_)
            intensities.push_back(p.intensity);
        return intensities;
    }

    std::vector<Played> played_;
};

TEST_F(HapticHandlerTest, APlainHandlerPlaysItsSettingsEveryTime) {
    HapticHandler handler;
    handler.intensity = 0.7f;
    handler.Play();
    // No frame passes between the two plays, yet both count: without advancedSettings no minimum
    // delay applies.
    handler.Play();
    ASSERT_EQ(played_.size(), 2u);
    // The duration was not set here, so 0.1 is the handler's default.
    EXPECT_FLOAT_EQ(played_[1].duration, 0.1f);
    EXPECT_FLOAT_EQ(played_[1].intensity, 0.7f);
}

TEST_F(HapticHandlerTest, PlaysCloserThanTheMinimumDelayAreDropped) {
    HapticHandler handler;
    handler.advancedSettings = true;
    handler.minDelay = 0.1f;
    handler.Play();
    StepSeconds(0.05);
    handler.Play();
    EXPECT_EQ(played_.size(), 1u);
    // The third play comes 0.15 s after the accepted one, beyond the 0.1 s minimum.
    StepSeconds(0.1);
    handler.Play();
    EXPECT_EQ(played_.size(), 2u);
}

TEST_F(HapticHandlerTest, QuickRepeatsClimbThroughTheRangeAndStartOverAfterAPause) {
    HapticHandler handler;
    handler.advancedSettings = true;
    handler.dynamicIntensity = true;
    // Twelve plays run past the top of the range: play 10 reaches 0.2 + 0.8 = 1, and play 11 would
    // be 1.08 but is held at 1.
    for (int i = 0; i < 12; ++i) {
        handler.Play();
        Step();
    }
    const std::vector<float> intensities = Intensities();
    for (size_t i = 0; i < intensities.size(); ++i)
        EXPECT_NEAR(intensities[i], std::min(0.2f + 0.08f * static_cast<float>(i), 1.0f), 1e-5f)
            << "play " << i;

    StepSeconds(1.1);
    handler.Play();
    EXPECT_NEAR(played_.back().intensity, 0.2f, 1e-6f) << "back at the bottom after a pause";
}

TEST_F(HapticHandlerTest, NoStepsMeansEveryQuickRepeatPlaysTheTopOfTheRange) {
    // Zero and negative step counts leave nothing to climb through, so even the first play is at 1
    // instead of the usual 0.2.
    for (const int steps : {0, -3}) {
        SCOPED_TRACE(steps);
        // The list belongs to the fixture and would otherwise still hold the plays of the previous
        // step count.
        played_.clear();
        HapticHandler handler;
        handler.advancedSettings = true;
        handler.dynamicIntensity = true;
        handler.intensitySteps = steps;
        handler.Play();
        Step();
        handler.Play();
        EXPECT_EQ(Intensities(), (std::vector<float>{1.0f, 1.0f}));
    }
}

}  // namespace
}  // namespace FrameworkTest
