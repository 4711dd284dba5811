/*
 * Sells stamina for jewels or for a rewarded ad and shows how many refills are left. Prices and
 * amounts are read from the game settings by key, the remaining counts from LoginManager::player.
 * A jewel purchase completes within one call, while an ad goes out through AdsManager and comes
 * back through the callback set in Awake. Both ways end alike: start the lobby's reward routine,
 * add the stamina, save, close the popup and refresh the top bar.
 */
#include "lobby/StaminaPopup.h"

#include "client/SoundManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr float kTextPopupSeconds = 1.5f;
// Button sprites for a refill that can still be had and for one that is used up.
constexpr const char* kUsable = "common_box_102";
constexpr const char* kSpent = "common_box_103";
// Start and end points of the short messages: both sides go from y = -195 to -95, at x = -158 for
// jewels and 158 for ads.
const engine::Vector3 kJewelFrom{-158, -195, 0};
const engine::Vector3 kJewelTo{-158, -95, 0};
const engine::Vector3 kAdsFrom{158, -195, 0};
const engine::Vector3 kAdsTo{158, -95, 0};

// A missing database or row gives an empty text, which Prices turns into an empty list.
std::string SettingText(const char* key) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData(key) : nullptr;
    return row != nullptr ? row->value : std::string();
}

// Splits at "/" and keeps the pieces that read as a number. "50/x/100" gives {50, 100}, so a price
// after a skipped piece moves one place forward.
std::vector<int> Prices(const std::string& text) {
    std::vector<int> prices;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last "/" find returns npos; the clamp makes the end the text's length, start
        // then passes it and the loop stops.
        const std::size_t end = std::min(text.find('/', start), text.size());
        try {
            prices.push_back(std::stoi(text.substr(start, end - start)));
        } catch (const std::exception&) {
            // A malformed price is left out.
        }
        start = end + 1;
    }
    return prices;
}

// "word_remainCount" with its {0}.
std::string Remain(int count) {
    std::string text = MultiString::Text("word_remainCount");
    // A translation without the placeholder is shown as it is.
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

// Null when either the child or its component is missing, so the links taken this way are tested
// before use.
template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

void Wire(engine::GameObject* root, const char* path, const engine::Action& action) {
    if (auto* button = Widget<engine::UIButton>(root, path)) button->onClick.Add(action);
}

void Save() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
}

void RefreshStamina() {
    if (LobbyUI::instance != nullptr && LobbyUI::instance->playerInfoUI != nullptr) {
        LobbyUI::instance->playerInfoUI->SetStaminaLabel();
    }
}

}  // namespace

// With 5 refills a day and 3 left the result is 2, which is also the index of the next price in
// the list.
int StaminaPopup::UsedJewelRefills(int buyCount, int left) { return std::max(0, buyCount - left); }

// For "50/100/150", used = 1 costs 100, and used = 7 is clamped to index 2 and costs 150. An empty
// list has no last entry to fall back on and gives 0.
int StaminaPopup::JewelPrice(const std::string& prices, int used) {
    const std::vector<int> list = Prices(prices);
    if (list.empty()) return 0;
    // A negative count is raised to 0 before the cast; as an unsigned number it would be huge and
    // pick the last price.
    return list[std::min<std::size_t>(static_cast<std::size_t>(std::max(used, 0)), list.size() - 1)];
}

void StaminaPopup::Awake() {
    if (ui == nullptr) ui = engine::FindChild(gameObject(), "UI");
    if (ui == nullptr) ui = gameObject();
    if (jewelPriceLabel == nullptr) jewelPriceLabel = Widget<engine::UILabel>(ui, "Jewel/Button/Price");
    if (buyJewelCountLabel == nullptr) buyJewelCountLabel = Widget<engine::UILabel>(ui, "Jewel/Count");
    if (buyJewelStaminaLabel == nullptr) buyJewelStaminaLabel = Widget<engine::UILabel>(ui, "Jewel/Stamina");
    if (buyJewelButton == nullptr) buyJewelButton = Widget<engine::UISprite>(ui, "Jewel/Button");
    if (buyAdsCountLabel == nullptr) buyAdsCountLabel = Widget<engine::UILabel>(ui, "Ads/Count");
    if (buyAdsStaminaLabel == nullptr) buyAdsStaminaLabel = Widget<engine::UILabel>(ui, "Ads/Stamina");
    if (buyAdsButton == nullptr) buyAdsButton = Widget<engine::UISprite>(ui, "Ads/Button");
    if (adSprite == nullptr) adSprite = Widget<engine::UISprite>(ui, "Ads/Button/Icon");
    if (textPopupRoot == nullptr) textPopupRoot = engine::FindChild(ui, "TextPopupRoot");
    Wire(ui, "Jewel/Button", engine::Action::Of(this, &StaminaPopup::BuyStaminaJewel));
    Wire(ui, "Ads/Button", engine::Action::Of(this, &StaminaPopup::BuyStaminaAds));
    Wire(ui, "CloseButton", engine::Action::Of(this, &StaminaPopup::UIOff));
    if (AdsManager::instance != nullptr) {
        // The handle is resolved when the reward arrives, so a popup destroyed in the meantime is
        // skipped. AdsManager has to exist before this popup awakes for the callback to be set.
        AdsManager::instance->onStaminaReward = [self = engine::Handle<StaminaPopup>(this)] {
            if (StaminaPopup* popup = self.Get()) popup->BuyStaminaAdsSuccess();
        };
    }
}

