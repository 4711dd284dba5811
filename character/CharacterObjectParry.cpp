// The guard and the parry: a hit in the guard clip's parry window slows time to the parry's
// scale and is answered by a counter, a shot back at a ranged attacker or the melee counter box.
#include "character/CharacterObject.h"

#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/PlayerParryingAtk.h"
#include "character/RangedParryingAtk.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

namespace {

// The fixed physics step at time scale 1; ParryingSlow scales it down together with the time.
constexpr float kNormalStep = 0.02f;
constexpr float kParryWait = 0.3f;     // real seconds before the parry clip, at any parry scale
constexpr float kCounterSpeed = 20;    // of the counter shot, in real time
constexpr float kPullReach = 0.85f;    // of the way to the counter box an enemy is pulled
const engine::Vector3 kCounterShotOffset{1, 1, 0};

}  // namespace

void CharacterObject::Guard() {
    // The buff shortens the wait: with guardCooltime 3 and a reduction of 1, the guard is refused
    // until more than 2 seconds have passed since the last one. A refused tap changes nothing, so
    // it does not restart the wait.
    if (!(Now() - lastGuardTime > guardCooltime - static_cast<float>(buffGuardCooltimeSub))) return;
    AllAttackOff();
    PlayState("Guard");
    isGuard = true;
    lastGuardTime = Now();
}

void CharacterObject::GuardEnd() { SetNormalState(); }

int CharacterObject::GetParryingDamage() const {
    // Twice the attack, plus buffParryingAtk percent of that. An AttackSum of 50 with 25 percent
    // gives 100 + 100 * 25 / 100 = 125. The result is a whole number: 7 with 25 percent gives 17,
    // not 17.5.
    const int twice = 2 * AttackSum();
    return twice + twice * buffParryingAtk / 100;
}

void CharacterObject::ParryingSlow(bool on) {
    const float scale = on ? parryingTimeScale : 1.0f;
    engine::Time::SetTimeScale(scale);
    // The step shrinks with the scale so that physics keeps its real rate. At scale 0.1 a step is
    // 0.002 scaled seconds, which again last 0.02 real seconds; left at 0.02, the slow motion
    // would move in visible jerks.
    engine::Time::SetFixedDeltaTime(scale * kNormalStep);
}

engine::Routine CharacterObject::Parrying(AttackType attackType) {
    // A second parry during the first is refused, and so is a type that has no counter.
    if (parryingSuccess || (attackType != AttackType::MELEE && attackType != AttackType::RANGED)) co_return;
    ParryingOff();
    // From here on the slow time, the invincibility, the kinematic body and the blackout stay
    // until ParryingEnd undoes them, so each way out of a started parry has to lead there.
    parryingSuccess = true;
    ParryingSlow(true);
    isGuard = false;
    invincibleOn = true;
    parryingType = attackType;
    if (m_rigidbody) {
        m_rigidbody->SetKinematic(true);
        m_rigidbody->SetVelocity({0, 0});
    }
    if (runHooks) runHooks->SetBlackOut(true);
    if (StageRoot* stage = Stage()) stage->MoveStop();
    RunStop();
    if (parryingParticleEffect) {
        parryingParticleEffect->gameObject()->SetActive(true);
        parryingParticleEffect->Play();
    }
    if (parryingAtkEffect) {
        parryingAtkEffect->gameObject()->SetActive(true);
        parryingAtkEffect->Init();
    }
    // The wait runs on scaled time, hence the factor: at scale 0.1 it is 0.03 scaled seconds, or
    // 0.3 real ones.
    co_await engine::WaitForSeconds(parryingTimeScale * kParryWait);
    PlayState(parryingType == AttackType::RANGED ? "ParryingRanged" : "Parrying");
}

