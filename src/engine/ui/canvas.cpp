#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Live() {
    return Registry();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Canvas::ParentCanvas() const {
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->ParentCanvas())
        root = up;
    return root;
}

int Canvas::effectiveSortingOrder() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        Canvas* up = canvas->ParentCanvas();
        if (up == nullptr) break;
        canvas = up;
    }
    return canvas->sortingOrder;
}

void Canvas::Awake() {
    if (auto* rt = rectTransform()) rt->parts().canvas = this;
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

// Layout runs even when nothing draws (headless). One pass covers every canvas, and a settled pass still
// walks every rect, so only the first live root canvas runs it.
void Canvas::LateUpdate() {
    if (!isRootCanvas()) return;
    for (Canvas* canvas : Live()) {
        if (!canvas->isRootCanvas()) continue;
        if (canvas == this) UiSystem::Refresh();
        return;
    }
}

void Canvas::OnDestroy() {
    if (auto* rt = rectTransform(); rt != nullptr && rt->parts().canvas == this) rt->parts().canvas = nullptr;
}

}  // namespace Engine
