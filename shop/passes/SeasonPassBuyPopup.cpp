/*
 * Sells the season pass through a chain of steps: a tap raises the blocker, the login check
 * answers through a callback, and Buy lowers the blocker and hands the product to the shop. When
 * the purchase succeeds, the season pass panel is told, not this popup. What is already bought is
 * read from the player's season data each time rather than kept here. While the blocker is up the
 * popup refuses to close, so each path out of the login check has to lower it.
 */
#include "shop/passes/SeasonPassBuyPopup.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"
#include "shop/ShopData.h"
#include "shop/ShopUI.h"
#include "shop/passes/PassParts.h"
#include "shop/passes/SeasonPassUI.h"

namespace {

// Borrowed from the player, so it is fetched anew for each use and not stored; null without a
// player or season data.
const SeasonPassData* Pass() {
    const Player* player = LoginManager::player.get();
    return player != nullptr ? player->seasonPassData.get() : nullptr;
}

bool SeasonOn() {
    const SeasonPassData* pass = Pass();
    return pass != nullptr && pass->CheckSeasonOn();
}

// A dash stands in when the product has no shop row.
std::string PriceText(int product) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(product) : nullptr;
    return row != nullptr ? ShopUI::CashPriceText(*row) : "-";
}

}  // namespace

int SeasonPassBuyPopup::BoughtPass() {
    const SeasonPassData* pass = Pass();
    return pass != nullptr ? pass->CheckBuyPass() : 0;
}

// Gives a bare number without its unit, cut down to whole units: 2 days 5 hours gives "2", 5 hours
// 30 minutes gives "5", and 40 seconds gives "0".
std::string SeasonPassBuyPopup::RemainText(engine::DateTime now, engine::DateTime end) {
    if (end <= now) return "";
    const engine::TimeSpan left = end - now;
    if (left.TotalDays() >= 1) return std::to_string(left.Days());
    if (left.TotalHours() >= 1) return std::to_string(static_cast<int>(left.TotalHours()));
    return std::to_string(static_cast<int>(left.TotalMinutes()));
}

void SeasonPassBuyPopup::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    ui = lobbyparts::Child(root, "UI");
    BuyButton1 = passparts::Tappable(ui, "BuyButton1", this, &SeasonPassBuyPopup::BuyButton1Click, {-300, -200, 0});
    BuyButton2 = passparts::Tappable(ui, "BuyButton2", this, &SeasonPassBuyPopup::BuyButton2Click, {300, -200, 0});
    BuyButton1Label = lobbyparts::Widget<engine::UILabel>(BuyButton1, "Label");
    BuyButton2Label = lobbyparts::Widget<engine::UILabel>(BuyButton2, "Label");
    BuyButton1Off = lobbyparts::Child(ui, "BuyButton1Off", {-300, -200, 0});
    BuyButton2Off = lobbyparts::Child(ui, "BuyButton2Off", {300, -200, 0});
    seasonEndLabel = lobbyparts::Widget<engine::UILabel>(ui, "SeasonEnd", {0, 300, 0});
    passparts::Tappable(ui, "CloseButton", this, &SeasonPassBuyPopup::UIOff, {650, 350, 0});
    // One step above the usual blocker depth; it starts hidden.
    blockObj = passparts::Blocker(ui, "Block", passparts::kBlockDepth + 1);
    ui->SetActive(false);
}

// Looks at the whole hierarchy, so a popup under a hidden parent counts as closed.
bool SeasonPassBuyPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

void SeasonPassBuyPopup::UIOn() {
    Bind();
    const SeasonPassData* pass = Pass();
    const engine::DateTime now = TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
    // The sample texts hold a placeholder for the time left; a text without one is followed by it.
    const std::string left = pass != nullptr ? RemainText(now, pass->endDate) : std::string();
    const std::string text = MultiString::Text("word_seasonPass_endsIn");
    engine::SetText(seasonEndLabel, text.find("{0}") != std::string::npos ? MultiString::Format(text, {left}) : text + " " + left);
    SetBuyButtonPriceLabel();
    ui->SetActive(true);
    // UIOff takes the same object and method off the list again, so the two calls must stay a
    // pair.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &SeasonPassBuyPopup::UIOff));
}

