/*
 * Runs a combo that alternates steps 1 and 3 through the base class's Attack, with its own timings
 * and powers. StepFired replaces the base version, so step 3 sets off the earthquake buff where a
 * bullet would be fired. NextStep relies on the maxAttack of 3 set by the base Init: 1 leads to 3,
 * and 3 back to 1.
 */
#include "character/WeaponSword5Obj.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "run/StageRoot.h"

namespace {

using MoveType = StageRoot::MOVETYPE;

int M(MoveType type) { return static_cast<int>(type); }

}  // namespace

const WeaponSwordObj::Variant& WeaponSword5Obj::Style() const {
    static const Variant earthquake{
        {0.27f, 0.26f, 0.4f}, 0.58f, 4.4f, 0.8f, {24, 24, 25}, {0.38f, 0.38f, 0.5f},
        {M(MoveType::ATTACK1), M(MoveType::ATTACK1), M(MoveType::RUN)}, 310, 4.2f,
        false, false, true, false, 26, 27, false, true};
    return earthquake;
}

void WeaponSword5Obj::Init() {
    WeaponSwordObj::Init();
    meleeAttackCoefficient = 0.9f;
    meleeAttack1Coefficient = 1.2f;
    meleeAttack3Coefficient = 1.5f;
    rangedAttackCoefficient = 1;
    jumpAttackCoefficient = 1.2f;
    upperAttackCoefficient = 1.35f;
    dashCoefficient = 2.4f;
    jumpFrontAttackCount = 2;
    currentJumpFrontAttackCount = 0;
}

void WeaponSword5Obj::StepFired(int step) {
    if (step == 3) characterObject->ActiveEquipmentBuff(static_cast<int>(BuffData::EFFECT::EARTHQUAKE));
}

void WeaponSword5Obj::AttackOn(int index) {
    // The first box uses 1.2 and the others 1.5; the overload without an index arms that first box
    // with 0.9.
    ArmCombo(index, index == 0 ? meleeAttack1Coefficient : meleeAttack3Coefficient, 4, 3.2f, true);
}

void WeaponSword5Obj::AttackOn() { ArmCombo(0, meleeAttackCoefficient, 4, 3.2f, true); }
