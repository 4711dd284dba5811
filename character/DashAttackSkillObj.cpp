/*
 * Runs a dash attack in altered time, leaping at one target after another. DashAttackStart picks a
 * target, FixedUpdate carries the character there, DashAttackHit strikes, and the DashAttackEnd
 * coroutine either starts the next dash or ends the sequence. Ordinary fights end in
 * CloseSequence; a boss fight makes one dash, tweens the character back to its starting point and
 * strikes the whole target list from ReturnEnd and FinishAttack. dashAttackFinish is the state
 * they share: it is false from the first dash until an ending, and tells a chained start from a
 * fresh one.
 */
#include "character/DashAttackSkillObj.h"

#include "character/CharacterObject.h"
#include "character/DashTargetSensor.h"
#include "character/FrontSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/anim/TweenPosition.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "lobby/TutorialObj.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

const engine::Vector3 kSensorPlace{7, 0, 0};
constexpr float kBaseDashSpeed = 30;
constexpr float kStep = 0.02f;
constexpr float kChainWait = 0.2f;
constexpr float kSecondBlowWait = 0.5f;
constexpr float kGravity = 4;
constexpr float kEndInvincible = 0.5f;
constexpr float kFinishEffectScale = 2;
const engine::Vector3 kFinishEffectOffset{0, 1, 0};

StageRoot* StageOf(const GameManager* run) {
    return run && run->gameSceneManager ? run->gameSceneManager->stageRoot : nullptr;
}

// Scales the physics step along with the clock, so the number of steps per real second stays the
// same: at scale 0.5 a step covers 0.01 of game time, which still lasts 0.02 in real time.
void SetTime(float scale) {
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(kStep * scale);
}

}  // namespace

void DashAttackSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    if (effectObj) effectObj->SetActive(false);
    if (dashTargetSensor && characterObject && characterObject->transform().parent()) {
        engine::Transform& area = dashTargetSensor->transform();
        // Hung beside the character instead of below it, so the search area does not turn or move
        // with the body during a dash.
        area.SetParent(characterObject->transform().parent(), false);
        area.SetLocalPosition(kSensorPlace);
        area.SetLocalScale(engine::Vector3::One());
    }
    if (dashTargetSensor) dashTargetSensor->SetPlayerObj();
    dashAttackMove = dashAttackOn = false;
    SetFinish(true);
    dashAttackDuration = 0.4f;
    // Divided by the time scale to cancel the slowdown: at scale 0.5 the speed is 60 per game
    // second, which is still 30 per real second. The scale must not be zero.
    dashAttackSpeed = kBaseDashSpeed / dashAttackTimeScale;
    targetEnemyCount = skillAttackCount = 0;
    unuseFinishEffect.clear();
}

void DashAttackSkillObj::UseSkill() {
    if (!dashAttackFinish || !characterObject) return;
    FrontSensor* front = characterObject->frontSensor;
    // Remembered before the sensor is switched off, so that a declined start can put it back as it
    // was.
    frontSensorWasOn = front && front->sensorOn;
    if (front) front->SensorOff();
    DashAttackStart();
}

void DashAttackSkillObj::EndSkill() {
    SkillObject::EndSkill();
    if (!characterObject) return;
    characterObject->InvincibleOn(kEndInvincible, -1);
    if (GameManager* run = GameManager::instance; run && run->tutorialObj)
        run->tutorialObj->CheckTutorial(TutorialObj::TutoCheck::SKILLEND);
}

bool DashAttackSkillObj::BossFight() const { return characterObject && characterObject->bossOn; }

void DashAttackSkillObj::SetFinish(bool finish) {
    dashAttackFinish = finish;
    // The run refuses the character's taps while a sequence runs.
    if (GameManager::instance) GameManager::instance->SetDashAttackFinish(finish);
}

// Attack times percent, raised by the skill damage buff: attack 200 at 150 percent gives 300, and
// a buff of 20 makes it 360. Needs characterObject to be set.
float DashAttackSkillObj::Damage(int percent) const {
    const engine::Decimal base((characterObject->GetAtk() * percent) / 100);
    return (base + base * engine::Decimal(characterObject->buffSkillDamage) / engine::Decimal(100)).ToFloat();
}

