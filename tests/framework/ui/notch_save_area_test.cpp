// The safe area: panels fitted to the screen's safe rectangle, the banner strip, the conform axes, the
// guards that leave panels alone, when a refresh applies, registration, and the instance's lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/safe_area_hooks.h"
#include "framework/ui/ui_controller.h"
#include "framework/ui/ui_utils.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Virelo::NotchSaveArea;
using Virelo::SafeAreaHooks;

// Anchors a panel never gets from the safe area, so a test can tell whether an application reached it.
const glm::vec2 kUntouched(0.25f, 0.75f);

// Fixture with a 1080 x 2400 screen whose safe rectangle is 2300 high from the bottom, leaving 100
// pixels at the top outside it. No instance exists until Start is called, so a test can arrange
// hooks, settings or panels first, or do without an instance altogether.
class NotchSaveAreaTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        tw().platform().screen->SetSize(1080, 2400);
        tw().platform().screen->SetSafeArea({0, 0, 1080, 2300});
        panel_ = MakePanel("Safe Panel");
    }

    static RectTransform* MakePanel(const std::string& name) {
        GameObject* object = GameObject::CreateWithTransform<RectTransform>(name, nullptr);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetAnchors(kUntouched, kUntouched);
        return rect;
    }
    // Puts the marker anchors back, so that the next check sees only what was applied after this
    // call.
    static void Mark(RectTransform* panel) { panel->SetAnchors(kUntouched, kUntouched); }
    // Exact comparison is sound here: the marker values are stored and read back without
    // arithmetic.
    static bool Untouched(RectTransform* panel) {
        return panel->anchorMin() == kUntouched && panel->anchorMax() == kUntouched;
    }
    // Replaces both hooks at once. The strip needs a yes from each, and the answers are captured
    // by value, so they hold until the next call.
    static void ForceBanner(bool bannerType, bool forced) {
        SafeAreaHooks::Installed().hasBannerType = [bannerType] { return bannerType; };
        SafeAreaHooks::Installed().isForcedAdEnabled = [forced] { return forced; };
    }
    // Makes `area_` the instance, registers the panel and applies the safe area for the first
    // time. Tests may call it again; the panel list does not need to be reset in between.
    void Start() {
        area_.safePanels = {Engine::Ref<RectTransform>(panel_->gameObject(), panel_)};
        area_.Init();
    }
    static void ExpectAnchors(RectTransform* panel, glm::vec2 min, glm::vec2 max) {
        EXPECT_FLOAT_EQ(panel->anchorMin().x, min.x);
        EXPECT_FLOAT_EQ(panel->anchorMin().y, min.y);
        EXPECT_FLOAT_EQ(panel->anchorMax().x, max.x);
        EXPECT_FLOAT_EQ(panel->anchorMax().y, max.y);
    }

    NotchSaveArea area_;
    RectTransform* panel_ = nullptr;
};

TEST_F(NotchSaveAreaTest, PanelsFitTheSafeAreaAndKeepTheBannerStripOnlyWhileABannerIsForced) {
    struct Case {
        const char* name;
        bool bannerType;
        bool forced;
        float bottom;
    };
    // The strip is 90 / 2400 = 0.0375 of the height. The forced case comes first, so the later
    // ones also show that the bottom anchor returns to 0 when the banner goes.
    const Case cases[] = {
        {"forced banner", true, true, 90.0f / 2400.0f},
        {"no banner type", false, true, 0.0f},
        {"forced ads switched off", true, false, 0.0f},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForceBanner(c.bannerType, c.forced);
        // The screen is the same in every case, so an unforced refresh would see no change and
        // skip the new hook answers.
        NotchSaveArea::Refresh(true);
        ExpectAnchors(panel_, {0.0f, c.bottom}, {1.0f, 2300.0f / 2400.0f});
    }
}

// The strip is measured in the root canvas's units, as the banner it keeps room for is: on the reference
// width a unit is a pixel, a half-sized phone halves it, and without a root scaler it is a pixel.
TEST_F(NotchSaveAreaTest, TheBannerStripFollowsTheRootCanvasScale) {
    struct Case {
        const char* name;
        int width;
        int height;
        bool rootScaler;
        float strip;
    };
    // Screens taller than 1080 x 1920 in proportion scale by width: 540 / 1080 halves the strip to
    // 45 pixels. The wide screen scales by height: 720 / 1920 = 0.375, so 33.75 pixels. The last
    // case repeats the half-sized phone without a scaler and keeps the full 90.
    const Case cases[] = {
        {"reference width, taller", 1080, 2400, true, 90.0f},
        {"half-sized phone", 540, 960, true, 45.0f},
        {"double-sized phone", 2160, 3840, true, 180.0f},
        {"wide screen follows the height", 1280, 720, true, 90.0f * 720.0f / 1920.0f},
        {"no root scaler", 540, 960, false, 90.0f},
    };
    GameObject* root = GameObject::CreateWithTransform<RectTransform>("Root Canvas", nullptr);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    ForceBanner(true, true);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tw().platform().screen->SetSize(c.width, c.height);
        // The match depends on the screen's current shape, so it has to be chosen after SetSize
        // and before the refresh that reads the scale.
        Virelo::UIUtils::ApplyScalerMatch(*scaler);
        Virelo::UIController::SetScaler(c.rootScaler ? scaler : nullptr);
        NotchSaveArea::Refresh(true);
        // The top anchor is 1 although the fixture set a notch, because setting a new screen size
        // makes the whole screen safe again.
        ExpectAnchors(panel_, {0.0f, c.strip / static_cast<float>(c.height)}, {1.0f, 1.0f});
    }
}

