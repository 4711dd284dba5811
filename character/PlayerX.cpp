/*
 * Shoots on a timer and stamps enemies. OwnStep starts the attack clip when the interval has
 * passed, and the clip's event calls AttackOn, which fires the shot and advances the cycle. Keys
 * go to the buffered jump and the manager's skill.
 */
#include "character/PlayerX.h"

#include "enemies/EnemyCollideSensor.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"

namespace {

constexpr int kBigShot = 2;  // the third shot of each cycle
constexpr float kBigShotShare = 1.5f;
constexpr float kStampShare = 3;
constexpr float kStampBounce = 11;

}  // namespace

void PlayerX::Init() {
    CharacterObject::Init();
    attackCount = 0;
}

void PlayerX::CheckInput() {
    if (Pressed(Key::C)) InputJump();
    if (Pressed(Key::V) && GameManager::instance) GameManager::instance->Skill();
}

void PlayerX::InputJump() {
    CloseLeftWindows();
    BufferedJump(false);
}

void PlayerX::SetNormalState() {
    // Shooting holds the pose while an enemy is in reach.
    if (rangeAtkOn || (isGrounded && nowAction == NOWACTION::ATTACK)) return;
    NormalState(true, true, false);
}

void PlayerX::Jump() {
    if (!StartJump(false, nullptr)) return;
    if (!dashOn) PlayState("Jump");
}

void PlayerX::OwnStep() {
    if (controlMode != 2 || !rangeAtkOn || nowAction == NOWACTION::UPPER) return;
    if (!(Now() - lastAttack > GetFinalAtkSpeed())) return;
    lastAttack = Now();
    nowAction = NOWACTION::ATTACK;
    lastAttackType = 1;
    // Starting at time 0 restarts a clip that is still playing, so its event fires again for this
    // shot.
    if (m_Anim) m_Anim->Play("Attack", -1, 0);
}

void PlayerX::AttackOn(int) {
    // The count runs 0, 1, 2, 0: with atk 10 the shots carry a power of 10, 10 and 15.
    const bool big = attackCount == kBigShot;
    const float share = big ? kBigShotShare : 1.0f;
    Shoot({0.55f, 1, 0}, share * static_cast<float>(atk), {10, 1}, 20, share);
    attackCount = (attackCount + 1) % (kBigShot + 1);
}

void PlayerX::StampEnemyObj(EnemyCollideSensor* sensor) {
    if (!sensor) return;
    if (nowAction == NOWACTION::UPPER) {
        JumpUpperAttackOff();
        PlayState("JumpDown");
    }
    // Clearing the velocity makes the bounce the same however fast the fall was.
    if (m_rigidbody) m_rigidbody->SetVelocity({0, 0});
    sensor->PlayerAttacked(kStampShare * static_cast<float>(GetFinalAtk()), AttackType::JUMPMELEE, 0, 1, false, false, -1, {24, 0});
    if (m_rigidbody) m_rigidbody->AddForce({0, kStampBounce}, engine::Rigidbody2D::ForceMode::Impulse);
}
