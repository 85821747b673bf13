#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_changes.h"
#include "engine/time/time.h"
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
        // A UI object names its canvas in its parts, which spares the type checks of a component search;
        // one whose canvas is going away (or a plain object) is searched as before.
        if (RectTransform* rect = RectTransform::Of(t)) {
            Canvas* canvas = rect->parts().canvas;
            if (canvas != nullptr && !canvas->IsDestroyRequested()) return canvas;
        }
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
    // The first root canvas of the registry refreshes the UI once a frame. Every canvas asks, so the answer
    // is kept while the frame and the scene stay the same, instead of each canvas walking its parents.
    static int64_t seenFrame = -1;
    static uint64_t seenChanges = 0;
    static const Canvas* firstRoot = nullptr;
    if (seenFrame != Time::FrameCount() || seenChanges != SceneChanges::Count()) {
        seenFrame = Time::FrameCount();
        seenChanges = SceneChanges::Count();
        const auto& live = Live();
        const auto found =
            std::find_if(live.begin(), live.end(), [](Canvas* c) { return c->isRootCanvas(); });
        firstRoot = found != live.end() ? *found : nullptr;
    }
    if (firstRoot == this) UiSystem::Refresh();
}

void Canvas::OnDestroy() {
    if (auto* rt = rectTransform(); rt != nullptr && rt->parts().canvas == this) rt->parts().canvas = nullptr;
}

}  // namespace Engine
