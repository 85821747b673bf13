/*
 * Turns anchors, pivot and offsets into a local rect and a local position, working from the
 * parent's rect. Resolve climbs to the topmost RectTransform and settles each level on the way
 * back down; a top-down walk can call ResolveFrom directly instead. Setters resolve before they
 * write, so a move made through the base Transform is read back first and not lost. What they
 * change reaches the rect at the next Resolve.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace Engine {

RectTransform* RectTransform::parentRect() const {
    return Of(parent());
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
    // With anchors at 0.2 and 0.6 and a pivot of 0.5, the reference lies at 0.4 of the parent's
    // size.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

glm::vec2 RectTransform::anchoredPosition() {
    Resolve();
    return anchoredPosition_;
}

glm::vec3 RectTransform::anchoredPosition3D() {
    Resolve();
    return {anchoredPosition_, localPosition().z};
}

glm::vec2 RectTransform::offsetMin() {
    Resolve();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() {
    Resolve();
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    Resolve();
    if (value == anchorMin_) return;
    anchorMin_ = value;
    MarkDirty();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    Resolve();
    if (value == anchorMax_) return;
    anchorMax_ = value;
    MarkDirty();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Resolve();
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    MarkDirty();
}

void RectTransform::SetPivot(glm::vec2 value) {
    Resolve();
    if (value == pivot_) return;
    pivot_ = value;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Resolve();
    if (value == anchoredPosition_) return;
    anchoredPosition_ = value;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    Resolve();
    anchoredPosition_ = glm::vec2(value);
    SetLocalPosition({localPosition().x, localPosition().y, value.z});
    // Without this the next Resolve would take the new z for a direct move and overwrite
    // anchoredPosition_ from the old x and y.
    writtenLocal_.z = value.z;
    MarkDirty();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    Resolve();
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    MarkDirty();
}

// Moving one edge keeps the other where it is: the size and the pivot's position both change.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    Resolve();
    // For example, size 100, pivot 0.5 and position 0 put the edges at -50 and 50. Setting the
    // minimum to -30 gives delta 20, size 80 and position 10, so the far edge stays at 50.
    const glm::vec2 delta = value - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= delta;
    anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot_);
    MarkDirty();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    Resolve();
    const glm::vec2 delta = value - (anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_));
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    MarkDirty();
}

void RectTransform::SetSize(glm::vec2 size) {
    Resolve();
    // Resolve has just brought parentCache_ up to date. Under a parent 200 wide with anchors 0 and
    // 1, a width of 150 gives a sizeDelta of -50.
    sizeDelta_ = size - parentCache_.size() * (anchorMax_ - anchorMin_);
    MarkDirty();
}

void RectTransform::Stretch() {
    Resolve();
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
    anchoredPosition_ = glm::vec2(0.0f);
    MarkDirty();
}

const UiRect& RectTransform::rect() {
    Resolve();
    return rect_;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    Resolve();
    for (RectTransform* p = parentRect(); p != nullptr; p = p->parentRect())
        p->Resolve();
    return CornersOf(localToWorldMatrix(), rect_);
}

glm::vec3 RectTransform::WorldCenter() {
    Resolve();
    for (RectTransform* p = parentRect(); p != nullptr; p = p->parentRect())
        p->Resolve();
    return TransformPoint(glm::vec3(rect_.center(), 0.0f));
}

void RectTransform::Resolve() {
    RectTransform* parent = parentRect();
    if (parent == nullptr) {
        ResolveFrom(UiRect{});
        return;
    }
    parent->Resolve();
    ResolveFrom(parent->rect_);
}

void RectTransform::AbsorbDirectMoves(const UiRect& parent) {
    const glm::vec3 local = localPosition();
    if (local == writtenLocal_) return;
    // The move was made against the rect last resolved, so the cached parent is the right
    // reference: local 45 with the reference at 10 gives 35. If the parent has changed too, the
    // position must then be recomputed from the new one.
    anchoredPosition_ = glm::vec2(local) - AnchorReference(parentCache_);
    writtenLocal_ = local;
    if (!(parent == parentCache_)) dirty_ = true;
}

void RectTransform::ResolveFrom(const UiRect& parentRect) {
    AbsorbDirectMoves(parentRect);
    if (!dirty_ && parentRect == parentCache_) return;
    Recompute(parentRect);
}

void RectTransform::Recompute(const UiRect& parent) {
    // A parent 200 wide, anchors 0.25 and 0.75 and a sizeDelta of 20 give a width of 120; with
    // pivot 0.5 the rect starts at -60.
    const glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const UiRect next{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const glm::vec2 position = AnchorReference(parent) + anchoredPosition_;
    const glm::vec3 local(position, localPosition().z);
    // Compared before the old values are overwritten, so a recompute that lands on the same result
    // leaves version_ alone.
    const bool changed = !(next == rect_) || local != localPosition();
    rect_ = next;
    parentCache_ = parent;
    SetLocalPosition(local);
    // Remembered so that AbsorbDirectMoves does not mistake this write for an outside one.
    writtenLocal_ = local;
    dirty_ = false;
    if (changed) ++version_;
}

std::array<glm::vec3, 4> RectTransform::CornersOf(const glm::mat4& world, const UiRect& rect) {
    const glm::vec2 lo = rect.min();
    const glm::vec2 hi = rect.max();
    auto at = [&world](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

bool RectTransform::UpdateWorldCache(const glm::mat4& parentWorld, bool parentChanged) {
    // Position, rotation and scale are compared as well because direct writes to them do not bump
    // version_. The rect must already be resolved, since rect_ is used as it stands.
    // cachedVersion_ starts at the largest value, so the first call recomputes.
    const bool own = version_ != cachedVersion_ || localPosition() != cachedPosition_ ||
                     localRotation() != cachedRotation_ || localScale() != cachedScale_;
    if (!own && !parentChanged) return false;
    cachedVersion_ = version_;
    cachedPosition_ = localPosition();
    cachedRotation_ = localRotation();
    cachedScale_ = localScale();
    cachedWorld_ = parentWorld * LocalMatrix();
    cachedCorners_ = CornersOf(cachedWorld_, rect_);
    return true;
}

}  // namespace Engine
