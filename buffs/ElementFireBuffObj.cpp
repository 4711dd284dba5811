/*
 * SetBuffOn starts the three flame clips, and each BuffEffect call that TryActivate lets through
 * deals one hit.
 */
#include "buffs/ElementFireBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/Decimal.h"

#include <algorithm>

namespace {

constexpr int kSoundBurn = 52;

}  // namespace

void ElementFireBuffObj::SetBuffOn() {
    StageBuffEffectObject::SetBuffOn();
    buffhits::Play(animator_1, "15_fx_flame_001");
    buffhits::Play(animator_2, "15_fx_flame_002");
    buffhits::Play(animator_3, "15_fx_flame_003");
}

void ElementFireBuffObj::BuffEffect() {
    EnemyObject* enemy = buffhits::EnemyOf(target);
    const CharacterObject* character = buffhits::Character();
    // TryActivate stands last, so it is not asked while the enemy or the character is missing.
    if (enemy == nullptr || character == nullptr || !TryActivate()) return;
    engine::Decimal damage(character->GetElementAtk(static_cast<float>(GetPower())));
    if (bossTarget) damage = damage * engine::Decimal::FromFloat(0.5f);
    // A boss takes half, and no hit falls below 1: an element attack of 7 does 3.5 to a boss,
    // while an attack of 1 would do 0.5 and is lifted to 1.
    damage = std::max(damage, engine::Decimal(1));
    buffhits::PlaySound(kSoundBurn);
    enemy->Damaged(damage.ToFloat(), buffhits::kFireDamage, true, false, 0);
}
