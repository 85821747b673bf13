// Lays its active children out in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), left to
// right or top to bottom, inside its rect less padding, with spacing between them.
// Along the row: with controlChildSize a child gets its preferred size (LayoutElement first, then its own
// ILayoutElement such as a Text or a nested group), plus a share of any room left in proportion to its
// flexible size (force expand counts every child as flexible 1); short of room, children shrink toward their
// minimum. Without it a child keeps its size and force expand spreads the room between the children.
// Across: a controlled child fills the room if expanded, else takes its preferred size; childAlignment
// places the children (and the whole row, when it does not fill the room).
// Dirty check: every input (own size, settings, each child's identity and sizes) is written to a flat
// signature; when it equals the last one, nothing is recomputed and no child is touched.
// During the UI pass (between BeginPass and EndPass) a group's own min and preferred sizes are worked out
// once and kept, so nested groups asked by every group above them cost one visit each; outside a pass they
// are worked out on every call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/i_layout_element.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

class RectTransform;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    Padding padding;
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The children the layout places: active, RectTransforms, not ignoring layout; in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    float PreferredWidth() override { return OwnSizes().preferred[0]; }
    float PreferredHeight() override { return OwnSizes().preferred[1]; }
    float MinWidth() override { return OwnSizes().min[0]; }
    float MinHeight() override { return OwnSizes().min[1]; }

    // Lays the children out if anything changed since the last time; true when it did.
    bool ApplyIfChanged();
    uint64_t rebuildCount() const { return rebuildCount_; }

    static void BeginPass();
    static void EndPass();

    void Awake() override;
    void OnDestroy() override;

protected:
    explicit LayoutGroup(int axis) : axis_(axis) {}

private:
    struct ChildSizes {
        float min[2];
        float preferred[2];
        float flexible[2];
        float current[2];
        friend bool operator==(const ChildSizes&, const ChildSizes&) = default;
    };
    // The parent's rect is this group's, already resolved.
    static ChildSizes SizesOf(RectTransform* child, const bool control[2], const UiRect& parentRect);
    struct Summary {
        float min[2];
        float preferred[2];
    };
    const Summary& OwnSizes();
    float PaddingAlong(int axis) const;
    float AlignmentAlong(int axis) const;
    void Collect(std::vector<RectTransform*>& out) const;
    template <typename Visit>
    void ForEachLaidOut(Visit&& visit) const;
    RectTransform* self() const;
    const UiRect& OwnRect() const;
    void Gather(bool force);
    void BuildSignature(bool force);
    void Apply();

    int axis_;  // 0: a row, 1: a column
    std::vector<RectTransform*> children_;
    std::vector<ChildSizes> sizes_;
    // The group's own inputs; with children_ and sizes_ they make the signature.
    std::array<float, 12> signature_{};
    std::array<float, 12> lastSignature_{};
    std::vector<ChildSizes> lastSizes_;
    std::vector<RectTransform*> lastChildren_;
    bool laidOut_ = false;
    uint64_t rebuildCount_ = 0;
    Summary summary_{};
    uint64_t summaryPass_ = 0;  // the pass summary_ was worked out in; 0: none
    uint64_t gatherPass_ = 0;   // the pass children_ and sizes_ were gathered in, against gatherRect_
    UiRect gatherRect_{};
};

class HorizontalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup")
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup, "Engine.VerticalLayoutGroup")
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace Engine
