/*
 * Keeps the run's counters, such as gold, skill points, skill stacks, experience and scrolls, and
 * shows most changes on the info bar if the run has a screen. Spending skill points or experience
 * tests the balance first and answers false, changing nothing, when it falls short. The buffs
 * owned in the run are read and removed through the run loadout, which may be absent. The active
 * skill passes through one shared check of the player's and boss's entrances before the player
 * object is asked.
 */
#include "run/GameManager.h"

#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "enemies/EnemyObject.h"
#include "engine/Log.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "run/DamageObj.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

#include <algorithm>
#include <string>

namespace {
// The in-run screen's info bar, when the run has a screen.
GameInfoUI* InfoBar() { return GameUI::instance != nullptr ? GameUI::instance->gameInfoUI : nullptr; }

void ShowSP(const engine::Decimal& sp, float maxSp) {
    if (GameInfoUI* info = InfoBar()) info->SetSPLabel(sp, static_cast<int>(maxSp));
}
}  // namespace

void GameManager::AddGold(int amount) {
    gold += amount;
    if (GameInfoUI* info = InfoBar()) info->SetGoldLabel(gold);
}

void GameManager::AddBossGold() { StartCoroutine(DelayedAddBossGold()); }

engine::Routine GameManager::DelayedAddBossGold() {
    co_await engine::WaitForSeconds(0.5f);
    // The mode and bossGold are read after the wait, not when the coroutine starts. A bossGold of
    // 50 pays 100 in the daily dungeon.
    AddGold(bossGold * (LoginManager::stageMode == StageMode::DAILYDUNGEON ? 2 : 1));
}

void GameManager::AddSP(const engine::Decimal& amount) {
    sp += amount;
    const engine::Decimal cap = engine::Decimal::FromFloat(maxSp);
    // Points above the bar are lost: 90 plus 20 with maxSp at 100 leaves 100.
    if (sp > cap) sp = cap;
    if (playerObj != nullptr && playerObj->checkPassiveMana && !playerObj->skillOn) playerObj->PassiveSkillOn();
    // Shown last, so the label has the value left after the cap and the passive skill.
    ShowSP(sp, maxSp);
}

// A cost equal to the balance is accepted and leaves zero.
bool GameManager::UseSkillPoint(float useSp) {
    const engine::Decimal cost = engine::Decimal::FromFloat(useSp);
    if (sp < cost) return false;
    sp -= cost;
    ShowSP(sp, maxSp);
    return true;
}

bool GameManager::UseSkillPoint(int useSp) {
    const engine::Decimal cost(useSp);
    if (sp < cost) return false;
    sp -= cost;
    ShowSP(sp, maxSp);
    return true;
}

// Returns the damage the shield could not absorb. With 30 points against 45.5 damage the points
// drop to zero, 15.5 is uncovered, and the fraction is cut to return 15.
int GameManager::UseManaShield(const engine::Decimal& damage) {
    if (sp >= damage) {
        sp -= damage;
        ShowSP(sp, maxSp);
        return 0;
    }
    const engine::Decimal uncovered = damage - sp;
    sp = 0;
    ShowSP(sp, maxSp);
    return uncovered.Truncate().ToInt32();
}

// Trades full bars for stacks and keeps the remainder in sp. At maxSkillStack it stops, leaving
// even a full bar unspent. The info bar is not touched here.
void GameManager::AddSkillStack() {
    const engine::Decimal bar = engine::Decimal::FromFloat(maxSp);
    while (skillStack < maxSkillStack && sp >= bar) {
        sp -= bar;
        ++skillStack;
    }
}

void GameManager::AddSkillStack(int n) {
    if (skillStack >= maxSkillStack) return;
    skillStack += n;
    // Reaching the maximum also empties the bar: 2 stacks plus 3 with a maximum of 4 gives 4
    // stacks and no points. When the stacks were full already, the early return keeps the points.
    if (skillStack >= maxSkillStack) {
        skillStack = maxSkillStack;
        sp = 0;
    }
    ShowSP(sp, maxSp);
    if (GameInfoUI* info = InfoBar()) info->SetSkillStack(skillStack);
}

// Expects useStack to be covered by the stacks held, since it subtracts without a test.
void GameManager::UseSkillStack(int useStack) {
    skillStack -= useStack;
    if (GameInfoUI* info = InfoBar()) info->SetSkillStack(skillStack);
}

void GameManager::ShowExpAndLevel() {
    if (GameInfoUI* info = InfoBar()) {
        info->SetExpLabel(exp, LevelExp());
        // The level counts from 0 inside the run and from 1 on screen.
        info->SetLevelLabel(level + 1);
    }
}

