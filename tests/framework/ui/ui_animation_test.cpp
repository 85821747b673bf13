// The pages' fade (unscaled time) and two-phase scale (scaled time), through the real tween runner.
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_test.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_scale_animation.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Virelo::UIFadeAnimation;
using Virelo::UIScaleAnimation;
using Virelo::UpdateMethod;

// Runs a page's fade and scale animations through the shared Update bucket, moving scaled and
// unscaled time apart so a test can see which clock drives which animation. A fade writes the
// alpha of the page's CanvasGroup and a scale writes its local scale. Callbacks go to the journal,
// so one from a killed tween would show up there.
class UIAnimationTest : public TweenTest {
protected:
    GameObject* page_ = GameObject::CreateWithTransform<Engine::RectTransform>("Page", nullptr);

    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal_.push_back(what); };
    }
    // A pass in which only unscaled (or only scaled) time moves.
    static void StepUnscaled(float delta) {
        // Update takes the scaled delta first and the unscaled delta second; the zero holds the
        // other clock still.
        Virelo::Tween::Bucket(UpdateMethod::Update)->Update(0.0f, delta);
    }
    static void StepScaled(float delta) { Virelo::Tween::Bucket(UpdateMethod::Update)->Update(delta, 0.0f); }
    float Scale() const { return page_->transform()->localScale().x; }
};

TEST_F(UIAnimationTest, EverySourceFadesTheGroupOfItsObjectAddingOneOnlyWhenMissing) {
    auto* image = page_->AddComponent<Engine::Image>();
    UIFadeAnimation fromObject(page_);
    Engine::CanvasGroup* group = fromObject.fadeCanvasGroup();
    ASSERT_NE(group, nullptr);
    // The first animation has already added the group, so these two, built from the transform and
    // from the image, must find it and not add a second.
    EXPECT_EQ(UIFadeAnimation(page_->transform()).fadeCanvasGroup(), group);
    EXPECT_EQ(UIFadeAnimation(image).fadeCanvasGroup(), group);
    EXPECT_EQ(page_->GetComponents<Engine::CanvasGroup>().size(), 1u);
}

TEST_F(UIAnimationTest, AFadeRunsInUnscaledTimeAndShowDuringHideKillsTheHideAndStartsFromZero) {
    UIFadeAnimation fade(page_);
    Engine::CanvasGroup* group = fade.fadeCanvasGroup();
    fade.Hide(1.0f, 0.0f, false, Note("hidden"));
    StepScaled(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "scaled time does not move a fade";
    StepUnscaled(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);

    // Alpha is 0.5 here. Show goes back to 0, so a quarter of a second later it reads 0.25; going
    // on from 0.5 would give 0.625.
    fade.Show(1.0f, 0.0f, false, Note("shown"));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    StepUnscaled(0.25f);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4f);
    StepUnscaled(0.75f);
    StepUnscaled(0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown"})) << "the killed hide never calls back";

    // The third argument skips the animation: alpha and callback are checked without a step in
    // between.
    fade.Hide(1.0f, 0.0f, true, Note("hidden at once"));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(journal_.back(), "hidden at once");
}

TEST_F(UIAnimationTest, ScaleShowOfOneSecondOvershootsToTheMultiplierAtSixtyFourPercentThenSettles) {
    UIScaleAnimation scale(page_);
    scale.Show(1.1f, 1.0f, 0.0f, false, Note("shown"));
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    StepUnscaled(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "scaled time only";
    // The first phase lasts 0.64 s. At 0.32 s CubicOut gives 1 - 0.125 = 0.875, so the scale is
    // 0.875 x 1.1 = 0.9625.
    StepScaled(0.32f);
    EXPECT_GT(Scale(), 0.55f) << "CubicOut is past halfway at half the first phase";
    EXPECT_LT(Scale(), 1.1f);
    StepScaled(0.32f);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
    // The remaining 0.36 s go from 1.1 down to 1. At 0.18 s CubicIn gives 0.125, so the scale is
    // 1.1 - 0.125 x 0.1 = 1.0875.
    StepScaled(0.18f);
    EXPECT_GT(Scale(), 1.05f) << "CubicIn is still near its start at half the second phase";
    StepScaled(0.18f);
    StepScaled(0.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown"}));
}

TEST_F(UIAnimationTest, ScaleHideSwellsFromTheCurrentScaleThenShrinksAndAKilledScaleNeverCallsBack) {
    page_->transform()->SetLocalScale(glm::vec3(0.8f));
    UIScaleAnimation scale(page_->transform());
    scale.Hide(1.2f, 1.0f, 0.0f, false, Note("hidden"));
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    // Hide swaps the phase lengths of Show: 0.36 s up to the multiplier, then 0.64 s down to 0.
    StepScaled(0.36f);
    EXPECT_NEAR(Scale(), 1.2f, 1e-4f);
    StepScaled(0.64f);
    StepScaled(0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"hidden"}));

    scale.Show(1.1f, 1.0f, 0.0f, false, Note("never"));
    StepScaled(0.5f);
    // Killed at 0.5 s, inside the first phase. The second stepped afterwards would have finished
    // it, so the unchanged journal size means the callback is gone.
    scale.Kill();
    StepScaled(1.0f);
    EXPECT_FALSE(scale.tweenCase().isActive());
    EXPECT_EQ(journal_.size(), 1u);
    scale.Show(1.1f, 1.0f, 0.0f, true, Note("shown at once"));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(journal_.back(), "shown at once");
}

TEST_F(UIAnimationTest, WithoutATargetTheErrorIsLoggedAndTheCallbackStillRuns) {
    // The casts pick a constructor; a bare nullptr would fit more than one.
    UIFadeAnimation fade(static_cast<GameObject*>(nullptr));
    UIScaleAnimation scale(static_cast<Engine::Transform*>(nullptr));
    fade.Show(1.0f, 0.0f, false, Note("fade show"));
    fade.Hide(1.0f, 0.0f, false, Note("fade hide"));
    scale.Show(1.1f, 1.0f, 0.0f, false, Note("scale show"));
    scale.Hide(1.1f, 1.0f, 0.0f, false, Note("scale hide"));
    EXPECT_EQ(journal_, (std::vector<std::string>{"fade show", "fade hide", "scale show", "scale hide"}));
    const std::string fadeError =
        "CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed through "
        "the "
        "constructor.";
    const std::string scaleError =
        "Transform value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
        "constructor.";
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error),
              (std::vector<std::string>{fadeError, fadeError, scaleError, scaleError}));

    // A target destroyed after construction counts as missing too.
    UIScaleAnimation lost(page_);
    // lost was built while page_ was alive, so the missing target has to be noticed at Show, not
    // at construction.
    Engine::Object::Destroy(page_);
    Step();
    lost.Show(1.1f, 1.0f, 0.0f, false, Note("lost"));
    EXPECT_EQ(journal_.back(), "lost");
}

}  // namespace
}  // namespace FrameworkTest