TEST_F(NotchSaveAreaTest, WithoutAnyHookInstalledThereIsNoBanner) {
    Start();
    ExpectAnchors(panel_, {0.0f, 0.0f}, {1.0f, 2300.0f / 2400.0f});
    SafeAreaHooks::Installed().hasBannerType = nullptr;  // an emptied hook answers no as well
    // This hook says yes, so the missing strip can only come from the emptied one.
    SafeAreaHooks::Installed().isForcedAdEnabled = [] { return true; };
    NotchSaveArea::Refresh(true);
    ExpectAnchors(panel_, {0.0f, 0.0f}, {1.0f, 2300.0f / 2400.0f});
}

TEST_F(NotchSaveAreaTest, AnAxisNotConformedSpansTheWholeScreen) {
    struct Case {
        bool conformX;
        bool conformY;
        glm::vec2 min;
        glm::vec2 max;
    };
    // A notch at the top and rounded corners at the sides: x 40..1040, y 96..2304.
    const Case cases[] = {
        {true, true, {40.0f / 1080.0f, 96.0f / 2400.0f}, {1040.0f / 1080.0f, 2304.0f / 2400.0f}},
        {false, true, {0.0f, 96.0f / 2400.0f}, {1.0f, 2304.0f / 2400.0f}},
        {true, false, {40.0f / 1080.0f, 0.0f}, {1040.0f / 1080.0f, 1.0f}},
        {false, false, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    // The rectangle is x, y, width, height, so the far edges are 40 + 1000 = 1040 and 96 + 2208 =
    // 2304.
    tw().platform().screen->SetSafeArea({40, 96, 1000, 2208});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.conformX) + " " + std::to_string(c.conformY));
        area_.conformX = c.conformX;
        area_.conformY = c.conformY;
        Start();
        // Changing a conform flag is not a screen change, so only a forced refresh is sure to
        // apply it.
        NotchSaveArea::Refresh(true);
        ExpectAnchors(panel_, c.min, c.max);
    }
}