// Owning pass 2 marks both buttons as active. With pass 1 alone, the first button is active and
// the second shows the price of product 2014 instead of 2013.
void SeasonPassBuyPopup::SetBuyButtonPriceLabel() {
    Bind();
    const int bought = BoughtPass();
    engine::Show(BuyButton1Off, bought >= 1);
    engine::Show(BuyButton2Off, bought >= 2);
    const std::string active = MultiString::Text("word_active");
    engine::SetText(BuyButton1Label, bought >= 1 ? active : PriceText(kPass1));
    engine::SetText(BuyButton2Label, bought >= 2 ? active : PriceText(bought == 1 ? kPass2Upgrade : kPass2));
}

void SeasonPassBuyPopup::UIOff() {
    Bind();
    // Keeps the close button and the back key from closing the popup while a login check is
    // running.
    if (blockObj->activeSelf()) return;
    ui->SetActive(false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &SeasonPassBuyPopup::UIOff));
    }
}

void SeasonPassBuyPopup::BuyButton1Click() {
    // Checked again at the tap, since the season may have ended or a pass been bought since the
    // labels were set.
    if (!SeasonOn() || BoughtPass() >= 1) return;
    // Raised before the check starts, so a second tap cannot start another one while the answer is
    // awaited.
    engine::Show(blockObj, true);
    if (ServerScriptManager::instance == nullptr) return CheckLoginFail();
    CheckLogin(&SeasonPassBuyPopup::BuyPass1);
}

void SeasonPassBuyPopup::BuyButton2Click() {
    // An owner of pass 1 gets through here and is offered the upgrade.
    if (!SeasonOn() || BoughtPass() >= 2) return;
    engine::Show(blockObj, true);
    if (ServerScriptManager::instance == nullptr) return CheckLoginFail();
    CheckLogin(&SeasonPassBuyPopup::BuyPass2);
}

// Callers make sure the server manager exists. The callbacks hold a handle instead of a bare
// pointer, because the popup may be gone when the answer arrives; they then do nothing.
void SeasonPassBuyPopup::CheckLogin(void (SeasonPassBuyPopup::*buy)()) {
    const engine::Handle<SeasonPassBuyPopup> self(this);
    ServerScriptManager::instance->ActionAfterCheckNewLogin(
        [self, buy] {
            if (SeasonPassBuyPopup* popup = self.Get()) (popup->*buy)();
        },
        [self] {
            if (SeasonPassBuyPopup* popup = self.Get()) popup->CheckLoginFail();
        });
}

void SeasonPassBuyPopup::BuyPass1() { Buy(kPass1, &SeasonPassUI::BuySeasonPass1Success); }

void SeasonPassBuyPopup::BuyPass2() {
    // The product is chosen when the check has answered, not at the tap, so it follows what is
    // owned at that moment.
    Buy(BoughtPass() == 1 ? kPass2Upgrade : kPass2, &SeasonPassUI::BuySeasonPass2Success);
}

void SeasonPassBuyPopup::Buy(int product, void (SeasonPassUI::*success)()) {
    // Lowered first, so the early return below cannot leave the popup covered and impossible to
    // close.
    engine::Show(blockObj, false);
    LobbyUI* lobby = LobbyUI::instance;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(product) : nullptr;
    if (lobby == nullptr || lobby->shopUI == nullptr || row == nullptr || seasonPassUI == nullptr) return;
    // The purchase may finish after the panel is destroyed; the handle then yields null and the
    // success call is dropped.
    const engine::Handle<SeasonPassUI> panel(seasonPassUI);
    lobby->shopUI->BuyCash(*row, [panel, success] {
        if (SeasonPassUI* shown = panel.Get()) (shown->*success)();
    });
}

void SeasonPassBuyPopup::CheckLoginFail() { engine::Show(blockObj, false); }
