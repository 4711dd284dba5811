/*
 * Holds the steps the lobby tutorials are built from, so that a tutorial mainly lists what its
 * pages do. Start opens the first page through a coroutine; End drops the running flag, calls the
 * tutorial's ClearTutorial, which hands its name and number to Cleared, and then saves. Release,
 * Restart, Show and PlaceOver accept null, so pages can pass lobby parts that are absent.
 */
#include "lobby/tutorials/LobbyTutorialSteps.h"

#include "data/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "online/AnalyticsManager.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <string>

namespace lobbytutorial {

bool Start(TutorialObj& tutorial, TutorialObj::TutoCheck trigger, TutorialObj::TutoCheck own,
           engine::GameObject* highlight) {
    if (trigger != own) return true;
    LoginManager::tutorialOn = true;
    if (highlight != nullptr) Restart(highlight);
    const int page = tutorial.FirstPage(own);
    // The -1 test comes first because page also indexes textDelay. With no page found, the running
    // flag and the highlight are still set.
    if (page != -1) tutorial.StartCoroutine(tutorial.DelayedTutorialOn(tutorial.textDelay[page], page));
    return true;
}

void Unlock(Player::UnlockContents content) {
    if (LoginManager::player != nullptr) LoginManager::player->UnlockContent(static_cast<int>(content));
}

void Release(engine::UIButton* button) {
    if (button == nullptr) return;
    button->gameObject()->SetActive(true);
    button->SetInteractable(true);
    button->SetDefaultColor({1, 1, 1, 1});
}

void Restart(engine::GameObject* highlight) {
    if (highlight == nullptr) return;
    highlight->SetActive(true);
    for (engine::Tweener* pulse : highlight->GetComponents<engine::Tweener>()) {
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void PlaceOver(engine::GameObject* marker, const engine::GameObject* target) {
    if (marker != nullptr && target != nullptr) marker->transform().SetPosition(target->transform().position());
}

void End(TutorialObj& tutorial) {
    // The flag drops before ClearTutorial, because that can ask the lobby for its next checks; a
    // tutorial started there sets the flag again, and a later clear would wipe it.
    LoginManager::tutorialOn = false;
    tutorial.ClearTutorial();
    // Saved last, so that the local save holds the clear record.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
}

void Cleared(TutorialManager::TutorialList name, int number, bool checkAfter) {
    if (LoginManager::player != nullptr) LoginManager::player->ClearTutorial(EnumName(name));
    // The record is written first, so the lobby's checks find this tutorial already cleared.
    if (checkAfter && LobbyUI::instance != nullptr) LobbyUI::instance->CheckAfterTutorial();
    if (AnalyticsManager::instance != nullptr) AnalyticsManager::instance->LogLobbyTutorial(number);
}

engine::GameObject* Highlight(TutorialObj& tutorial, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, tutorial.gameObject());
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetAtlas("UI");
    sprite->SetSpriteName("common_box_102");
    sprite->SetDimensions(180, 180);
    auto* pulse = object->AddComponent<engine::TweenScale>();
    // The 180 wide box grows to 207 (180 x 1.15) in half a second, then runs back, over and over
    // while it shows.
    pulse->to = {1.15f, 1.15f, 1};
    pulse->duration = 0.5f;
    pulse->style = engine::Tweener::Style::PING_PONG;
    pulse->ignoreTimeScale = true;
    object->SetActive(false);
    return object;
}

}  // namespace lobbytutorial
