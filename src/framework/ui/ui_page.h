// A full-screen page under the root canvas. The controller shows and hides it; the page animates itself and
// reports the end of each animation back (UIController::OnPageOpened / OnPageClosed). Visible is true from
// the moment a page starts to show until its hide animation has finished, so a page that is hiding still
// counts as visible.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Virelo {

class UIPage : public Engine::Component {
    ENGINE_COMPONENT(UIPage, "Virelo.UIPage")
public:
    bool IsVisible() const { return isVisible_; }
    void SetIsVisible(bool value) { isVisible_ = value; }
    Engine::Canvas* PageCanvas() const { return canvas_.Get(); }
    Engine::GraphicRaycaster* Raycaster() const { return raycaster_.Get(); }
    const std::string& PageName() const { return pageName_; }

    // One-time set-up, called by UIController::InitPages.
    virtual void Init() = 0;
    // Must end with UIController::OnPageOpened(this).
    virtual void RunShowAnimation() = 0;
    // Must end with UIController::OnPageClosed(this).
    virtual void RunHideAnimation() = 0;
    virtual void DisableImmediately();

    // Keeps the object's name, its canvas and its raycaster.
    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

private:
    void SetCanvasEnabled(bool value);

    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Ref<Engine::GraphicRaycaster> raycaster_;
    std::string pageName_;
    bool isVisible_ = false;
};

}  // namespace Virelo
