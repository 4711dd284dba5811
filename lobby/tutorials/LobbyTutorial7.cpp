/*
 * Runs the tutorial that unlocks SPECIALDUNGEON. Closing page 1 starts the highlight, page 2 sets
 * the flag and releases the lobby button as it opens, and its closing hides the highlight and
 * presses the button. Closing page 4 calls the shared End, which reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial7.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial7::BuildParts() {
    specialDungeonButtonObjTween = lobbytutorial::Highlight(*this, "SpecialDungeonButtonObjTween");
}

// Start gets no highlight: the marker waits until page 1 has closed.
bool LobbyTutorial7::CheckTutorial(TutoCheck trigger) { return lobbytutorial::Start(*this, trigger, TutoCheck::START); }

void LobbyTutorial7::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 2:
            lobbytutorial::Unlock(Player::UnlockContents::SPECIALDUNGEON);
            if (lobby != nullptr) lobbytutorial::Release(lobby->specialDungeonButton);
            break;
        default:
            break;
    }
}

void LobbyTutorial7::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 1:
            lobbytutorial::Restart(specialDungeonButtonObjTween);
            break;
        case 2:
            lobbytutorial::Show(specialDungeonButtonObjTween, false);
            // The click relies on the flag and the release made when this page opened.
            if (lobby != nullptr) lobby->SpecialDungeonButtonClick();
            break;
        case 4:
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial7::ClearTutorial() {
    lobbytutorial::Cleared(TutorialManager::TutorialList::unlockSpecialDungeon, 7, true);
}
