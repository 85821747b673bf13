/*
 * Turns the screen's safe rectangle into anchors and sets them on every registered panel that
 * still exists. Panels come in through Init, which takes the authored ones, or through
 * RegisterPanel; both go on to Refresh, which decides whether to hand the screen's area to
 * ApplySafeArea. The panel list and the last seen screen are static, while the axes to conform are
 * read from the current instance. Panels registered before there is an instance wait in the list
 * for the next refresh that goes through.
 */
#include "framework/ui/notch_save_area.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/ui/safe_area_hooks.h"
#include "framework/ui/ui_controller.h"

namespace Virelo {
namespace {

using PanelRef = Engine::Ref<Engine::RectTransform>;

// Refresh writes the last screen and orientation, ApplySafeArea the last area. A direct
// ApplySafeArea call with some other rectangle therefore makes the next unforced Refresh see a
// change.
struct SafeAreaState {
    NotchSaveArea* instance = nullptr;
    std::vector<PanelRef> panels;
    glm::vec4 lastSafeArea{0.0f};  // x, y, width, height as last applied
    Engine::ScreenSize lastScreen{};
    // Empty stands for the automatic rotation the state starts with, unequal to any real orientation.
    std::optional<Engine::ScreenOrientation> lastOrientation;
};

SafeAreaState& State() {
    static SafeAreaState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "NotchSaveArea.ResetStatics",
                                                   [] { NotchSaveArea::ResetStatics(); });

PanelRef RefOf(Engine::RectTransform* panel) {
    return PanelRef(panel != nullptr ? panel->gameObject() : nullptr, panel);
}

// Appends the panel unless it is already registered; gone panels are dropped on the way.
void AddPanel(const PanelRef& panel) {
    std::vector<PanelRef>& panels = State().panels;
    // Purged on each registration, even a null one, so panels of past scenes do not pile up.
    std::erase_if(panels, [](const PanelRef& ref) { return ref.IsNull(); });
    if (panel.IsNull()) return;
    if (std::find(panels.begin(), panels.end(), panel) != panels.end()) return;
    panels.push_back(panel);
}

// There is no upper bound: an anchor above 1 passes, as when the rectangle reaches past the
// screen's edge.
bool Usable(float anchor) {
    return std::isfinite(anchor) && anchor >= 0.0f;
}

}  // namespace

NotchSaveArea::~NotchSaveArea() {
    Unload();
}

void NotchSaveArea::Init() {
    // Set before the refresh below, which returns at once without an instance.
    State().instance = this;
    for (const PanelRef& panel : safePanels)
        AddPanel(panel);
    Refresh(false);
}

void NotchSaveArea::Unload() {
    // The check keeps a later instance in place when an earlier one, or a copy, is destroyed after
    // it.
    if (State().instance == this) State().instance = nullptr;
}

NotchSaveArea* NotchSaveArea::Instance() {
    return State().instance;
}

void NotchSaveArea::Refresh(bool force) {
    SafeAreaState& state = State();
    if (state.instance == nullptr) return;
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    const Engine::ScreenRect area = screen.SafeArea();
    const glm::vec4 safeArea(static_cast<float>(area.x), static_cast<float>(area.y),
                             static_cast<float>(area.width), static_cast<float>(area.height));
    const Engine::ScreenSize size{screen.Width(), screen.Height()};
    const Engine::ScreenOrientation orientation = screen.Orientation();
    const bool changed =
        safeArea != state.lastSafeArea || size != state.lastScreen || state.lastOrientation != orientation;
    if (!force && !changed) return;
    state.lastScreen = size;
    state.lastOrientation = orientation;
    ApplySafeArea(safeArea.x, safeArea.y, safeArea.z, safeArea.w);
}

void NotchSaveArea::RegisterPanel(Engine::RectTransform* panel) {
    if (panel == nullptr) return;
    AddPanel(RefOf(panel));
    Refresh(true);
}

void NotchSaveArea::ApplySafeArea(float x, float y, float width, float height) {
    SafeAreaState& state = State();
    // Stored as passed in, before the axes and the strip alter it, because Refresh compares it
    // with the screen's raw area. An adjusted value would look like a change at every refresh.
    state.lastSafeArea = glm::vec4(x, y, width, height);
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    const auto screenWidth = static_cast<float>(screen.Width());
    const auto screenHeight = static_cast<float>(screen.Height());
    const bool conformHorizontally = state.instance == nullptr || state.instance->conformX;
    const bool conformVertically = state.instance == nullptr || state.instance->conformY;
    if (!conformHorizontally) {
        x = 0.0f;
        width = screenWidth;
    }
    if (!conformVertically) {
        y = 0.0f;
        height = screenHeight;
    }
    if (SafeAreaHooks::Installed().BannerShown()) {
        // Raising y by what the height loses keeps the top edge where it was: y 0 and height 2000
        // with a strip of 90 become 90 and 1910. Coming after the axis checks, the strip is kept
        // even when conformY is off.
        const float strip = BannerStripPixels();
        height -= strip;
        y += strip;
    }
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return;
    // On a 1000 x 2000 screen the area 0, 100, 1000, 1800 gives anchors from (0, 0.05) to (1,
    // 0.95).
    const glm::vec2 anchorMin(x / screenWidth, y / screenHeight);
    const glm::vec2 anchorMax((x + width) / screenWidth, (y + height) / screenHeight);
    if (!Usable(anchorMin.x) || !Usable(anchorMin.y) || !Usable(anchorMax.x) || !Usable(anchorMax.y)) return;

    std::vector<PanelRef>& panels = state.panels;
    // The loop below dereferences each reference without a test, so gone panels must leave the
    // list first.
    std::erase_if(panels, [](const PanelRef& ref) { return ref.IsNull(); });
    for (const PanelRef& panel : panels)
        panel->SetAnchors(anchorMin, anchorMax);
}

const std::vector<Engine::Ref<Engine::RectTransform>>& NotchSaveArea::RegisteredPanels() {
    return State().panels;
}

float NotchSaveArea::BannerStripPixels() {
    const Engine::CanvasScaler* scaler = UIController::Scaler();
    if (scaler == nullptr) return kBannerStripHeight;
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    const glm::vec2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // At a scale of 0.5 the strip is 45 pixels high.
    return kBannerStripHeight * scaler->ScaleFor(size);
}

void NotchSaveArea::ResetStatics() {
    State() = SafeAreaState{};
}

}  // namespace Virelo
