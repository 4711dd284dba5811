/*
 * Connects an enemy to the parts of its template by finding child objects under fixed names,
 * adding the sensor and attack components they need, and storing them on the enemy. It first sets
 * which physics layers may touch, a setting shared by all enemies that repeated calls simply set
 * again. Parts are optional: a child that isn't found is skipped. The sensors and the warning get
 * a pointer back to the enemy, while the attack boxes get its root object as their user.
 */
#include "enemies/EnemyParts.h"

#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemySensors.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BlockObject.h"
#include "run/RunLayers.h"

#include <string>

namespace enemyparts {

namespace {

// The stage's ground and blocks are on the default layer, clear blocks on their own.
constexpr int kCharacterLayer = runlayers::kCharacter;
constexpr int kDefaultLayer = 0;
constexpr int kClearBlockLayer = ClearBlockObj::kClearBlockLayer;

void Ignore(int layer, int other, bool ignore) { engine::Physics2D::IgnoreLayerCollision(layer, other, ignore); }

// Takes a path below the root, such as "Root/Line", and gives nullptr when nothing is there;
// callers rely on that to skip parts.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->transform().Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

// Meant to run once per enemy: a second call would add each component again and append the attack
// boxes to the lists twice.
void Wire(EnemyObject& enemy, engine::GameObject* root) {
    Ignore(kFeetLayer, kFeetLayer, true);
    Ignore(kFeetLayer, kCharacterLayer, true);
    Ignore(kFeetLayer, kWatcherLayer, true);
    runlayers::MeetOnly(kSightLayer, {kCharacterLayer});
    runlayers::MeetOnly(kGroundSensorLayer, {kDefaultLayer, kClearBlockLayer});
    runlayers::MeetOnly(kHitBoxLayer, {kCharacterLayer, runlayers::kDecoy});
    for (int body : {kBodyLayer, kKickingBodyLayer}) Ignore(body, kFeetLayer, true);
    // Only the plain body layer ignores itself; nothing here stops kicking bodies from meeting
    // other bodies.
    Ignore(kBodyLayer, kBodyLayer, true);
    enemy.m_rigidbody = root->GetComponent<engine::Rigidbody2D>();
    enemy.animator = root->GetComponent<engine::Animator>();
    if (engine::GameObject* body = Child(root, "Body")) {
        enemy.bodyObj = body;
        enemy.bodyCollider = body->GetComponent<engine::BoxCollider2D>();
        enemy.bodySpriteRenderer = body->GetComponent<engine::SpriteRenderer>();
        enemy.bodyPosition = body->transform().localPosition();
        body->AddComponent<EnemyCollideSensor>()->Serve(&enemy);
    }
    if (engine::GameObject* sight = Child(root, "Sight")) {
        enemy.rangeCheckObj = sight;
        sight->AddComponent<EnemyRangeCheck>()->enemyObject = &enemy;
    }
    if (engine::GameObject* range = Child(root, "AttackRange")) {
        enemy.attackRangeCheckObj = range;
        range->AddComponent<EnemyAttackRangeCheck>()->enemyObject = &enemy;
    }
    if (engine::GameObject* ground = Child(root, "GroundCheck")) {
        enemy.enemyGroundCheck = ground->AddComponent<EnemyGroundCheck>();
        enemy.enemyGroundCheck->enemyObject = &enemy;
    }
    if (engine::GameObject* front = Child(root, "Front")) front->AddComponent<EnemyFrontSensor>()->m_root = &enemy;
    enemy.bottomColliderObj = Child(root, "Bottom");
    // The solid contacts (walls, steps) reach the enemy as the body's do.
    for (engine::GameObject* solid : {Child(root, "Feet"), enemy.bottomColliderObj}) {
        if (solid != nullptr) solid->AddComponent<EnemyCollideSensor>()->Serve(&enemy);
    }
    if (engine::GameObject* bodyHit = Child(root, "BodyHit")) {
        // A kind may have put a box of its own there.
        AttackEffectObject* box = bodyHit->GetComponent<AttackEffectObject>();
        if (box == nullptr) box = bodyHit->AddComponent<EnemyAttack>();
        box->attackType = AttackEffectObject::AttackType::MELEE;
        box->userObj = root;
        enemy.bodyHitObj = box;
        // A box whose own collider the template leaves off is the body's own box.
        auto* own = bodyHit->GetComponent<engine::BoxCollider2D>();
        // The cast gives null when the box already there is of another kind, and then no body
        // contact is set up.
        auto* attack = dynamic_cast<EnemyAttack*>(box);
        if (own != nullptr && !own->enabled() && attack != nullptr && enemy.bodyObj != nullptr) {
            auto* contact = enemy.bodyObj->AddComponent<EnemyBodyContact>();
            contact->Serve(attack, own);
            attack->standIn = contact;
        }
    }
    // The names count up from 0 and the first gap ends the search: with Attack0, Attack1 and
    // Attack3, only two are taken.
    for (int i = 0;; ++i) {
        engine::GameObject* attack = Child(root, "Attack" + std::to_string(i));
        if (attack == nullptr) break;
        auto* box = attack->AddComponent<EnemyAttack>();
        box->attackType = AttackEffectObject::AttackType::MELEE;
        box->userObj = root;
        enemy.atkEffectList.push_back(box);
        // Both lists grow together, so an index names the same attack's box and its starting
        // position.
        enemy.attackEffectPos.push_back(attack->transform().localPosition());
    }
    if (engine::GameObject* warning = Child(root, "Warning")) {
        auto* aim = warning->AddComponent<AttackWarningObj>();
        aim->enemyObj = &enemy;
        aim->spriteRoot = Child(warning, "Root");
        aim->spriteObj = Child(warning, "Root/Line");
        aim->target = Child(warning, "Target");
        // The tween sits on the line sprite, so it can be looked up only when that child was
        // found.
        if (aim->spriteObj != nullptr) aim->tweenAlpha = aim->spriteObj->GetComponent<engine::TweenAlpha>();
        enemy.attackWarning = aim;
    }
}

}  // namespace enemyparts
