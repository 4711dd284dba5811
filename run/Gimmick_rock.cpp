/*
 * Runs a rock through a warning, a fall and a break, each driven by a tween or a coroutine.
 * FallStart plays the wobble and the outline, the end of the tween calls TweenEnd, and that starts
 * Fall. The trigger handler acts while fall is set and picks the outcome by what was touched, in
 * most cases through StartBreak. Break leaves a drop, shows the effect and returns the rock to the
 * GameManager, which may use it again, so the start of a phase stops leftovers of the last one.
 */
#include "run/Gimmick_rock.h"

#include "character/CharacterObject.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenRotation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/GimmickDrop.h"
#include "run/MapGimmickSound.h"
#include "run/MapLimitObj.h"

namespace {
constexpr int kSoundFall = 134;
constexpr int kSoundWarning = 135;
constexpr int kSoundBreak = 136;
constexpr int kPlayerAttackLayer = 8;
constexpr int kDamagePercent = 5;
constexpr float kBreakTime = 1;

float Thousandths(const char* key) { return static_cast<float>(GameManager::GetSettingInt(key)) / 1000.0f; }

// An upper attack breaks the rock whatever its type, a short attack only as JUMPMELEE. Other
// objects on the attack layer leave it falling.
bool BreaksOnHit(const engine::GameObject& object) {
    if (object.GetComponent<PlayerUpperAtk>()) return true;
    const auto* box = object.GetComponent<PlayerShortAtk>();
    return box && box->attackType == AttackEffectObject::AttackType::JUMPMELEE;
}
}  // namespace

void Gimmick_rock::Awake() {
    // Subscribed here and not in FallStart, because a reused rock would otherwise gain one more
    // callback with each fall.
    if (tweenRotation) tweenRotation->AddOnFinished(engine::Action::Of(this, &Gimmick_rock::TweenEnd));
}

void Gimmick_rock::FallStart() {
    const float warning = Thousandths("gimmick_rock_warningTime");
    dropYStart = Thousandths("gimmick_rock_speed");
    dropAccel = Thousandths("gimmick_rock_accel");
    if (rockObj) rockObj->SetActive(true);
    if (tweenRotation) {
        // The tween's length is the warning time, since its end is what starts the fall. Without a
        // tween there is no warning delay and TweenEnd is called directly.
        tweenRotation->duration = warning;
        tweenRotation->ResetToBeginning();
        tweenRotation->PlayForward();
    } else {
        TweenEnd();
    }
    gimmicksound::PlayOnce(kSoundWarning);
    outlineIndex = 0;
    outlineOn = false;
    outlineColor = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0.1f, 0, 1}, engine::Color{1, 0, 0, 1}, engine::Color{1, 0.1f, 0, 1}};
    outlineSize = {10, 10, 10, 10};
    OutlineOn(true);
}

void Gimmick_rock::OutlineOn(bool on) {
    outlineOn = on;
    // The running blink is stopped and the outline cleared before a new one starts, so at most one
    // OutlineChange is alive. Calling with false therefore also removes the outline.
    if (!outlineCoroutine.IsNone()) {
        StopCoroutine(outlineCoroutine);
        outlineCoroutine = {};
        UpdateOutline(false, engine::Color::White(), 0);
    }
    if (on) outlineCoroutine = StartCoroutine(OutlineChange());
}

engine::Routine Gimmick_rock::OutlineChange() {
    while (true) {
        if (outlineOn) UpdateOutline(true, outlineColor[static_cast<size_t>(outlineIndex)], outlineSize[static_cast<size_t>(outlineIndex)]);
        // The index runs 0, 1, 2, 3 and back to 0, one step per frame, and must stay within the
        // four entries of outlineColor and outlineSize.
        outlineIndex = outlineIndex >= 3 ? 0 : outlineIndex + 1;
        co_await engine::NextFrame();
    }
}

void Gimmick_rock::UpdateOutline(bool on, engine::Color color, int size) {
    if (!rockSprite) return;
    rockSprite->material.SetFloat("_Outline", on ? 1.0f : 0.0f);
    rockSprite->material.SetColor("_OutlineColor", color);
    rockSprite->material.SetFloat("_OutlineSize", static_cast<float>(size));
}

void Gimmick_rock::TweenEnd() {
    StopCoroutine(fallCoroutine);
    fallCoroutine = StartCoroutine(Fall());
}

