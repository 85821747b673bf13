/*
 * Puts the component in its RectTransform's parts on Awake and takes it out on destruction only if
 * the slot still holds it.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void GraphicRaycaster::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->parts().raycaster = this;
}

void GraphicRaycaster::OnDestroy() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt != nullptr && rt->parts().raycaster == this) rt->parts().raycaster = nullptr;
}

}  // namespace Engine
