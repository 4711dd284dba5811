// The character's own per-step work: the stage scrolls past it, so it only keeps or regains its
// place on screen (local x = 0 under the character root, +x the running direction).
#include "buffs/MeteorBuffObj.h"
#include "buffs/StageBuffEffectObject.h"
#include "buffs/Wing2BuffObj.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/SafeSensor.h"
#include "character/WeaponObj.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using engine::Decimal;
using engine::Vector2;
using namespace std::string_view_literals;

namespace {

constexpr float kSnap = 0.1f;  // closer than this to the base place counts as there
constexpr float kBossWalkSpeed = 5;
constexpr float kBossPushGround = 20;
constexpr float kBossPushAir = 12;
constexpr float kRunBackPush = 20;
constexpr float kMoveBackSpeed = 8;
constexpr float kGlideStep = 0.03f;
constexpr int kFirstMeteorBuff = 20;
constexpr int kLastMeteorBuff = 22;

float TowardZero(float x) { return x < 0 ? 1.0f : -1.0f; }

// Off the ground with a solid beside it on the side it walks to: walked on, it is pressed into
// that wall, whose friction holds it up there (in a pit, its jumps spent) for good. Left alone it
// slides down.
bool HeldOnAWall(const CharacterObject& c, float direction) {
    constexpr float kWallGap = 0.05f;
    if (c.isGrounded || c.m_rigidbody == nullptr || c.m_CapsulleCollider == nullptr) return false;
    const engine::CapsuleCollider2D& body = *c.m_CapsulleCollider;
    const engine::Vector3 at = c.transform().position();
    const engine::Vector2 centre{at.x + body.offset().x, at.y + body.offset().y};
    const float reach = body.size().x / 2 + kWallGap;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(centre, {direction, 0}, reach)) {
        const engine::Collider2D* other = hit.collider;
        if (other->isTrigger() || other->attachedRigidbody() == c.m_rigidbody) continue;
        if (!engine::Physics2D::GetIgnoreLayerCollision(c.gameObject()->layer, other->gameObject()->layer)) return true;
    }
    return false;
}

}  // namespace

StageRoot* CharacterObject::Stage() const {
    engine::GameObject* root = runHooks ? runHooks->StageRoot() : nullptr;
    return root ? root->GetComponent<StageRoot>() : nullptr;
}

void CharacterObject::PlayState(const char* state) {
    if (m_Anim) m_Anim->Play(state);
}

bool CharacterObject::InState(const char* state) const { return m_Anim && m_Anim->currentState().name == state; }

std::string_view CharacterObject::CurrentState() const { return m_Anim ? m_Anim->currentState().name : std::string_view(); }

