// Level, experience, level rewards, base stats and ability purchases.
#include "character/CharacterData.h"
#include "data/DBManager.h"
#include "data/PlayerLevelData.h"
#include "equipment/AbilityData.h"
#include "events/AchievementData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "profile/PlayerAbility.h"

namespace {

// One condition number is used for the event, bingo, achievement and main-quest trackers when a
// level is reported.
constexpr int kPlayerLevel = static_cast<int>(AchievementData::ClearCondition::PLAYERLEVEL);

std::shared_ptr<PlayerLevelData> LevelRow(int level) {
    const DBManager* store = DBManager::s_instance();
    return store == nullptr ? nullptr : store->GetPlayerLevelData(level);
}

// A level without a row counts as the top as well, so the level loop ends where the table does.
bool IsTopLevel(const std::shared_ptr<PlayerLevelData>& row) { return row == nullptr || row->exp < 1; }

// Returns null if the store, the level or the order is missing. Order 0 holds a level's special
// row; normal rows start at 1.
std::shared_ptr<AbilityData> AbilityRow(int level, int order) {
    const DBManager* store = DBManager::s_instance();
    const auto rows = store == nullptr ? nullptr : store->GetAbility_LevelData(level);
    if (rows == nullptr) return nullptr;
    const auto* row = rows->Find(order);
    return row == nullptr ? nullptr : *row;
}

bool HasAbilityRows(int level) {
    const DBManager* store = DBManager::s_instance();
    const auto rows = store == nullptr ? nullptr : store->GetAbility_LevelData(level);
    return rows != nullptr && !rows->Empty();
}

}  // namespace

std::shared_ptr<CharacterData> Player::GetCharacter(int uid) const {
    const auto* character = characterDic.Find(uid);
    return character == nullptr ? nullptr : *character;
}

// Remembers the level before the gain, which is where the reward range starts. Rewards held back
// with delayedReward must be paid through DelayedLevelUpReward before the next call, because this
// overwrites beforeLevel. Without lvUpCheck the experience only piles up.
void Player::AddExp(int addExp, bool lvUpCheck, bool delayedReward) {
    beforeLevel = level;
    exp += addExp;
    if (lvUpCheck) LevelUpCheck(delayedReward);
}

// Spends experience level by level until the current row asks for more than is left. If levels 5
// and 6 need 100 and 150, a level 5 profile with 270 ends at level 7 with 20, provided level 7
// needs more than that.
void Player::LevelUpCheck(bool delayedReward) {
    for (;;) {
        const auto row = LevelRow(level);
        // The top level pays and reports its last gain like any other, then needs nothing more.
        const bool top = IsTopLevel(row);
        // The top test must stay first, because the row may be null there and its exp must not be
        // read.
        if (top || exp < row->exp) {
            if (beforeLevel < level) {
                // Rewards are collected from beforeLevel, so this has to run before beforeLevel
                // catches up below. In the delayed case beforeLevel keeps its old value and the
                // range stays open.
                if (!delayedReward) CheckLevelUpReward();
                SetEventAchievement(kPlayerLevel, level);
                SetBingoAchievement(kPlayerLevel, level);
                SetAchievement(kPlayerLevel, level);
                SetMainQuestCount(kPlayerLevel, level);
                if (!delayedReward) beforeLevel = level;
            } else if (LoginManager::instance != nullptr) {
                // Reached when no level was gained; only then does this method itself store the
                // new experience locally.
                LoginManager::instance->SavePlayerData_Local(ServerTime());
            }
            if (top) maxExp = 0;
            if (LobbyUI::instance != nullptr && PlayerInfoUI::instance != nullptr) PlayerInfoUI::instance->SetLevelInfo();
            return;
        }
        // Experience above the requirement carries over to the next level.
        exp -= row->exp;
        ++level;
        // A gained level's stats count at once; the load rebuilds the same sum from level 1.
        if (const auto gained = LevelRow(level)) {
            levelAtk += static_cast<float>(gained->atkUp);
            levelHp += static_cast<float>(gained->hpUp);
        }
        const auto next = LevelRow(level);
        maxExp = IsTopLevel(next) ? 0 : next->exp;
    }
}

Player::LevelRewards Player::CollectLevelUpRewards() const {
    LevelRewards rewards;
    // The starting level was paid earlier and is left out: from 4 to 6 the rows of levels 5 and 6
    // are collected.
    for (int L = beforeLevel + 1; L <= level; ++L) {
        const auto row = LevelRow(L);
        if (row == nullptr) continue;
        for (std::size_t i = 0; i < row->rewardType.size(); ++i) {
            if (static_cast<int>(row->rewardType[i]) <= 0) continue;
            rewards.typeList.push_back(row->rewardType[i]);
            // The type list sets the length. Shorter columns are filled with an empty uid, 0 or
            // NONE, so the four result lists stay aligned by index.
            rewards.uidList.push_back(i < row->rewardUid.size() ? row->rewardUid[i] : std::string());
            rewards.itemNumList.push_back(i < row->rewardQuantity.size() ? row->rewardQuantity[i] : 0);
            rewards.rarityList.push_back(i < row->rewardRarity.size() ? row->rewardRarity[i] : ItemData::Rarity::NONE);
        }
    }
    return rewards;
}

