#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        for (auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (group->isActiveAndEnabled() && !group->interactable) return false;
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
