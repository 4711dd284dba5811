#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class UILabel;
}

// The start scene's full-screen message overlay, with waiting dots and a timed hide. Parts left
// unset are found under its object: "UI" and "UI/Body".
class ScreenPopupObj : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UILabel* bodyLabel = nullptr;
    // The text shown in front of the dots.
    std::string bodyText;
    engine::RoutineHandle loadingEffectRoutine;

    void Awake() override;
    // Showing again calls off a hide still pending from an earlier AutoOffStart.
    void UIOn();
    void UIOff();
    void SetBodyLabel(const std::string& text);
    void LoadingEffectOn();
    void LoadingEffectOff();
    // Shows text and hides the overlay 2 seconds later; it does not show the overlay.
    void AutoOffStart(const std::string& text);
    bool IsOn() const;

private:
    engine::Routine LoadingEffect();
    engine::Routine AutoOff();
    void ShowText(const std::string& text);
    void StopAutoOff();

    engine::RoutineHandle autoOffRoutine;
};
