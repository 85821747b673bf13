/*
 * Arranges child rects in a row or column along axis_ (0 horizontal, 1 vertical). ApplyIfChanged
 * gathers the children and their sizes, compares them and the group's settings with what was last
 * applied, and runs Apply only on a difference. OwnSizes condenses the same gathered sizes into
 * what this group needs itself. Between BeginPass and EndPass, gathered data is stamped with the
 * pass number and reused; outside a pass the number is 0 and everything is worked out afresh. The
 * pass number is shared by all groups.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Zero counts as a set value: an override of 0 beats an own size of 40, while -1 lets the 40
// through.
float Pick(float override, float own) {
    return override >= 0.0f ? override : own;
}

// The current pass; 0 outside one.
uint64_t& CurrentPass() {
    static uint64_t pass = 0;
    return pass;
}

// Counts up without being reset, so a stamp from an earlier pass cannot match the current one. The
// first pass is 1, which keeps 0 free to mean "outside a pass".
uint64_t& LastPass() {
    static uint64_t pass = 0;
    return pass;
}

}  // namespace

void LayoutGroup::BeginPass() {
    CurrentPass() = ++LastPass();
}

// Passes do not nest: this drops to 0 whatever was running.
void LayoutGroup::EndPass() {
    CurrentPass() = 0;
}

RectTransform* LayoutGroup::self() const {
    return RectTransform::Of(transform());
}

// In a pass this rect was resolved just before (by the walk, or by the group above asking for sizes), so
// the parent chain need not be walked again.
const UiRect& LayoutGroup::OwnRect() const {
    return CurrentPass() != 0 ? self()->resolvedRect() : self()->rect();
}

template <typename Visit>
void LayoutGroup::ForEachLaidOut(Visit&& visit) const {
    for (Transform* t : transform()->children()) {
        if (!t->gameObject()->activeSelf()) continue;
        RectTransform* rt = RectTransform::Of(t);
        if (rt == nullptr) continue;
        const LayoutElement* element = rt->parts().layoutElement;
        // ignoreLayout counts only while its LayoutElement is active and enabled; switching the
        // element off brings the child back into the layout.
        if (element != nullptr && element->isActiveAndEnabled() && element->ignoreLayout) continue;
        visit(rt);
    }
}

void LayoutGroup::Collect(std::vector<RectTransform*>& out) const {
    out.clear();
    ForEachLaidOut([&out](RectTransform* rt) { out.push_back(rt); });
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    Collect(out);
    return out;
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(RectTransform* child, const bool control[2],
                                             const UiRect& parentRect) {
    ChildSizes sizes{};
    // Resolved first, so a child's own sizes (a wrapped text's height) see its current rect.
    child->ResolveFrom(parentRect);
    const UiParts& parts = child->parts();
    // A registered layout source wins over a nested group on the same child; the group is asked
    // only when it is enabled.
    ILayoutElement* own = parts.layoutSource;
    if (own == nullptr && parts.layoutGroup != nullptr && parts.layoutGroup->isActiveAndEnabled())
        own = parts.layoutGroup;
    LayoutElement* element = parts.layoutElement;
    if (element != nullptr && !element->isActiveAndEnabled()) element = nullptr;
    const glm::vec2 current = child->resolvedRect().size();
    for (int axis = 0; axis < 2; ++axis) {
        const bool horizontal = axis == 0;
        sizes.current[axis] = current[axis];
        float min = own != nullptr ? (horizontal ? own->MinWidth() : own->MinHeight()) : -1.0f;
        float preferred =
            own != nullptr ? (horizontal ? own->PreferredWidth() : own->PreferredHeight()) : -1.0f;
        float flexible = own != nullptr ? (horizontal ? own->FlexibleWidth() : own->FlexibleHeight()) : -1.0f;
        if (element != nullptr) {
            min = Pick(horizontal ? element->minWidth : element->minHeight, min);
            preferred = Pick(horizontal ? element->preferredWidth : element->preferredHeight, preferred);
            flexible = Pick(horizontal ? element->flexibleWidth : element->flexibleHeight, flexible);
        }
        // A child nobody sized keeps its own size as its preferred one when the group does not size it.
        const float fallback = control[axis] ? 0.0f : current[axis];
        // "No opinion" becomes 0 here, and the preferred size is raised to the minimum: min 50
        // with preferred 30 gives 50. Apply relies on this when it shrinks from preferred towards
        // min.
        sizes.min[axis] = std::max(min, 0.0f);
        sizes.preferred[axis] = std::max(preferred >= 0.0f ? preferred : fallback, sizes.min[axis]);
        sizes.flexible[axis] = std::max(flexible, 0.0f);
    }
    return sizes;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// 0 at the start (left, top), 1 at the end.
float LayoutGroup::AlignmentAlong(int axis) const {
    // The enum is read as a 3 by 3 grid, row by row from the top left: index 5 is column 2, row 1,
    // giving 1.0 across and 0.5 down.
    const int index = static_cast<int>(childAlignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

// Lists the laid-out children with their sizes, unless that was done already in this pass against the
// same own rect (the group above asks for this group's sizes, then the walk checks its layout).
void LayoutGroup::Gather(bool force) {
    const uint64_t pass = CurrentPass();
    const UiRect& own = OwnRect();
    // force is for the call after Apply, when pass and rect are unchanged but the children's sizes
    // are not.
    if (!force && pass != 0 && gatherPass_ == pass && own == gatherRect_) return;
    Collect(children_);
    const bool control[2] = {childControlWidth, childControlHeight};
    sizes_.clear();
    for (RectTransform* child : children_)
        sizes_.push_back(SizesOf(child, control, own));
    gatherPass_ = pass;
    gatherRect_ = own;
}

// Sizes add up along the axis, and the largest counts across it. In a row, children preferring
// 100x20 and 60x40 with spacing 10 and padding 5 on each side give 180x50.
const LayoutGroup::Summary& LayoutGroup::OwnSizes() {
    const uint64_t pass = CurrentPass();
    if (pass != 0 && summaryPass_ == pass) return summary_;
    Gather(false);
    Summary sum{};
    for (const ChildSizes& sizes : sizes_) {
        for (int axis = 0; axis < 2; ++axis) {
            const bool along = axis == axis_;
            sum.min[axis] =
                along ? sum.min[axis] + sizes.min[axis] : std::max(sum.min[axis], sizes.min[axis]);
            sum.preferred[axis] = along ? sum.preferred[axis] + sizes.preferred[axis]
                                        : std::max(sum.preferred[axis], sizes.preferred[axis]);
        }
    }
    const size_t count = sizes_.size();
    // The check also keeps count - 1 from wrapping around when there are no children.
    const float gaps = count > 1 ? spacing * static_cast<float>(count - 1) : 0.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float extra = PaddingAlong(axis) + (axis == axis_ ? gaps : 0.0f);
        sum.min[axis] += extra;
        sum.preferred[axis] += extra;
    }
    summary_ = sum;
    summaryPass_ = pass;
    return summary_;
}

// Holds the group's size but not its position, so merely moving the group causes no new layout. A
// changeable setting that Apply reads belongs in this list, or changing it would go unnoticed.
void LayoutGroup::BuildSignature(bool force) {
    Gather(force);
    const UiRect& own = OwnRect();
    signature_ = {own.width,
                  own.height,
                  padding.left,
                  padding.right,
                  padding.top,
                  padding.bottom,
                  spacing,
                  static_cast<float>(childAlignment),
                  static_cast<float>(childControlWidth),
                  static_cast<float>(childControlHeight),
                  static_cast<float>(childForceExpandWidth),
                  static_cast<float>(childForceExpandHeight)};
}

bool LayoutGroup::ApplyIfChanged() {
    if (self() == nullptr) return false;
    BuildSignature(false);
    if (laidOut_ && signature_ == lastSignature_ && sizes_ == lastSizes_ && children_ == lastChildren_)
        return false;
    Apply();
    // Children's sizes were just set: record what they are now, so the next frame sees no change.
    BuildSignature(true);
    lastSignature_ = signature_;
    lastSizes_ = sizes_;
    lastChildren_ = children_;
    laidOut_ = true;
    ++rebuildCount_;
    return true;
}

// Works from children_ and sizes_, which run in parallel, so Gather must have filled them first.
void LayoutGroup::Apply() {
    const UiRect own = OwnRect();
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const size_t count = children_.size();
    if (count == 0) return;
    const int main = axis_;
    const int cross = 1 - axis_;

    // Main axis: sizes first, then positions from the start edge.
    const float room = own.size()[main] - PaddingAlong(main);
    const float gaps = spacing * static_cast<float>(count - 1);
    std::vector<float> size(count);
    float sumPreferred = 0.0f;
    float sumMin = 0.0f;
    float sumFlexible = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const ChildSizes& s = sizes_[i];
        sumPreferred += control[main] ? s.preferred[main] : s.current[main];
        sumMin += s.min[main];
        // Force-expand gives each child a weight of at least 1. The growth step below must use the
        // same weights, or the shares would not add up to the surplus.
        sumFlexible += expand[main] ? std::max(s.flexible[main], 1.0f) : s.flexible[main];
    }
    const float surplus = room - gaps - sumPreferred;
    float extraGap = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const ChildSizes& s = sizes_[i];
        if (!control[main]) {
            size[i] = s.current[main];
            continue;
        }
        size[i] = s.preferred[main];
        if (surplus > 0.0f && sumFlexible > 0.0f) {
            const float flexible = expand[main] ? std::max(s.flexible[main], 1.0f) : s.flexible[main];
            // Room 300, spacing 10 and preferred sizes 100 and 50 leave a surplus of 140; weights
            // 1 and 3 turn the sizes into 135 and 155.
            size[i] += surplus * flexible / sumFlexible;
        } else if (surplus < 0.0f && sumPreferred > sumMin) {
            // Shrinks all children by the same fraction of their slack. Room 120, spacing 10,
            // minimums 40 and 20, preferred 100 and 60: t is 0.5 and the sizes are 70 and 40. When
            // even the minimums do not fit, t stays at 0 and the children run past the end.
            const float t = std::clamp((room - gaps - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f);
            size[i] = s.min[main] + (s.preferred[main] - s.min[main]) * t;
        }
    }
    // Children that keep their size are spread out instead: a surplus of 90 over three children
    // gives each a slot 30 longer, and the alignment places it within that slot.
    if (!control[main] && expand[main] && surplus > 0.0f) extraGap = surplus / static_cast<float>(count);
    float used = gaps;
    for (float s : size)
        used += s;
    used += extraGap * static_cast<float>(count);
    const float startPadding = main == 0 ? padding.left : padding.top;
    // Children that overflow start at the padding edge whatever the alignment.
    float pen = startPadding + std::max(room - used, 0.0f) * AlignmentAlong(main);

    const float crossRoom = own.size()[cross] - PaddingAlong(cross);
    const float crossStart = cross == 0 ? padding.left : padding.top;
    for (size_t i = 0; i < count; ++i) {
        const ChildSizes& s = sizes_[i];
        float crossSize = s.current[cross];
        if (control[cross]) {
            crossSize = (expand[cross] || s.flexible[cross] > 0.0f) ? crossRoom : s.preferred[cross];
        }
        // Unlike on the main axis, the difference may be negative: a centred child of 140 in a
        // room of 100 starts 20 before the padding edge.
        const float crossAt = crossStart + (crossRoom - crossSize) * AlignmentAlong(cross);
        const float mainAt = pen + extraGap * AlignmentAlong(main);
        pen += size[i] + extraGap + spacing;

        // Offsets from the parent's top-left corner, x right, y down.
        glm::vec2 size2;
        glm::vec2 at;
        size2[main] = size[i];
        size2[cross] = crossSize;
        at[main] = mainAt;
        at[cross] = crossAt;
        RectTransform* child = children_[i];
        const glm::vec2 pivot = child->pivot();
        child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
        child->SetSizeDelta(size2);
        // The anchored position is that of the pivot, with y up, hence the minus sign. A 100x20
        // child at (10, 5) with a centred pivot gets (60, -15).
        child->SetAnchoredPosition({at.x + pivot.x * size2.x, -(at.y + (1.0f - pivot.y) * size2.y)});
    }
}

void LayoutGroup::Awake() {
    if (RectTransform* rt = self()) rt->parts().layoutGroup = this;
}

void LayoutGroup::OnDestroy() {
    RectTransform* rt = self();
    // Another group may have taken the slot since, and its registration must survive.
    if (rt != nullptr && rt->parts().layoutGroup == this) rt->parts().layoutGroup = nullptr;
}

}  // namespace Engine
