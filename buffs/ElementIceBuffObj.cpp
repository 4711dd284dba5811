/*
 * SetBuffOn sizes and shows the ice, BuffEffect freezes the enemy, and BuffEnd thaws it and plays
 * the closing clip. BuffEffect clears buffOn, so further calls do nothing until the buff is set on
 * again.
 */
#include "buffs/ElementIceBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace {

constexpr int kSoundFreeze = 53;

}  // namespace

void ElementIceBuffObj::SetBuffOn() {
    StageBuffEffectObject::SetBuffOn();
    // The character's own copy only marks the owned buff.
    if (buffhits::EnemyOf(target) == nullptr) return;
    const float scale = bossTarget ? kBossScale : 1;
    transform().SetLocalScale({scale, scale, 1});
    // Set after the base call, so the boss's short time is the one that stands.
    duration = bossTarget ? kBossFreeze : GetDuration();
    if (effectObj != nullptr) effectObj->SetActive(true);
    buffhits::Play(animator_1, "16_ice_on");
    buffhits::Play(animator_2, "16_ice_01");
}

void ElementIceBuffObj::BuffEffect() {
    EnemyObject* enemy = buffhits::EnemyOf(target);
    const CharacterObject* character = buffhits::Character();
    if (!buffOn || enemy == nullptr) return;
    if (bossTarget && character != nullptr) {
        // Only a boss is hurt here, by at least 1 even when the element attack comes to 0; other
        // enemies are just frozen.
        const int damage = std::max(character->GetElementAtk(static_cast<float>(GetPower())), 1);
        enemy->Damaged(static_cast<float>(damage), buffhits::kIceDamage, true, false, 0);
    }
    buffhits::PlaySound(kSoundFreeze);
    enemy->Freeze(true);
    buffOn = false;
}

void ElementIceBuffObj::BuffEnd() {
    EnemyObject* enemy = buffhits::EnemyOf(target);
    if (enemy == nullptr) return;
    enemy->Freeze(false);
    // The object is not removed here, so that the closing clip can still be seen.
    buffhits::Play(animator_1, "16_ice_finish");
}
