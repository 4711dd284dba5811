/*
 * Opens the daily effects panel, holds the run while it is up and lets the run go on when it
 * closes. UIOn sets the pause and closeActionOn, then shows the close button after a delay; UIOff
 * undoes both and tells the scene manager to start. SetDailyInfo fills the cards on its own and
 * neither opens nor closes anything.
 */
#include "run/DailyInfoUI.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "modes/DailyDungeonEffectData.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "run/DailyInfoObj.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"

#include <string>

void DailyInfoUI::Awake() {
    // The cards and the button are built only together with the panel. A screen that gives its own
    // panel may leave them unset, hence the null checks further down.
    if (ui == nullptr) {
        ui = StartScreenParts::Panel("UI", gameObject(), 25);
        for (std::size_t i = 0; i < dailyInfoObjs.size(); ++i) {
            engine::GameObject* card = engine::GameObject::Create("DailyInfo" + std::to_string(i + 1), ui);
            card->transform().SetLocalPosition({i == 0 ? -350.0f : 350.0f, 50, 0});
            dailyInfoObjs[i] = card->AddComponent<DailyInfoObj>();
        }
        closeButton = StartScreenParts::Button("CloseButton", ui, {0, -400, 0}, "word_confirm");
    }
    if (closeButton != nullptr) closeButton->onClick.Add(engine::Action::Of(this, &DailyInfoUI::UIOff));
    // ui is switched off rather than this object, so the component itself stays active and can run
    // the routine in UIOn.
    ui->SetActive(false);
}

void DailyInfoUI::UIOn() {
    if (GameManager::instance != nullptr) GameManager::instance->pause = true;
    if (closeButton != nullptr) closeButton->gameObject()->SetActive(false);
    closeActionOn = true;
    ui->SetActive(true);
    StartCoroutine(CloseButtonOn());
}

engine::Routine DailyInfoUI::CloseButtonOn() {
    co_await engine::WaitForSeconds(kCloseDelay);
    if (closeButton != nullptr) closeButton->gameObject()->SetActive(true);
}

void DailyInfoUI::SetDailyInfo() {
    const DBManager* store = DBManager::instance;
    for (std::size_t i = 0; i < dailyInfoObjs.size(); ++i) {
        DailyInfoObj* card = dailyInfoObjs[i];
        if (card == nullptr) continue;
        const int uid = LoginManager::dailyDungenBuff[i];
        const auto row = store != nullptr ? store->GetDailyDungeonEffectData(uid) : nullptr;
        if (row == nullptr) {
            // The card keeps the text it had, and the loop goes on to the other card.
            engine::Log::Error("Daily dungeon effect {} has no row", uid);
            continue;
        }
        card->SetLabel(MultiString::Text(row->name), MultiString::Format(MultiString::Text(row->explain),
                                                                        {std::to_string(row->value1), std::to_string(row->value2)}));
        card->TweenOn();
    }
}

void DailyInfoUI::UIOff() {
    ui->SetActive(false);
    // Only the first close after UIOn gets past this line. A second click, or a close without an
    // opening, just hides the panel and cannot start the run again.
    if (!closeActionOn) return;
    closeActionOn = false;
    GameManager* run = GameManager::instance;
    if (run == nullptr) return;
    run->pause = false;
    if (run->gameSceneManager != nullptr) run->gameSceneManager->GameStartAfterPopup();
}
