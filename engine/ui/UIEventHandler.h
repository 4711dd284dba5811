#pragma once
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A component that takes pointer events on its object. The UI system hit-tests the pointer against
// active objects (their UIBoxCollider, else their widget's rectangle) in depth order and sends the
// events to every enabled handler on the object hit:
//   OnPress(true) when the pointer goes down on it, OnPress(false) when it goes up again;
//   OnClick when it goes up over the same object without having dragged;
//   OnHold once when the press has lasted the system's hold time without a drag;
//   OnDragStart, then OnDrag (the move in world units, every frame it moves), then OnDragEnd at the
//   release, once the pointer moved beyond the drag threshold;
//   OnSelect(true / false) when the object becomes or stops being the selected one.
class UIEventHandler : public UIBehaviour {
public:
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnHold() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnSelect(bool /*selected*/) {}
    // An object with a handler that is not interactable is passed over by the hit test.
    virtual bool interactable() const { return true; }

protected:
    UIEventHandler() = default;
};

}  // namespace engine
