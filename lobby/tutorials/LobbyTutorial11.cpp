/*
 * Runs the tutorial that unlocks ADDSTAGE1, with its own work all on page 1. Opening that page
 * pulses the highlight and sets the unlock flag; closing it hides the highlight and calls the
 * shared End, which reaches ClearTutorial. Other pages pass straight to the base class.
 */
#include "lobby/tutorials/LobbyTutorial11.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial11::BuildParts() {
    buffObjTween = lobbytutorial::Highlight(*this, "BuffObjTween");
}

bool LobbyTutorial11::CheckTutorial(TutoCheck trigger) {
    return lobbytutorial::Start(*this, trigger, TutoCheck::START);
}

void LobbyTutorial11::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    switch (index) {
        case 1:
            lobbytutorial::Restart(buffObjTween);
            lobbytutorial::Unlock(Player::UnlockContents::ADDSTAGE1);
            break;
        default:
            break;
    }
}

void LobbyTutorial11::TutorialOff(int index, int skip) {
    switch (index) {
        case 1:
            lobbytutorial::Show(buffObjTween, false);
            // End comes before the base call, so the running flag is already down when the base
            // handles the closing.
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial11::ClearTutorial() {
    lobbytutorial::Cleared(TutorialManager::TutorialList::unlockAddStage1, 11, true);
}
