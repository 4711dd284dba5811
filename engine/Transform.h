#pragma once
#include "engine/Math.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, scale and z rotation (degrees) of a game object relative to its parent. Local values are
// plain fields; world values are computed through the parents.
class Transform {
public:
    Vector3 localPosition;
    float localRotation = 0;  // degrees about z
    Vector3 localScale = Vector3::One();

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
    explicit Transform(GameObject* owner_) : owner(owner_) {}
    void Detach();

    GameObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

}  // namespace engine
