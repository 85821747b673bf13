#include "framework/ui/ui_page.h"

namespace Virelo {

void UIPage::DisableImmediately() {
    DisableCanvas();
}

void UIPage::CacheComponents() {
    pageName_ = gameObject()->name();
    canvas_ = GetComponent<Engine::Canvas>();
    raycaster_ = GetComponent<Engine::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    SetCanvasEnabled(true);
}

void UIPage::DisableCanvas() {
    SetCanvasEnabled(false);
}

void UIPage::SetCanvasEnabled(bool value) {
    isVisible_ = value;
    if (Engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(value);
}

}  // namespace Virelo