void StaminaPopup::Start() {
    // The amounts are written once here, while the counts and the price are refreshed again at
    // each opening.
    if (buyJewelStaminaLabel != nullptr) buyJewelStaminaLabel->SetText("x " + SettingText("stamina_buy_value"));
    if (buyAdsStaminaLabel != nullptr) buyAdsStaminaLabel->SetText("x " + SettingText("stamina_ads_value"));
    SetJewelCountLabel();
    SetAdsCountLabel();
    textPopupList.clear();
}

void StaminaPopup::UIOn() {
    const Player* player = LoginManager::player.get();
    // Without a player the icon is the one for players who still watch ads.
    if (adSprite != nullptr) adSprite->SetSpriteName(player != nullptr && player->removeAdsOn ? "pack_ad" : "pack_ad_02");
    SetJewelCountLabel();
    SetAdsCountLabel();
    ui->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &StaminaPopup::UIOff));
}

void StaminaPopup::UIOff() {
    // Running messages are ended before the panel goes, as hiding a parent alone leaves a child's
    // own active flag set and the message would return with the next opening.
    DisableAllTextPopup();
    ui->SetActive(false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &StaminaPopup::UIOff));
    }
}

bool StaminaPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

void StaminaPopup::SetJewelCountLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const int used = UsedJewelRefills(LobbyUI::SettingInt("stamina_buy_count", 0), player->buyStaminaJewelCount);
    const std::vector<int> prices = Prices(SettingText("stamina_buy_jewel"));
    if (buyJewelCountLabel != nullptr) buyJewelCountLabel->SetText(Remain(player->buyStaminaJewelCount));
    // The price list decides between the two sprites. With 3 refills a day and "50/100/150", one
    // left means used = 2, price 150 and usable; none left means used = 3, past the list, so 150
    // stays on the label and the button looks spent.
    const bool listed = used < static_cast<int>(prices.size());
    if (jewelPriceLabel != nullptr && !prices.empty()) {
        jewelPriceLabel->SetText(std::to_string(listed ? prices[used] : prices.back()));
    }
    if (buyJewelButton != nullptr) buyJewelButton->SetSpriteName(listed ? kUsable : kSpent);
}

void StaminaPopup::SetAdsCountLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (buyAdsCountLabel != nullptr) buyAdsCountLabel->SetText(Remain(player->buyStaminaAdsCount));
    if (buyAdsButton != nullptr) buyAdsButton->SetSpriteName(player->buyStaminaAdsCount >= 1 ? kUsable : kSpent);
}

void StaminaPopup::BuyStaminaJewel() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // Worked out before the daily count changes below, since the price depends on it.
    const int used = UsedJewelRefills(LobbyUI::SettingInt("stamina_buy_count", 0), player->buyStaminaJewelCount);
    const int price = JewelPrice(SettingText("stamina_buy_jewel"), used);
    // Checked before a refill is taken from the daily count, so being short of jewels doesn't cost
    // one.
    if (player->GetJewel() < price) {
        ShowTextPopup(MultiString::Text("message_notEnough_jewel"), kJewelFrom, kJewelTo);
        return;
    }
    // A refusal here leaves jewels and stamina as they were.
    if (!player->UseBuyStaminaJewelCount()) {
        ShowTextPopup(MultiString::Text("message_soldout_daily"), kJewelFrom, kJewelTo);
        return;
    }
    SetJewelCountLabel();
    // The routine belongs to the lobby, so it doesn't depend on the popup that UIOff hides a few
    // lines down.
    if (LobbyUI* lobby = LobbyUI::instance) lobby->StartCoroutine(lobby->GetStaminaReward());
    player->AddStamina(LobbyUI::SettingInt("stamina_buy_value", 0));
    LoginManager::UseJewel(price);
    // Saved after both the stamina and the jewels have changed, so that the stored data holds the
    // two together.
    Save();
    UIOff();
    RefreshStamina();
}

void StaminaPopup::BuyStaminaAds() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (!player->StaminaAdsUsable()) {
        ShowTextPopup(MultiString::Text("message_soldout_daily"), kAdsFrom, kAdsTo);
        return;
    }
    // No ad is shown with this product: the reward follows in the same call. BuyStaminaAdsSuccess
    // leaves the daily count alone, so it is taken down here first, and the label refreshed there
    // shows the new number.
    if (player->removeAdsOn) {
        player->UseBuyStaminaAdsCount();
        BuyStaminaAdsSuccess();
        return;
    }
    if (AdsManager::instance != nullptr) AdsManager::instance->StaminaAd();
}

// Shared by the ad callback and the remove-ads path. The player is looked up again because the
// callback can arrive long after the button was pressed.
void StaminaPopup::BuyStaminaAdsSuccess() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    SetAdsCountLabel();
    if (LobbyUI* lobby = LobbyUI::instance) lobby->StartCoroutine(lobby->GetStaminaReward());
    player->AddStamina(LobbyUI::SettingInt("stamina_ads_value", 0));
    Save();
    UIOff();
    RefreshStamina();
}

// Messages come from textPopupList and hang under textPopupRoot, or under the panel when there is
// no such child.
void StaminaPopup::ShowTextPopup(const std::string& message, engine::Vector3 startPosition, engine::Vector3 endPosition) {
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : ui, message, startPosition,
                            endPosition, kTextPopupSeconds);
}

void StaminaPopup::DisableAllTextPopup() {
    for (TextPopup* popup : textPopupList) {
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
}
