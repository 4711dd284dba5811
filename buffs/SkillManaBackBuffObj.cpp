/*
 * Gives back power percent of the points used, fraction dropped: 45 at power 10 gives 4.
 */
#include "buffs/SkillManaBackBuffObj.h"

#include "engine/Decimal.h"
#include "run/GameManager.h"

void SkillManaBackBuffObj::BuffEffect(int useMana) {
    if (GameManager::instance != nullptr) GameManager::instance->AddSP(engine::Decimal(useMana * power / 100));
}
