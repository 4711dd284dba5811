#pragma once
#include "lobby/TutorialObj.h"

// The lobby tutorial of the season pass: it points at its button, presses it for the player and unlocks
// the content at a fixed page.
class LobbyTutorial5 : public TutorialObj {
public:
    engine::GameObject* seasonPassButtonObjTween = nullptr;
    engine::GameObject* packageTabObjTween = nullptr;

    bool CheckTutorial(TutoCheck check) override;
    void TutorialOn(int index, float delay) override;
    void TutorialOff(int index, int skip) override;
    void ClearTutorial() override;
    void BuildParts() override;
};
