/*
 * Runs the tutorial that unlocks ABILITY. Closing page 0 releases the lobby button and starts its
 * highlight, page 1 sets the flag as it opens, and its closing presses the button for the player.
 * Closing page 2 calls the shared End, which reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial3.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial3::BuildParts() {
    abiityButtonObjTween = lobbytutorial::Highlight(*this, "AbiityButtonObjTween");
}

bool LobbyTutorial3::CheckTutorial(TutoCheck trigger) { return lobbytutorial::Start(*this, trigger, TutoCheck::START); }

void LobbyTutorial3::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    switch (index) {
        case 1:
            lobbytutorial::Unlock(Player::UnlockContents::ABILITY);
            break;
        default:
            break;
    }
}

void LobbyTutorial3::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Restart(abiityButtonObjTween);
            if (lobby != nullptr) lobbytutorial::Release(lobby->abilityButton);
            break;
        case 1:
            lobbytutorial::Show(abiityButtonObjTween, false);
            // The click comes only after page 1's opening has set the ABILITY flag, so it must not
            // move to an earlier page.
            if (lobby != nullptr) lobby->AbilityButtonClick();
            break;
        case 2:
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial3::ClearTutorial() { lobbytutorial::Cleared(TutorialManager::TutorialList::unlockAbility, 3, true); }
