#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    // Asked by every selectable every frame: a UI object names its group in its parts, so only plain
    // objects have their components walked (in place rather than collected).
    for (Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        if (const RectTransform* rect = RectTransform::Of(t)) {
            const CanvasGroup* group = rect->parts().group;
            if (group != nullptr && group->isActiveAndEnabled() && !group->interactable) return false;
            continue;
        }
        for (const auto& component : t->gameObject()->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->isActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

void CanvasGroup::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->parts().group = this;
}

void CanvasGroup::OnDestroy() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt != nullptr && rt->parts().group == this) rt->parts().group = nullptr;
}

}  // namespace Engine
