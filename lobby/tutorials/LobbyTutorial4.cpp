/*
 * Runs the tutorial that unlocks ACHIEVEMENT. Its highlight pulses from the start, page 0 sets the
 * flag and releases the lobby button, and closing page 0 presses that button for the player.
 * Closing page 1 calls the shared End, which reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial4.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void LobbyTutorial4::BuildParts() {
    achievementButtonObjTween = lobbytutorial::Highlight(*this, "AchievementButtonObjTween");
}

bool LobbyTutorial4::CheckTutorial(TutoCheck trigger) {
    // Handing over the highlight makes it pulse at once, before the delay of the first page has
    // run out; BuildParts must have made it by then.
    return lobbytutorial::Start(*this, trigger, TutoCheck::START, achievementButtonObjTween);
}

void LobbyTutorial4::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Unlock(Player::UnlockContents::ACHIEVEMENT);
            if (lobby != nullptr) lobbytutorial::Release(lobby->achievementButton);
            break;
        default:
            break;
    }
}

void LobbyTutorial4::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Show(achievementButtonObjTween, false);
            if (lobby != nullptr) lobby->AchievementButtonClick();
            break;
        case 1:
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial4::ClearTutorial() {
    lobbytutorial::Cleared(TutorialManager::TutorialList::unlockAchievement, 4, true);
}
