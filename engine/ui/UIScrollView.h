#pragma once
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEventList.h"

namespace engine {

class UIPanel;

// Scrolls the content of the clipping panel on its object. Moving the view moves the panel's object
// by d and its clip offset by -d, so the clip region stays where it is on screen while the content
// slides under it. A drag (through UIDragScrollView on the content) moves it; on release it coasts
// with its momentum and, with the spring, returns inside the content's bounds. When it comes to
// rest after a drag, onStoppedMoving runs once.
class UIScrollView : public UIBehaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // Scales how much of the drag's speed the view keeps as momentum (35 keeps it all).
    float momentumAmount = 35;
    // Momentum lost per second, as the rate of an exponential decay.
    float momentumDecay = 9;
    bool restrictWithinPanel = true;

    UIEventList onDragStarted, onDragFinished, onStoppedMoving;

    UIPanel* panel() const;
    // Design points per second.
    Vector3 currentMomentum() const { return momentum; }
    bool isDragging() const { return dragged && pressed; }
    bool isMoving() const;

    // Moves the view's object by relative (in its parent's coordinates) and the clip offset back.
    void MoveRelative(Vector3 relative);
    // 0 puts the content's left / top edge at the view's, 1 its right / bottom edge.
    void SetDragAmount(float x, float y);
    // Back to the start: the content's top left at the view's top left.
    void ResetPosition();
    // Stops a running spring (and the momentum); the view stays where it is.
    void DisableSpring();
    void StopMoving();
    // Brings the content back inside the view's bounds, at once or with the spring.
    void RestrictWithinBounds(bool instant);

    // The content's bounds in the panel's local coordinates: the widgets below the view, and the
    // whole lists of recycling grids rather than their few cells.
    Rect bounds() const;

    // Pointer input from the content (UIDragScrollView).
    void Press(bool down);
    void Drag(Vector2 worldDelta);

    std::string Describe() const override;

protected:
    void UIUpdate() override;

private:
    // How far the view's clip region must move (panel coordinates) to sit inside the content.
    Vector2 ConstrainOffset() const;
    void MoveView(Vector2 viewDelta);

    Vector3 momentum;
    bool pressed = false, dragged = false, draggedThisFrame = false;
    bool moving = false;  // moved since the last press, until it comes to rest
    bool springing = false;
    Vector2 springLeft;   // view movement still to go
};

}  // namespace engine
