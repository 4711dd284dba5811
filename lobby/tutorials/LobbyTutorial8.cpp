/*
 * Runs the tutorial that unlocks INFINITEDUNGEON, with its own work all on page 0. The highlight
 * pulses from the start; opening the page sets the flag and releases the lobby button, and closing
 * it hides the highlight and calls the shared End, which reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial8.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial8::BuildParts() {
    infiniteDungeonButtonObjTween = lobbytutorial::Highlight(*this, "InfiniteDungeonButtonObjTween");
}

bool LobbyTutorial8::CheckTutorial(TutoCheck trigger) {
    return lobbytutorial::Start(*this, trigger, TutoCheck::START, infiniteDungeonButtonObjTween);
}

void LobbyTutorial8::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Unlock(Player::UnlockContents::INFINITEDUNGEON);
            if (lobby != nullptr) lobbytutorial::Release(lobby->infiniteDungeonButton);
            break;
        default:
            break;
    }
}

void LobbyTutorial8::TutorialOff(int index, int skip) {
    switch (index) {
        case 0:
            lobbytutorial::Show(infiniteDungeonButtonObjTween, false);
            // The tutorial is over with its first page, so the record is made here, ahead of the
            // base class's own closing work.
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial8::ClearTutorial() {
    lobbytutorial::Cleared(TutorialManager::TutorialList::unlockInfiniteDungeon, 8, true);
}