TEST_F(NotchSaveAreaTest, AZeroScreenOrAnchorsThatAreNegativeOrNotFiniteLeavePanelsAlone) {
    // An instance is needed first: without one nothing is ever applied, and every case below would
    // pass for the wrong reason.
    Start();
    struct Case {
        const char* name;
        int screenWidth;
        int screenHeight;
        float x;
        float y;
        float width;
        float height;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Each row breaks one anchor. A zero screen side divides 0 by 0, the negative screen gives
    // 1080 / -1080 = -1, and the negative height puts the top at about -0.96. The NaN row matters
    // separately, because NaN compares false with everything and would slip past a plain test for
    // negative values.
    const Case cases[] = {
        {"zero width", 0, 2400, 0.0f, 0.0f, 0.0f, 2300.0f},
        {"zero height", 1080, 0, 0.0f, 0.0f, 1080.0f, 0.0f},
        {"negative screen", -1080, 2400, 0.0f, 0.0f, 1080.0f, 2300.0f},
        {"negative x", 1080, 2400, -10.0f, 0.0f, 1080.0f, 2300.0f},
        {"negative top", 1080, 2400, 0.0f, 0.0f, 1080.0f, -2300.0f},
        {"not a number", 1080, 2400, nan, 0.0f, 1080.0f, 2300.0f},
        {"infinite height", 1080, 2400, 0.0f, 0.0f, 1080.0f, infinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark(panel_);
        tw().platform().screen->SetSize(c.screenWidth, c.screenHeight);
        // Called directly, so the values reach the guards as they are, without the comparison with
        // the last screen that an unforced refresh makes.
        NotchSaveArea::ApplySafeArea(c.x, c.y, c.width, c.height);
        EXPECT_TRUE(Untouched(panel_));
    }
}

TEST_F(NotchSaveAreaTest, AnUnforcedRefreshAppliesOnlyWhenTheScreenChanged) {
    Start();
    EXPECT_FALSE(Untouched(panel_)) << "the first refresh applies";
    Mark(panel_);
    // Called twice, because a refresh that wrongly forgot the last screen could still pass the
    // first time.
    NotchSaveArea::Refresh(false);
    NotchSaveArea::Refresh(false);
    EXPECT_TRUE(Untouched(panel_)) << "nothing changed";

    NotchSaveArea::Refresh(true);
    EXPECT_FALSE(Untouched(panel_)) << "a forced refresh always applies";

    tw().platform().screen->SetSafeArea({0, 0, 1080, 2200});
    Mark(panel_);
    NotchSaveArea::Refresh(false);
    ExpectAnchors(panel_, {0.0f, 0.0f}, {1.0f, 2200.0f / 2400.0f});
    Mark(panel_);
    NotchSaveArea::Refresh(false);
    EXPECT_TRUE(Untouched(panel_)) << "the change was applied once";

    // A new screen size with the same safe rectangle is a change too.
    tw().platform().screen->SetSize(1200, 2400);
    // The size change above made the whole screen safe, so the old rectangle is set again. Only
    // the width differs now: 1080 / 1200 gives the right anchor of 0.9.
    tw().platform().screen->SetSafeArea({0, 0, 1080, 2200});
    NotchSaveArea::Refresh(false);
    ExpectAnchors(panel_, {0.0f, 0.0f}, {0.9f, 2200.0f / 2400.0f});
}

TEST_F(NotchSaveAreaTest, ARepeatedRegistrationAddsNothingButStillRefreshes) {
    Start();
    RectTransform* pausePanel = MakePanel("Pause Panel");
    for (int enable = 0; enable < 3; ++enable)
        NotchSaveArea::RegisterPanel(pausePanel);
    // A null panel is ignored, so the count stays at the fixture's panel plus the pause panel.
    NotchSaveArea::RegisterPanel(nullptr);
    EXPECT_EQ(NotchSaveArea::RegisteredPanels().size(), 2u);

    // A banner that appeared since: the raw rectangle is the same, so only the forced refresh of the
    // re-registration picks it up.
    ForceBanner(true, true);
    Mark(pausePanel);
    NotchSaveArea::RegisterPanel(pausePanel);
    EXPECT_EQ(NotchSaveArea::RegisteredPanels().size(), 2u);
    ExpectAnchors(pausePanel, {0.0f, 90.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
    // This panel was not the one registered again, yet its bottom moves from 0 to the strip: a
    // registration refreshes all panels, not just its own.
    ExpectAnchors(panel_, {0.0f, 90.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
}

TEST_F(NotchSaveAreaTest, DestroyedPanelsAreDroppedAndTheOthersStillFit) {
    RectTransform* doomed = MakePanel("Doomed");
    Start();
    // Registered between the other two, so its removal leaves a gap in the middle and the checks
    // below can show that the rest keep their order.
    NotchSaveArea::RegisterPanel(doomed);
    RectTransform* kept = MakePanel("Kept");
    NotchSaveArea::RegisterPanel(kept);
    Engine::Object::Destroy(doomed->gameObject());
    // Destruction takes effect with the step; the refresh after it then meets a reference to a
    // dead panel.
    Step();

    Mark(panel_);
    Mark(kept);
    NotchSaveArea::Refresh(true);
    ASSERT_EQ(NotchSaveArea::RegisteredPanels().size(), 2u);
    EXPECT_EQ(NotchSaveArea::RegisteredPanels()[0].Get(), panel_);
    EXPECT_EQ(NotchSaveArea::RegisteredPanels()[1].Get(), kept);
    EXPECT_FALSE(Untouched(panel_));
    EXPECT_FALSE(Untouched(kept));
}

TEST_F(NotchSaveAreaTest, WithoutAnInstancePanelsRegisterButNothingApplies) {
    // Registration works before any instance exists, so a panel may be enabled ahead of the
    // controller; it is kept in the list until there is an instance to apply the safe area.
    NotchSaveArea::RegisterPanel(panel_);
    NotchSaveArea::Refresh(true);
    EXPECT_EQ(NotchSaveArea::RegisteredPanels().size(), 1u);
    EXPECT_TRUE(Untouched(panel_));
}

TEST_F(NotchSaveAreaTest, TheInstanceGoesWithTheControllerThatHeldIt) {
    GameObject* root = GameObject::CreateWithTransform<RectTransform>("Root Canvas", nullptr);
    root->AddComponent<Engine::Canvas>();
    auto* controller = root->AddComponent<Virelo::UIController>();
    controller->notchSaveArea.conformY = false;
    controller->Initialise();
    controller->InitPages();
    // The instance is a member of the controller, so the static pointer must be cleared when the
    // controller is destroyed or it would dangle.
    EXPECT_EQ(NotchSaveArea::Instance(), &controller->notchSaveArea);

    Engine::Object::Destroy(root);
    Step();
    EXPECT_EQ(NotchSaveArea::Instance(), nullptr);
    NotchSaveArea::RegisterPanel(panel_);  // reads no settings of the gone controller
    EXPECT_TRUE(Untouched(panel_));

    // Another holder stepping in is not cleared by an older one going.
    Start();
    {
        // This one never calls Init and so is not the instance. Both its Unload and its
        // destruction happen before the check, and neither may clear a pointer that belongs to
        // `area_`.
        NotchSaveArea older;
        older.Unload();
    }
    EXPECT_EQ(NotchSaveArea::Instance(), &area_);
}

}  // namespace
}  // namespace FrameworkTest
