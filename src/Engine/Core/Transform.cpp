/*
 * Maintains the links of the transform tree and derives world values from local ones. Only local
 * values are stored: world position, rotation and scale are computed on demand through the
 * parents, so moving a parent needs no update of its children. A child's parent_ and its parent's
 * children_ list mirror each other, and code that changes one side has to change the other.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {

// The tree links are not copied, so a clone does not claim children that still belong to the
// original.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotationZ_(other.localRotationZ_),
      localScale_(other.localScale_)
{
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_)
        return;
    // A cycle would make the walks up the parents, such as root(), run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make a transform a child of itself or of its own descendant.");
        return;
    }
    // Read before detaching, while the old parent still counts towards the world values.
    const Vector3 worldPosition = position();
    const float worldRotation = rotationZ();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);

    // World rotation 30 under a parent at 10 stores 20; world scale 2 under a parent scale of 4
    // stores 0.5. An axis the parent scales to zero cannot be divided and stores 0. Without this
    // block the local values stay and the object shifts with its new parent.
    if (worldPositionStays) {
        const float parentRotation = parent_ ? parent_->rotationZ() : 0.0f;
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
        localRotationZ_ = worldRotation - parentRotation;
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f};
        SetPosition(worldPosition);
    }
    if (GameObject* owner = gameObject())
        owner->OnParentChanged();
}

void Transform::DetachFromParent()
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const
{
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts the remaining siblings: in A B C D, moving A to 2 gives B
    // C A D.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling()
{
    // One past the end once this child is removed; the clamp in SetSiblingIndex brings it back to
    // the last place.
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name, so a match that lacks the rest of the path does not end the
        // search.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    // The walk starts at this transform, so it counts as a child of itself, which SetParent's
    // check can rely on.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

Affine Transform::localToWorldMatrix() const
{
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::position() const
{
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 worldPosition)
{
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(worldPosition) : worldPosition);
}

float Transform::rotationZ() const { return parent_ ? parent_->rotationZ() + localRotationZ_ : localRotationZ_; }

Vector3 Transform::lossyScale() const
{
    // Multiplies scales axis by axis and ignores the rotations in between, so it is inexact for
    // uneven scales under rotation.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::TakeOver(Transform& replaced)
{
    AdoptIdentity(replaced);
    localPosition_ = replaced.localPosition();
    localRotationZ_ = replaced.localRotationZ_;
    localScale_ = replaced.localScale_;
    // The replaced transform is left without links, so detaching it later cannot disturb the tree
    // that now belongs to this one.
    parent_ = std::exchange(replaced.parent_, nullptr);
    // Taking over the same slot in the parent's list keeps the sibling order.
    if (parent_)
        std::replace(parent_->children_.begin(), parent_->children_.end(), &replaced, this);
    children_ = std::move(replaced.children_);
    replaced.children_.clear();
    for (Transform* child : children_)
        child->parent_ = this;
}

}  // namespace Engine
