/*
 * Runs the tutorial that unlocks TOURNAMENT. Page 0 shows one highlight; page 1 sets the unlock
 * flag and opens the mode panel. Closing page 1 calls the shared End, which comes back through
 * ClearTutorial to write the record.
 */
#include "lobby/tutorials/LobbyTutorial10.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/ModeUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial10::BuildParts() {
    modeButtonObj = lobbytutorial::Highlight(*this, "ModeButtonObj");
}

bool LobbyTutorial10::CheckTutorial(TutoCheck trigger) {
    // No highlight is handed to Start, so the marker stays hidden until page 0 opens.
    return lobbytutorial::Start(*this, trigger, TutoCheck::START);
}

void LobbyTutorial10::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Show(modeButtonObj, true);
            break;
        case 1:
            // The flag goes first, so the panel opens on a profile that already holds the unlock.
            lobbytutorial::Unlock(Player::UnlockContents::TOURNAMENT);
            if (lobby != nullptr && lobby->modeUI != nullptr) lobby->modeUI->UIOn();
            break;
        default:
            break;
    }
}

void LobbyTutorial10::TutorialOff(int index, int skip) {
    switch (index) {
        case 0:
            lobbytutorial::Show(modeButtonObj, false);
            break;
        case 1:
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial10::ClearTutorial() {
    lobbytutorial::Cleared(TutorialManager::TutorialList::unlockTournament, 10, true);
}
