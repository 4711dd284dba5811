/*
 * Runs the tutorial that unlocks HARDMODE with two highlights shown in turn. The button's one
 * pulses from the start, while page 0 sets the flag and releases the button. Page 1 opens the hard
 * mode panel, and page 2 pulses the info highlight. Closing page 2 calls the shared End, which
 * reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial9.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "modes/HardModeUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial9::BuildParts() {
    hardModeButtonObjTween = lobbytutorial::Highlight(*this, "HardModeButtonObjTween");
    hardModeInfoButtonObjTween = lobbytutorial::Highlight(*this, "HardModeInfoButtonObjTween");
}

bool LobbyTutorial9::CheckTutorial(TutoCheck trigger) {
    return lobbytutorial::Start(*this, trigger, TutoCheck::START, hardModeButtonObjTween);
}

void LobbyTutorial9::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Unlock(Player::UnlockContents::HARDMODE);
            if (lobby != nullptr) lobbytutorial::Release(lobby->hardModeButton);
            break;
        case 1:
            // Page 1 opens the panel itself rather than pressing the lobby button; the flag from
            // page 0 is set by then.
            if (lobby != nullptr && lobby->hardStageUI != nullptr) lobby->hardStageUI->UIOn();
            break;
        case 2:
            lobbytutorial::Restart(hardModeInfoButtonObjTween);
            break;
        default:
            break;
    }
}

void LobbyTutorial9::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            // Release showed this button when page 0 opened; showing it again makes sure it is up
            // as its highlight goes.
            if (lobby != nullptr && lobby->hardModeButton != nullptr) lobbytutorial::Show(lobby->hardModeButton->gameObject(), true);
            lobbytutorial::Show(hardModeButtonObjTween, false);
            break;
        case 2:
            lobbytutorial::Show(hardModeInfoButtonObjTween, false);
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial9::ClearTutorial() { lobbytutorial::Cleared(TutorialManager::TutorialList::unlockHardMode, 9, true); }
