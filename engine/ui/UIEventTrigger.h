#pragma once
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventList.h"

namespace engine {

// Runs event lists for the pointer events of its object, for controls that are not buttons (a
// joystick's press and release, a drag area's start and end).
class UIEventTrigger : public UIEventHandler {
public:
    UIEventList onPress, onRelease, onClick, onHold, onDragStart, onDrag, onDragEnd, onSelect, onDeselect;

    void OnPress(bool pressed) override { (pressed ? onPress : onRelease).Execute(); }
    void OnClick() override { onClick.Execute(); }
    void OnHold() override { onHold.Execute(); }
    void OnDragStart() override { onDragStart.Execute(); }
    void OnDrag(Vector2) override { onDrag.Execute(); }
    void OnDragEnd() override { onDragEnd.Execute(); }
    void OnSelect(bool selected) override { (selected ? onSelect : onDeselect).Execute(); }
};

}  // namespace engine
