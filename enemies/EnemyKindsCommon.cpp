/*
 * Gives the enemy kinds their common helpers: fitting the sight and attack boxes to the enemy's
 * row, resetting attack speeds, reaching the run, profile and sound singletons, and the turn onto
 * the back. Most helpers do nothing when the object they need is absent, so callers need not test
 * first.
 */
#include "enemies/EnemyKindsCommon.h"

#include "client/SoundManager.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"

namespace enemykinds {

namespace {

void SizeBox(engine::GameObject* object, float width, float height, float centreX, float centreY) {
    if (object == nullptr) return;
    // A pooled enemy of the same row keeps its box: a new size rebuilds the box's physics shapes.
    auto* box = object->GetComponent<engine::BoxCollider2D>();
    if (box != nullptr && (box->size().x != width || box->size().y != height)) box->SetSize({width, height});
    // The row's centre x is mirrored: a centre of (1.5, 0.5) puts the box at (-1.5, 0.5).
    object->transform().SetLocalPosition({-centreX, centreY, 0});
}

}  // namespace

CharacterObject* Character() { return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr; }

void SizeSight(EnemyObject& enemy) {
    if (const auto& row = enemy.enemyData)
        SizeBox(enemy.rangeCheckObj, row->sightWidth, row->sightHeight, row->sightCenterX, row->sightCenterY);
}

void SizeAttackRange(EnemyObject& enemy) {
    if (const auto& row = enemy.enemyData)
        SizeBox(enemy.attackRangeCheckObj, row->attackWidth, row->attackHeight, row->attackCenterX, row->attackCenterY);
}

void ResetAttackSpeeds(EnemyObject& enemy) {
    // The enemy's fields and the animator's parameters hold the same speeds, so both are reset
    // together.
    enemy.attackReadyAniSpeed = enemy.attackAniSpeed = enemy.attackFinishAniSpeed = 1;
    if (engine::Animator* animator = enemy.animator) {
        animator->SetFloat("AttackReadySpeed", 1);
        animator->SetFloat("AttackSpeed", 1);
        animator->SetFloat("AttackFinishSpeed", 1);
    }
}

void CountKill(int killCondition) {
    if (Player* player = LoginManager::player.get()) player->AddAchievement(killCondition, 1);
}

void PlaySound(int number) {
    if (SoundManager* sound = SoundManager::instance) sound->SoundPlay(SoundManager::SoundType::SE, number, false);
}

void Constrain(engine::Rigidbody2D* body, engine::Rigidbody2D::Constraints constraints) {
    if (body != nullptr && body->constraints() != constraints) body->SetConstraints(constraints);
}

// The transform is held by reference across frames and must outlive the routine. Speed must be
// above 0, or the angle never falls and the loop never ends. At speed 1 the turn rate is 13 * 90 =
// 1170 degrees a second, so each quarter takes about 0.077 seconds and moves the body by about
// slide and rise. A higher speed shortens the time, not the path.
engine::Routine TurnBody(engine::Transform& body, float speed, float slide, float rise, bool ease) {
    constexpr float r = 13;
    const float s = speed;
    float x = 0;
    float y = 0;
    float angle = 0;
    while (angle > -90) {
        const float dt = engine::Time::deltaTime();
        x -= r * slide * dt * s;
        y += r * rise * dt * s;
        angle -= r * 90 * dt * s;
        if (ease && angle <= -90) {
            // The share of a quarter turn by which this frame overshot: at -108 degrees f is 0.2.
            const float f = (angle + 90) / -90;
            x += s * dt * f * r * 0.4f;
            y += s * dt * f * r * 0.8f;
        }
        body.SetLocalPosition({x, y, 0});
        body.SetLocalRotation(angle);
        co_await engine::NextFrame();
    }
    // Goes on from the overshot angle, so after -108 only 72 degrees remain.
    while (angle > -180) {
        const float dt = engine::Time::deltaTime();
        x += r * slide * dt * s;
        y += r * rise * dt * s;
        angle -= r * 90 * dt * s;
        body.SetLocalPosition({x, y, 0});
        body.SetLocalRotation(angle);
        co_await engine::NextFrame();
    }
    // Frame steps rarely land exactly, so the end pose is set outright.
    body.SetLocalPosition({0, 0.8f, 0});
    body.SetLocalRotation(-180);
}

}  // namespace enemykinds
