/*
 * Moves one piece of the slime through its spreading out, charge, aimed dash and return, and
 * reports each finish to the slime. The slime calls in, the piece runs a tween or routine, and the
 * end goes to one of SlimeBoss's counting methods, so a step that fails to report holds up the
 * whole pattern. One tween serves both the way out and the way back, told apart by initPosition. A
 * separate control blinks an outline on a sprite's material.
 */
#include "bosses/SmallSlimeBoss.h"

#include "bosses/BossFrame.h"
#include "bosses/SlimeBoss.h"
#include "enemies/AttackWarningObj.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kChargeSound = 111;
constexpr int kWarningSound = 126;
constexpr int kDashSound = 127;
constexpr float kGatherTime = 0.6f;
constexpr float kWindUp = 1;
constexpr float kWatchEvery = 0.1f;
constexpr float kReadyWait = 0.1f;
constexpr float kReadyPace = 3;
constexpr float kFade = 0.6f;
constexpr engine::Vector3 kLinePosition{0, 0, 25};
constexpr engine::Vector3 kLineScale{500, 1, 0};

}  // namespace

void SmallSlimeBoss::Awake() {
    EnemyObject::Awake();
    if (tweenPosition != nullptr) tweenPosition->SetOnFinished(engine::Action::Of(this, &SmallSlimeBoss::TweenPositionEnd));
}

// The slime's attack comes first, so a piece hits as hard as the whole slime; its own value serves
// a piece with no slime set.
float SmallSlimeBoss::BossAtk() const { return slimeBoss != nullptr ? slimeBoss->atk.ToFloat() : atk.ToFloat(); }

void SmallSlimeBoss::TweenPositionOn() {
    attackOn = false;
    initPosition = true;
    if (tweenPosition == nullptr) return;
    tweenPosition->from = {};
    tweenPosition->to = startPosition;
    tweenPosition->duration = kGatherTime;
    tweenPosition->ResetToBeginning();
    tweenPosition->SetEnabled(true);
    tweenPosition->PlayForward();
}

void SmallSlimeBoss::TweenPositionEnd() {
    if (slimeBoss == nullptr) return;
    if (initPosition) {
        slimeBoss->SmallSlimeInitPosition();
    } else {
        slimeBoss->SmallSlimeReturnPosition();
    }
}

void SmallSlimeBoss::ShowHitBox() {
    if (attackColliderObj == nullptr) return;
    attackColliderObj->gameObject()->SetActive(true);
    attackColliderObj->Init({}, BossAtk(), {1, 1}, 0, 0);
}

void SmallSlimeBoss::AttackStart() {
    attackOn = true;
    PlayState("Attack");
    // Both flags are cleared before Charge() starts: a stale attackEnd would make AttackEnd()
    // return without a report, and a stale fall would keep GroundEnterCheck() from starting a new
    // watch.
    fall = false;
    attackEnd = false;
    attackCoroutine = StartCoroutine(Charge());
}

engine::Routine SmallSlimeBoss::Charge() {
    co_await engine::WaitForSeconds(kWindUp);
    BossFrame::Play(kChargeSound);
    ShowHitBox();
    for (;;) {
        // Checked before each step, so the piece can pass kChargeEnd by up to one frame's move: at
        // speed 12 and a 0.02 s frame, 0.24 units.
        if (transform().localPosition().x <= kChargeEnd) {
            AttackEnd();
            co_return;
        }
        transform().SetLocalPosition(transform().localPosition() + engine::Vector3{-p1MoveSpeed * engine::Time::deltaTime(), 0, 0});
        co_await engine::NextFrame();
    }
}

void SmallSlimeBoss::AttackEnd() {
    // A second report for the same charge would fill the slime's count before the other pieces are
    // done.
    if (attackEnd) return;
    attackOn = false;
    attackEnd = true;
    if (attackColliderObj != nullptr) attackColliderObj->gameObject()->SetActive(false);
    if (type == Type::MAIN && bodyObj != nullptr) {
        // The piece first jumps to where its body stands, and the body is then zeroed onto it. The
        // other order would lose the body's offset before it was read.
        transform().SetPosition(bodyObj->transform().position());
        PlayState("Attack");
        bodyObj->transform().SetLocalPosition({});
    }
    if (slimeBoss != nullptr) slimeBoss->SmallSlimeAttackEnd();
}

