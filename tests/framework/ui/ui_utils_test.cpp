// Screen helpers: the scaler's match rule at and around 9:16, and the physical diagonal of the screen and
// of the camera's view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/ui/ui_utils.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Virelo::UIUtils;

class UIUtilsTest : public EngineTest::WorldTest {};

TEST_F(UIUtilsTest, TheScalerFollowsTheHeightOnlyOnScreensWiderThanNineBySixteen) {
    struct Case {
        int width;
        int height;
        float match;
    };
    // The limit is 9 / 16 = 0.5625. 1080 / 1900 is about 0.568, so wider, and matches the height
    // (1); 1080 / 2400 = 0.45 matches the width (0), as does the exact ratio. A screen of 0 x 0
    // has no ratio and must give 0.
    const Case cases[] = {{1080, 1920, 0.0f}, {1080, 1900, 1.0f}, {1080, 2400, 0.0f}, {0, 0, 0.0f}};
    auto* scaler = Engine::GameObject::Create("Canvas")->AddComponent<Engine::CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        tw().platform().screen->SetSize(c.width, c.height);
        // 0.5 is no expected result, so a case that expects 0 passes only if the call really wrote
        // the value.
        scaler->matchWidthOrHeight = 0.5f;
        UIUtils::ApplyScalerMatch(*scaler);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
    }
}

TEST_F(UIUtilsTest, DiagonalsInInchesComeFromThePixelsAndTheDpiAndAreZeroWithoutADpi) {
    Engine::FakeScreen& screen = *tw().platform().screen;
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    struct Case {
        int width;
        int height;
        float dpi;
        float inches;
    };
    // 300 x 400 pixels at 100 dpi are 3 by 4 inches, hence a diagonal of 5. A dpi of zero or below
    // gives 0 instead of a division by it.
    const Case cases[] = {
        {1080, 2400, 420.0f, std::hypot(1080.0f / 420.0f, 2400.0f / 420.0f)},
        {300, 400, 100.0f, 5.0f},
        {1080, 2400, 0.0f, 0.0f},
        {1080, 2400, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi));
        screen.SetSize(c.width, c.height);
        screen.SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(UIUtils::ScreenDiagonalInches(), c.inches);
        EXPECT_FLOAT_EQ(UIUtils::CameraDiagonalInches(*camera), c.inches);
    }
}

}  // namespace
}  // namespace FrameworkTest