void GameManager::AddExp(int amount) {
    exp += amount;
    ShowExpAndLevel();
}

// Buys one level and returns whether the remaining experience covers another, so a caller can go
// on until it answers false.
bool GameManager::UseExp() {
    const int cost = LevelExp();
    if (exp < cost) return false;
    exp -= cost;
    ++level;
    ShowExpAndLevel();
    if (playerObj != nullptr && playerObj->abilityLvUpRecover > 0) {
        // Whole-number percent, rounded down: 130 maximum life at 5 percent heals 6.
        const int heal = playerObj->GetMaxLife() * playerObj->abilityLvUpRecover / 100;
        ShowHealString(transform().position() + engine::Vector3{0, 2.5f, 0}, std::to_string(heal),
                       static_cast<int>(DamageObj::DamageType::HEAL));
        playerObj->AddLife(static_cast<float>(heal));
        playerObj->ShowHealEffect();
        if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 75);
    }
    return exp >= LevelExp();
}

void GameManager::AddScroll(int type, int num) {
    if (type < 1 || type > static_cast<int>(scroll.size())) {
        engine::Log::Error("Scroll of slot {} has no slot", type);
        return;
    }
    // Slots count from 1, so type 1 lands in scroll[0].
    scroll[type - 1] += num;
}

void GameManager::AddCollection(int amount) {
    collection += amount;
    if (GameInfoUI* info = InfoBar()) info->SetStarLabel(collection, maxCollection);
}

const std::map<int, std::shared_ptr<StageBuffData>>& GameManager::GetStageBuffDic() const {
    // The shared empty map gives the returned reference something to refer to when there is no
    // loadout.
    static const std::map<int, std::shared_ptr<StageBuffData>> none;
    return runLoadout != nullptr ? runLoadout->stageBuffDic : none;
}

const std::map<int, std::shared_ptr<EquipmentBuffData>>& GameManager::GetEquipmentBuffDic() const {
    static const std::map<int, std::shared_ptr<EquipmentBuffData>> none;
    return runLoadout != nullptr ? runLoadout->equipmentBuffDic : none;
}

std::shared_ptr<StageBuffData> GameManager::GetStageBuff(int uid) const {
    const auto& owned = GetStageBuffDic();
    const auto it = owned.find(uid);
    return it != owned.end() ? it->second : nullptr;
}

void GameManager::RemoveStageBuff(int uid) {
    if (runLoadout != nullptr) runLoadout->stageBuffDic.erase(uid);
}

void GameManager::RemoveEquipmentBuff(int uid) {
    if (runLoadout != nullptr) runLoadout->equipmentBuffDic.erase(uid);
}

void GameManager::AddWindFieldItem(int value) {
    windField += value;
    const bool windFieldRuns = playerObj != nullptr && playerObj->infiniteWindFieldOn;
    // While the wind field runs or a dash is on, the count may climb past the maximum; a later
    // pickup then starts the field. Only the maximum is taken off, so 12 of 10 leaves 2.
    if (windField >= infiniteWindFieldMax && !windFieldRuns && !dashOn) {
        windField -= infiniteWindFieldMax;
        if (playerObj != nullptr) playerObj->StartInfiniteWindField();
    }
    if (GameInfoUI* info = InfoBar()) info->SetWindFieldLabel(windField, infiniteWindFieldMax);
}

int GameManager::InfiniteItemValue() const {
    const InfiniteModeData* row = infiniteModeData != nullptr ? InfiniteModeData::LevelRow(*infiniteModeData, infiniteLevel) : nullptr;
    return row != nullptr ? row->mapItemValue : 0;
}

bool GameManager::SkillAbleCheck() const {
    if (playerObj != nullptr && playerObj->GetOpening()) return false;
    // A boss that is on but has not yet appeared blocks the skill; a missing boss object does not.
    if (bossOn && bossObj != nullptr && !bossObj->bossAppear) return false;
    return true;
}

void GameManager::Skill() {
    if (!SkillAbleCheck() || !gamePlaying || stop) return;
    if (playerObj == nullptr || playerObj->parryingSuccess) return;
    playerObj->ActiveSkill();
}

// Uses the gates of Skill() and also pause, then asks the player object.
bool GameManager::SkillReady() const {
    if (!SkillAbleCheck() || !gamePlaying || stop || pause) return false;
    return playerObj != nullptr && !playerObj->parryingSuccess && playerObj->SkillReady();
}
