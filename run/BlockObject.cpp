/*
 * Tracks which bodies touch a block and carries out what a touch by the character does for its
 * kind. The two collision callbacks only keep collidePlayer and collideEnemyList up to date;
 * breaking, damage and lifting happen in the Collide overrides, which use or ignore the contact
 * normal. A falling block is set moving by Broken, moved by Update on each frame until it is
 * hidden, and made usable again by SetReady.
 */
#include "run/BlockObject.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "character/CharacterObject.h"
#include "run/BlockBase.h"
#include "run/GameManager.h"

#include <algorithm>

namespace {

// Enemy bodies lie on this layer.
constexpr int kEnemyLayer = 7;

engine::GameObject* EnemyOf(engine::GameObject* body) {
    // The body is a part of its enemy; the enemy is the body's parent when it has one.
    return body->parent() != nullptr ? body->parent() : body;
}

}  // namespace

void BlockObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    auto* other = collision.gameObject();
    if (other == nullptr) return;
    if (other->tag == "Player") {
        collidePlayer = true;
    } else if (other->layer == kEnemyLayer) {
        auto* enemy = EnemyOf(other);
        // Body parts of one enemy resolve to the same parent, so the enemy is listed once and a
        // single erase takes it off.
        if (std::find(collideEnemyList.begin(), collideEnemyList.end(), enemy) == collideEnemyList.end()) {
            collideEnemyList.push_back(enemy);
        }
    }
}

void BlockObject::OnCollisionExit2D(const engine::Collision2D& collision) {
    auto* other = collision.gameObject();
    if (other == nullptr) return;
    if (other->tag == "Player") {
        collidePlayer = false;
    } else if (other->layer == kEnemyLayer) {
        // Goes through EnemyOf again so that the pointer matches the one stored on entry; an enemy
        // that is not listed is ignored.
        const auto it = std::find(collideEnemyList.begin(), collideEnemyList.end(), EnemyOf(other));
        if (it != collideEnemyList.end()) collideEnemyList.erase(it);
    }
}

void BreakBlockObj::BreakBlock() { gameObject()->SetActive(false); }

// The flag makes further hits do nothing until Ready clears it. Attacked calls BreakBlock directly
// and leaves the flag alone.
void BreakBlockObj::DashHit() {
    if (blockBreak) return;
    blockBreak = true;
    BreakBlock();
}

void BreakBlockObj::Collide(CharacterObject* character, engine::Vector3) {
    if (character != nullptr && character->GetDashOn()) DashHit();
}

void FallingBlockObj::Broken() {
    broken = true;
    moveSpeedX = 2;
    moveSpeedY = 4;
    accelSpeedY = -24;
}

void FallingBlockObj::Update() {
    if (!broken) return;
    const float dt = engine::Time::deltaTime();
    auto& t = transform();
    // Along the block's own axes, turning as it goes.
    const engine::Vector3 step = t.TransformPoint({moveSpeedX * dt, moveSpeedY * dt, 0});
    // TransformPoint turns this frame's local offset into a world position, using the rotation
    // from before this frame's turn.
    t.SetPosition(step);
    t.SetLocalRotation(t.localRotation() + 30 * dt);
    moveSpeedY += accelSpeedY * dt;
    if (t.position().y < -18) {
        // Cleared before hiding, so a block that is activated again does not go on falling.
        broken = false;
        gameObject()->SetActive(false);
    }
}

// Clearing broken stops Update from moving the block. The speeds are left alone because Broken
// sets them afresh.
void EdgeBlockObj::SetReady() {
    if (auto* edge = GetComponent<engine::EdgeCollider2D>()) edge->SetEnabled(true);
    broken = false;
}

void TrapBlockObj::SetReady() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    broken = false;
}

void TrapBlockObj::SetType(bool up) {
    damageDirection = up ? DamageDirection::UP : DamageDirection::DOWN;
    blockType = up ? BlockData::BlockType::TRAP : BlockData::BlockType::DOWNTRAP;
}

bool TrapBlockObj::ContactCounts(float normalY) const {
    switch (damageDirection) {
        case DamageDirection::ALL: return true;
        // The comparison is exact: a side contact (0) or a slanted one (0.7) costs nothing.
        case DamageDirection::UP: return normalY == 1.0f;
        case DamageDirection::DOWN: return normalY == -1.0f;
    }
    return false;
}

void TrapBlockObj::Collide(CharacterObject* character, engine::Vector3 collidePosition) {
    if (character == nullptr || !ContactCounts(collidePosition.y)) return;
    const bool hardStage = GameManager::instance != nullptr && GameManager::instance->GetHard();
    const int amount = DamageAmount(character->GetMaxLife(), hardStage);
    character->CharacterDamaged(nullptr, engine::Decimal(amount), false, CharacterObject::AttackType::TRAP, false, false);
}

int TrapBlockObj::DamageAmount(int maxLife, bool hardStage) const {
    // Multiplies before dividing, since 55 / 100 alone would truncate to 0. With 250 life, damage
    // 15 and a hard stage: 250 * 55 / 100 = 137.
    return maxLife * (damage + (hardStage ? 40 : 0)) / 100;
}

void EndureTrapBlockObj::Start() {
    blockType = BlockData::BlockType::ENDURETRAP;
    lastDamageTime = 0;
    damageDelay = 0.1f;
}

// With damage 10 and a step of 0.02 seconds, one report costs 0.2 life. Scaling by time keeps the
// loss per second the same at any step length.
void EndureTrapBlockObj::Collide(CharacterObject* character, engine::Vector3) {
    if (character == nullptr) return;
    // Inside a physics callback the frame time is the step length.
    const engine::Decimal amount = engine::Decimal::FromFloat(DamageAmount(engine::Time::deltaTime()));
    character->CharacterDamaged(nullptr, amount, true, CharacterObject::AttackType::NONE, false, false);
}

void ClearBlockObj::Collide(CharacterObject* character, engine::Vector3) {
    if (character == nullptr) return;
    auto& body = character->transform();
    const float blockY = transform().position().y;
    // Sets the character one tile above the block's origin, keeping its x: with the block at 5, a
    // character at 3 goes to 5.8. One at or above the origin stays put.
    if (body.position().y < blockY) body.SetPosition({body.position().x, blockY + 0.8f, 0});
}

void ClearBlockObj::Start() {
    blockType = BlockData::BlockType::CLEARBLOCK;
    // The layer the content names "ClearBlock".
    gameObject()->layer = kClearBlockLayer;
}

void ClearBlockObj::SetBlock(bool on) {
    auto* base = GetComponent<BlockBase>();
    if (base != nullptr) {
        if (on) {
            base->BlockVisible();
        } else {
            base->BlockInvisible();
        }
    }
    // The collider becomes a trigger instead of being disabled, so bodies pass through while
    // overlaps can still be reported.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetTrigger(!on);
}
