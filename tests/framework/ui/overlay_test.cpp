// The overlay: the generated cover when none is authored, an authored fading cover with its loading
// indicator, the sliding gradient cover's geometry, and which controller's going unloads it.
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/dummy_overlay_panel.h"
#include "framework/ui/fade_overlay_panel.h"
#include "framework/ui/overlay.h"
#include "framework/ui/swap_overlay_panel.h"
#include "framework/ui/ui_controller.h"
#include "framework/ui/ui_root_test.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Virelo::Overlay;
using Virelo::UIController;

// Checks the overlay from the outside: Initialise on the controller chooses or builds a panel,
// ShowOverlay and HideOverlay animate it, and Unload or a controller's destruction removes it.
// Tests add and configure their panels before Initialise, since their children and settings are
// read then. Time moves when a test calls StepBucket, so alpha and position can be read part way.
// Callbacks made by Note append to one journal, whose exact contents show which ran and in what
// order.
class OverlayTest : public UIRootTest {
protected:
    void SetUp() override {
        UIRootTest::SetUp();
        scaler_->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
        // The geometry tests rest on this size: a 1080 x 1920 canvas gives the sliding cover its
        // 1090 width and its 1920 or 3840 height.
        scaler_->referenceResolution = {1080.0f, 1920.0f};
    }

    // A child of the root canvas with a canvas of its own and a T on it.
    template <typename T>
    T* AddPanel(const std::string& name) {
        GameObject* object = MakeRect(name, root_);
        object->AddComponent<Engine::Canvas>();
        return object->AddComponent<T>();
    }
    Virelo::SimpleCallback Note(const std::string& what) {
        // what is captured by copy because the callback outlives this call.
        return [this, what] { journal_.push_back(what); };
    }
};

TEST_F(OverlayTest, WithoutAnAuthoredPanelATempOverlayFadesABlackCoverInAndOut) {
    // A root child without a panel component does not count as authored, so the temp overlay is
    // still built.
    MakeRect("Not a panel", root_);
    controller_->Initialise();
    // The cast gives null both for no overlay and for a panel of another class; the ASSERT stops
    // the test before a dereference.
    auto* panel = dynamic_cast<Virelo::DummyOverlayPanel*>(Overlay::Current());
    ASSERT_NE(panel, nullptr);
    Engine::Canvas* canvas = panel->canvas();
    ASSERT_NE(canvas, nullptr);
    GameObject* temp = canvas->gameObject();
    EXPECT_EQ(temp->name(), "[TEMP OVERLAY]");
    EXPECT_EQ(temp->transform()->parent(), root_->transform());
    EXPECT_EQ(temp->layer(), Engine::LayerMask::NameToLayer("UI"));
    auto* rect = static_cast<RectTransform*>(temp->transform());
    // Anchors from corner to corner with a zero sizeDelta stretch the cover over the whole root
    // canvas, whatever its size.
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0.0f));
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 999);
    EXPECT_NE(temp->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(canvas->enabled()) << "set up disabled";
    Engine::Image* image = panel->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->gameObject()->name(), "Overlay Image");
    EXPECT_EQ(image->transform()->parent(), temp->transform());
    EXPECT_EQ(image->color, Engine::Color::Clear);
    EXPECT_TRUE(image->raycastTarget) << "the cover catches taps";

    Overlay::ShowOverlay(0.5f, Note("shown"), true);
    EXPECT_TRUE(canvas->enabled());
    // A quarter of a second is half of the 0.5 s fade, so a linear fade reads 0.5; CubicIn would
    // read 0.125 here.
    StepBucket(0.25f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f) << "linear";
    StepBucket(0.25f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown"}));
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);

    Overlay::HideOverlay(0.5f, Note("hidden"));
    StepBucket(0.25f);
    EXPECT_TRUE(canvas->enabled()) << "still covering while it fades";
    StepBucket(0.25f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(OverlayTest, ShowingAgainKillsTheRunningAnimationSoItsCallbackNeverRuns) {
    controller_->Initialise();
    Overlay::ShowOverlay(0.5f, Note("first show"));
    StepBucket(0.25f);
    Overlay::HideOverlay(0.5f, Note("hide"));
    // The show has now had 0.25 + 0.5 = 0.75 s, longer than its 0.5 s, so if still alive it would
    // have noted itself. The empty pass that follows would bring out a late callback.
    StepBucket(0.5f);
    StepBucket(0.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"hide"}));
}

