#include "bosses/SmallSlimeBoss.h"

void SmallSlimeBoss::Attacked(float, AttackEffectObject::AttackType, int, int, bool, engine::Vector2, int) {}

void SmallSlimeBoss::GroundEnterCheck() {
    if (fallenCheckOn) return;
    fallenCheckOn = true;
    isGround = true;
}
