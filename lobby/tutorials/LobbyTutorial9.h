#pragma once
#include "lobby/TutorialObj.h"

// The lobby tutorial of hard mode: it points at its button, presses it for the player and unlocks
// the content at a fixed page.
class LobbyTutorial9 : public TutorialObj {
public:
    engine::GameObject* hardModeButtonObjTween = nullptr;
    engine::GameObject* hardModeInfoButtonObjTween = nullptr;

    bool CheckTutorial(TutoCheck check) override;
    void TutorialOn(int index, float delay) override;
    void TutorialOff(int index, int skip) override;
    void ClearTutorial() override;
    void BuildParts() override;
};
