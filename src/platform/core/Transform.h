#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/MathTypes.h"

namespace mr {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// A transform is part of its scene object and lives exactly as long as it; the parent and
// child pointers are structural (a child never outlives its parent).
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetObject() const { return _owner; }

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& p) {
        _localPosition = p;
        Changed();
    }
    void SetLocalRotation(const Quat& r) {
        _localRotation = glm::normalize(r);
        Changed();
    }
    void SetLocalScale(const Vec3& s) {
        _localScale = s;
        Changed();
    }
    // Takes another transform's local pose as it is (copies of objects): the rotation is not
    // normalised again, so a copy's pose equals its original's to the bit.
    void CopyLocalPose(const Transform& source) {
        _localPosition = source._localPosition;
        _localRotation = source._localRotation;
        _localScale = source._localScale;
        Changed();
    }
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 Position() const;
    void SetPosition(const Vec3& world);
    Quat Rotation() const;
    void SetRotation(const Quat& world);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    // The product of the scales up the hierarchy, ignoring rotation skew.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const;

    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* Child(int index) const { return _children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class World;
    friend class TransformChanges;

    // Tells the world's change record (physics follows moved objects through it).
    void Changed();
    // Whether a matrix computed at pose version `computedAt` still holds: neither this
    // transform nor an ancestor changed since.
    bool StillValid(uint64_t computedAt) const;

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0.0f};
    Quat _localRotation = QuatIdentity;
    Vec3 _localScale{1.0f};
    uint32_t _changeEpoch = 0;  // TransformChanges: noted in this epoch already
    uint64_t _poseStamp = 0;  // the world's pose version at the last change of local pose or parent
    // The world matrix and its inverse as last computed, with the world's pose version then:
    // valid while neither this transform nor an ancestor has changed since.
    mutable Mat4 _toWorld{1.0f};
    mutable Mat4 _toLocal{1.0f};
    mutable uint64_t _toWorldVersion = 0;
    mutable uint64_t _toLocalVersion = 0;
};

}  // namespace mr
