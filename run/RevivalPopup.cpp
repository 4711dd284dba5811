/*
 * Offers a revival while the run's time stands still and reports the choice to the GameManager.
 * Start builds the panel if needed and loads the price and the limit; TimerOn stores the time
 * scale and stops time, and UIOn shows the panel. Jewels and owned ad removal revive at once, a
 * rewarded ad leaves the outcome to AdsManager, and closing gives up. UIOff puts back the scale
 * that TimerOn stored.
 */
#include "run/RevivalPopup.h"

#include "client/MultiStringLabel.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameUI.h"

#include <string>

namespace {

// Above the in-run screen and its buff shop.
constexpr int kPanelDepth = 40;

engine::UILabel* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<engine::UILabel>();
}

std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

// Server time when the service exists, otherwise the device's clock.
engine::DateTime SaveTime() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::Now();
}

}  // namespace

void RevivalPopup::Awake() { engine::ClaimInstance(instance, this, false); }

void RevivalPopup::OnDestroy() {
    // The action points at this object, so it must be off the back key before the object is gone.
    if (GameUI* screen = GameUI::instance) screen->DelEscActionList(engine::Action::Of(this, &RevivalPopup::CloseButtonClick));
    engine::ReleaseInstance(instance, this);
}

void RevivalPopup::Start() {
    // A panel given by the scene is kept as it is; the null checks below cover parts it may lack.
    if (ui == nullptr) BuildPanel();
    const Player* player = LoginManager::player.get();
    if (adSprite != nullptr) adSprite->SetSpriteName(player != nullptr && player->removeAdsOn ? "pack_ad" : "pack_ad_02");
    timerOn = false;
    limitTime = GameManager::GetSettingInt("revival_limitTime");
    jewel = GameManager::GetSettingInt("revival_jewel");
    if (jewelPriceLabel != nullptr) jewelPriceLabel->SetText(std::to_string(jewel));
    if (timerLabel != nullptr) timerLabel->SetText(std::to_string(limitTime));
}

void RevivalPopup::BuildPanel() {
    ui = StartScreenParts::Panel("RevivalUI", gameObject(), kPanelDepth);
    timerLabel = MakeLabel("TimerLabel", ui, {0, 250, 0});
    engine::UIButton* pay = StartScreenParts::Button("JewelButton", ui, {-250, -150, 0}, "word_continue");
    jewelPriceLabel = MakeLabel("JewelPriceLabel", pay->gameObject(), {0, -40, 0});
    pay->onClick.Add(engine::Action::Of(this, &RevivalPopup::JewelButtonClick));
    engine::UIButton* ad = StartScreenParts::Button("ADButton", ui, {250, -150, 0}, "word_ad");
    adSprite = engine::GameObject::Create("Face", ad->gameObject())->AddComponent<engine::UISprite>();
    adSprite->SetAtlas("UI");
    ad->onClick.Add(engine::Action::Of(this, &RevivalPopup::ADButtonClick));
    engine::UIButton* close = StartScreenParts::Button("CloseButton", ui, {700, 350, 0}, "word_close", 120, 120);
    close->onClick.Add(engine::Action::Of(this, &RevivalPopup::CloseButtonClick));
    // The buttons' words in the player's language; the two numbers are written as they are.
    for (engine::UIButton* button : {pay, ad, close}) {
        if (engine::Transform* word = button->transform().Find("Label")) MultiStringLabel::AddToAllLabels(word->gameObject());
    }
    // Built hidden; UIOn shows it.
    ui->SetActive(false);
}

void RevivalPopup::UIOn() {
    if (ui != nullptr) ui->SetActive(true);
    open = true;
    revived = false;
    if (GameUI* screen = GameUI::instance) screen->AddEscActionList(engine::Action::Of(this, &RevivalPopup::CloseButtonClick));
    CheckJewel();
}

void RevivalPopup::TimerOn() {
    timerOn = true;
    // Read before time is stopped, and meant for one call per opening: a second call while the
    // scale is 0 would store 0, and UIOff would give that back.
    beforeTimescale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void RevivalPopup::CheckJewel() {
    if (jewelPriceLabel == nullptr) return;
    const Player* player = LoginManager::player.get();
    // Having exactly the price is enough: at a price of 30, 30 jewels pass and 29 do not. No
    // profile counts as unable to pay.
    const bool affordable = player != nullptr && player->GetJewel() >= jewel;
    jewelPriceLabel->SetColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
}

void RevivalPopup::JewelButtonClick() {
    Player* player = LoginManager::player.get();
    if (player != nullptr && player->GetJewel() >= jewel && timerOn) {
        // Lowered before paying, so a second press cannot take the price twice.
        timerOn = false;
        player->AddJewel(-jewel);
        // The payment is kept before the revival runs, whatever happens next.
        if (LoginManager* login = LoginManager::instance) login->SavePlayerData_Local(SaveTime());
        // The offer closes first, so the run revives with its time scale already back and revived
        // already true.
        UIOff();
        revived = true;
        if (GameManager* run = GameManager::instance) run->PopupRevivalSuccess();
        return;
    }
    if (GameUI* screen = GameUI::instance) screen->ShowTextPopup(Text("message_notEnough_jewel"), {0, 0, 0}, {0, 100, 0});
}

void RevivalPopup::ADButtonClick() {
    const Player* player = LoginManager::player.get();
    if (player != nullptr && player->removeAdsOn) {
        timerOn = false;
        UIOff();
        revived = true;
        if (GameManager* run = GameManager::instance) run->PopupRevivalSuccess();
        return;
    }
    // The ad service gives the time scale back and revives when the ad pays out.
    if (AdsManager* ads = AdsManager::instance) ads->RevivalAd();
}

void RevivalPopup::CloseButtonClick() { RevivalFail(); }

void RevivalPopup::RevivalSuccess() {
    timerOn = false;
    // Skipped when the offer is already closed, so that an old scale is not written over one set
    // since.
    if (open) UIOff();
    revived = true;
}

void RevivalPopup::RevivalFail() {
    timerOn = false;
    // The run hears of the loss while the offer is still open; UIOff restores the time scale only
    // after that.
    if (GameManager* run = GameManager::instance) run->PopupRevivalFail();
    UIOff();
    revived = false;
}

// Gives the scale back without closing the offer, unlike UIOff.
void RevivalPopup::SetBeforeTimeScale() { engine::Time::SetTimeScale(beforeTimescale); }

void RevivalPopup::UIOff() {
    engine::Time::SetTimeScale(beforeTimescale);
    if (ui != nullptr) ui->SetActive(false);
    open = false;
    if (GameUI* screen = GameUI::instance) screen->DelEscActionList(engine::Action::Of(this, &RevivalPopup::CloseButtonClick));
}
