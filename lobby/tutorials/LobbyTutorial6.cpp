/*
 * Runs the tutorial that unlocks PATROL: it releases and presses the patrol button, then points at
 * fast patrol. The second highlight carries its own touch area, switched on as page 2 closes and
 * off as page 3 opens. Closing page 3 presses fast patrol and puts clearBlockObj up until page 4
 * opens. Closing page 5 calls the shared End, which reaches ClearTutorial.
 */
#include "lobby/tutorials/LobbyTutorial6.h"

#include "engine/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "modes/PatrolUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

// The highlight over the fast-patrol button takes taps only while its page waits for them.
void TouchArea(engine::GameObject* highlight, bool on) {
    if (highlight == nullptr) return;
    if (auto* area = highlight->GetComponent<engine::UIBoxCollider>()) area->SetEnabled(on);
}

}  // namespace

void LobbyTutorial6::BuildParts() {
    patrolButtonObjTween = lobbytutorial::Highlight(*this, "PatrolButtonObjTween");
    fastPatrolButtonObjTween = lobbytutorial::Highlight(*this, "FastPatrolButtonObjTween");
    // The touch area is as large as the 180 by 180 sprite that Highlight makes, so taps land on
    // what the player sees.
    fastPatrolButtonObjTween->AddComponent<engine::UIBoxCollider>()->size = {180, 180, 0};
}

bool LobbyTutorial6::CheckTutorial(TutoCheck trigger) {
    return lobbytutorial::Start(*this, trigger, TutoCheck::START, patrolButtonObjTween);
}

void LobbyTutorial6::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Unlock(Player::UnlockContents::PATROL);
            if (lobby != nullptr) lobbytutorial::Release(lobby->patrolButton);
            break;
        case 3:
            TouchArea(fastPatrolButtonObjTween, false);
            break;
        case 4:
            // Pairs with the closing of page 3, which shows it; no other step in this class hides
            // it again.
            lobbytutorial::Show(clearBlockObj, false);
            break;
        default:
            break;
    }
}

void LobbyTutorial6::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            lobbytutorial::Show(patrolButtonObjTween, false);
            // Page 0's opening has already set the PATROL flag by the time this click runs.
            if (lobby != nullptr) lobby->PatrolButtonClick();
            break;
        case 2:
            TouchArea(fastPatrolButtonObjTween, true);
            lobbytutorial::Restart(fastPatrolButtonObjTween);
            break;
        case 3:
            lobbytutorial::Show(clearBlockObj, true);
            if (lobby != nullptr && lobby->patrolUI != nullptr) lobby->patrolUI->FastPatrolButtonClick();
            lobbytutorial::Show(fastPatrolButtonObjTween, false);
            break;
        case 5:
            lobbytutorial::End(*this);
            break;
        default:
            break;
    }
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial6::ClearTutorial() { lobbytutorial::Cleared(TutorialManager::TutorialList::unlockPatrol, 6, true); }
