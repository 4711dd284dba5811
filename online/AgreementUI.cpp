/*
 * Builds the consent panel, follows its four toggles and stores the choices. Awake creates the
 * panel hidden, and UIOn shows it with everything unticked. Each change runs ToggleCheck, which
 * derives agree from the two required toggles, and AgreeButtonClick does nothing until that flag
 * is set. The two view buttons open a page whose address comes from the settings or from a
 * built-in table.
 */
#include "online/AgreementUI.h"

#include "client/MultiStringLabel.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/devices/Devices.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIToggle.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "profile/Player.h"

namespace {

// key names the setting that can replace the address; fallback serves when that setting is missing
// or empty.
struct Page {
    const char* key;
    const char* fallback;
};
// Terms, privacy; each other-language then Korean.
constexpr Page kPages[2][2] = {
    {{"termsUrl", "https://runslash.example/terms"}, {"termsUrlKorean", "https://runslash.example/ko/terms"}},
    {{"privacyUrl", "https://runslash.example/privacy"}, {"privacyUrlKorean", "https://runslash.example/ko/privacy"}},
};

}  // namespace

void AgreementUI::Awake() {
    // A panel that is already set is left as it is: nothing below is built or wired for it.
    if (ui != nullptr) return;
    ui = StartScreenParts::Panel("UI", gameObject(), 20);
    // The order must match ToggleIndex, because the toggles are read back by those indexes.
    const char* const codes[4] = {"word_agreeTerms", "word_agreePrivacy", "word_agreePush", "word_agreeNightPush"};
    for (int i = 0; i < 4; ++i) {
        // Rows lie 140 apart, at 300, 160, 20 and -120, so the two view buttons at 300 and 160
        // stand beside the terms and privacy toggles.
        toggles[i] = StartScreenParts::Toggle("Toggle" + std::to_string(i), ui, {-300, 300.0f - 140 * i, 0}, codes[i]);
        toggles[i]->onChange.Add(engine::Action::Of(this, &AgreementUI::ToggleCheck));
    }
    termButton = StartScreenParts::Button("TermButton", ui, {300, 300, 0}, "word_viewTerms", 240, 100);
    privacyButton = StartScreenParts::Button("PrivacyButton", ui, {300, 160, 0}, "word_viewPrivacy", 240, 100);
    agreeAllButton = StartScreenParts::Button("AgreeAllButton", ui, {-250, -320, 0}, "word_agreeAll");
    agreeButton = StartScreenParts::Button("AgreeButton", ui, {250, -320, 0}, "word_agree");
    termButton->onClick.Add(engine::Action::Of(this, &AgreementUI::TermButton));
    privacyButton->onClick.Add(engine::Action::Of(this, &AgreementUI::PrivacyButton));
    agreeAllButton->onClick.Add(engine::Action::Of(this, &AgreementUI::AgreeAllButtonClick));
    agreeButton->onClick.Add(engine::Action::Of(this, &AgreementUI::AgreeButtonClick));
    ui->SetActive(false);
}

void AgreementUI::UIOn() {
    MultiStringLabel::AddToAllLabels(ui);
    for (engine::UIToggle* toggle : toggles) toggle->Set(false, false);
    // Set by hand, together with the sprite, to the state ToggleCheck would find with everything
    // unticked.
    agree = false;
    agreeButton->SetNormalSprite("common_box_103");
    ui->SetActive(true);
}

void AgreementUI::UIOff() { ui->SetActive(false); }

void AgreementUI::ToggleCheck() {
    agree = toggles[TERMS]->value() && toggles[PRIVACY]->value();
    agreeButton->SetNormalSprite(agree ? "common_box_102" : "common_box_103");
}

// Ticks all four, both push choices included, but submits nothing; the player still has to press
// the agree button. ToggleCheck is called directly to bring agree and the sprite up to date.
void AgreementUI::AgreeAllButtonClick() {
    for (engine::UIToggle* toggle : toggles) toggle->Set(true, false);
    ToggleCheck();
}

void AgreementUI::AgreeButtonClick() {
    // The sprite only shows the state, so this check is what stops a press before both required
    // toggles are on.
    if (!agree) return;
    // A reference to the store, not to a member, so the Save at the end works even when this panel
    // no longer exists.
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    settings.SetInt("agree_push", toggles[PUSH]->value() ? 1 : 0);
    settings.SetInt("agree_push_night", toggles[NIGHT_PUSH]->value() ? 1 : 0);
    UIOff();
    // Asked for ordinary push alone; a ticked night toggle is stored but does not bring up the
    // request by itself.
    if (toggles[PUSH]->value()) LoginManager::CheckPermission();
    // Agreed and saved with the profile, then the first scene.
    LoginManager::AgreeTerms();
    // After the first scene's own settings, so one flushed write holds both; `this` may be gone.
    settings.Save();
}

bool AgreementUI::KoreanPages() {
    // Both must hold: the system language and the game's own setting. An unset language reads as 0
    // and so gives the other pages.
    return engine::Platform::SystemLanguage() == engine::Platform::Language::KOREAN &&
           engine::SettingsStore::Main().GetInt("language", 0) == 1;
}

std::string AgreementUI::PageAddress(bool privacy, bool korean) {
    // PageAddress(true, false) picks row 1, column 0, which is the "privacyUrl" entry.
    const Page& page = kPages[privacy ? 1 : 0][korean ? 1 : 0];
    const std::string set = engine::SettingsStore::Main().GetString(page.key);
    return set.empty() ? page.fallback : set;
}

void AgreementUI::TermButton() { engine::Devices::Main().urls->OpenUrl(PageAddress(false, KoreanPages())); }

void AgreementUI::PrivacyButton() { engine::Devices::Main().urls->OpenUrl(PageAddress(true, KoreanPages())); }
