/*
 * Strikes what enters its trigger once per use and shows a hit effect there. The wave calls
 * SetFirstSetting when it makes a crush, then Init and AnimationStart for each use; the end of the
 * animation gives the crush back.
 */
#include "buffs/GroundCrushEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/GroundCrushMasterEffectObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

void GroundCrushEffectObj::Init(int attack) {
    atk = attack;
    hitList.clear();
}

// Adds a handler to the animation instead of replacing one, so it belongs to the making of a crush
// and not to each use.
void GroundCrushEffectObj::SetFirstSetting() {
    if (spriteAnimation != nullptr) spriteAnimation->onFinished.emplace_back([this] { EffectEnd(); });
}

void GroundCrushEffectObj::AnimationStart() {
    if (spriteAnimation != nullptr) spriteAnimation->Play();
}

void GroundCrushEffectObj::EffectEnd() {
    // A crush without a wave has no idle list to go back to and just switches off.
    if (groundCrushMasterEffectObj != nullptr) groundCrushMasterEffectObj->ReturnEffect(this);
    else gameObject()->SetActive(false);
}

void GroundCrushEffectObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    engine::GameObject* hit = other->gameObject();
    if (std::find(hitList.begin(), hitList.end(), hit) != hitList.end()) return;
    // The list holds the collider's object, so several colliders on one object count as one hit.
    hitList.push_back(hit);
    EnemyObject* enemy = sensor->enemyObject;
    buffhits::ExtraHit(*sensor, static_cast<float>(atk), true, 0);
    ShowHitEffect(other->transform().position());
    if (!enemy->IsBoss() && enemy->m_rigidbody != nullptr)
        enemy->m_rigidbody->AddForce({0, kLift}, engine::Rigidbody2D::ForceMode::Impulse);
}
