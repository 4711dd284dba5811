/*
 * Runs the tutorial that unlocks SEASONPASS with two highlights shown in turn. The package tab's
 * pulses from the start and goes when page 0 closes, which starts the season pass one. Page 1
 * releases that button and sets the flag as it opens, and its closing calls the shared End, which
 * reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial5.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial5::BuildParts() {
    seasonPassButtonObjTween = lobbytutorial::Highlight(*this, "SeasonPassButtonObjTween");
    packageTabObjTween = lobbytutorial::Highlight(*this, "PackageTabObjTween");
}

bool LobbyTutorial5::CheckTutorial(TutoCheck trigger) {
    return lobbytutorial::Start(*this, trigger, TutoCheck::START, packageTabObjTween);
}

void LobbyTutorial5::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            // The tab itself is shown here, so that the highlight started earlier points at a
            // visible tab.
            if (lobby != nullptr) lobbytutorial::Show(lobby->packageTabObj, true);
            break;
        case 1:
            if (lobby != nullptr) lobbytutorial::Release(lobby->seasonPassButton);
            lobbytutorial::Unlock(Player::UnlockContents::SEASONPASS);
            break;
        default:
            break;
    }
}

void LobbyTutorial5::TutorialOff(int index, int skip) {
    switch (index) {
        case 0:
            lobbytutorial::Show(packageTabObjTween, false);
            lobbytutorial::Restart(seasonPassButtonObjTween);
            break;
        case 1:
            lobbytutorial::Show(seasonPassButtonObjTween, false);
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial5::ClearTutorial() {
    lobbytutorial::Cleared(TutorialManager::TutorialList::unlockSeasonPass, 5, true);
}
