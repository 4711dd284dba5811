/*
 * Drives a sword whose ground steps and air jumps all shoot through one BulletOn. The base class
 * runs Attack and Jump; this class steers them through Style and the step hooks, leaving StepFired
 * empty so that StepDone shoots instead. BulletOn advances rangeAttackCount on every shot, delayed
 * ones too, and picks a normal or a big bullet from it. The upgrade setters store values that
 * later shots read, and Init clears them, so they have to be applied after Init.
 */
#include "character/WeaponSword4Obj.h"

#include "buffs/AddRangeAtkObj.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "run/StageRoot.h"

namespace {

using MoveType = StageRoot::MOVETYPE;

constexpr int kCycle = 11;
constexpr int kIceDebuff = 2;
constexpr float kBigScale = 1;
constexpr float kNormalScale = 0.7f;
constexpr float kRangeSensorBase = 9.7f;
constexpr float kSecondBulletDelay = 0.1f;
const engine::Vector3 kBulletOffset{0.55f, 1, 0};

int M(MoveType type) { return static_cast<int>(type); }

}  // namespace

const WeaponSwordObj::Variant& WeaponSword4Obj::Style() const {
    static const Variant bullet{
        {0.26f, 0.26f, 0.26f}, 0.46f, 8.7f, 1.5f, {20, 21, 21}, {0.26f, 0.26f, 0.26f},
        {M(MoveType::ATTACK1), M(MoveType::ATTACK2), M(MoveType::ATTACK3)}, 250, 3,
        false, false, true, false, 22, 23, true, true};
    return bullet;
}

void WeaponSword4Obj::Init() {
    WeaponSwordObj::Init();
    rangedAttackCoefficient = 0.3f;
    jumpAttackCoefficient = 0.7f;
    upperAttackCoefficient = 1.05f;
    attackCount = 1;
    maxAttack = 2;
    meleeAttackCoefficient = 0.7f;
    jumpFrontAttackCount = 2;
    currentJumpFrontAttackCount = 0;
    dashCoefficient = 1.6f;
    rangeAttackCount = 0;
    upgradeBigBullet = false;
    upgradeBigBulletCount = 0;
    upgradeBigBulletAtk = 0;
    upgradeIceBullet = false;
    iceChance = 0;
    upgradeBullet2Count = 0;
    addBulletChange = 0;
    addBulletRange = 0;
    upgradeDivisionBullet = false;
}

void WeaponSword4Obj::UpgradeBullet(int bigBulletAtk, int bigBulletCount) {
    upgradeBigBulletAtk = bigBulletAtk;
    upgradeBigBulletCount = bigBulletCount;
    upgradeBigBullet = true;
}

void WeaponSword4Obj::UpgradeIceBullet(int chance) {
    upgradeIceBullet = true;
    iceChance = chance;
}

void WeaponSword4Obj::AddBulletRange(int range) {
    // Replaces the earlier range instead of adding to it. A range of 3 makes the sensor 12.7 long
    // and, in BulletOn, the flight 10.
    addBulletRange = range;
    if (characterObject && characterObject->meleeAttackSensor)
        characterObject->meleeAttackSensor->SetRange(static_cast<float>(range) + kRangeSensorBase);
}

void WeaponSword4Obj::AttackOn(int index) { ArmCombo(index, meleeAttackCoefficient, 3, 2.6f, true); }

void WeaponSword4Obj::AttackOn() { ArmCombo(0, meleeAttackCoefficient, 3, 3.2f, true); }

void WeaponSword4Obj::StepDone(int) {
    BulletOn();
    // The second bullet goes through BulletOn, not StepDone, so it takes a place in the cycle but
    // cannot roll for a third.
    if (addBulletChange > 0 && engine::Random::Global().Range(0, 100) < addBulletChange) StartCoroutine(AddBullet());
}

engine::Routine WeaponSword4Obj::AddBullet() {
    co_await engine::WaitForSeconds(kSecondBulletDelay);
    BulletOn();
}

void WeaponSword4Obj::BulletOn() {
    const int shortened = upgradeBullet2Count;
    const int number = ++rangeAttackCount;
    bool big = false;
    // The bullet that reaches the end of the cycle becomes number 1 of the next and is normal.
    // With a threshold of 10 and no shortening, bullet 10 is big and 11 restarts as 1; shortened
    // by 2, bullet 8 is big and 9 restarts.
    if (number == kCycle - shortened) {
        rangeAttackCount = 1;
    } else {
        big = upgradeBigBullet && number >= upgradeBigBulletCount - shortened;
    }
    AddRangeAtkObj* bullet = TakeBullet();
    if (!bullet) return;
    const float scale = big ? kBigScale : kNormalScale;
    // Sharing the weapon's parent first makes the offset count from the weapon's own local
    // position.
    bullet->transform().SetParent(transform().parent(), false);
    bullet->transform().SetLocalScale({scale, scale, scale});
    bullet->transform().SetLocalPosition(transform().localPosition() + kBulletOffset);
    bullet->gameObject()->SetActive(true);
    // It flies on its own from here, not with the character.
    bullet->transform().SetParent(characterObject->transform().parent(), true);
    // A stored 150 gives 1.5, so a basic attack of 200 makes 0.3 * 200 * 1.5 = 90.
    const float factor = big ? static_cast<float>(upgradeBigBulletAtk) / 100 : 1.0f;
    bullet->Init({1, 0, 0}, rangedAttackCoefficient * static_cast<float>(characterObject->GetBasicAttackAtk()) * factor,
                 {7 + static_cast<float>(addBulletRange), 0}, 10, 0);
    bullet->SetDivision(upgradeDivisionBullet);
    if (upgradeIceBullet && iceChance > 0) bullet->SetDebuff(kIceDebuff, iceChance);
    bullet->AnimationOn();
}
