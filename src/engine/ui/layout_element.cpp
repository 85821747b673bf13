/*
 * Puts the component in its RectTransform's parts, where layout groups look for its overrides, and
 * on destruction clears the slot only if it is still its own.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutElement::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->parts().layoutElement = this;
}

void LayoutElement::OnDestroy() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt != nullptr && rt->parts().layoutElement == this) rt->parts().layoutElement = nullptr;
}

}  // namespace Engine
