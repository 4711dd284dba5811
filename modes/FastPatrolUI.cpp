/*
 * Previews and pays one fast patrol. Compute works out the amounts from the patrol panel's rates,
 * and both the preview row and the payout take them from there, so the two agree while the rates
 * and the pass factor stay the same. The ad button and the stamina button make their own checks
 * and then meet in FastPatrolSuccess, which grants, lists and saves the reward and refreshes the
 * lobby. MakeParts has to run before a widget is touched, so the entry points call it themselves.
 */
#include "modes/FastPatrolUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaPopup.h"
#include "modes/PatrolRewardObj.h"
#include "modes/PatrolUI.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "online/UnrecordedGrant.h"
#include "online/ZeroPriceGrant.h"
#include "profile/Player.h"
#include "shop/ConfirmPurchaseData.h"

namespace {

int Setting(const char* key) { return LobbyUI::SettingInt(key, 0); }

std::string RemainText(int count) {
    return MultiString::Format(MultiString::Text("word_remainCount"), {std::to_string(count)});
}

}  // namespace

void FastPatrolUI::Awake() {
    LobbyPanel::Awake();
    MakeParts();
}

// Also before its first activation: the popup sits under the patrol panel's closed root.
void FastPatrolUI::MakeParts() {
    // Awake, UIOn, the two click handlers and CheckRedDot may come in any order; the first of them
    // builds the parts and the later calls return here.
    if (partsMade) return;
    partsMade = true;
    engine::GameObject* root = Root();
    lobbyparts::Button(root, "GetButton1", this, &FastPatrolUI::GetButton1Click, {-250, -200, 0});
    lobbyparts::Button(root, "GetButton2", this, &FastPatrolUI::GetButton2Click, {250, -200, 0});
    // The button has to exist by now, since the sprite and the red dot hang under it.
    engine::GameObject* adButton = engine::FindChild(root, "GetButton1");
    adSprite = lobbyparts::Widget<engine::UISprite>(adButton, "AdSprite", {-90, 0, 0});
    adRedDot = lobbyparts::Child(adButton, "RedDot", {120, 40, 0});
    adRedDot->SetActive(false);
    remainAdsCountLabel = lobbyparts::Widget<engine::UILabel>(root, "RemainAdsCount", {-250, -290, 0});
    remainCountLabel = lobbyparts::Widget<engine::UILabel>(root, "RemainCount", {250, -290, 0});
    staminaLabel = lobbyparts::Widget<engine::UILabel>(engine::FindChild(root, "GetButton2"), "Stamina", {40, 0, 0});
    rewardRoot = lobbyparts::Child(root, "RewardRoot");
}

FastPatrolUI::Amounts FastPatrolUI::Compute() const {
    Amounts a;
    const Player* player = LoginManager::player.get();
    // The amounts stay 0 without a patrol panel or a player. An interval of 0 would divide by zero
    // below.
    if (patrolUI == nullptr || player == nullptr || patrolUI->rewardInterval < 1) return a;
    const float b = PatrolUI::PassFactor(*player);
    // Hours become minutes and then whole intervals: a fastTime of 2 with a rewardInterval of 10
    // gives 120 / 10 = 12.
    a.intervals = patrolUI->fastTime * 60 / patrolUI->rewardInterval;
    const auto n = static_cast<float>(a.intervals);
    // The scroll chance counts in thousandths per interval, the piece chance in
    // hundred-thousandths. With 12 intervals and a factor of 1.5, a scrollChance of 200 gives 3.6
    // and so 3 scrolls. The number is an expected amount, not a draw, so the preview can promise
    // it.
    a.scrolls = static_cast<int>(b * static_cast<float>(patrolUI->scrollChance) * n / 1000.0f);
    a.pieces = static_cast<int>(b * static_cast<float>(patrolUI->equipmentChance) * n / 100000.0f);
    a.gold = static_cast<int>(patrolUI->rewardGold * a.intervals * static_cast<double>(b));
    a.exp = static_cast<int>(b * static_cast<float>(patrolUI->rewardExp * a.intervals));
    return a;
}

void FastPatrolUI::UIOn() {
    MakeParts();
    const Player* player = LoginManager::player.get();
    // Read before CheckStaminaCost, which prints this stored cost.
    staminaCost = Setting("patrol_fastStaminaCost");
    if (player != nullptr) adSprite->SetSpriteName(player->removeAdsOn ? "pack_ad" : "pack_ad_02");
    SetReward();
    CheckStaminaCost();
    LobbyPanel::UIOn();
}

void FastPatrolUI::SetReward() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    remainCountLabel->SetText(RemainText(player->fastPatrolCount));
    remainAdsCountLabel->SetText(RemainText(player->fastPatrolAdsCount));
    // The row is made on the first call and reused afterwards; its four x positions stand for the
    // four fixed slots filled below.
    if (patrolRewardObjs.empty()) patrolRewardObjs = PatrolRewardObj::MakeRow(rewardRoot, {-350, -190, -30, 130});
    const Amounts a = Compute();
    patrolRewardObjs[0]->Init("ui_item_gold", a.gold, 0, false);
    patrolRewardObjs[0]->SetRarity(PatrolUI::ItemRarity("gold"));
    patrolRewardObjs[1]->Init("icon_exp", a.exp, 0, false);
    patrolRewardObjs[2]->Init("randombox_random", a.pieces, 100, true);
    patrolRewardObjs[3]->Init("randomStone", a.scrolls, 100, true);
    patrolRewardObjs[3]->SetRarity(PatrolUI::ItemRarity("randomUp"));
}

