/*
 * Stores a pose relative to the parent and derives world values from it by walking up the parents.
 * Setters end in Changed, which has the world's change record stamp the transform with a new pose
 * version. World matrices are cached with the version they were computed at, and a read compares
 * it with the stamps up the hierarchy, so a change never has to visit the descendants.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"

namespace mr {

Vec3 Transform::LocalEulerAngles() const {
    return Rotation::ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    _localRotation = Rotation::FromEuler(degrees);
    Changed();
}

void Transform::Changed() {
    _owner.GetWorld().GetTransformChanges().Note(*this);
}

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

bool Transform::StillValid(uint64_t computedAt) const {
    // Zero marks a matrix not computed yet; real pose versions start at 1.
    if (computedAt == 0) {
        return false;
    }
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        // A matrix computed at version 7 is stale once this transform or an ancestor is stamped 8;
        // a sibling's stamp does not matter.
        if (t->_poseStamp > computedAt) {
            return false;
        }
    }
    return true;
}

Mat4 Transform::LocalToWorld() const {
    if (StillValid(_toWorldVersion)) {
        return _toWorld;
    }
    const uint64_t version = _owner.GetWorld().GetTransformChanges().PoseVersion();
    Mat4 m = LocalMatrix();
    for (const Transform* p = _parent; p != nullptr; p = p->_parent) {
        // Parents multiply from the left, so a point passes through the nearest local matrix first
        // and the root's last.
        m = p->LocalMatrix() * m;
    }
    _toWorld = m;
    _toWorldVersion = version;
    return m;
}

Mat4 Transform::WorldToLocal() const {
    if (!StillValid(_toLocalVersion)) {
        _toLocal = glm::inverse(LocalToWorld());
        _toLocalVersion = _owner.GetWorld().GetTransformChanges().PoseVersion();
    }
    return _toLocal;
}

Vec3 Transform::Position() const {
    if (_parent == nullptr) {
        return _localPosition;
    }
    return _parent->TransformPoint(_localPosition);
}

void Transform::SetPosition(const Vec3& world) {
    // Under an unrotated parent at x 10 with scale 2, world x 16 becomes local x 3.
    _localPosition = _parent == nullptr ? world : _parent->InverseTransformPoint(world);
    Changed();
}

Quat Transform::Rotation() const {
    Quat r = _localRotation;
    for (const Transform* p = _parent; p != nullptr; p = p->_parent) {
        r = p->_localRotation * r;
    }
    return r;
}

void Transform::SetRotation(const Quat& world) {
    Quat r = glm::normalize(world);
    // Solves parent * local = world for the local rotation; normalising keeps rounding drift out.
    _localRotation = _parent == nullptr ? r : glm::normalize(glm::inverse(_parent->Rotation()) * r);
    Changed();
}

Vec3 Transform::EulerAngles() const {
    return Rotation::ToEuler(Rotation());
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(Rotation::FromEuler(degrees));
}

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* p = _parent; p != nullptr; p = p->_parent) {
        s *= p->_localScale;
    }
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

int Transform::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // an object as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace mr