TEST_F(OverlayTest, AnUnloadedOverlayIsGoneAndCallsBackAtOnce) {
    controller_->Initialise();
    Overlay::Unload();
    Step();
    EXPECT_EQ(Overlay::Current(), nullptr);
    EXPECT_EQ(GameObject::Find("[TEMP OVERLAY]"), nullptr);
    // No time is stepped after these calls, so both entries must come from inside them. A caller
    // that waits for the callback goes on even with no overlay.
    Overlay::ShowOverlay(0.5f, Note("shown"));
    Overlay::HideOverlay(0.5f, Note("hidden"));
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(OverlayTest, TheFirstAuthoredPanelIsUsedWithItsEasingsAndLoadingIndicator) {
    auto* fade = AddPanel<Virelo::FadeOverlayPanel>("Fade Overlay");
    // Both panels would qualify; the one added to the root first wins.
    AddPanel<Virelo::FadeOverlayPanel>("Second Overlay");
    fade->showEasingType = Virelo::Ease::Type::CubicIn;
    GameObject* loading = MakeRect("Loading", fade->gameObject());
    fade->loadingObject = loading;
    controller_->Initialise();
    ASSERT_EQ(Overlay::Current(), fade);
    EXPECT_EQ(GameObject::Find("[TEMP OVERLAY]"), nullptr);
    auto* canvas = fade->GetComponent<Engine::Canvas>();
    ASSERT_NE(fade->canvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(fade->canvasGroup()->alpha, 0.0f);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(loading->activeSelf());

    Overlay::ShowOverlay(1.0f, Note("shown"), true);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(loading->activeSelf());
    // Half the duration, cubed, is 0.5 x 0.5 x 0.5 = 0.125; a linear fade would read 0.5.
    StepBucket(0.5f);
    EXPECT_NEAR(fade->canvasGroup()->alpha, 0.125f, 1e-4f) << "cubic in at half time";
    StepBucket(0.5f);
    Overlay::HideOverlay(1.0f, Note("hidden"));
    StepBucket(1.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FLOAT_EQ(fade->canvasGroup()->alpha, 0.0f);
}

TEST_F(OverlayTest, TheSlidingCoverIsTallEnoughForItsOpaqueSpanEvenWhenTheSpanIsEmpty) {
    using Key = Engine::GradientAlphaKey;
    struct Case {
        const char* name;
        std::vector<Key> alphaKeys;
        float height;
        float shownY;
    };
    // Each key is {alpha, time}. The expected height is 1920 divided by the length of the opaque
    // span, and shownY is (middle of the span - 0.5) x height. Opaque from 0 to 0.5 gives 1920 /
    // 0.5 = 3840 and -0.25 x 3840 = -960. An empty span cannot be divided by, so the height stays
    // 1920; two opaque keys at 0.4 give -0.1 x 1920 = -192.
    const std::vector<Case> cases = {
        {"a 0-1-0 fade has no span", {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}, 1920.0f, 0.0f},
        {"opaque keys sharing a time",
         {{0.0f, 0.0f}, {1.0f, 0.4f}, {1.0f, 0.4f}, {0.0f, 1.0f}},
         1920.0f,
         -0.1f * 1920.0f},
        {"opaque middle half", {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}}, 3840.0f, 0.0f},
        {"opaque lower half", {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}, 3840.0f, -0.25f * 3840.0f},
        {"nothing opaque", {{0.0f, 0.0f}, {0.5f, 1.0f}}, 1920.0f, 0.0f},
    };
    auto* swap = AddPanel<Virelo::SwapOverlayPanel>("Swap Overlay");
    auto* image = MakeRect("Image", swap->gameObject())->AddComponent<Engine::RawImage>();
    swap->image = image;
    auto* rect = static_cast<RectTransform*>(image->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swap->gradient.SetKeys({{Engine::Color::Black, 0.0f}}, c.alphaKeys);
        // The same panel is initialised again for each case, so size and position must be worked
        // out afresh from the new keys.
        controller_->Initialise();
        // The 1080 wide canvas plus 10 units.
        EXPECT_FLOAT_EQ(swap->imageSize().x, 1090.0f);
        EXPECT_FLOAT_EQ(swap->imageSize().y, c.height);
        EXPECT_FLOAT_EQ(swap->shownPosition().y, c.shownY);
        EXPECT_EQ(rect->sizeDelta(), swap->imageSize());
        EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, c.height)) << "parked above the screen";
    }
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture, swap->texture());
    // The gradient changes only along the height, so a texture one pixel wide is enough.
    const Engine::ScreenSize textureSize = Engine::Graphics::Textures().SizeOf(image->texture);
    EXPECT_EQ(textureSize, (Engine::ScreenSize{1, 100}));
}

