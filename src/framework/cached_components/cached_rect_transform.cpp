/*
 * Moves a UI rect's layout between the rect and stored vectors; the setters affect one another's
 * results, so the order of writes in Apply must stay as it is.
 */
#include "framework/cached_components/cached_rect_transform.h"

namespace Virelo {

void CachedRectTransform::Apply(Engine::RectTransform& rect) const {
    rect.SetPivot(pivot);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
}

void CachedRectTransform::Cache(Engine::RectTransform& rect) {
    anchoredPosition = rect.anchoredPosition();
    sizeDelta = rect.sizeDelta();
    offsetMin = rect.offsetMin();
    offsetMax = rect.offsetMax();
    pivot = rect.pivot();
}

}  // namespace Virelo
