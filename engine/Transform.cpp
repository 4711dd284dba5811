#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

bool Turns(float degrees) { return (std::bit_cast<uint32_t>(degrees) << 1) != 0; }  // 0 or -0 do not, read as bits

Vector3 Rotate(Vector3 v, float degrees) {
    if (!Turns(degrees)) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Read as bits: a scale of one on every axis, the common case, for which dividing gives the point
// back to the bit.
bool IsUnit(const Vector3& s) {
    constexpr uint32_t kOne = 0x3f800000u;
    return (std::bit_cast<uint32_t>(s.x) == kOne) & (std::bit_cast<uint32_t>(s.y) == kOne) &
           (std::bit_cast<uint32_t>(s.z) == kOne);
}

Vector3 SafeDivide(Vector3 a, const Vector3& b) {
    if (IsUnit(b)) return a;
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

// The rare frame that turns or scales, out of the way of the loop below.
[[gnu::noinline]] Vector3 UnturnAndUnscale(Vector3 p, const Transform& t) {
    return SafeDivide(Rotate(p, -t.localRotation()), t.localScale());
}

// A point of t's frame carried out through t and its parents. A frame that only moves scales by one
// and does not turn, which leaves the point as it is to the bit: only its place is added.
Vector3 CarryOut(const Transform* t, Vector3 p) {
    float x = p.x, y = p.y, z = p.z;
    for (; t; t = t->parent()) {
        if (!t->onlyMoves()) {
            const Vector3 q = t->TurnAndScale({x, y, z});
            x = q.x, y = q.y, z = q.z;
        }
        const Vector3 at = t->localPosition();
        x += at.x, y += at.y, z += at.z;
    }
    return {x, y, z};
}

}  // namespace

// Out of line: the rare frame that turns or scales stays out of the way of the loops that carry points.
[[gnu::noinline]] Vector3 Transform::TurnAndScale(Vector3 p) const {
    return Rotate(Vector3::Scale(p, localScaleValue), localRotationValue);
}

void Transform::MarkChanged() { changed = ownChanged = ++changes; }

uint64_t Transform::LatestChange() const {
    uint64_t latest = 0;
    for (const Transform* t = this; t; t = t->parentTransform) latest = std::max(latest, t->changed);
    return latest;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (p == localPositionValue) return;
    localPositionValue = p;
    MarkChanged();
}

void Transform::Reframe() { moveOnly = !Turns(localRotationValue) && IsUnit(localScaleValue); }

void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotationValue) return;
    localRotationValue = degrees;
    Reframe();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    if (s == localScaleValue) return;
    localScaleValue = s;
    Reframe();
    MarkChanged();
}

void Transform::FollowBody(Vector3 world, const float* worldDegrees) {
    const Vector3 place = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    const float turn =
        worldDegrees ? *worldDegrees - (parentTransform ? parentTransform->rotation() : 0.0f) : localRotationValue;
    if (place == localPositionValue && turn == localRotationValue) return;
    localPositionValue = place;
    localRotationValue = turn;
    Reframe();
    for (Transform* child : children) child->changed = ++changes;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    const auto& s = parentTransform->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& s = parentTransform->children;
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : t->children) {
            if (c->owner->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == other) return true;
    }
    return false;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return CarryOut(this, local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The way up kept on the stack, so that the frames are taken root first without a call each;
    // on a longer way, what lies above the kept part is taken first, the same way.
    constexpr size_t kKept = 16;
    const Transform* way[kKept];
    size_t n = 0;
    const Transform* above = this;
    for (; above != nullptr && n < kKept; above = above->parentTransform) way[n++] = above;
    const Vector3 p = above != nullptr ? above->InverseTransformPoint(world) : world;
    float x = p.x, y = p.y, z = p.z;
    while (n > 0) {
        const Transform* t = way[--n];
        const Vector3 at = t->localPositionValue;
        x -= at.x, y -= at.y, z -= at.z;
        if (!t->moveOnly) {
            const Vector3 q = UnturnAndUnscale({x, y, z}, *t);
            x = q.x, y = q.y, z = q.z;
        }
    }
    return {x, y, z};
}

Vector3 Transform::position() const {
    return CarryOut(parentTransform, localPositionValue);
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parentTransform) r += t->localRotationValue;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parentTransform ? parentTransform->rotation() : 0.0f));
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScaleValue;
    for (const Transform* t = parentTransform; t; t = t->parentTransform) {
        if (!t->moveOnly) s = Vector3::Scale(s, t->localScaleValue);
    }
    return s;
}

void Transform::Detach() {
    if (!parentTransform) return;
    auto& s = parentTransform->children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject::Reparent(owner, [&] {
        Detach();
        parentTransform = newParent;
        if (newParent) newParent->children.push_back(this);
        if (worldPositionStays) {
            const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
            SetLocalScale(SafeDivide(worldScale, parentScale));
            SetRotation(worldRot);
            SetPosition(worldPos);
        }
        MarkChanged();
    });
}

}  // namespace engine
