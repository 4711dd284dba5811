/*
 * Builds a dungeon section with a free or paid start, an ad start and a count of free entries. The
 * scroll section reuses it: part names, count, setting key, information text and starter come from
 * virtual methods, so the shared code here must go through those and not name the gold dungeon.
 * MakeParts has to run before the labels and dots are refreshed.
 */
#include "modes/SpecialGoldDungeon.h"

#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/SpecialDungeonUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

void SpecialGoldDungeon::MakeParts(engine::GameObject* root) {
    const std::string name = Name();
    engine::GameObject* start = lobbyparts::Child(root, name + "Button");
    // The handlers bound here belong to the base class, yet a derived section starts its own
    // dungeon, since they end in the virtual Start.
    lobbyparts::Button(root, name + "Button", this, &SpecialGoldDungeon::StartButtonClick);
    playRedDot = lobbyparts::Child(start, "PlayRedDot", {100, 80, 0});
    playRedDot->SetActive(false);
    // The ad button, the count and the information button are placed from the start button's
    // position, so they follow it wherever it stands.
    const engine::Vector3 at = start->transform().localPosition();
    engine::GameObject* ads = lobbyparts::Child(root, "Ads" + name + "Button", at + engine::Vector3{0, -240, 0});
    lobbyparts::Button(root, "Ads" + name + "Button", this, &SpecialGoldDungeon::AdsStartButtonClick);
    adsSprite = lobbyparts::Widget<engine::UISprite>(ads, "AdsSprite", {-90, 0, 0});
    remainCountLabel = lobbyparts::Widget<engine::UILabel>(root, name + "RemainCount", at + engine::Vector3{0, -120, 0});
    engine::GameObject* cost = lobbyparts::Child(start, "Cost", {0, -60, 0});
    costLabel = lobbyparts::Widget<engine::UILabel>(cost, "Label");
    costIconObj = lobbyparts::Child(cost, "Icon", {-40, 0, 0});
    lobbyparts::Button(root, name + "RewardInfoButton", this, &SpecialGoldDungeon::RewardInfoClick,
                       at + engine::Vector3{80, 190, 0});
}

int SpecialGoldDungeon::Count(const Player& player) const { return player.goldDungeonCount; }

void SpecialGoldDungeon::SetRemainCountLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    adsSprite->SetSpriteName(player->removeAdsOn ? "pack_ad" : "pack_ad_02");
    // With the setting below 1 the count is hidden and the cost label and its icon stay as they
    // are. The ad sprite has been set by then.
    if (LobbyUI::SettingInt(CountSetting(), 0) < 1) {
        engine::Show(remainCountLabel, false);
        return;
    }
    const int count = Count(*player);
    engine::Show(remainCountLabel, true);
    // A negative count is shown as 0.
    remainCountLabel->SetText(
        MultiString::Format(MultiString::Text("word_remainFreeCount"), {std::to_string(std::max(count, 0))}));
    const bool free = count >= 1;
    engine::Vector3 place = costLabel->transform().localPosition();
    // The price shares its space with the icon, so its label moves right to 26; the free text
    // stands alone at 0. With 2 entries left the label is centred without an icon, with 0 it reads
    // x5 beside it.
    place.x = free ? 0.0f : 26.0f;
    costLabel->transform().SetLocalPosition(place);
    costLabel->SetText(free ? MultiString::Text("word_free") : "x5");
    costIconObj->SetActive(!free);
}

// Needs at least one free entry; the ad start plays no part in the answer.
bool SpecialGoldDungeon::CheckPlayRedDot() {
    if (LoginManager::player == nullptr || Count(*LoginManager::player) < 1) return false;
    playRedDot->SetActive(true);
    return true;
}

// Does nothing when the section has no panel or the panel no lobby.
void SpecialGoldDungeon::Start(bool ads) {
    LobbyUI* lobby = specialDungeonUI != nullptr ? specialDungeonUI->lobbyUI : nullptr;
    if (lobby == nullptr) return;
    if (ads) {
        lobby->AdsGoldDungeonButtonClick();
    } else {
        lobby->GoldDungeonButtonClick();
    }
}

void SpecialGoldDungeon::StartButtonClick() { Start(false); }

void SpecialGoldDungeon::AdsStartButtonClick() { Start(true); }

void SpecialGoldDungeon::RewardInfoClick() {
    if (specialDungeonUI != nullptr) specialDungeonUI->InfoLabelOn(RewardInfo(), RewardInfoPosition());
}
