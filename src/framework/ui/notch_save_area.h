// Fits the pages' safe panels (the rectangles that hold page content) to the screen's safe area, so content
// keeps clear of notches and rounded corners, and keeps a strip free at the bottom while a banner may show.
//
// The controller holds one, with the authored panels and the axes to conform; Init makes it the instance
// whose settings every refresh uses. The registered panels, the last applied safe area and the last screen
// are static and outlive scenes: pages of the next scene register their own panels, and destroyed panels
// are dropped when they are next met. A panel is registered once however often it registers (a page that
// registers on every enable), but each registration still refreshes with force, since re-registering is
// how a panel picks up a screen change. Nothing polls: a change shows at the next refresh.
//
// A zero-sized screen, or a rectangle whose anchors come out negative or not finite, leaves every panel as
// it was. The owner calls Unload when it goes, so no refresh reads a destroyed instance.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace Virelo {

class NotchSaveArea {
public:
    // Height of the strip kept free at the bottom of the screen for a banner, in the root canvas's units
    // (pixels of the reference screen the pages are laid out on). The banner's canvas scales by the same
    // rule, so the strip fits it on every screen size, where fixed screen pixels left a wide gap over it on
    // a small screen and let it cover the content on a large one. Without a root scaler a unit is a pixel.
    static constexpr float kBannerStripHeight = 90.0f;

    std::vector<Engine::Ref<Engine::RectTransform>> safePanels;
    bool conformX = true;
    bool conformY = true;

    NotchSaveArea() = default;
    NotchSaveArea(const NotchSaveArea& other) = default;
    NotchSaveArea& operator=(const NotchSaveArea& other) = default;
    ~NotchSaveArea();

    // Becomes the instance, registers the authored panels and applies the safe area if the screen changed.
    void Init();
    // Stops being the instance; the registered panels stay.
    void Unload();

    // The last one initialised, or null.
    static NotchSaveArea* Instance();
    // Applies the screen's safe area when forced or when the screen changed since the last application.
    // Does nothing without an instance.
    static void Refresh(bool force);
    // Registers the panel once (a null one is ignored) and, with an instance, refreshes with force.
    static void RegisterPanel(Engine::RectTransform* panel);
    // Fits every registered panel to this rectangle (pixels, origin bottom-left, y up), less the banner
    // strip while a banner may show.
    static void ApplySafeArea(float x, float y, float width, float height);
    static const std::vector<Engine::Ref<Engine::RectTransform>>& RegisteredPanels();
    // The banner strip's height in pixels on the current screen.
    static float BannerStripPixels();

    static void ResetStatics();
};

}  // namespace Virelo
