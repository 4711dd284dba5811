#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

// A reward or item cell that tells a tap from a held press: a press held for kHoldSeconds shows the
// cell's information (InfoOn) and its release does nothing more; a release before that is the tap.
class TapOrHoldCell : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.6f;

    void ButtonPress();
    void ButtonRelease();
    virtual void InfoOn() = 0;

    float pressTime = 0;
    engine::RoutineHandle pressCoroutine;
    bool pressOn = false;

protected:
    // Sends the pointer's press and release on target (the cell or one of its parts) here.
    void BindPress(engine::GameObject* target);
    // The cell's tap: a release before the hold.
    virtual void Tapped() {}
    // At the press, before the hold starts: what the release and the hold compare against.
    virtual void Pressed() {}
    // A press whose cell moved since (its row was scrolled) is neither a tap nor a hold.
    virtual bool Dragged() const { return false; }
    engine::Routine PressCheck();
};
