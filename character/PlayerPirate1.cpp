/*
 * Drives a pistol character from the physics step: input first, then position, then the attack
 * flag and the timed self-damage. Outside the boss stage at most one of three moves runs per step:
 * the walk up to OwnMoveLimit, the glide back to local zero, or a push toward x 0. In the boss
 * stage it walks to x 0 and reports ready. Shots are reused from atkEffectList, which grows when
 * none is free.
 */
#include "character/PlayerPirate1.h"

#include "character/CharacterRunHooks.h"
#include "character/SafeSensor.h"
#include "client/PrefabManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

using engine::Decimal;

namespace {

constexpr float kSnap = 0.1f;
constexpr float kPushBack = 15;
constexpr float kBossWalkSpeed = 5;
constexpr float kGlideStep = 0.03f;
const engine::Vector3 kShotOffset{0.55f, 0, 0};

float TowardZero(float x) { return x < 0 ? 1.0f : -1.0f; }

}  // namespace

void PlayerPirate1::FixedUpdate() {
    CheckInput();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 place = transform().localPosition();
    const bool paused = runHooks && runHooks->Paused();
    if (!bossOn) {
        if (moveOn && place.x < OwnMoveLimit()) {
            // The own walk goes only up to its place; past it the run carries on.
            transform().SetLocalPosition({std::min(OwnMoveLimit(), place.x + MoveSpeed * dt), place.y, place.z});
        } else if (change) {
            // Adds 0.03 a step, so a glide from 0 takes 34 steps. The cube makes it start slowly:
            // at 0.5, t is 0.125 and 87.5% of the start offset is left.
            changeLerp = std::min(1.0f, changeLerp + kGlideStep);
            const float t = changeLerp * changeLerp * changeLerp;
            transform().SetLocalPosition(changeStartPosition * (1 - t));
            if (changeLerp >= 1) {
                // The sensor and normal physics come back once the glide has ended; the push below
                // needs a body that isn't kinematic, as forces don't move one that is.
                if (safeSensor) safeSensor->gameObject()->SetActive(true);
                change = false;
                if (m_rigidbody) m_rigidbody->SetKinematic(false);
            }
        } else if (run && isGrounded && !isBlocked && place.x != 0 && !paused) {
            // Inside 0.1 the place is set to 0 outright, since the push could carry it back and
            // forth across.
            if (std::fabs(place.x) < kSnap) {
                transform().SetLocalPosition({0, place.y, place.z});
            } else if (m_rigidbody) {
                m_rigidbody->AddForce({TowardZero(place.x) * kPushBack * dt, 0}, engine::Rigidbody2D::ForceMode::Impulse);
            }
        }
    } else if (run && !isBlocked && place.x != 0) {
        if (std::fabs(place.x) < kSnap) {
            transform().SetLocalPosition({0, place.y, place.z});
            // Clearing run closes this branch, so BossStageReady isn't called again on the next
            // step.
            run = false;
            PlayState("Idle");
            if (runHooks) runHooks->BossStageReady();
        } else {
            transform().SetLocalPosition(place + engine::Vector3{TowardZero(place.x) * kBossWalkSpeed * dt, 0, 0});
        }
    }
    if (attackOn) Attack();
    if (autoDamageOn && Now() - lastAutoDamage >= autoDamageDelay) {
        lastAutoDamage = Now();
        CharacterDamaged(nullptr, Decimal::FromFloat(autoDamage) * marathonBuff, true, AttackType::NONE, false, false);
    }
}

void PlayerPirate1::CheckInput() {
    if (engine::Input::GetKey(engine::KeyCode::Z)) Attack();
    if (keys.Pressed(MovesetKeys::Key::Space)) Jump();
    if (!InState("Pirat01_Attack")) PlayState("Human_Running");
}

void PlayerPirate1::Attack() {
    const float speedUp = buffAtkSpd > 0 ? buffAtkSpd : 1;
    // Bonuses are percentages: a delay of 1 with speedUp 20, furyAtkSpd 2 and furyLevel 5 gives
    // 0.7. When the key and attackOn both call in one step, the second call fails the check below.
    const float interval = attackDelay * (1 - (speedUp + static_cast<float>(furyAtkSpd * furyLevel)) / 100);
    if (!(Now() - lastAttack > interval)) return;
    if (InState("Pirat01_Attack") || !(run || moveOn || bossOn)) return;
    lastAttack = Now();
    const int index = CheckInactiveEffect();
    AttackEffectObject* shot = index >= 0 ? atkEffectList[static_cast<size_t>(index)] : nullptr;
    if (!shot) {
        engine::GameObject* parent = transform().parent() ? transform().parent()->gameObject() : nullptr;
        engine::GameObject* made = atkPrefab.empty() ? nullptr : PrefabManager::Create(atkPrefab, parent);
        shot = made ? made->GetComponent<AttackEffectObject>() : nullptr;
        if (!shot) return;
        shot->userObj = gameObject();
        atkEffectList.push_back(shot);
    }
    shot->transform().SetLocalScale({1, 1, 1});
    // Local coordinates match because a new shot is created under the character's own parent.
    shot->transform().SetLocalPosition(transform().localPosition() + kShotOffset);
    shot->gameObject()->SetActive(true);
    shot->Init({1, 0, 0}, static_cast<float>(atk), {atkRange, 1}, atkSpeed, 0);
    shot->ActiveEffect();
    PlayState("Pirat01_Attack-Pistol");
}

void PlayerPirate1::RunStop() {
    run = false;
    PlayState("Human_Idle");
}