engine::Routine Gimmick_rock::Fall() {
    if (rockObj) rockObj->SetActive(true);
    // Hides the effect of an earlier break, which may still be active on a reused rock.
    if (breakEffect) breakEffect->gameObject()->SetActive(false);
    fall = true;
    float speed = dropYStart;
    gimmicksound::PlayOnce(kSoundFall);
    while (fall) {
        const float dt = engine::Time::deltaTime();
        // The speed is changed before the move. From -2 with an acceleration of 10 and a frame of
        // 0.1 seconds it becomes -3, and the rock moves down 0.3.
        speed -= dropAccel * dt;
        engine::Transform& t = transform();
        t.SetPosition(t.position() + engine::Vector3{0, speed * dt, 0});
        co_await engine::NextFrame();
    }
}

// Clearing fall makes the trigger handler ignore further contacts, and stopping the coroutine
// prevents one more step of movement.
void Gimmick_rock::StopFalling() {
    fall = false;
    StopCoroutine(fallCoroutine);
    fallCoroutine = {};
}

void Gimmick_rock::StartBreak() {
    StopFalling();
    StopCoroutine(breakCoroutine);
    breakCoroutine = StartCoroutine(Break());
}

void Gimmick_rock::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!fall || !other) return;
    engine::GameObject* object = other->gameObject();
    GameManager* run = GameManager::instance;
    // The layer is tested before the tags, so an attack that does not break the rock is ignored
    // here whatever tag it carries.
    if (object->layer == kPlayerAttackLayer) {
        if (!BreaksOnHit(*object)) return;
        StartBreak();
        if (run) run->ReportGimmick("rockBreak", "rock", 0, "attack");
        return;
    }
    if (object->tag == "Enemy") {
        StartBreak();
        const auto* sensor = object->GetComponent<EnemyCollideSensor>();
        if (sensor && sensor->enemyObject) sensor->enemyObject->OverTurnOn(1, 1, false);
        if (run) run->ReportGimmick("rockHit", "rock", 0, "enemy");
        return;
    }
    if (object->tag == "Player") {
        StartBreak();
        CharacterObject* character = run ? run->playerObj : nullptr;
        // A character in its upper attack breaks the rock unharmed. StartBreak has already run by
        // then, so the rock breaks in either case.
        if (!character || character->nowAction == CharacterObject::NOWACTION::UPPER) {
            if (run) run->ReportGimmick("rockBreak", "rock", 0, "upper attack");
            return;
        }
        // Five percent of the maximum life with the fraction dropped: 250 gives 12, and anything
        // below 20 gives 0.
        const int damage = character->GetMaxLife() * kDamagePercent / 100;
        character->CharacterDamaged(nullptr, engine::Decimal(damage), false, AttackEffectObject::AttackType::NONE, false, false);
        if (run) run->ReportGimmick("rockHit", "rock", damage, "player");
        return;
    }
    if (object->tag == "Ground" || object->tag == "Block") {
        StartBreak();
        if (run) run->ReportGimmick("rockBreak", "rock", 0, "ground");
        return;
    }
    // Past the map limit the rock skips Break, so it leaves no drop and goes back without delay.
    if (object->GetComponent<MapLimitObj>()) {
        StopFalling();
        if (run) {
            run->ReportGimmick("rockLost", "rock", 0, object->name);
            run->ReturnGimmickRock(this);
        }
    }
}

engine::Routine Gimmick_rock::Break() {
    gimmicksound::PlayOnce(kSoundBreak);
    // The drop is left before the wait, at the place of the break and under the rock's parent, so
    // it does not depend on the rock afterwards.
    gimmickdrop::Leave(transform().parent() ? transform().parent()->gameObject() : nullptr, transform().position(), coinPrefab,
                      windEnergyPrefab, "rock");
    if (rockObj) rockObj->SetActive(false);
    if (breakEffect) {
        breakEffect->gameObject()->SetActive(true);
        breakEffect->Play();
    }
    co_await engine::WaitForSeconds(kBreakTime);
    // The instance is read after the wait, because the run may have ended in the meantime.
    if (GameManager* run = GameManager::instance) run->ReturnGimmickRock(this);
}

void Gimmick_rock::StopBreak() {
    // Stopping the coroutine also cancels its pending ReturnGimmickRock, which would otherwise
    // hand back a rock that may already be falling again.
    StopCoroutine(breakCoroutine);
    breakCoroutine = {};
    if (breakEffect) {
        breakEffect->Stop();
        breakEffect->gameObject()->SetActive(false);
    }
}
