#pragma once

#include "Engine/Core/Affine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector3.h"

#include <string_view>
#include <vector>

namespace Engine {

// Position, z rotation and scale of a scene object, and its place in the hierarchy.
class Transform : public Component {
public:
    ENGINE_COMPONENT(Transform)

    Transform() = default;
    // A copy takes the local values only; the clone links the hierarchy itself.
    Transform(const Transform& other);

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotationZ() const;
    Vector3 lossyScale() const;

    Affine localMatrix() const { return Affine::TRS(localPosition(), localRotationZ_, localScale_); }
    Affine localToWorldMatrix() const;
    Affine worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 localPoint) const { return localToWorldMatrix().MultiplyPoint(localPoint); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const { return worldToLocalMatrix().MultiplyPoint(worldPoint); }

protected:
    // Takes over the place in the hierarchy of the transform this one replaces.
    virtual void TakeOver(Transform& replaced);

private:
    friend class GameObject;
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);
    friend void DestroyImmediate(GameObject*);
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotationZ_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Engine
