/*
 * Holds one cover panel in static state and switches its canvas around the animations: on before a
 * show starts, off once a hide has completed. Init, showing, hiding and unloading look the panel
 * up through Current each time, so one that has been destroyed counts as no panel.
 */
#include "framework/ui/overlay.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/core_extensions.h"
#include "framework/ui/dummy_overlay_panel.h"
#include "framework/ui/i_overlay_panel.h"
#include "framework/ui/ui_controller.h"

namespace Virelo {
namespace {

// Init fills one of the two panel slots, never both.
struct OverlayState {
    // An authored panel is a component, held weakly; the generated one is owned here.
    Engine::Ref<IOverlayPanel> authored;
    std::unique_ptr<DummyOverlayPanel> generated;
    Engine::Ref<UIController> owner;
};

OverlayState& State() {
    static OverlayState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "Overlay.ResetStatics",
                                                   [] { Overlay::ResetStatics(); });

Engine::Ref<IOverlayPanel> FindAuthoredPanel(const UIController& controller) {
    for (Engine::Transform* child : controller.transform()->children()) {
        Engine::GameObject* object = child->gameObject();
        // The interface is not an engine object itself, so the cast across to Engine::Object
        // supplies what the weak reference tracks.
        if (auto* panel = object->GetComponent<IOverlayPanel>())
            return {dynamic_cast<const Engine::Object*>(panel), panel};
    }
    return {};
}

std::unique_ptr<DummyOverlayPanel> MakeTempOverlay(const UIController& controller) {
    Engine::GameObject* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
        Overlay::kTempOverlayName, controller.transform());
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    CoreExtensions::ResetLocal(*rect);
    // A negative index means there is no such layer, and the object then keeps the one it has.
    if (const int layer = Engine::LayerMask::NameToLayer("UI"); layer >= 0) object->SetLayer(layer);
    rect->Stretch();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = Overlay::kTempOverlaySortingOrder;
    object->AddComponent<Engine::GraphicRaycaster>();
    return std::make_unique<DummyOverlayPanel>(canvas);
}

}  // namespace

void Overlay::Init(UIController& controller) {
    // Called without an owner, so it also releases a panel set up by another controller. It must
    // come before the assignments below, since it resets the whole state.
    Unload();
    OverlayState& state = State();
    state.owner = &controller;
    state.authored = FindAuthoredPanel(controller);
    if (state.authored.IsNull()) state.generated = MakeTempOverlay(controller);
    IOverlayPanel* panel = Current();
    // Init comes before the switches: a panel such as SwapOverlayPanel takes its canvas there, and
    // SetEnabled does nothing without one.
    panel->Init();
    panel->SetEnabled(false);
    panel->SetLoading(false);
}

void Overlay::ShowOverlay(float duration, SimpleCallback callback, bool showLoading) {
    IOverlayPanel* panel = Current();
    if (panel == nullptr) {
        if (callback) callback();
        return;
    }
    panel->SetEnabled(true);
    panel->Show(duration, std::move(callback));
    if (showLoading) panel->SetLoading(true);
}

void Overlay::HideOverlay(float duration, SimpleCallback callback) {
    IOverlayPanel* panel = Current();
    if (panel == nullptr) {
        if (callback) callback();
        return;
    }
    // If a new show kills this animation, the lambda never runs: the canvas stays on for the show,
    // and the hide's caller is not called back.
    panel->Hide(duration, [callback = std::move(callback)] {
        // The panel may have been unloaded while it hid.
        if (IOverlayPanel* hidden = Current()) {
            hidden->SetEnabled(false);
            hidden->SetLoading(false);
        }
        if (callback) callback();
    });
}

void Overlay::Unload(const UIController* owner) {
    OverlayState& state = State();
    if (owner != nullptr && state.owner.Get() != owner) return;
    // Must precede the reset, which destroys a generated panel and forgets an authored one.
    if (IOverlayPanel* panel = Current()) panel->Unload();
    state = OverlayState{};
}

IOverlayPanel* Overlay::Current() {
    OverlayState& state = State();
    if (IOverlayPanel* authored = state.authored.Get()) return authored;
    return state.generated.get();
}

void Overlay::ResetStatics() {
    // Unlike Unload, this drops the panel without calling its Unload.
    State() = OverlayState{};
}

}  // namespace Virelo
