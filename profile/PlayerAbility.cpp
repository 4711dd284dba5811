/*
 * Turns bought ability rows into profile stats held on the Player. A full rebuild clears those
 * stats and walks the ability rows level by level, using the ability cursor to decide how often a
 * row counts. Both the rebuild and a single purchase go through the same adding step, so the two
 * must keep agreeing on what one step is worth. Clearing has to come first, because adding only
 * accumulates.
 */
#include "profile/PlayerAbility.h"

#include "data/DBManager.h"
#include "profile/Player.h"

void PlayerAbility::AddStat(Player& player, AbilityData::Option option, float value, int times) {
    // A cursor row with no step bought yet arrives here with 0 and adds nothing.
    if (times <= 0) return;
    const float sum = value * static_cast<float>(times);
    // The whole-number stats take each step's value cut toward zero.
    const int whole = static_cast<int>(value) * times;
    using O = AbilityData::Option;
    // With value 2.5 and 3 times, a float stat gains 7.5 but a whole-number stat gains 2 * 3 = 6,
    // the same as three single purchases.
    switch (option) {
        case O::ATKUP: player.abilityAtk += sum; break;
        case O::HPUP: player.abilityHp += sum; break;
        case O::CRIUP: player.abilityCritical += sum; break;
        case O::DODGEUP: player.abilityDodge += sum; break;
        case O::HEARTRECOVERUP: player.abilityRecoverUp += sum; break;
        case O::DAMAGEUP: player.abilityDamageUp += sum; break;
        case O::DEFENDUP: player.abilityDefendUp += sum; break;
        case O::EQUIPDROPUP: player.abilityEquipDropUp += sum; break;
        case O::UPSTONEDROPUP: player.abilityStoneDropUp += sum; break;
        case O::BUFFRESETUP: player.abilityBuffReset += whole; break;
        case O::BOSSDAMAGEUP: player.abilityBossDamageUp += sum; break;
        case O::BOSSDEFENDUP: player.abilityBossDefendUp += sum; break;
        case O::BUFFBEFOREBOSS: player.abilityBuffBeforeBoss += whole; break;
        case O::RECOVERBEFOREBOSS: player.abilityRecoverBeforeBoss += whole; break;
        case O::STARTINGGOLD: player.abilityStartingGold += whole; break;
        case O::LVUPRECOVER: player.abilityLvUpRecover += whole; break;
        case O::REVIVAL: player.abilityRevival += whole; break;
        case O::NONE: break;
    }
}

void PlayerAbility::ResetStats(Player& p) {
    p.abilityAtk = p.abilityHp = p.abilityCritical = p.abilityDodge = 0;
    p.abilityRecoverUp = p.abilityDamageUp = p.abilityDefendUp = p.abilityEquipDropUp = p.abilityStoneDropUp = 0;
    p.abilityBossDamageUp = p.abilityBossDefendUp = 0;
    p.abilityBuffReset = p.abilityBuffBeforeBoss = p.abilityRecoverBeforeBoss = 0;
    p.abilityStartingGold = p.abilityLvUpRecover = p.abilityRevival = 0;
}

void PlayerAbility::Rebuild(Player& p) {
    ResetStats(p);
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) return;
    for (int L = 1; L <= p.level; ++L) {
        const auto rows = store->GetAbility_LevelData(L);
        // A level without rows is skipped rather than ending the walk, since later levels may
        // still have some.
        if (rows == nullptr || rows->Empty()) continue;
        // Both cursors must lie below the level to stop; a special level ahead of the normal one
        // still has rows to count.
        if (p.abilityLevel < L && p.abilitySpecialLevel < L) break;
        for (const auto& [order, row] : *rows) {
            // Each bought step added the value once, so a passed row counts all its steps and the
            // cursor row the steps bought so far; a special row is bought in one step.
            if (row->order == 0) {
                if (p.abilitySpecialLevel >= row->level) AddStat(p, row->upgradeOption, row->upgradeValue, 1);
            } else if (row->level < p.abilityLevel || (row->level == p.abilityLevel && row->order < p.abilityOrder)) {
                // With the cursor at level 3, order 2, this takes the normal rows of levels 1 and
                // 2 and order 1 of level 3.
                AddStat(p, row->upgradeOption, row->upgradeValue, row->maxUpgrade);
            } else if (row->level == p.abilityLevel && row->order == p.abilityOrder) {
                AddStat(p, row->upgradeOption, row->upgradeValue, p.abilityUpgrade);
            }
        }
    }
}