// Hands over all gained levels in one go, labelled with the final level. With no lobby or no
// rewards it returns before any save.
void Player::CheckLevelUpReward() {
    if (LobbyUI::instance == nullptr) return;
    const LevelRewards rewards = CollectLevelUpRewards();
    if (rewards.typeList.empty()) return;
    LobbyUI::instance->GetLevelRewardItem(std::to_string(level), rewards.typeList, rewards.uidList,
                                          rewards.itemNumList, rewards.rarityList);
    if (PlayerInfoUI::instance != nullptr) {
        PlayerInfoUI::instance->SetJewelLabel();
        PlayerInfoUI::instance->SetStaminaLabel();
    }
    // Saving comes after the rewards were handed to the lobby, not before.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
}

void Player::DelayedLevelUpReward() {
    CheckLevelUpReward();
    // Closing the range after paying makes a second call find no levels to reward.
    beforeLevel = level;
}

void Player::SetLevelStat() {
    // Rebuilt from level 1, so a second call never counts the levels twice.
    levelAtk = 0;
    levelHp = 0;
    for (int L = 1; L <= level; ++L) {
        if (const auto row = LevelRow(L)) {
            levelAtk += static_cast<float>(row->atkUp);
            levelHp += static_cast<float>(row->hpUp);
        }
    }
}

void Player::SetBaseAtk() {
    const auto character = GetCharacter(characterUse[0]);
    const int characterAtk = character == nullptr ? 0 : static_cast<int>(character->atk);
    // Each part is cut to a whole number before adding, so 10.6 and 5.7 give 15, not 16. The
    // result is a stored sum and has to be set again after a part changes, for example when a
    // level raises levelAtk.
    baseAtk = characterAtk + static_cast<int>(GetEquipmentBaseAtk()) + static_cast<int>(abilityAtk) +
              static_cast<int>(levelAtk);
}

void Player::SetBaseHp() {
    const auto character = GetCharacter(characterUse[0]);
    const int characterHp = character == nullptr ? 0 : static_cast<int>(character->hp);
    // Uses the same part-by-part cut as SetBaseAtk; a missing leading character counts as 0.
    baseHp = characterHp + static_cast<int>(GetEquipmentBaseHp()) + static_cast<int>(abilityHp) +
             static_cast<int>(levelHp);
}

void Player::SetBaseCri() {
    const auto character = GetCharacter(characterUse[0]);
    // Only the character and the abilities feed this stat here; equipment and levels are not part
    // of the sum.
    baseCri = (character == nullptr ? 0 : static_cast<int>(character->critical)) + static_cast<int>(abilityCritical);
}

void Player::SetBaseDodge() {
    const auto character = GetCharacter(characterUse[0]);
    baseDodge = (character == nullptr ? 0 : static_cast<int>(character->dodge)) + static_cast<int>(abilityDodge);
}

// ---- Ability purchases ----

bool Player::UpgradeAbility(const std::function<void()>& finishAction) {
    const auto row = AbilityRow(abilityLevel, abilityOrder);
    if (row == nullptr || abilityUpgrade >= row->maxUpgrade || gold < row->upgradeGold) return false;
    LoginManager::UseGold(row->upgradeGold);
    ++abilityUpgrade;
    if (abilityUpgrade >= row->maxUpgrade) {
        // A full row passes the cursor on: after step 5 of 5 it goes to the next order with 0
        // steps, or to order 1 of the next level if this was the last row.
        if (AbilityRow(abilityLevel, abilityOrder + 1) != nullptr) {
            ++abilityOrder;
            // If neither a next row nor a next level exists, the cursor stays on the full row.
            // Rebuild then still counts all its steps, and the maxUpgrade test refuses further
            // purchases.
            abilityUpgrade = 0;
        } else if (HasAbilityRows(abilityLevel + 1)) {
            ++abilityLevel;
            abilityOrder = 1;
            abilityUpgrade = 0;
        }
    }
    PlayerAbility::AddStat(*this, row->upgradeOption, row->upgradeValue, 1);
    if (finishAction) finishAction();
    return true;
}

// Finds the next level above level_ that has an order 0 row. Levels with normal rows only are
// passed over, while a level without rows ends the search. The result 0 means there is none up to
// level 80.
int Player::CheckNextSpecialLevel(int level_) const {
    for (int L = level_ + 1; L <= 80; ++L) {
        if (!HasAbilityRows(L)) return 0;
        if (AbilityRow(L, 0) != nullptr) return L;
    }
    return 0;
}

bool Player::UpgradeSpecialAbility() {
    const int L = CheckNextSpecialLevel(abilitySpecialLevel);
    if (L == 0) return false;
    const auto row = AbilityRow(L, 0);
    if (row == nullptr || GetItemNum("abilityStone") < row->upgradeStone) return false;
    UseAbilityStone(row->upgradeStone);
    // Rebuild compares special rows with this level, so it must be raised together with the stat
    // added below.
    abilitySpecialLevel = row->level;
    PlayerAbility::AddStat(*this, row->upgradeOption, row->upgradeValue, 1);
    return true;
}