void CharacterObject::ParryingAtkEffectOn() {
    if (parryingType == AttackType::RANGED) {
        // The attacker is held by a handle and may be gone by the time the clip fires this event.
        // With nobody to shoot at, the parry is ended on the spot.
        engine::GameObject* target = rangedParryingTarget.Get();
        if (!target) {
            ParryingEnd();
            return;
        }
        engine::Application* app = engine::Application::Current();
        engine::GameObject* root = runHooks ? runHooks->StageRoot() : nullptr;
        // Stays null without an application, without a template name or if none can be made; the
        // test on shot below catches all of these.
        engine::GameObject* made =
            app && !rangedParryingAtkEffect.empty() ? app->templates().Instantiate(rangedParryingAtkEffect, root) : nullptr;
        auto* shot = made ? made->GetComponent<RangedParryingAtk>() : nullptr;
        if (!shot) {
            // Without the shot nothing would end the parry.
            ParryingEnd();
            return;
        }
        made->transform().SetPosition(transform().position() + kCounterShotOffset);
        made->transform().SetLocalScale({1, 1, 1});
        made->SetActive(true);
        shot->SetPlayerObj(this);
        shot->SetTargetObj(target);
        // Dividing by the scale cancels the slow motion: at 0.1 the shot gets 200 per scaled
        // second, which is 20 per real second. Player, target, damage and speed are all handed
        // over before Shoot.
        shot->Init(GetParryingDamage(), kCounterSpeed / parryingTimeScale);
        shot->Shoot();
        return;
    }
    if (parryingType != AttackType::MELEE || !parryingAtkEffect) return;
    parryingAtkEffect->AtkEffectOn();
    if (!parryingAtkEffect->GetHitEnemyList().empty()) StartCoroutine(ParryingEnemyPulling());
}

engine::Routine CharacterObject::ParryingEnemyPulling() {
    float t = 0;
    co_await engine::NextFrame();
    for (;;) {
        // Turns scaled frame time back into real time. t grows by 2 per real second and reaches
        // 0.85 after about 0.43 seconds.
        t += 2 * engine::Time::deltaTime() / parryingTimeScale;
        const bool last = t >= kPullReach;
        if (last) t = kPullReach;
        if (parryingAtkEffect) {
            const engine::Vector3 box = parryingAtkEffect->transform().position();
            for (EnemyObject* enemy : parryingAtkEffect->GetHitEnemyList()) {
                if (!enemy || enemy->superArmorOn) continue;
                const engine::Vector3 at = enemy->transform().position();
                // Each step starts from where the enemy is now, so the pulls add up: 10 away from
                // a resting box, t = 0.1 leaves 9 and then t = 0.2 leaves 7.2. The cap on t keeps
                // a remainder, so the enemy is not set onto the box itself.
                enemy->transform().SetPosition(at + (box - at) * t);
            }
        }
        if (last) co_return;
        co_await engine::NextFrame();
    }
}

void CharacterObject::ParryingEnd() {
    parryingType = AttackType::NONE;
    SetNormalState();
    if (m_rigidbody) m_rigidbody->SetKinematic(false);
    ParryingSlow(false);
    if (parryingAtkEffect) {
        parryingAtkEffect->AtkEffectOff();
        parryingAtkEffect->gameObject()->SetActive(false);
    }
    if (runHooks) runHooks->SetBlackOut(false);
    if (parryingAtkEffect) {
        const int damage = GetParryingDamage();
        // The loop walks a copy, so a change to the box's own list while enemies take damage
        // cannot upset it. The list is read after AtkEffectOff, which therefore has to leave the
        // hits in place.
        const std::vector<EnemyObject*> caught = parryingAtkEffect->GetHitEnemyList();
        for (EnemyObject* enemy : caught) {
            if (enemy) enemy->Damaged(static_cast<float>(damage), 0, false, false, -1);
        }
    }
    // These flags go last: while the counter damage is dealt the character is still invincible and
    // taps are still dropped.
    invincibleOn = false;
    parryingSuccess = false;
    if (frontSensor) frontSensor->CheckFrontBlocked();
}
