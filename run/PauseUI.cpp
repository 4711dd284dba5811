/*
 * Opens and closes the pause panel and resumes the run when it closes. Awake finds the panel's
 * parts by path and wires the buttons; PauseUIOn and BuffPauseUIOn are the two ways in, and both
 * close through PauseUIOff. The buffPause flag remembers which way was taken, since closing over
 * the buff shop must leave the run stopped.
 */
#include "run/PauseUI.h"

#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "client/SoundManager.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/OptionUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/StageBuffUI.h"

namespace {

// The first stage tutorial runs until "stage_1" is cleared; the run cannot be left before.
bool FirstTutorialCleared() {
    const std::shared_ptr<Player>& player = LoginManager::player;
    // With no profile, or no entry for the stage, the tutorial counts as not cleared.
    if (!player) return false;
    const Player::TutorialClear* entry = player->tutorialClearDic.Find("stage_1");
    return entry && entry->clear;
}

std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

}  // namespace

void PauseUI::Awake() {
    if (!ui) ui = engine::FindChild(gameObject(), "UI");
    if (!lobbyButtonObj) lobbyButtonObj = engine::FindChild(gameObject(), "UI/LobbyButton");
    if (lobbyButtonObj) {
        // Decided once, here: a tutorial cleared later in the life of this panel does not bring
        // the button up.
        lobbyButtonObj->SetActive(FirstTutorialCleared());
        if (auto* button = lobbyButtonObj->GetComponent<engine::UIButton>())
            button->onClick.Add(engine::Action::Of(this, &PauseUI::LobbyButtonClick));
    }
    if (engine::GameObject* resume = engine::FindChild(gameObject(), "UI/ContinueButton")) {
        if (auto* button = resume->GetComponent<engine::UIButton>())
            button->onClick.Add(engine::Action::Of(this, &PauseUI::PauseUIOff));
    }
    if (engine::GameObject* option = engine::FindChild(gameObject(), "UI/OptionButton")) {
        if (auto* button = option->GetComponent<engine::UIButton>())
            button->onClick.Add(engine::Action::Of(this, &PauseUI::OptionButtonClick));
    }
    if (!stageBuffUI && ui) {
        engine::GameObject* grid = engine::FindChild(ui, "StageBuffUI");
        if (!grid) grid = engine::GameObject::Create("StageBuffUI", ui);
        stageBuffUI = grid->GetComponent<StageBuffUI>();
        if (!stageBuffUI) stageBuffUI = grid->AddComponent<StageBuffUI>();
    }
    buffPause = false;
}

bool PauseUI::IsOpen() const { return ui && ui->activeSelf(); }

void PauseUI::PauseUIOn() {
    // The back key gets the same closing path as the continue button. The pause flag, the sounds
    // and the time scale are not touched here, though PauseUIOff resets all three.
    if (gameUI) gameUI->AddEscActionList(engine::Action::Of(this, &PauseUI::PauseUIOff));
    if (ui) ui->SetActive(true);
    if (stageBuffUI) stageBuffUI->SetBuffIcon();
}

void PauseUI::BuffPauseUIOn() {
    buffPause = true;
    if (ui) ui->SetActive(true);
    if (stageBuffUI) stageBuffUI->SetBuffIcon();
}

void PauseUI::PauseUIOff() {
    // Over the buff shop the pause flag, the sounds and the time scale stay as they are, because
    // the shop still holds the run.
    if (!buffPause) {
        if (GameManager::instance) GameManager::instance->pause = false;
        if (SoundManager::instance) SoundManager::instance->PauseAllSound(false);
        // The run's own speed comes back, so a run at scale 2 resumes at 2, not at 1.
        engine::Time::SetTimeScale(GameManager::instance ? GameManager::instance->timeScale : 1);
        if (gameUI) gameUI->PauseEndChedk();
    }
    // Cleared after the test above, so that the next opening from the pause button resumes the run
    // on closing.
    buffPause = false;
    if (stageBuffUI && stageBuffUI->buffInfoObj) stageBuffUI->buffInfoObj->SetActive(false);
    if (ui) ui->SetActive(false);
    if (gameUI) gameUI->DelEscActionList(engine::Action::Of(this, &PauseUI::PauseUIOff));
}

void PauseUI::LobbyButtonClick() {
    // A failed creation leaves lobbyPopup null, so the next press tries again; once made, the same
    // popup is shown each time.
    if (!lobbyPopup) {
        if (!PopupManager::instance) return;
        lobbyPopup = PopupManager::instance->CreateNormalPopup(2);
        if (!lobbyPopup) return;
        lobbyPopup->transform().SetParent(&transform(), false);
        lobbyPopup->transform().SetLocalScale(engine::Vector3::One());
        lobbyPopup->SetTitle(Text("word_notice"));
        lobbyPopup->SetBody(Text("message_warning_stageOut"));
        if (lobbyPopup->bodyLabel) lobbyPopup->bodyLabel->SetColor(engine::Color::White());
        lobbyPopup->SetButton1Text(Text("word_cancel"));
        lobbyPopup->SetButton2Text(Text("word_lobby"));
        // The action keeps the gameUI pointer of this moment; a gameUI set later does not reach a
        // popup already made.
        GameUI* screen = gameUI;
        lobbyPopup->SetButton2Action([screen] { if (screen) screen->ExitButtonClick(); });
    }
    lobbyPopup->UIOn();
}

void PauseUI::OptionButtonClick() {
    if (!optionUI) optionUI = engine::GameObject::Create("OptionUI", gameObject())->AddComponent<OptionUI>();
    optionUI->UIOn();
}
