/*
 * Starts a profile off and answers its small shared questions: tutorial keys, settings, server
 * time. Construction leaves a season pass in place and copies the character named by
 * characterUse[0] from the table store. A missing store or row passes quietly there, while the
 * setting lookups throw std::out_of_range for either.
 */
#include "profile/Player.h"

#include "character/CharacterData.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "events/AchievementData.h"
#include "data/EquipmentData.h"
#include "equipment/SkillItemData.h"
#include "engine/Assert.h"
#include "lobby/TutorialManager.h"
#include "online/TimeServer.h"
#include "shop/SeasonPassData.h"

#include <stdexcept>

Player::Player() {
    equip = {};
    skillItem = {};
    upgradeStone = {};
    seasonPassData = std::make_shared<SeasonPassData>();
    beforeLevel = 1;
    checkNextStage = false;
    SetPlayerCharacter();
}

Player::~Player() = default;

void Player::SetPlayerCharacter() {
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) return;
    const auto row = store->GetCharacter(characterUse[0]);
    if (row == nullptr) return;
    // A copy of the row, so setting its rarity to 0 leaves the table's own row as it is.
    auto character = std::make_shared<CharacterData>(*row);
    character->rarity = 0;
    AddCharacterDic(std::move(character));
}

void Player::AddCharacterDic(std::shared_ptr<CharacterData> character) {
    // Read before the pointer is moved: both are arguments of one call, whose order of evaluation
    // is not fixed.
    const int uid = character->uid;
    characterDic.TryAdd(uid, std::move(character));
}

void Player::SetShopDailyBuyItem(int index, int value) {
    if (index < 0 || static_cast<std::size_t>(index) >= shopDailyBuyItem.size()) return;
    shopDailyBuyItem[static_cast<std::size_t>(index)] = value;
}

std::string Player::TutorialName(int uid) {
    // 13 gets its member name; 0 and 14 fall outside the range and come back as "0" and "14".
    const std::string name = uid >= 1 && uid <= kLastTutorial
                                 ? EnumName(static_cast<TutorialManager::TutorialList>(uid))
                                 : std::string();
    return name.empty() ? std::to_string(uid) : name;
}

int Player::SettingInt(const std::string& key) {
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetGameSettingData(key);
    if (row == nullptr) throw std::out_of_range("game setting '" + key + "' is missing");
    return row->GetIntValue();
}

std::string Player::SettingText(const std::string& key) {
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetGameSettingData(key);
    if (row == nullptr) throw std::out_of_range("game setting '" + key + "' is missing");
    return row->GetValue();
}

void Player::SetMainQuest() {
    const DBManager* store = DBManager::s_instance();
    // nowMainQuest must be current by now; without a store the quest becomes null, and
    // CheckUpdateQuest runs all the same.
    mainQuest = store == nullptr ? nullptr : store->GetAchievementData(nowMainQuest);
    CheckUpdateQuest();
}

engine::DateTime Player::ServerTime() {
    RS_ASSERT(TimeServer::instance != nullptr);
    return TimeServer::instance->GetServerTime();
}
