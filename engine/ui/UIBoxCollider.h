#pragma once
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The pointer's hit area of a UI object: a box around center in the object's local coordinates.
// An object with one takes (and so blocks) the pointer even without event handlers.
class UIBoxCollider : public UIBehaviour {
public:
    Vector3 center;
    Vector3 size{100, 100, 0};

    bool ContainsWorld(Vector3 world) const;
};

}  // namespace engine
