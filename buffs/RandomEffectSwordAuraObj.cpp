/*
 * Carries a wind blade along its heading frame by frame, strikes an enemy sensor the first time it
 * is met, and hands the blade back to randomEffectBuffObj at the end of its range. Init has to
 * follow the placing of the blade, since it takes the current position as the start.
 */
#include "buffs/RandomEffectSwordAuraObj.h"

#include "buffs/BuffHits.h"
#include "buffs/RandomEffectBuffObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

void RandomEffectSwordAuraObj::Init(engine::Vector3 heading, float damage, engine::Vector2 reach, float pace, float) {
    startPosition = transform().position();
    direction = heading;
    power = damage;
    range = reach;
    speed = pace;
    // A reused blade would otherwise pass through enemies it struck on an earlier flight.
    hitEnemyList.clear();
}

void RandomEffectSwordAuraObj::AnimationOn() {
    buffhits::Play(swordWindAnimator, "12_swordwind");
    buffhits::Play(swordWindSpriteAnimator1, "12_swordwind_sprite");
    buffhits::Play(swordWindSpriteAnimator2, "12_swordwind_sprite");
}

void RandomEffectSwordAuraObj::Update() {
    transform().Translate(direction * (speed * engine::Time::deltaTime()));
    // Only x is measured, towards positive x: a start at 2 with a range.x of 8 ends the flight at
    // 10.
    if (transform().position().x < startPosition.x + range.x) return;
    if (randomEffectBuffObj != nullptr) randomEffectBuffObj->ReturnSwordAura(this);
    gameObject()->SetActive(false);
}

void RandomEffectSwordAuraObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr || std::find(hitEnemyList.begin(), hitEnemyList.end(), sensor) != hitEnemyList.end()) return;
    hitEnemyList.push_back(sensor);
    buffhits::StrikeHit(*sensor, power, false, -1, {0, 0});
}
