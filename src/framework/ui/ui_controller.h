// The root canvas's page controller. Every direct child of its object that carries a UIPage is registered
// by its concrete class, and game code opens and closes pages by naming that class; a page animates itself
// and reports back, and the controller then raises its page events and calls a pending close callback.
//
// There is one close-callback slot for all pages: ClosePage of a visible page puts its callback there
// (an empty one too) before the hide animation starts, so a page that reports its end at once runs the
// callback inside ClosePage; the next OnPageClosed of any page calls and empties it. A second ClosePage
// before the first page has finished therefore replaces the first callback, which never runs.
//
// The state is static, for code that holds no reference: it is set by Initialise, taken over by the
// controller of the next game scene, dropped when its controller is destroyed, and reset between tests.
// Pages and popups are held weakly, so a destroyed one reads as missing instead of dangling.
#pragma once

#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/event/event.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/i_popup_window.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_page.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasScaler;
class Transform;
}  // namespace Engine

namespace Virelo {

class UIController : public Engine::Component {
    ENGINE_COMPONENT(UIController, "Virelo.UIController")
public:
    using PageCallback = Engine::Event<UIPage*, std::type_index>;
    using PopupWindowCallback = Engine::Event<IPopupWindow*, bool>;

    FloatingCloud currencyCloud;
    NotchSaveArea notchSaveArea;

    void Initialise();
    void InitPages();

    static UIController* Instance();
    static Engine::Canvas* MainCanvas();
    static Engine::CanvasScaler* Scaler();
    static void SetScaler(Engine::CanvasScaler* scaler);
    static Engine::Camera* MainCamera();
    static bool IsWideScreen();

    template <typename T>
    static void OpenPage() {
        OpenPage(typeid(T), T::kClassName);
    }
    template <typename T>
    static void ClosePage(SimpleCallback callback = {}) {
        ClosePage(typeid(T), T::kClassName, std::move(callback));
    }
    template <typename T>
    static void ClosePageImmediately() {
        ClosePageImmediately(typeid(T), T::kClassName);
    }
    template <typename T>
    static bool IsPageVisible() {
        const UIPage* page = FindPage(typeid(T));
        return page != nullptr && page->IsVisible();
    }
    template <typename T>
    static T* FindPage() {
        return static_cast<T*>(FindPage(typeid(T)));
    }

    // Called by the pages when their show or hide animation has finished.
    static void OnPageOpened(UIPage* page);
    static void OnPageClosed(UIPage* page);
    // Tracks the popup once and raises the popup-opened event. A popup must be an object (a component) so
    // that it can be held weakly.
    static void OnPopupWindowOpened(IPopupWindow* popupWindow);

    // The main camera's screen point of the transform's position plus the offset, z = 0; a point behind the
    // plane one unit in front of the camera is moved onto it first. (0, 0, 0) without a main camera.
    static glm::vec3 ScreenPointOf(const Engine::Transform& transform, glm::vec3 offset);

    static PageCallback& OnPageOpenedEvent();
    static PageCallback& OnPageClosedEvent();
    static PopupWindowCallback& OnPopupOpenedEvent();
    static PopupWindowCallback& OnPopupClosedEvent();

    void OnDestroy() override;

    static void ResetStatics();

private:
    static void OpenPage(std::type_index type, std::string_view className);
    static void ClosePage(std::type_index type, std::string_view className, SimpleCallback callback);
    static void ClosePageImmediately(std::type_index type, std::string_view className);
    static UIPage* FindPage(std::type_index type);
    // The registered page, or null with an error naming the class.
    static UIPage* RequirePage(std::type_index type, std::string_view className);
    void RegisterPages();
};

}  // namespace Virelo
