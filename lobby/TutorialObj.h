#pragma once
#include "engine/Component.h"
#include "lobby/TutorialManager.h"

#include <string>

// The base of every tutorial, lobby or stage. The run and the lobby send it triggers; a tutorial
// that takes a trigger over answers true.
class TutorialObj : public engine::Component {
public:
    // The triggers the run sends.
    enum class TutoCheck { START = 0, BUFFSHOP = 3, GAMECLEAR = 6, DEAD = 7, BOSSAPPEAR = 8, BOSSEND = 9 };

    TutorialManager::TutorialList tutorialName = TutorialManager::TutorialList::stage_1;
    // The skill a tutorial forces, -1 for none.
    int fixedSkillUid = -1;

    virtual void Init() {}
    virtual bool CheckTutorial(TutoCheck) { return false; }
    virtual void TutorialOn(int, bool) {}
};
