/*
 * Keeps the current scene's pages by type, opens and closes them, and raises the page and popup
 * events. Initialise has to run first, as it collects the pages and sets up the overlay; InitPages
 * then prepares each page and leaves it hidden. Closing has two halves: ClosePage stores the
 * caller's callback and starts the hide animation, and OnPageClosed turns the canvas off, raises
 * the event and runs that callback.
 */
#include "framework/ui/ui_controller.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/ui/overlay.h"
#include "framework/ui/ui_utils.h"

namespace Virelo {
namespace {

// The object references are weak, so the getters return null once an object is destroyed.
// closeCallback is a single slot shared by all pages.
struct ControllerState {
    Engine::Ref<UIController> instance;
    Engine::Ref<Engine::Canvas> mainCanvas;
    Engine::Ref<Engine::CanvasScaler> scaler;
    Engine::Ref<Engine::Camera> mainCamera;
    bool isWideScreen = false;
    std::unordered_map<std::type_index, Engine::Ref<UIPage>> pages;
    std::vector<Engine::Ref<UIPage>> pageList;  // registration order
    std::vector<Engine::Ref<IPopupWindow>> popups;
    SimpleCallback closeCallback;
};

// Kept apart from ControllerState because OnDestroy resets that as a whole: subscribers outlive a
// scene's controller, and only ResetStatics clears them.
struct ControllerEvents {
    UIController::PageCallback pageOpened;
    UIController::PageCallback pageClosed;
    UIController::PopupWindowCallback popupOpened;
    UIController::PopupWindowCallback popupClosed;
};

ControllerState& State() {
    static ControllerState state;
    return state;
}

ControllerEvents& Events() {
    static ControllerEvents events;
    return events;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "UIController.ResetStatics",
                                                   [] { UIController::ResetStatics(); });

}  // namespace

void UIController::Initialise() {
    ControllerState& state = State();
    state.instance = this;
    state.mainCanvas = GetComponent<Engine::Canvas>();
    state.scaler = GetComponent<Engine::CanvasScaler>();
    Engine::Camera* camera = Engine::Camera::Main();
    state.mainCamera = camera;
    // Without a camera the screen itself decides, by the same rule.
    state.isWideScreen = camera != nullptr ? UIUtils::IsWideScreen(*camera) : UIUtils::ScreenIsWide();
    if (Engine::CanvasScaler* scaler = state.scaler.Get()) {
        // 1 scales the canvas by height and 0 by width. SwapOverlayPanel::ReferenceSize picks its
        // fixed side from the same flag, so the two must change together.
        scaler->matchWidthOrHeight = state.isWideScreen ? 1.0f : 0.0f;
    }
    // The previous controller may not have been destroyed yet, in which case its pages and popups
    // are still listed here.
    state.popups.clear();
    state.pageList.clear();
    state.pages.clear();
    // A callback left by the previous scene's pages must not run for this scene's.
    state.closeCallback = nullptr;
    RegisterPages();
    // Comes after the scaler and the wide-screen flag are set, because an authored panel's Init
    // may read both, as SwapOverlayPanel does.
    Overlay::Init(*this);
}

void UIController::RegisterPages() {
    ControllerState& state = State();
    for (Engine::Transform* child : transform()->children()) {
        auto* page = child->gameObject()->GetComponent<UIPage>();
        if (page == nullptr) continue;
        page->CacheComponents();
        // Gives the object's concrete class, so a page is found by that class and not by a base
        // class.
        const std::type_index type(typeid(*page));
        if (state.pages.contains(type)) {
            Engine::Debug::LogErrorf(
                "[UI Controller] Page {} is already added to the UIController. Please remove the duplicate "
                "object to resolve this issue.",
                page->ClassName());
            // The first child of a type wins. A duplicate stays out of pageList too, so InitPages
            // neither initialises nor hides it.
            continue;
        }
        state.pages.emplace(type, page);
        state.pageList.emplace_back(page);
    }
}

void UIController::InitPages() {
    if (State().instance.Get() != this) {
        Engine::Debug::LogError(
            "[UI Controller] InitPages was called on a controller that is not initialised");
        return;
    }
    // Precedes the pages so that a panel registered in a page's Init is fitted at once;
    // RegisterPanel refreshes only when there is an instance.
    notchSaveArea.Init();
    currencyCloud.Init();
    // A page's Init may add objects, never pages: the list is walked as registered.
    const std::vector<Engine::Ref<UIPage>> pages = State().pageList;
    for (const Engine::Ref<UIPage>& ref : pages) {
        UIPage* page = ref.Get();
        if (page == nullptr) continue;
        page->Init();
        page->DisableCanvas();
    }
}

UIController* UIController::Instance() {
    return State().instance.Get();
}

Engine::Canvas* UIController::MainCanvas() {
    return State().mainCanvas.Get();
}

Engine::CanvasScaler* UIController::Scaler() {
    return State().scaler.Get();
}

void UIController::SetScaler(Engine::CanvasScaler* scaler) {
    // Holds until the next Initialise, which takes the scaler from the controller's own object.
    State().scaler = scaler;
}

Engine::Camera* UIController::MainCamera() {
    return State().mainCamera.Get();
}

bool UIController::IsWideScreen() {
    return State().isWideScreen;
}

UIPage* UIController::FindPage(std::type_index type) {
    const auto& pages = State().pages;
    const auto found = pages.find(type);
    // Null covers both a type that was never registered and a page destroyed since, so RequirePage
    // logs the same error for either.
    return found != pages.end() ? found->second.Get() : nullptr;
}

UIPage* UIController::RequirePage(std::type_index type, std::string_view className) {
    UIPage* page = FindPage(type);
    if (page == nullptr) {
        Engine::Debug::LogErrorf("[UI Controller] Page {} isn't registered in the UIController.", className);
    }
    return page;
}

void UIController::OpenPage(std::type_index type, std::string_view className) {
    UIPage* page = RequirePage(type, className);
    if (page == nullptr || page->IsVisible()) return;
    page->RunShowAnimation();
    page->EnableCanvas();
    // ClosePage turned the raycaster off, so a reopened page would take no input without this.
    if (Engine::GraphicRaycaster* raycaster = page->Raycaster()) raycaster->SetEnabled(true);
}

void UIController::ClosePage(std::type_index type, std::string_view className, SimpleCallback callback) {
    UIPage* page = RequirePage(type, className);
    if (page == nullptr || !page->IsVisible()) {
        // With nothing to close, whether the page is missing or already hidden, the caller still
        // gets its callback, at once.
        if (callback) callback();
        return;
    }
    // Stored before the animation starts, since a page that finishes immediately may report back
    // from inside RunHideAnimation.
    State().closeCallback = std::move(callback);
    // Off from the start of the animation, so a page on its way out takes no more clicks.
    if (Engine::GraphicRaycaster* raycaster = page->Raycaster()) raycaster->SetEnabled(false);
    page->RunHideAnimation();
}

void UIController::ClosePageImmediately(std::type_index type, std::string_view className) {
    UIPage* page = RequirePage(type, className);
    if (page == nullptr || !page->IsVisible()) return;
    page->DisableCanvas();
    // Takes the same path as an animated close, so a callback still waiting from an earlier
    // ClosePage runs here as well.
    OnPageClosed(page);
}

void UIController::OnPageOpened(UIPage* page) {
    if (page == nullptr) return;
    Events().pageOpened.Raise(page, typeid(*page));
}

void UIController::OnPageClosed(UIPage* page) {
    if (page == nullptr) return;
    page->DisableCanvas();
    // Subscribers hear of the close before the caller's callback runs, and with the canvas already
    // off.
    Events().pageClosed.Raise(page, typeid(*page));
    ControllerState& state = State();
    if (!state.closeCallback) return;
    // Moved out first: the callback may store a new one in the slot while it runs.
    const SimpleCallback running = std::move(state.closeCallback);
    state.closeCallback = nullptr;
    running();
    state.closeCallback = nullptr;
}

void UIController::OnPopupWindowOpened(IPopupWindow* popupWindow) {
    if (popupWindow == nullptr) return;
    auto& popups = State().popups;
    std::erase_if(popups, [](const Engine::Ref<IPopupWindow>& popup) { return popup.IsNull(); });
    const Engine::Ref<IPopupWindow> ref(dynamic_cast<const Engine::Object*>(popupWindow), popupWindow);
    // A popup that is not an engine object gives a null reference and is not listed. The event
    // below is raised all the same, also for a popup that was listed before.
    if (!ref.IsNull() && std::find(popups.begin(), popups.end(), ref) == popups.end()) popups.push_back(ref);
    Events().popupOpened.Raise(popupWindow, true);
}

glm::vec3 UIController::ScreenPointOf(const Engine::Transform& transform, glm::vec3 offset) {
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr) camera = Engine::Camera::Main();
    if (camera == nullptr) return glm::vec3(0.0f);
    glm::vec3 point = transform.position() + offset;
    const glm::vec3 cameraPosition = camera->transform()->position();
    const glm::vec3 forward = camera->transform()->forward();
    // The signed distance from the plane one unit in front of the camera. A point behind that
    // plane is moved onto it along the view direction, since projecting from behind the camera
    // would mirror it. With the camera at the origin looking along +z, (2, 0, -3) has distance -4
    // and becomes (2, 0, 1).
    const float distance = glm::dot(forward, point - (cameraPosition + forward));
    if (distance < 0.0f) point -= forward * distance;
    glm::vec3 screen = camera->WorldToScreenPoint(point);
    screen.z = 0.0f;
    return screen;
}

UIController::PageCallback& UIController::OnPageOpenedEvent() {
    return Events().pageOpened;
}

UIController::PageCallback& UIController::OnPageClosedEvent() {
    return Events().pageClosed;
}

UIController::PopupWindowCallback& UIController::OnPopupOpenedEvent() {
    return Events().popupOpened;
}

UIController::PopupWindowCallback& UIController::OnPopupClosedEvent() {
    return Events().popupClosed;
}

void UIController::OnDestroy() {
    FloatingCloud::Unload();
    Overlay::Unload(this);
    // The safe area must not refresh through this controller's settings once it is gone.
    notchSaveArea.Unload();
    // The next scene's controller may already have taken over.
    if (State().instance.Get() == this) State() = ControllerState{};
}

void UIController::ResetStatics() {
    State() = ControllerState{};
    ControllerEvents& events = Events();
    events.pageOpened.Clear();
    events.pageClosed.Clear();
    events.popupOpened.Clear();
    events.popupClosed.Clear();
}

}  // namespace Virelo