TEST_F(OverlayTest, TheSlidingCoverComesDownFromAboveAndLeavesBelow) {
    auto* swap = AddPanel<Virelo::SwapOverlayPanel>("Swap Overlay");
    auto* image = MakeRect("Image", swap->gameObject())->AddComponent<Engine::RawImage>();
    swap->image = image;
    swap->gradient.SetKeys({}, {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}});
    tw().platform().screen->SetSize(1080, 1800);  // wider than 9:16: the height leads
    controller_->Initialise();
    // With the height leading, the canvas stays 1920 high and its width follows the screen: 1920 x
    // 1080 / 1800 = 1152, so the image is 1162 wide.
    const float width = 1920.0f * 1080.0f / 1800.0f;
    EXPECT_NEAR(swap->imageSize().x, width + 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(swap->imageSize().y, 3840.0f);
    auto* rect = static_cast<RectTransform*>(image->transform());

    Overlay::ShowOverlay(1.0f, Note("shown"));
    StepBucket(0.5f);
    // The cover starts at y = 3840, its own height, and the opaque middle half puts shownPosition
    // at y = 0, so half way is 1920.
    EXPECT_NEAR(rect->anchoredPosition().y, 1920.0f, 1e-2f) << "half way from above to the centre";
    StepBucket(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), swap->shownPosition());
    Overlay::HideOverlay(1.0f, Note("hidden"));
    StepBucket(1.0f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, -3840.0f));
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(OverlayTest, ASlidingCoverWithoutAnImageLogsAndStillCallsBack) {
    AddPanel<Virelo::SwapOverlayPanel>("Swap Overlay");
    controller_->Initialise();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[SwapOverlayPanel] The image is not set"));
    // The callback is noted without a step although a second was asked for: with no image there is
    // nothing to slide, and the caller must not be left waiting.
    Overlay::ShowOverlay(1.0f, Note("shown"));
    EXPECT_EQ(journal_, (std::vector<std::string>{"shown"}));
}

TEST_F(OverlayTest, OnlyTheControllerThatSetItUpUnloadsItWhenDestroyed) {
    controller_->Initialise();
    // A null parent keeps this root outside root_, so destroying root_ does not take the second
    // controller with it.
    GameObject* nextRoot = MakeRect("Next Root", nullptr);
    nextRoot->AddComponent<Engine::Canvas>();
    auto* next = nextRoot->AddComponent<UIController>();
    next->Initialise();
    Virelo::IOverlayPanel* current = Overlay::Current();
    ASSERT_NE(current, nullptr);

    Engine::Object::Destroy(root_);
    Step();
    EXPECT_EQ(Overlay::Current(), current) << "the older controller leaves the newer one's overlay";

    Engine::Object::Destroy(nextRoot);
    Step();
    EXPECT_EQ(Overlay::Current(), nullptr);
}

}  // namespace
}  // namespace FrameworkTest
