#pragma once
#include "lobby/TutorialObj.h"

// The first stage's tutorial: fixed buff offers, a life that never runs out, boss pages, a skip and
// the return to the lobby in place of the result screen. Every page it opens stops the game's time.
class StageTutorial1Obj : public TutorialObj {
public:
    static constexpr const char* kTemplate = "Tutorial/Stage1";
    static constexpr int kFixedSkillUid = 7;
    // At or below this life a hit opens the refill page in place of the death check.
    static constexpr int kLifeFloor = 30;
    static constexpr int kBossPage = 12;
    static constexpr int kDeadPage = 13;
    static constexpr int kBossEndPage = 14;

    engine::GameObject* skipButtonObj = nullptr;
    engine::GameObject* skipPopupObj = nullptr;
    float beforeTimeScale = 1;

    void Init() override;
    bool CheckTutorial(TutoCheck check) override;
    void TutorialOn(int index, float delay) override;
    void TutorialOff(int index, int skip) override;
    void ClearTutorial() override;
    void BuildParts() override;

    void SkipButtonClick();
    void Skip();
    void SkipCancel();
    void MoveShopSkipButton();
    void MoveBaseSkipButton();

private:
    void PlaceSkipButton(float fromTop);
    // Saves, stops the sounds and goes back to the lobby.
    void LeaveForLobby();
};
