#pragma once
#include "engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, scale and z rotation (degrees) of a game object relative to its parent; world values
// are computed through the parents. Every change of place, rotation, scale, parent or activity made
// through the setters takes the next number of one counter, so a reader can tell what moved since
// it last looked.
class Transform {
public:
    Vector3 localPosition() const { return localPositionValue; }
    float localRotation() const { return localRotationValue; }  // degrees about z
    Vector3 localScale() const { return localScaleValue; }
    // Its own frame neither turns (0 or -0 degrees) nor scales (exactly one on every axis): a point
    // passes through it by its place alone, to the bit. Most frames are such.
    bool onlyMoves() const { return moveOnly; }
    // A point of its own frame scaled and turned, its place not yet added: the part of the way out
    // that a frame which only moves leaves out.
    Vector3 TurnAndScale(Vector3 p) const;
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector3 s);
    // The number the object's own latest change took, and the greatest along its way to the root:
    // the subtree under a changed object has changed with it.
    uint64_t changeSerial() const { return changed; }
    // The number its latest change of its own values or parent took: a pose its parent reached in
    // a physics step moves it in the world, not against that parent, and leaves this.
    uint64_t ownChangeSerial() const { return ownChanged; }
    uint64_t LatestChange() const;
    // The number the latest change of any object took.
    static uint64_t ChangeCount() { return changes; }

    GameObject* gameObject() const { return owner; }
    Transform* parent() const { return parentTransform; }
    Transform* root();
    // worldPositionStays keeps the world place (position, rotation and scale) across the move.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A path of child names joined by "/", as "Panel/Button/Label".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // world z rotation
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class PhysicsWorld;
    explicit Transform(GameObject* owner_) : owner(owner_) {}
    void Detach();
    void MarkChanged();
    // The pose a body reached in a physics step (worldDegrees null: not turned). The world knows
    // it already, so the object is not marked; what hangs below it has moved, so its children are.
    void FollowBody(Vector3 world, const float* worldDegrees);
    void Reframe();

    Vector3 localPositionValue;
    float localRotationValue = 0;
    Vector3 localScaleValue = Vector3::One();
    bool moveOnly = true;
    GameObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    uint64_t changed = 0;
    uint64_t ownChanged = 0;
    static inline uint64_t changes = 0;
};

}  // namespace engine
