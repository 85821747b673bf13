// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
//
// Anchors (min, max) are fractions of the parent rect; the rect's edges sit at the anchors plus offsets.
// sizeDelta is the rect's size minus the anchors' span; anchoredPosition is the pivot's position relative to
// the anchor reference point (the anchors interpolated at the pivot). The pivot, as a fraction of the rect,
// is also the origin of the local space, so rect() is relative to it and rotation and scale turn around it.
// Resolving writes the base Transform's local position, so the ordinary world matrix (with rotation and
// scale) places the rect in the world: for a screen overlay canvas, world units are screen pixels, y up.
//
// Dirty flags: setters that change a value mark the rect dirty (and count a scene change); Resolve recomputes
// only when it is dirty or the parent rect moved, and bumps version() when the result changed. A local
// position written directly through the base Transform (tweens, icons flying to a target) is noticed and read
// back into anchoredPosition. World corners are cached by the UI system's per-frame pass (recomputed only
// below a change); the public GetWorldCorners resolves the chain up to the root first, so it is right at any
// time.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <typeinfo>

#include "engine/core/scene_changes.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class LayoutElement;
class RectMask;
class GraphicRaycaster;
class ILayoutElement;

// The UI components found on this object, registered by the components themselves so the per-frame pass
// never searches component lists.
struct UiParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    ILayoutElement* layoutSource = nullptr;  // a Text reporting its preferred size
    RectMask* mask = nullptr;
    GraphicRaycaster* raycaster = nullptr;
};

class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject* owner) : Transform(owner) {}

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition();
    glm::vec3 anchoredPosition3D();
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 offsetMin();
    glm::vec2 offsetMax();
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetAnchoredPosition3D(glm::vec3 value);
    void SetSizeDelta(glm::vec2 value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Makes the rect this size with the current anchors.
    void SetSize(glm::vec2 size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    // The rect in local space (relative to the pivot), resolved.
    const UiRect& rect();
    // The rect as last resolved, without resolving: for walks that have just resolved it top-down, where
    // rect() would walk the whole parent chain again.
    const UiRect& resolvedRect() const { return rect_; }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> GetWorldCorners();
    // The world position of the rect's centre (where an icon flying to this rect should land).
    glm::vec3 WorldCenter();

    // Brings the rect and local position up to date, resolving the parents first.
    void Resolve();
    // As Resolve, with the parent's rect already known (the per-frame pass walks top-down).
    void ResolveFrom(const UiRect& parentRect);
    // Bumped whenever the resolved rect or local position changed.
    uint64_t version() const { return version_; }
    RectTransform* parentRect() const;
    // The transform as a RectTransform, or null: an exact type check (nothing derives from RectTransform),
    // far cheaper than a dynamic_cast in the per-frame walks.
    static RectTransform* Of(Transform* transform) {
        return transform != nullptr && typeid(*transform) == typeid(RectTransform)
                   ? static_cast<RectTransform*>(transform)
                   : nullptr;
    }

    UiParts& parts() { return parts_; }
    const UiParts& parts() const { return parts_; }

    // Cached by the UI pass: world matrix and corners, valid as of the last pass.
    const glm::mat4& cachedWorld() const { return cachedWorld_; }
    const std::array<glm::vec3, 4>& cachedCorners() const { return cachedCorners_; }
    // Recomputes the cached world data when the parent's changed or this transform's did; returns whether
    // it changed.
    bool UpdateWorldCache(const glm::mat4& parentWorld, bool parentChanged);

private:
    glm::vec2 AnchorReference(const UiRect& parent) const;
    void MarkDirty() {
        dirty_ = true;
        SceneChanges::Bump();
    }
    void AbsorbDirectMoves(const UiRect& parent);
    void Recompute(const UiRect& parent);
    static std::array<glm::vec3, 4> CornersOf(const glm::mat4& world, const UiRect& rect);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    UiRect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    UiRect parentCache_{};
    glm::vec3 writtenLocal_{0.0f};
    bool dirty_ = true;
    uint64_t version_ = 0;
    UiParts parts_;

    glm::mat4 cachedWorld_{1.0f};
    std::array<glm::vec3, 4> cachedCorners_{};
    glm::vec3 cachedPosition_{0.0f};
    glm::quat cachedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 cachedScale_{1.0f};
    uint64_t cachedVersion_ = ~uint64_t{0};
};

}  // namespace Engine
