/*
 * Drives a warning in two modes that share one component. For aiming, Init stores the line's full
 * offset and size, SearchOn attaches the marker and starts LineOn, Update keeps the line on the
 * marker, and AimTarget ends the aim. For the count-down, the other Init stores the attack's
 * values, and each call of TweenPositionEndCheck counts one pass, then replays the tween or
 * launches the attack.
 */
#include "enemies/AttackWarningObj.h"

#include "character/AttackEffectObject.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The line lies along the turned root's x axis, the engine's one turning axis, where a
// three-dimensional aim would lay it along its forward axis.
void AttackWarningObj::Awake() { searchOn = false; }

// Forgets the handle, so the next SearchOn does not try to stop a line routine from before the
// disabling.
void AttackWarningObj::OnDisable() { lineRoutine = {}; }

void AttackWarningObj::Init(engine::Vector3 position, engine::Vector3 scale) {
    linePosition = position;
    lineScale = scale;
    if (spriteObj != nullptr) {
        spriteObj->transform().SetLocalPosition({0, 0, 0});
        // Zero width hides the line until LineOn grows it.
        spriteObj->transform().SetLocalScale({0, 1, 0});
    }
}

void AttackWarningObj::FaceMarker() {
    if (spriteRoot == nullptr || target == nullptr) return;
    const engine::Vector3 from = spriteRoot->transform().position();
    const engine::Vector3 to = target->transform().position();
    // The angle comes from world positions, and this object's own rotation is taken off it: a
    // marker 3 left and 3 up is at 135 degrees, and with an own rotation of 10 the root gets 125.
    spriteRoot->transform().SetLocalRotation(
        std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float> - transform().localRotation());
}

void AttackWarningObj::SearchOn(engine::GameObject* aimed) {
    if (target != nullptr && aimed != nullptr) {
        target->transform().SetParent(&aimed->transform(), false);
        target->transform().SetLocalPosition({0, transform().localPosition().y + 0.4f, 0});
    }
    // Turned before it is shown, so the line does not appear at the angle of an earlier aim.
    FaceMarker();
    if (spriteObj != nullptr) spriteObj->SetActive(true);
    searchOn = true;
    if (tweenAlpha != nullptr) {
        tweenAlpha->duration = 2;
        tweenAlpha->style = engine::Tweener::Style::LOOP;
        TweenAlphaStart();
    }
    // Two growing routines would write the same position and scale, so an earlier one is stopped
    // first.
    if (!lineRoutine.IsNone()) StopCoroutine(lineRoutine);
    lineRoutine = gameObject()->activeInHierarchy() ? StartCoroutine(LineOn()) : engine::RoutineHandle{};
}

void AttackWarningObj::Update() {
    if (!searchOn) return;
    FaceMarker();
    // Once the marker is to the right of the shooter the aim is lost. searchOn is cleared before
    // the cancel, so it fires once and a later AimTarget gives the default direction.
    if (target != nullptr && target->transform().position().x > transform().position().x) {
        searchOn = false;
        if (enemyObj != nullptr) enemyObj->AttackCancel();
    }
}

engine::Routine AttackWarningObj::LineOn() {
    float v = 0;
    while (true) {
        // Full length takes 0.05 s: with frames of 0.02 s, v runs 0.4, 0.8, 1.
        v = std::min(1.0f, v + 20 * engine::Time::deltaTime());
        if (spriteObj != nullptr) {
            // The stored offset's z is the distance ahead, laid on x here: z 6 at v 0.4 puts the
            // line at 2.4.
            spriteObj->transform().SetLocalPosition({linePosition.z * v, 0, 0});
            spriteObj->transform().SetLocalScale({lineScale.x * v, 1, 0});
        }
        if (v >= 1) break;
        co_await engine::NextFrame();
    }
    lineRoutine = {};
}

engine::Vector3 AttackWarningObj::AimTarget() {
    if (!searchOn || target == nullptr) return {1, 0, 0};
    searchOn = false;
    // Not normalized: its length is the distance to the marker.
    return target->transform().position() - transform().position();
}

void AttackWarningObj::SpriteDisable() {
    if (spriteObj != nullptr) spriteObj->SetActive(false);
}

void AttackWarningObj::TweenAlphaStart() {
    if (tweenAlpha == nullptr) return;
    tweenAlpha->ResetToBeginning();
    tweenAlpha->PlayForward();
}

void AttackWarningObj::TweenAlphaEnd() {
    if (spriteObj == nullptr) return;
    // Takes off the colour the blinking left, so the next showing does not start from it.
    if (auto* sprite = spriteObj->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::White());
    spriteObj->SetActive(false);
}

void AttackWarningObj::Init(const std::string& attack, float delaySeconds, int passes, int attackDirection,
                            int attackPower, float attackRange, float attackSpeed) {
    attackPrefab = attack;
    delay = delaySeconds;
    warningNum = passes;
    direction = attackDirection;
    power = attackPower;
    range = attackRange;
    speed = attackSpeed;
    warningCount = 0;
    startPosition = transform().localPosition();
}

void AttackWarningObj::TweenPositionStart() {
    if (tweenPosition == nullptr) return;
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void AttackWarningObj::TweenPositionEndCheck() {
    // With warningNum 3 the first two ends replay the tween and the third launches; with 0 or 1
    // the first end launches.
    ++warningCount;
    if (warningCount < warningNum) {
        TweenPositionStart();
        return;
    }
    engine::Application* app = engine::Application::Current();
    engine::Transform* parent = transform().parent();
    if (app != nullptr && !attackPrefab.empty()) {
        if (engine::GameObject* attack = app->templates().Instantiate(attackPrefab, parent != nullptr ? parent->gameObject() : nullptr)) {
            // Both objects have the same parent, so copying the local position puts the attack
            // exactly where the warning stands.
            attack->transform().SetLocalPosition(transform().localPosition());
            attack->transform().SetLocalScale({1, 1, 1});
            if (auto* box = attack->GetComponent<AttackEffectObject>()) {
                box->Init({-1, 0, 0}, static_cast<float>(power), {range, 1}, speed, 0);
                box->ActiveEffect();
            }
        }
    }
    gameObject()->SetActive(false);
}
