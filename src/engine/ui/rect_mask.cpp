/*
 * Registers itself in the RectTransform's parts, and on destruction clears that slot only if it
 * still holds this mask.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RectMask::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->parts().mask = this;
}

void RectMask::OnDestroy() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt != nullptr && rt->parts().mask == this) rt->parts().mask = nullptr;
}

}  // namespace Engine
