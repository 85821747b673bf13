/*
 * Turns stored local values into world values and back. Reads walk parent_ up to the root and
 * combine the local values on the way; the world setters undo the parent's share and pass the
 * result to the local setters, which bump SceneChanges. Nothing is cached, so a change to an
 * ancestor shows in the next read. A change of parent goes through the game object, while
 * AttachChild and DetachChild edit just the links.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"

namespace Engine {

glm::vec3 Transform::localEulerAngles() const {
    return Quaternion::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}
glm::vec3 Transform::eulerAngles() const {
    return Quaternion::EulerAngles(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

// Scaling the rotation's columns gives translation * rotation * scale: a point is scaled, then
// turned, then moved. With no rotation, scale 2 and position (5, 0, 0), local (1, 0, 0) lands at
// (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::mat4_cast(localRotation_);
    matrix[0] *= localScale_.x;
    matrix[1] *= localScale_.y;
    matrix[2] *= localScale_.z;
    matrix[3] = glm::vec4(localPosition_, 1.0f);
    return matrix;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 matrix = LocalMatrix();
    // Each parent multiplies from the left, so the root's matrix acts on a point last.
    for (const Transform* t = parent_; t != nullptr; t = t->parent_)
        matrix = t->LocalMatrix() * matrix;
    return matrix;
}

glm::vec3 Transform::position() const {
    if (parent_ == nullptr) return localPosition_;
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ == nullptr ? world : parent_->InverseTransformPoint(world));
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_)
        q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const glm::quat& world) {
    if (parent_ == nullptr) {
        SetLocalRotation(world);
        return;
    }
    // World is parent * local, so the parent's inverse has to stand on the left.
    SetLocalRotation(glm::inverse(parent_->rotation()) * world);
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 scale = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_)
        scale *= t->localScale_;
    return scale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// TransformDirection turns the delta without scaling it, so its length is in world units either
// way.
void Transform::Translate(const glm::vec3& delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - position();
    // Nearer than about 1e-6 there is no usable direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject_->ChangeParent(newParent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return gameObject_->RootSiblingIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        gameObject_->SetRootSiblingIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts the remaining siblings: in A, B, C, moving A to 1 gives
    // B, A, C. A negative or too large index means last.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int size = static_cast<int>(siblings.size());
    const int clamped = index < 0 || index > size ? size : index;
    siblings.insert(siblings.begin() + clamped, this);
    SceneChanges::Bump();
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject_->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Several children may share a name; when the rest of the path is not under this one, the
        // next is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, which ChangeParent relies on to refuse parenting an
// object to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return t;
}

// Does not unlink the child from an earlier parent or from the world's roots; the caller does that
// first.
void Transform::AttachChild(Transform* child, int index) {
    const int size = childCount();
    const int clamped = index < 0 || index > size ? size : index;
    children_.insert(children_.begin() + clamped, child);
    child->parent_ = this;
    SceneChanges::Bump();
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    child->parent_ = nullptr;
    SceneChanges::Bump();
}

}  // namespace Engine
