/*
 * EffectOn rolls the chance that Init stored. A success keeps the object active for kShown
 * seconds, and its trigger strikes the enemies that enter in that time; BuffDuration then switches
 * it off.
 */
#include "buffs/EarthquakeBuffEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/StageBuffEffectObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"

void EarthquakeBuffEffectObj::EffectOn() {
    if (buffActive) return;
    if (!StageBuffEffectObject::RollStrict(chance)) {
        // A failed roll switches the object off at once, since it may already have been activated
        // for this try.
        if (spriteObj != nullptr) spriteObj->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    buffActive = true;
    if (spriteObj != nullptr) spriteObj->SetActive(true);
    // The shake outlasts the quake, 0.8 s against 0.2 s, so it is left to the game manager and not
    // tied to this object's coroutine.
    if (GameManager::instance != nullptr) GameManager::instance->CameraShakeStart(kShakeSeconds, kShakeStrength);
    StartCoroutine(BuffDuration(kShown));
}

engine::Routine EarthquakeBuffEffectObj::BuffDuration(float cooltime) {
    co_await engine::WaitForSeconds(cooltime);
    buffActive = false;
    gameObject()->SetActive(false);
}

void EarthquakeBuffEffectObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    buffhits::StrikeHit(*sensor, static_cast<float>(atk), false, -1, {0, 0});
    EnemyObject* enemy = sensor->enemyObject;
    // Bosses take the hit above but are not thrown.
    if (!enemy->IsBoss() && enemy->m_rigidbody != nullptr)
        enemy->m_rigidbody->AddForce({0, kThrowUp}, engine::Rigidbody2D::ForceMode::Impulse);
}