void FastPatrolUI::CheckStaminaCost() {
    const Player* player = LoginManager::player.get();
    staminaLabel->SetText("X " + std::to_string(staminaCost));
    // Stamina equal to the cost is enough and stays black, as does the label without a player.
    const bool short_ = player != nullptr && player->stamina < Setting("patrol_fastStaminaCost");
    staminaLabel->SetColor(short_ ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 0, 1});
}

void FastPatrolUI::Toast(const char* code, engine::Vector3 from, engine::Vector3 to) {
    if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text(code), from, to);
}

void FastPatrolUI::GetButton2Click() {
    MakeParts();
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // Full equipment stops the tap before UseFastPatrolCount is reached. With no patrols left this
    // check is passed over.
    if (player->fastPatrolCount > 0 && PatrolUI::EquipmentFull()) {
        Toast("message_equipment_full", {0, 0, 0}, {0, 100, 0});
        return;
    }
    if (player->UseFastPatrolCount()) {
        FastPatrolSuccess();
        return;
    }
    // A refusal by UseFastPatrolCount ends here: the message, the stamina popup where the lobby
    // has one, and this popup closed.
    Toast("message_notEnoughStamina", {0, 0, 0}, {0, 100, 0});
    if (lobbyUI != nullptr && lobbyUI->playerInfoUI != nullptr && lobbyUI->playerInfoUI->staminaPopup != nullptr) {
        lobbyUI->playerInfoUI->staminaPopup->UIOn();
    }
    UIOff();
}

void FastPatrolUI::GetButton1Click() {
    MakeParts();
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (player->fastPatrolAdsCount > 0 && PatrolUI::EquipmentFull()) {
        Toast("message_equipment_full", {0, 0, 0}, {0, 100, 0});
        return;
    }
    if (!player->FastPatrolAdsUsable()) {
        Toast("message_soldout_daily", {-158, -195, 0}, {-158, -95, 0});
        return;
    }
    // With ads removed the allowance is used here and the reward follows at once; otherwise the
    // reward waits for the ad's callback.
    if (player->removeAdsOn) {
        player->UseFastPatrolAdsCount();
        FastPatrolSuccess();
    } else if (AdsManager* ads = AdsManager::instance) {
        // Set before the ad is asked for. The popup may be gone when the ad reports back, so the
        // callback holds a handle and does nothing once that comes up empty.
        ads->onPatrolReward = [self = engine::Handle<FastPatrolUI>(this)] {
            if (FastPatrolUI* popup = self.Get()) popup->FastPatrolSuccess();
        };
        ads->PatrolAD();
    }
}

int FastPatrolUI::GetRandomRarity() { return engine::Random::Global().Range(1, 3); }

void FastPatrolUI::FastPatrolSuccess() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || patrolUI == nullptr) return;
    // Worked out once, so the gold and experience paid are the same figures the reward window
    // lists.
    const Amounts a = Compute();
    player->AddGold(a.gold);
    player->AddExp(a.exp, true, true);
    SetReward();

    PatrolUI::Shown shown;
    // The plain product decides whether a line appears, while the line itself carries the amount
    // with the pass factor.
    if (patrolUI->rewardExp * a.intervals > 0) shown.Add("icon_exp", a.exp, static_cast<int>(ItemData::Rarity::COMMON));
    if (patrolUI->rewardGold * a.intervals > 0) {
        shown.Add(PatrolUI::ItemIcon("gold"), a.gold, PatrolUI::ItemRarity("gold"));
    }
    PatrolUI::GrantScrolls(*player, a.scrolls, shown);
    if (lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);

    std::vector<ConfirmPurchaseData> lines = PatrolUI::DrawPieces(a.pieces, &FastPatrolUI::GetRandomRarity, shown);
    if (!lines.empty()) {
        // Lowered before Start, so that a grant finishing at once still leaves the flag raised.
        // The lines are moved into the call and must not be read after it.
        getAllEquipment = false;
        UnrecordedGrant::Start(std::move(lines), ServerScriptManager::CSType::fastPatrol,
                               [](int rarity) { ZeroPriceGrant::RaiseRarityCounters(rarity); },
                               [self = engine::Handle<FastPatrolUI>(this)] {
                                   if (FastPatrolUI* popup = self.Get()) popup->getAllEquipment = true;
                               });
    }
    // Does not wait for the equipment grant's callback.
    PatrolUI::ShowReward(lobbyUI, "word_patrol_fast_reward", shown);
    player->AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::USEFASTPATROL), 1);
    player->AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::USEFASTPATROL), 1);
    // The gold achievements count gold without the pass factor: a rewardGold of 100 over 12
    // intervals counts 1200, although a factor of 1.5 pays 1800.
    const int plainGold = static_cast<int>(patrolUI->rewardGold * a.intervals);
    player->AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETGOLD), plainGold);
    player->AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETGOLD), plainGold);
    // The save comes after the gold, experience, scrolls and achievement counts have been handed
    // to the player, so that it can include them.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    if (lobbyUI != nullptr) {
        lobbyUI->SetPlayerInfo();
        lobbyUI->CheckPatrolRedDot();
    }
    CheckStaminaCost();
}

bool FastPatrolUI::CheckRedDot() {
    MakeParts();
    // Without a player the dot is hidden and the answer is false.
    const bool usable = LoginManager::player != nullptr && LoginManager::player->FastPatrolAdsUsable();
    if (adRedDot != nullptr) adRedDot->SetActive(usable);
    return usable;
}
