/*
 * Restarts one box's aura by index, ignoring an index out of range or an empty slot.
 */
#include "buffs/SwordAuraBuffObj.h"

#include "buffs/SwordAuraEffect.h"
#include "engine/GameObject.h"

void SwordAuraBuffObj::BuffEffect(int num) {
    if (num < 0 || num >= static_cast<int>(auraEffectObjs.size())) return;
    SwordAuraEffect* aura = auraEffectObjs[static_cast<std::size_t>(num)];
    if (aura == nullptr) return;
    aura->gameObject()->SetActive(true);
    // Two stacks give a range of 3.5.
    aura->EffectOn(true, static_cast<float>(overlap) * 0.5f + 2.5f, overlap);
}
