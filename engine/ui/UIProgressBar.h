#pragma once
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEventList.h"

namespace engine {

class UIWidget;

// A gauge from 0 to 1. The foreground shows the value: a sprite by its fill amount, any other
// widget by its width against the width it had when it became the foreground.
class UIProgressBar : public UIBehaviour {
public:
    // Runs after every change of the value.
    UIEventList onChange;
    // With steps above 1 the value snaps to the nearest of that many evenly spaced values.
    int numberOfSteps = 0;

    float value() const { return amount; }
    // Clamped to 0..1.
    void SetValue(float value);

    void SetForeground(UIWidget* widget);
    UIWidget* foregroundWidget() const { return foreground.Get(); }

    std::string Describe() const override;

private:
    void Apply();
    float amount = 1;
    Handle<UIWidget> foreground;
    int fullWidth = 0;
};

}  // namespace engine