void SmallSlimeBoss::GroundEnterCheck() {
    if (fall || !gameObject()->activeInHierarchy()) return;
    fall = true;
    StartCoroutine(FallWatch());
}

// Looks every 0.1 s rather than each frame, and freezes a piece that has dropped below kFallDepth
// so that it falls no further.
engine::Routine SmallSlimeBoss::FallWatch() {
    for (;;) {
        co_await engine::WaitForSeconds(kWatchEvery);
        if (transform().position().y < kFallDepth) {
            Lock();
            co_await engine::WaitForSeconds(kWatchEvery);
            co_return;
        }
    }
}

void SmallSlimeBoss::Lock() {
    if (m_rigidbody == nullptr) return;
    m_rigidbody->SetVelocity({});
    m_rigidbody->SetConstraints(engine::Rigidbody2D::Constraints::FreezeAll);
}

void SmallSlimeBoss::ReturnToFuse(engine::Vector3 returnPosition) {
    Lock();
    initPosition = false;
    if (tweenPosition == nullptr) return;
    tweenPosition->from = transform().localPosition();
    tweenPosition->to = returnPosition;
    // returnSpeed is used as a duration in seconds, so near and far pieces take equally long to
    // get back.
    tweenPosition->duration = returnSpeed;
    tweenPosition->ResetToBeginning();
    tweenPosition->SetEnabled(true);
    tweenPosition->PlayForward();
}

engine::Routine SmallSlimeBoss::Pattern3Ready(engine::Vector3 start, engine::Vector3 ready, engine::Vector3 target, float warningTime,
                                              float attackSpeed, float attackDistance) {
    co_await engine::WaitForSeconds(kReadyWait);
    p3StartPosition = ready;
    p3TargetPosition = target;
    p3AttackWarningTime = warningTime;
    p3AttackSpeed = attackSpeed;
    p3AttackDistance = attackDistance;
    float t = 0;
    while (t < 1) {
        // kReadyPace is the share of the way per second, so the move takes about 1/3 s. Cutting t
        // to 1 lands the piece exactly on ready: with 0.02 s frames t grows by 0.06, and the 17th
        // step is cut from 1.02.
        t = std::min(1.0f, t + kReadyPace * engine::Time::deltaTime());
        // In the pieces' own space, where the dash that follows measures its way too.
        transform().SetLocalPosition(start + (ready - start) * t);
        co_await engine::NextFrame();
    }
    if (slimeBoss != nullptr) slimeBoss->Pattern3ReadyMoveEnd();
}

void SmallSlimeBoss::Pattern3Attack() {
    // The hit box is live from the start of the warning, not just during the dash; Dash() switches
    // it off.
    ShowHitBox();
    if (attackWarningObj != nullptr) {
        attackWarningObj->Init(kLinePosition, kLineScale);
        attackWarningObj->gameObject()->SetActive(true);
    }
    attackCoroutine = StartCoroutine(Warning());
}