// Serves both the first dash and each chained one. The first takes the target list and marks its
// enemies undying; later ones reuse that list and only look for the next target. A refusal is
// handled by the same distinction.
void DashAttackSkillObj::DashAttackStart() {
    CharacterObject& character = *characterObject;
    GameManager* run = GameManager::instance;
    if (!dashTargetSensor || (run && (!run->SkillAbleCheck() || run->GetDashOn()))) {
        // Declined: what this use took is given back; a dash item's or a wind field's own skill flag
        // and deaf sensor stay theirs until their end.
        if (dashAttackFinish) {
            if (!character.windFieldOn && !character.infiniteWindFieldOn) character.skillOn = false;
            if (frontSensorWasOn && character.frontSensor) character.frontSensor->SensorOn();
        } else {
            // Refused in the middle of a chain: the enemies are still held undying and time is
            // still altered, so the whole sequence has to be closed, not just the skill flag.
            CloseSequence(targetEnemyList);
        }
        return;
    }
    SetTime(dashAttackTimeScale);
    if (dashAttackFinish) {
        targetEnemyList = dashTargetSensor->GetEnemyList();
        for (const engine::Handle<EnemyObject>& enemy : targetEnemyList) {
            if (!enemy) continue;
            enemy->SetUndying(true);
            enemy->Stop();
        }
        if (BossFight()) {
            // Kept in world space as the point the character returns to after the boss has been
            // struck.
            dashAttackStartPosition = character.transform().position();
        } else {
            dashTargetSensor->ClearHitEnemyList();
        }
    }
    dashAttackOn = true;
    // Has to come before the branch without a target below, because DashAttackEnd returns at once
    // while the flag is true and the sequence would then never be closed.
    SetFinish(false);
    dashTargetSensor->DashStart();
    EnemyObject* target = dashTargetSensor->GetTargetEnemy();
    if (!target) {
        dashAttackOn = false;
        StartDashAttackEnd();
        return;
    }
    character.SetInvincibleOn(true);
    StopCoroutine(dashAttackEndCoroutine);
    dashAttackEndCoroutine = {};
    if (StageRoot* stage = StageOf(run)) stage->SetMoveMode(StageRoot::MOVETYPE::STOP);
    const engine::Vector3 to = target->transform().position();
    const engine::Vector3 from = character.transform().position();
    // Flight time is distance over speed: 6 units at speed 60 take 0.1 of game time. A target at
    // the character's own position gives 0, which DashToward guards against when dividing.
    dashAttackDuration = std::hypot(to.x - from.x, to.y - from.y) / dashAttackSpeed;
    DashToward(to);
}

// Splits the flight into speeds for FixedUpdate. Outside boss fights the stage scrolls towards the
// character to cover the horizontal distance while the body moves only vertically; in a boss fight
// the stage stays and the body covers both. A target 6 to the right with 0.1 to fly gives 60,
// stored as map speed in the first case and as body speed in the second.
void DashAttackSkillObj::DashToward(engine::Vector3 target) {
    CharacterObject& character = *characterObject;
    if (character.m_Anim) character.m_Anim->Play("Dash");
    if (character.m_rigidbody) character.m_rigidbody->SetVelocity({0, 0});
    const engine::Vector3 self = transform().position();
    character.transform().SetRotation(std::atan2(target.y - self.y, target.x - self.x) * 180 / std::numbers::pi_v<float>);
    const engine::Vector3 at = character.transform().position();
    const float length = dashAttackDuration;
    const float x = length > 0 ? (target.x - at.x) / length : 0;
    dashAttackYSpeed = length > 0 ? (target.y - at.y) / length : 0;
    dashAttackMove = !BossFight();
    dashAttackXSpeed = dashAttackMove ? 0 : x;
    dashAttackMapSpeed = dashAttackMove ? x : 0;
    dashAttackStartTime = engine::Time::fixedTime();
    if (character.m_rigidbody) character.m_rigidbody->SetGravityScale(0);
    // As a trigger the capsule no longer blocks the flight, and gravity is off so the path stays
    // straight. SettleCharacter undoes both, so each ending has to reach it.
    if (character.m_CapsulleCollider) character.m_CapsulleCollider->SetTrigger(true);
}

void DashAttackSkillObj::FixedUpdate() {
    if (!dashAttackOn || !characterObject) return;
    const float dt = engine::Time::deltaTime();
    if (StageRoot* stage = StageOf(GameManager::instance); stage && dashAttackMove) {
        engine::Transform& t = stage->transform();
        // The stage moves against the dash: a target on the right gives a positive map speed and
        // shifts the stage to the left.
        t.SetLocalPosition(t.localPosition() - engine::Vector3{dashAttackMapSpeed * dt, 0, 0});
    }
    engine::Transform& body = characterObject->transform();
    body.SetPosition(body.position() + engine::Vector3{dashAttackXSpeed * dt, dashAttackYSpeed * dt, 0});
    if (engine::Time::fixedTime() - dashAttackStartTime <= dashAttackDuration) return;
    // Cleared before the hit, so the arrival is handled once and later physics steps leave the
    // character alone.
    dashAttackOn = false;
    if (characterObject->m_Anim) characterObject->m_Anim->Play("DashAttack");
    DashAttackHit();
}

