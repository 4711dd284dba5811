/*
 * Shows the language choice, keeps a tapped language as a pending pick, and applies it by storing
 * it and loading the lobby again. Each entry point takes the parts first, since any of them may
 * run before Awake. A tap goes from LanguageButton to LanguageButtonClick, which only marks the
 * pick; ChangeButtonClick applies it, and UIOff runs that same step before hiding the panel.
 */
#include "lobby/LanguageUI.h"

#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/ui/ShowParts.h"
#include "lobby/OptionUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"

void LanguageUI::Awake() { TakeParts(); }

// Also before the first wake: the panel is made under the closed settings panel.
void LanguageUI::TakeParts() {
    // A set root means the buttons are already wired; running on would add each click action a
    // second time.
    if (ui != nullptr) return;
    ui = engine::ChildOrMade(gameObject(), "UI", false);
    langButtons.clear();
    for (int language = 1; language <= kLanguages; ++language) {
        engine::UIButton* button = engine::ButtonOrMade(ui, "Lang" + std::to_string(language));
        LanguageButton* pick = engine::TakeOrAdd<LanguageButton>(button->gameObject());
        pick->languageUI = this;
        pick->language = language;
        button->onClick.Add(engine::Action::Of(pick, &LanguageButton::ButtonClick));
        langButtons.push_back(button);
    }
    engine::ButtonOrMade(ui, "ChangeButton")->onClick.Add(engine::Action::Of(this, &LanguageUI::ChangeButtonClick));
    engine::ButtonOrMade(ui, "CloseButton")->onClick.Add(engine::Action::Of(this, &LanguageUI::UIOff));
}

void LanguageUI::UIOn() {
    TakeParts();
    language = engine::SettingsStore::Main().GetInt("language", LoginManager::language);
    MarkButtons(language);
    ui->SetActive(true);
    onLobbyStack = OptionUI::PushClose(engine::Action::Of(this, &LanguageUI::UIOff));
}

void LanguageUI::UIOff() {
    // Closing applies a language picked but not confirmed.
    ChangeButtonClick();
    TakeParts();
    ui->SetActive(false);
    OptionUI::PopClose(engine::Action::Of(this, &LanguageUI::UIOff), onLobbyStack);
}

bool LanguageUI::IsOpen() const { return ui != nullptr && ui->activeSelf(); }

void LanguageUI::LanguageButtonClick(int pick) {
    TakeParts();
    tempLang = pick;
    MarkButtons(pick);
}

void LanguageUI::ChangeButtonClick() {
    // Nothing picked, or the current language picked again, must not reload the lobby; this also
    // lets UIOff call here on each close.
    if (tempLang == language || tempLang <= 0) return;
    language = tempLang;
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    settings.SetInt("language", language);
    settings.Save();
    // The new language is in place before Init and the scene load run.
    LoginManager::language = language;
    LoginManager::Init();
    LoadingSceneController::LoadScene("Lobby", "");
}

void LanguageUI::MarkButtons(int marked) {
    for (int i = 0; i < static_cast<int>(langButtons.size()); ++i) {
        // Languages count from 1 and the list from 0: marking 3 highlights langButtons[2].
        langButtons[i]->SetNormalSprite(i + 1 == marked ? "common_box_109" : "common_box_110");
    }
}

void LanguageButton::ButtonClick() {
    if (languageUI != nullptr) languageUI->LanguageButtonClick(language);
}