bool CharacterObject::RunKeepsState() const {
    if (!m_Anim) return false;
    const engine::Animator::StateView state = m_Anim->currentState();
    // A view, so that each name is told apart by its length before any byte is read.
    const std::string_view name = state.name;
    if (name == "Die"sv || name == "Revival"sv) return true;
    if (name == "Dash"sv) return dashOn;
    if (name == "Jump"sv || name == "JumpDown"sv) return !isGrounded;
    static constexpr std::string_view kActions[] = {"Attack",          "Attack1",         "Attack2", "Attack3",
                                                    "JumpUpperAttack", "JumpFrontAttack", "Guard",   "Parrying",
                                                    "ParryingRanged",  "Rush",            "JumpAttack2"};
    for (const std::string_view action : kActions) {
        // An action clip that played through with nothing after it gives way.
        if (name == action) return state.loop || state.normalizedTime < 1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The physics step

void CharacterObject::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    CheckInput();
    const engine::Vector3 place = transform().localPosition();
    const bool paused = runHooks && runHooks->Paused();

    if (bossOn) {
        if (!(runHooks && runHooks->BossWarningOn()) && !isBlocked && !paused) {
            if (std::fabs(place.x) < kSnap) {
                // Only on arriving: standing there through the fight, "Idle" played every step
                // would end each swing before its clip switches the hit box on.
                if (run || place.x != 0) PlayState("Idle");
                transform().SetLocalPosition({0, place.y, place.z});
                run = false;
                // Turns the warning on, so the fight is started once.
                if (runHooks) runHooks->BossStageReady();
            } else {
                transform().SetLocalPosition(place + engine::Vector3{TowardZero(place.x) * kBossWalkSpeed * dt, 0, 0});
            }
        } else if (!run && !isBlocked && dashAttackFinish && place.x != 0 && !paused) {
            if (std::fabs(place.x) < kSnap) {
                transform().SetLocalPosition({0, place.y, place.z});
                if (m_rigidbody) m_rigidbody->SetVelocity({0, m_rigidbody->velocity().y});
                PlayState("Idle");
            } else if (!stiffOn) {
                if (!invincibleOn && InState("Idle") && life > Decimal(0)) PlayState("RunStart");
                const float push = isGrounded ? kBossPushGround : kBossPushAir;
                if (m_rigidbody) {
                    m_rigidbody->AddForce({TowardZero(place.x) * dt * push, 0}, engine::Rigidbody2D::ForceMode::Impulse);
                }
            }
        }
    } else if (change) {
        // The glide goes before own movement: a revived or lifted character whose own movement is
        // on (after a mid boss) would otherwise walk in the pit, kinematic, instead of rising.
        changeLerp = std::min(1.0f, changeLerp + kGlideStep);
        const float t = std::clamp(changeLerp * changeLerp * changeLerp, 0.0f, 1.0f);
        transform().SetLocalPosition(changeStartPosition * (1 - t));
        if (changeLerp == 1) {
            if (safeSensor) safeSensor->gameObject()->SetActive(true);
            change = false;
            // Gravity stays off until the safe sensor finds ground.
            if (m_rigidbody) m_rigidbody->SetKinematic(false);
        }
    } else if (moveOn && place.x <= OwnMoveLimit()) {
        // Own movement walks the body up to the limit and stops there, the scroll carrying the run
        // on; as a walk of the body, what stands in the way stops it instead of the character
        // being set into it.
        if (m_rigidbody && dt > 0 && !HeldOnAWall(*this, 1)) {
            m_rigidbody->SetVelocity({std::min(MoveSpeed, (OwnMoveLimit() - place.x) / dt), m_rigidbody->velocity().y});
        }
    } else if (run && isGrounded && !isBlocked && !paused) {
        if (std::fabs(place.x) < kSnap) {
            transform().SetLocalPosition({0, place.y, place.z});
        } else if (m_rigidbody) {
            m_rigidbody->AddForce({TowardZero(place.x) * dt * kRunBackPush, 0}, engine::Rigidbody2D::ForceMode::Impulse);
        }
    }

    if (autoDamageOn) {
        const Decimal damage = AutoTickDamage(dt);
        CharacterDamaged(nullptr, damage, true, AttackType::NONE, false, false);
    }
}

void CharacterObject::CheckInput() {
    CloseLeftWindows();
    GroundCheckUpdate();
    // The flags first: the state is read only when the run would take it over.
    if (!(run || moveOn || bossOn) || RunKeepsState()) return;
    if (life > Decimal(0)) {
        isAttack = false;
        PlayState("Run");
    }
}

void CharacterObject::GroundCheckUpdate() {
    if (!OnceJumpRayCheck) return;
    GroundCheckUpdateTic += engine::Time::deltaTime();
    if (GroundCheckUpdateTic <= GroundCheckUpdateTime) return;
    GroundCheckUpdateTic = 0;
    const float height = transform().position().y;
    if (PretmpY != 0 && height - PretmpY <= 0 && isGrounded) {
        LandingEvent();
        OnceJumpRayCheck = false;
        jumpAttackCount = 0;
    }
    PretmpY = height;
}

bool CharacterObject::CheckNearGround(float distance) const {
    const engine::Vector3 p = transform().position();
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({p.x, p.y}, RayDir, distance)) {
        const std::string& tag = hit.collider->gameObject()->tag;
        if (tag == "Ground" || tag == "Block") return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Moving back to the base place

void CharacterObject::MoveBasicPosition(float force, float delay, bool fixedRate) {
    if (moveBasicPositionOn) return;
    setBasicPositionCoroutine = StartCoroutine(SetBasicPosition(force, delay, fixedRate));
}

void CharacterObject::StopBasicPositionCoroutine() {
    if (!setBasicPositionCoroutine.IsNone() && moveBasicPositionOn) StopCoroutine(setBasicPositionCoroutine);
}

engine::Routine CharacterObject::SetBasicPosition(float /*force*/, float delay, bool /*fixedRate*/) {
    moveBasicPositionOn = true;
    bool reached = false;
    for (;;) {
        if (reached) {
            moveBasicPositionOn = false;
            co_return;
        }
        if (!isBlocked && !(runHooks && runHooks->Paused())) {
            const engine::Vector3 place = transform().localPosition();
            const float x = place.x;
            if (std::fabs(x) < kSnap) {
                if (m_rigidbody) m_rigidbody->SetVelocity({0, m_rigidbody->velocity().y});
                transform().SetLocalPosition({0, place.y, place.z});
                reached = true;
            } else {
                const float step = kMoveBackSpeed * engine::Time::deltaTime();
                transform().SetLocalPosition({std::fabs(x) <= step ? 0 : x + TowardZero(x) * step, place.y, place.z});
            }
        }
        co_await engine::WaitForSeconds(delay);
    }
}

engine::Routine CharacterObject::DelayedMoveBasicPosition(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (m_rigidbody) m_rigidbody->SetVelocity({0, m_rigidbody->velocity().y});
    MoveBasicPosition(40, 0.02f, true);
    delayedMoveBasicPositionOn = false;
}

// ---------------------------------------------------------------------------------------------
// Running

void CharacterObject::RunStart() {
    run = true;
    spRecoverOn = true;
    lastAutoDamage = lastSpRecover = Now();
    stiffOn = false;
    if (dashOn) PlayState("Dash");
}

void CharacterObject::RunStop() { run = false; }

void CharacterObject::RunAnimationOn() { PlayState("RunStart"); }

void CharacterObject::CheckRunStartSpeed() {
    StageRoot* stage = Stage();
    if (stage && stage->GetMoveSpeed() == 0) stage->SetMoveMode(StageRoot::MOVETYPE::RUN);
}

void CharacterObject::MoveStart() {
    SetNormalState();
    moveOn = true;
}

float CharacterObject::OwnMoveLimit() const { return moveFrontOn ? moveFrontMaxX : 0; }

void CharacterObject::MoveStop(bool idleAni) {
    moveOn = false;
    if (idleAni) PlayState("Idle");
}

// ---------------------------------------------------------------------------------------------
// The glide back to the base place

void CharacterObject::Change() {
    changeStartPosition = transform().localPosition();
    change = true;
    changeLerp = 0;
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(0);
        m_rigidbody->SetKinematic(true);
    }
    if (safeSensor) safeSensor->gameObject()->SetActive(true);
}

void CharacterObject::ChangeEnd() {
    change = false;
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
    if (safeSensor) safeSensor->gameObject()->SetActive(false);
    if (m_rigidbody) m_rigidbody->SetKinematic(false);
    RunStart();
    if (StageRoot* stage = Stage()) stage->MoveStart();
    SetNormalState();
    moveOn = true;
    if (isGrounded) PlayState("Run");
}

// ---------------------------------------------------------------------------------------------
// Flags the sensors and the run set

void CharacterObject::SetIsBlocked(bool value) { isBlocked = value; }

void CharacterObject::SetIsGrounded(bool value) {
    const bool landed = value && !isGrounded && life > Decimal(0);
    isGrounded = value;
    if (!value) return;
    jumpable = true;
    if (landed) {
        ActiveEquipmentBuff(static_cast<int>(BuffData::EFFECT::ONGROUNDGUARDUP));
        if (wingActive) {
            wingActive = false;
            if (engine::GameObject* wing = BuffObject(static_cast<int>(BuffData::EFFECT::WING2))) {
                if (auto* burst = wing->GetComponent<Wing2BuffObj>()) burst->KnockbackOn();
            }
        }
    }
    if (!meleeInrangeEnemy.empty()) {
        if (runHooks) runHooks->RestartAttackRepeat();
        meleeAtkOn = true;
    }
}

void CharacterObject::SetAddKnockBackMap(int n) {
    addKnockBackMap = n;
    if (weaponObj && addKnockBackMaxMap != 0) weaponObj->SetAddKnockBackBySpeed(n, addKnockBackMaxMap);
}

void CharacterObject::CheckScreenFixed() {
    StageRoot* stage = Stage();
    const bool scrolling = stage && stage->moveOn;
    if (screenFixedCheck != scrolling) return;
    screenFixedCheck = !scrolling;
    // The meteor buffs (stage buffs 20 to 22) aim by whether the screen stands.
    for (const auto& [effect, object] : buffObjDic) {
        auto* buff = object ? object->GetComponent<StageBuffEffectObject>() : nullptr;
        if (!buff || buff->uid < kFirstMeteorBuff || buff->uid > kLastMeteorBuff) continue;
        if (auto* meteor = dynamic_cast<MeteorBuffObj*>(buff)) meteor->screenFixed = screenFixedCheck;
    }
}

void CharacterObject::EnterBossMap() {
    bossOn = true;
    control = false;
    AllAttackOff();
}
