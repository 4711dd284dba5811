#include "enemies/EnemyObject.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"

#include <algorithm>

namespace {

using engine::Decimal;

Decimal Percent(const Decimal& value, int percent) { return value * Decimal(percent) / Decimal(100); }

// The revised value of a base stat: the stage's percent, the map's per map past the first (scaled
// by mapShare/100), the additional percent.
Decimal Revise(int base, int stagePercent, int mapPercent, int mapIndex, int mapShare, int additional) {
    const Decimal stageValue = Decimal(base) + Percent(Decimal(base), stagePercent);
    const Decimal mapTerm = Percent(Percent(stageValue, mapPercent) * Decimal(std::max(0, mapIndex - 1)), mapShare);
    const Decimal mapValue = stageValue + mapTerm;
    return mapValue + Percent(mapValue, additional);
}

}  // namespace

void EnemyObject::Awake() {
    if (m_rigidbody == nullptr) m_rigidbody = GetComponent<engine::Rigidbody2D>();
    if (animator == nullptr) animator = GetComponent<engine::Animator>();
}

void EnemyObject::FixedUpdate() {
    if (!goOut) return;
    engine::Vector3 place = transform().position();
    place.x -= kGoOutSpeed * engine::Time::deltaTime();
    transform().SetPosition(place);
}

void EnemyObject::SetData(std::shared_ptr<EnemyData> row) { enemyData = std::move(row); }

void EnemyObject::Init() {
    dead = false;
    deadHit = false;
    goOut = false;
    overTurn = false;
    bossAppear = false;
    atkBuff = hpBuff = bulletSpeedBuff = 0;
    elementImmune = {};
}

void EnemyObject::SetPosition() {
    if (enemyData == nullptr) return;
    transform().localPosition = {enemyData->localX, enemyData->localY, 0};
}

void EnemyObject::FreeRigidbodyConstraints() {
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(engine::Rigidbody2D::Constraints::FreezeRotation);
}

void EnemyObject::SetStatRevise(int stageAtkRevise, int stageHpRevise, int mapAtkRevise, int mapHpRevise, int mapIndex) {
    const int baseAtk = enemyData != nullptr ? enemyData->attack : 0;
    const int baseHp = enemyData != nullptr ? enemyData->life : 0;
    const int lifeShare = LoginManager::stageMode == 6 && midBoss ? 33 : 100;
    atk = Revise(baseAtk, stageAtkRevise, mapAtkRevise, mapIndex, 100, additionalAtk);
    finalAtk = atk;
    life = Revise(baseHp, stageHpRevise, mapHpRevise, mapIndex, lifeShare, additionalLife);
    maxLife = life;
    baseLife = life;
}

void EnemyObject::SetBuffStat() {
    finalAtk = atk + atk * Decimal::FromFloat(atkBuff) / Decimal(100);
    life = baseLife + baseLife * Decimal::FromFloat(hpBuff) / Decimal(100);
    maxLife = life;
}

void EnemyObject::SetElementImmuneOn(int element, bool on) {
    if (element >= 1 && element <= 3) elementImmune[static_cast<std::size_t>(element - 1)] = on;
}

std::string EnemyObject::GetEnemyUid() const { return enemyData != nullptr ? enemyData->uid : std::string(); }

EnemyData::EnemyType EnemyObject::GetEnemyType() const {
    return enemyData != nullptr ? enemyData->enemyType : EnemyData::EnemyType::NONE;
}

bool EnemyObject::IsBoss() const { return isBoss || GetEnemyType() == EnemyData::EnemyType::BOSS; }

void EnemyObject::LeftOut() {
    if (GameManager* run = GameManager::instance) {
        run->RemoveEnemyList(this);
        run->SaveEnactiveEnemy(GetEnemyUid(), gameObject());
    }
    OverTurnOff();
    gameObject()->SetActive(false);
}

void EnemyObject::OverTurnOff() {
    if (!overTurn) return;
    overTurn = false;
    if (bodyObj != nullptr) {
        bodyObj->transform().localPosition = {0, 0, 0};
        bodyObj->transform().localRotation = 0;
    }
    transform().localRotation = 0;
}

void EnemyObject::TimeStop(bool stop) {
    timeStop = stop;
    if (animator != nullptr) animator->speed = stop ? 0.0f : 1.0f;
}