engine::Routine SmallSlimeBoss::Warning() {
    BossFrame::Play(kWarningSound);
    const engine::Vector3 way = p3TargetPosition - p3StartPosition;
    const float length = way.Magnitude();
    // Nearly equal places give a zero direction instead of a division by zero, and Dash() then
    // ends at once.
    p3AttackDir = length <= 0.00001f ? engine::Vector3{} : way / length;
    AttackWarningObj* warning = attackWarningObj;
    engine::TweenAlpha* fade = warning != nullptr ? warning->tweenAlpha : nullptr;
    if (warning != nullptr) {
        if (warning->spriteObj != nullptr) {
            if (auto* line = warning->spriteObj->GetComponent<engine::SpriteRenderer>()) line->color = engine::Color::White();
        }
        if (warning->spriteRoot != nullptr) {
            const engine::Vector3 to = p3TargetPosition - warning->spriteRoot->transform().position();
            warning->spriteRoot->transform().SetRotation(std::atan2(to.y, to.x) * 180 / 3.14159265f);
        }
        if (fade != nullptr) {
            fade->duration = 2;
            fade->style = engine::Tweener::Style::LOOP;
            fade->ResetToBeginning();
            fade->SetEnabled(true);
            fade->PlayForward();
        }
        warning->StartCoroutine(warning->LineOn());
    }
    // The waits add up to p3AttackWarningTime: at 1 s the looping fade runs for 0.4 s, then a
    // single 0.5 s fade fits in the last 0.6 s. A time of 0.6 s or less skips that last fade.
    if (p3AttackWarningTime > kFade) {
        co_await engine::WaitForSeconds(p3AttackWarningTime - kFade);
        if (fade != nullptr) {
            fade->duration = 0.5f;
            fade->style = engine::Tweener::Style::ONCE;
            fade->ResetToBeginning();
            fade->PlayForward();
        }
        co_await engine::WaitForSeconds(kFade);
    } else {
        co_await engine::WaitForSeconds(p3AttackWarningTime);
    }
    if (warning != nullptr) warning->gameObject()->SetActive(false);
    attackCoroutine = StartCoroutine(Dash());
}

engine::Routine SmallSlimeBoss::Dash() {
    // Only x decides the end. From x 8 with direction (-0.6, -0.8) and distance 20 the goal is x
    // -4; at speed 18 x changes by 10.8 a second, so the dash lasts about 1.1 s.
    const float goalX = (p3StartPosition + p3AttackDir * p3AttackDistance).x;
    BossFrame::Play(kDashSound);
    const float startX = transform().localPosition().x;
    // Which side of the goal it starts on; level with it, the dash is over at once.
    const float side = startX < goalX ? 1.0f : startX > goalX ? -1.0f : 0.0f;
    while (side != 0 && (goalX - transform().localPosition().x) * side > 0) {
        transform().SetLocalPosition(transform().localPosition() + p3AttackDir * (p3AttackSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    if (attackColliderObj != nullptr) attackColliderObj->gameObject()->SetActive(false);
    if (slimeBoss != nullptr) slimeBoss->Pattern3AttackEnd();
}

// Hits on a piece are dropped here, neither taken by it nor passed on to the slime.
void SmallSlimeBoss::Attacked(float, AttackEffectObject::AttackType, int, int, bool, engine::Vector2, int) {}

// --- outline blinker ---

void SlimeBossOutlineControl::OutlineOn(bool on) {
    outlineOn = on;
    // Until the first blink the material is left alone. After that the old loop is stopped and the
    // outline cleared on every call, so two loops do not run together.
    if (started) {
        if (!changeCoroutine.IsNone()) StopCoroutine(changeCoroutine);
        changeCoroutine = {};
        UpdateOutline(false, engine::Color::White(), 0);
    }
    if (!on) return;
    started = true;
    changeCoroutine = StartCoroutine(Change());
}

engine::Routine SlimeBossOutlineControl::Change() {
    for (;;) {
        co_await engine::WaitForSeconds(0.1f);
        if (outlineOn) UpdateOutline(true, outlineColor[static_cast<std::size_t>(index)], outlineSize[static_cast<std::size_t>(index)]);
        // Steps through four colour and size pairs, 0.4 s a round. OutlineOn() does not reset
        // index, so a new blink goes on where the last one stopped.
        index = (index + 1) % 4;
    }
}

void SlimeBossOutlineControl::UpdateOutline(bool outline, engine::Color color, int size) {
    if (spriteRenderer == nullptr) return;
    spriteRenderer->material.SetFloat("_Outline", outline ? 1.0f : 0.0f);
    spriteRenderer->material.SetColor("_OutlineColor", color);
    spriteRenderer->material.SetFloat("_OutlineSize", static_cast<float>(size));
}
