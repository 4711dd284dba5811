/*
 * Sweeps a storm across the stage for a set time, pushing the enemies it has caught and holding
 * the character up. StartMove resets the state and starts Move, which shifts the object and ends
 * the storm by time. The trigger handlers fill hitEnemy and switch debuffOn, Update pushes the
 * listed enemies at intervals, and Hold lifts the character while debuffOn is set.
 */
#include "run/Gimmick_sandstorm.h"

#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "run/MapGimmickSound.h"
#include "run/StageRoot.h"

#include <algorithm>

namespace {
constexpr int kSoundWind = 133;
const engine::Vector3 kStart{20, 0, 0};
constexpr float kPushEvery = 0.1f;
constexpr float kHoldHeight = 2;
constexpr float kLiftSpeed = 20;
constexpr int kOverturns = 10;
constexpr float kOverturnSpeed = 0.2f;

// Answers the run's character if the collider is the player's body sensor, otherwise null. Other
// colliders tagged "Player" must not count, or one of them leaving the storm would end the hold.
CharacterObject* Held(const engine::Collider2D* other) {
    if (!other || other->gameObject()->tag != "Player" || !other->gameObject()->GetComponent<CharacterCollideSensor>()) return nullptr;
    return GameManager::instance ? GameManager::instance->playerObj : nullptr;
}
}  // namespace

void Gimmick_sandstorm::StartMove() {
    GameManager* run = GameManager::instance;
    if (StageRoot* stage = run ? run->TheStageRoot() : nullptr) transform().SetParent(&stage->transform(), true);
    transform().SetPosition(kStart);
    moveOn = true;
    moveX = GameManager::GetSettingFloat("gimmick_sandStorm_speed");
    duration = GameManager::GetSettingFloat("gimmick_sandStorm_duration");
    // The object is deactivated at the end of a storm and may be started again, so the flags and
    // the enemy list of the last one are cleared here.
    hitOn = debuffOn = false;
    lastHitTime = engine::Time::fixedTime();
    hitEnemy.clear();
    if (inCamera) gimmicksound::StartLoop(moveAudioNum, kSoundWind);
    StartCoroutine(Move());
}

engine::Routine Gimmick_sandstorm::Move() {
    const float start = engine::Time::fixedTime();
    if (dustEffect) dustEffect->SetActive(true);
    while (true) {
        const float dt = engine::Time::deltaTime();
        engine::Transform& t = transform();
        t.SetPosition(t.position() + engine::Vector3{moveX * 5 * dt, 0, 0});
        co_await engine::NextFrame();
        // The time is tested after the move and the frame's wait, so even a duration of 0 moves
        // the storm once.
        if (engine::Time::fixedTime() - start < duration) continue;
        moveOn = false;
        if (dustEffect) dustEffect->SetActive(false);
        debuffOn = false;
        gimmicksound::Stop(moveAudioNum, kSoundWind);
        // The character may still be inside when the time runs out, so the hold is ended here
        // without waiting for OnTriggerExit2D.
        StopCoroutine(debuffCoroutine);
        debuffCoroutine = {};
        gameObject()->SetActive(false);
        co_return;
    }
}

void Gimmick_sandstorm::Update() {
    if (!hitOn || hitEnemy.empty() || engine::Time::fixedTime() - lastHitTime <= kPushEvery) return;
    for (const engine::Handle<EnemyObject>& enemy : hitEnemy) {
        // Caught enemies stay listed until the next StartMove, so by now an entry may be gone or
        // dead and has to be skipped.
        if (!enemy || enemy->GetDead() || !enemy->m_rigidbody) continue;
        enemy->m_rigidbody->AddForce(force, engine::Rigidbody2D::ForceMode::Impulse);
    }
    // The interval restarts for the whole list at once, so an enemy caught between two pushes
    // waits for the next common one.
    lastHitTime = engine::Time::fixedTime();
}

void Gimmick_sandstorm::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (other->gameObject()->tag == "Enemy") {
        const auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
        EnemyObject* enemy = sensor ? sensor->enemyObject : nullptr;
        // Bosses and enemies without data are neither overturned nor listed for pushing.
        if (!enemy || !enemy->GetEnemyData() || enemy->IsBoss()) return;
        enemy->OverTurnOn(kOverturns, kOverturnSpeed, false);
        const engine::Handle<EnemyObject> caught(enemy);
        // An enemy that enters again is overturned again but listed once, otherwise it would be
        // pushed twice per interval.
        if (std::find(hitEnemy.begin(), hitEnemy.end(), caught) == hitEnemy.end()) hitEnemy.push_back(caught);
        if (hitEnemy.size() == 1) hitOn = true;
        return;
    }
    CharacterObject* character = Held(other);
    if (!character || debuffOn) return;
    // Set before the coroutine starts, because Hold ends at once if it finds debuffOn false. It
    // also keeps a second entry from starting another hold and impulse.
    debuffOn = true;
    debuffCoroutine = StartCoroutine(Hold());
    if (character->m_rigidbody) character->m_rigidbody->AddForce({0, jumpForce}, engine::Rigidbody2D::ForceMode::Impulse);
    if (GameManager* run = GameManager::instance) run->ReportGimmick("sandstormLift", "sandstorm", jumpForce);
}

void Gimmick_sandstorm::OnTriggerExit2D(engine::Collider2D* other) {
    if (!Held(other) || !debuffOn) return;
    StopCoroutine(debuffCoroutine);
    debuffCoroutine = {};
    debuffOn = false;
}

engine::Routine Gimmick_sandstorm::Hold() {
    while (debuffOn) {
        CharacterObject* character = GameManager::instance ? GameManager::instance->playerObj : nullptr;
        // Below the hold height the character is raised at kLiftSpeed: from 1.5 with frames of
        // 0.02 seconds it goes to 1.9 and then 2.3. Above 2 it is left alone until it sinks below
        // that height again.
        if (character && character->transform().position().y < kHoldHeight) {
            engine::Transform& t = character->transform();
            t.SetPosition(t.position() + engine::Vector3{0, kLiftSpeed * engine::Time::deltaTime(), 0});
        }
        co_await engine::NextFrame();
    }
}

// As the storm may start outside the view, the wind loop starts here if StartMove found inCamera
// false.
void Gimmick_sandstorm::OnBecameVisible() {
    inCamera = true;
    if (moveOn) gimmicksound::StartLoop(moveAudioNum, kSoundWind);
}

void Gimmick_sandstorm::OnBecameInvisible() {
    inCamera = false;
    gimmicksound::Stop(moveAudioNum, kSoundWind);
}