void DashAttackSkillObj::DashAttackHit() {
    // Asked for again on arrival, since the target may be gone by now; the sequence goes on to its
    // end even when there is nobody to strike.
    if (EnemyObject* target = dashTargetSensor->GetTargetEnemy()) {
        target->PlayerAttacked(Damage(skillData->power), AttackEffectObject::AttackType::NONE, 0, 1, false, {0, 0}, -1);
    }
    if (characterObject->m_rigidbody) characterObject->m_rigidbody->SetVelocity({0, 0});
    dashAttackOn = false;
    StartDashAttackEnd();
}

void DashAttackSkillObj::StartDashAttackEnd() {
    StopCoroutine(dashAttackEndCoroutine);
    dashAttackEndCoroutine = StartCoroutine(DashAttackEnd());
}

// Chooses how a dash goes on: another dash while the sensor has a next target, a plain close when
// it has none, or, against a boss, the flight back. The boss case is never chained.
engine::Routine DashAttackSkillObj::DashAttackEnd() {
    if (dashAttackFinish) co_return;
    if (dashTargetSensor->CheckDashNext() && !BossFight()) {
        // The pause shrinks with the clock: at time scale 0.5 it is 0.1 of game time, about 0.2 in
        // real time.
        co_await engine::WaitForSeconds(dashAttackTimeScale * kChainWait);
        // Forgotten before the next start, which may start an end of its own.
        dashAttackEndCoroutine = {};
        DashAttackStart();
        co_return;
    }
    if (!BossFight()) {
        CloseSequence(dashTargetSensor->GetHitEnemyList());
        co_return;
    }
    CharacterObject& character = *characterObject;
    character.transform().SetRotation(0);
    if (character.m_rigidbody) character.m_rigidbody->SetVelocity({0, 0});
    engine::TweenPosition* tween = character.tweenPosition;
    if (tween) {
        engine::Transform* root = character.transform().parent();
        tween->from = character.transform().localPosition();
        // The tween works on local positions, so the stored world position is converted into the
        // parent's space; without a parent the two are the same.
        tween->to = root ? root->InverseTransformPoint(dashAttackStartPosition) : dashAttackStartPosition;
        tween->SetOnFinished(engine::Action::Of(this, &DashAttackSkillObj::ReturnEnd));
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (StageRoot* stage = StageOf(GameManager::instance)) stage->ResetMoveSpeed();
    dashAttackOn = false;
    SetTime(1);
    dashAttackEndCoroutine = {};
    // ReturnEnd normally comes from the tween's finished event. With no tween it is called
    // directly, or the targets would stay undying and the skill open.
    if (!tween) ReturnEnd();
}

// Ends a sequence outside the boss return. The undying mark is lifted before CheckDead, so that a
// death held back during the dashes can take effect. The caller passes either the enemies taken at
// the start or those the sensor lists as hit.
void DashAttackSkillObj::CloseSequence(const std::vector<engine::Handle<EnemyObject>>& release) {
    CharacterObject& character = *characterObject;
    // A copy: a death check may change the lists.
    const std::vector<engine::Handle<EnemyObject>> released = release;
    for (const engine::Handle<EnemyObject>& enemy : released) {
        if (!enemy) continue;
        enemy->SetUndying(false);
        enemy->CheckDead();
        enemy->Active();
    }
    SetFinish(true);
    dashTargetSensor->DashEnd();
    character.RunAnimationOn();
    character.SetInvincibleOn(false);
    character.FinishSkill();
    // Not left deaf to the way ahead after a chain.
    if (character.frontSensor) character.frontSensor->SensorOn();
    SettleCharacter();
    if (StageRoot* stage = StageOf(GameManager::instance)) stage->ResetMoveSpeed();
    dashAttackOn = false;
    SetTime(1);
    dashAttackEndCoroutine = {};
}

void DashAttackSkillObj::SettleCharacter() {
    CharacterObject& character = *characterObject;
    character.transform().SetRotation(0);
    if (character.m_rigidbody) {
        character.m_rigidbody->SetVelocity({0, 0});
        character.m_rigidbody->SetGravityScale(kGravity);
    }
    if (character.m_BoxCollider) {
        character.m_BoxCollider->SetEnabled(true);
        character.m_BoxCollider->SetTrigger(false);
    }
    // The capsule is what stands the character on the ground.
    if (character.m_CapsulleCollider) character.m_CapsulleCollider->SetTrigger(false);
}

// Lands the first of two blows on the target list, at the row's power, and restores the character,
// time and stage. FinishAttack, started here, brings the second blow after its wait.
void DashAttackSkillObj::ReturnEnd() {
    CharacterObject& character = *characterObject;
    GameManager* run = GameManager::instance;
    SetTime(1);
    if (character.m_Anim) character.m_Anim->Play("DashAttack");
    StartCoroutine(FinishAttack());
    FinishBlows(skillData->power);
    ReleaseTargets();
    character.ignoreCheckPoint = false;
    transform().SetPosition(dashAttackStartPosition);
    if (character.tweenPosition) character.tweenPosition->onFinished.clear();
    character.FinishSkill();
    // After a cleared run the invincibility is left on; FinishAttack keeps to the same rule.
    if (!run || !run->clear) character.SetInvincibleOn(false);
    SettleCharacter();
    SetFinish(true);
    if (run) run->PlayDelayedAction();
    SetTime(1);
    if (StageRoot* stage = StageOf(run)) stage->ResetMoveSpeed();
}

engine::Routine DashAttackSkillObj::FinishAttack() {
    CharacterObject& character = *characterObject;
    character.ignoreCheckPoint = false;
    transform().SetPosition(dashAttackStartPosition);
    if (character.tweenPosition) character.tweenPosition->onFinished.clear();
    SettleCharacter();
    // Counted after ReturnEnd has set time back to scale 1, so this is half a second of normal
    // time. The second blow uses skillPower, not the row's power.
    co_await engine::WaitForSeconds(kSecondBlowWait);
    FinishBlows(skillPower);
    ReleaseTargets();
    if (character.m_rigidbody) character.m_rigidbody->SetGravityScale(kGravity);
    SetFinish(true);
    GameManager* run = GameManager::instance;
    // A cleared run must not start scrolling again, so the stage and the front sensor are only set
    // going while the run is still on.
    if (!run || !run->clear) {
        if (StageRoot* stage = StageOf(run)) {
            stage->ResetMoveSpeed();
            stage->MoveStart();
        }
        if (character.frontSensor) character.frontSensor->SensorOn();
    }
    character.FinishSkill();
    if (!run || !run->clear) character.SetInvincibleOn(false);
}

// Strikes each enemy of the target list that still exists, with damage worked out once for all.
// The effect is optional: when none can be made, the blow still lands.
void DashAttackSkillObj::FinishBlows(int percent) {
    GameManager* run = GameManager::instance;
    engine::GameObject* root = run ? run->EnemyRoot() : nullptr;
    const float damage = Damage(percent);
    const std::vector<engine::Handle<EnemyObject>> struck = targetEnemyList;
    for (const engine::Handle<EnemyObject>& enemy : struck) {
        if (!enemy) continue;
        if (engine::GameObject* effect = TakeFinishEffect()) {
            if (root) effect->transform().SetParent(&root->transform(), true);
            effect->transform().SetPosition(enemy->transform().position() + kFinishEffectOffset);
            effect->SetActive(true);
            if (auto* frames = effect->GetComponent<engine::FrameAnimation>()) frames->Play();
        }
        enemy->PlayerAttacked(damage, AttackEffectObject::AttackType::NONE, 0, 1, false, {0, 0}, -1);
    }
}

// Called after each of the two blows. Undying has to go first, since CheckDead is what lets a
// death held back by it come through.
void DashAttackSkillObj::ReleaseTargets() {
    const std::vector<engine::Handle<EnemyObject>> released = targetEnemyList;
    for (const engine::Handle<EnemyObject>& enemy : released) {
        if (!enemy) continue;
        enemy->SetUndying(false);
        enemy->Active();
        enemy->CheckDead();
    }
}

// Hands out an idle effect if there is one and otherwise builds one from the template. Scale and
// finished callback are set only on creation, as a reused effect still has them. Returns null
// without an application, a template name or a successful instantiation.
engine::GameObject* DashAttackSkillObj::TakeFinishEffect() {
    if (!unuseFinishEffect.empty()) {
        engine::GameObject* effect = unuseFinishEffect.front();
        unuseFinishEffect.erase(unuseFinishEffect.begin());
        return effect;
    }
    engine::Application* app = engine::Application::Current();
    engine::GameObject* made = app && !finishEffect.empty() ? app->templates().Instantiate(finishEffect) : nullptr;
    if (!made) return nullptr;
    made->transform().SetLocalScale({kFinishEffectScale, kFinishEffectScale, 1});
    if (auto* frames = made->GetComponent<engine::FrameAnimation>()) {
        const engine::Handle<engine::GameObject> pooled(made);
        const engine::Handle<DashAttackSkillObj> owner(this);
        // Holds handles instead of raw pointers, because the effect or this skill may be destroyed
        // before the frames run out. The effect is hidden even when the skill is gone.
        frames->onFinished.emplace_back([owner, pooled] {
            if (!pooled) return;
            pooled->SetActive(false);
            if (!owner) return;
            std::vector<engine::GameObject*>& idle = owner->unuseFinishEffect;
            // An effect listed twice could be given to two enemies at once, so it is added only
            // when absent.
            if (std::find(idle.begin(), idle.end(), pooled.Get()) == idle.end()) idle.push_back(pooled.Get());
        });
    }
    return made;
}
