/*
 * Flies one shot and decides what ends or turns it. Shot places it and raises moveOn, FixedUpdate
 * moves it along its current rotation, and OnTriggerEnter2D answers enemies, ground and blocks.
 * Range and collisions both end in Hit, which returns the shot to its owner, while the derived
 * kinds supply the angles and the start offset.
 */
#include "buffs/FannedShotObj.h"

#include "buffs/BuffHits.h"
#include "buffs/FannedShotBuffObj.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "run/BlockObject.h"

#include <cmath>

void FannedShotObj::Shot(FannedShotBuffObj* from, int n, engine::Vector3 start, int attack, bool master) {
    owner = from;
    atk = attack;
    reflect = master;
    direction = OffsetOf(n);
    // The range is measured from here, so the offset uses up none of it.
    startPosition = start + direction;
    transform().SetRotation(AngleOf(n));
    transform().SetPosition(startPosition);
    moveOn = true;
}

void FannedShotObj::Hit() {
    // Lowered before the return, so further contacts of a finished shot are ignored.
    moveOn = false;
    if (owner != nullptr) owner->BulletReturn(this);
    else gameObject()->SetActive(false);
}

void FannedShotObj::FixedUpdate() {
    if (!moveOn) return;
    const float angle = transform().rotation() * engine::Mathf::Deg2Rad;
    const float step = kSpeed * engine::Time::fixedDeltaTime();
    transform().Translate({std::cos(angle) * step, std::sin(angle) * step, 0});
    // This is the distance from the start, not the path flown: a shot turned straight back after 6
    // units passes its start and ends 10 units behind it, 22 flown in all.
    if (engine::Vector3::Distance(transform().position(), startPosition) >= kRange) Hit();
}

void FannedShotObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!moveOn || other == nullptr) return;
    const engine::GameObject& object = *other->gameObject();
    if (EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other)) {
        const CharacterObject* character = buffhits::Character();
        const int bonus = character != nullptr ? character->buffThrowingDamage : 0;
        // The throwing bonus counts again on the hit.
        buffhits::ExtraHit(*sensor, static_cast<float>(atk + atk * bonus / 100), false, 0);
        Hit();
        if (owner != nullptr) owner->ShowHitEffect(other->transform().position());
    } else if (object.tag == "Ground") {
        if (const int sound = GroundSound()) buffhits::PlaySound(sound);
        if (reflect) Reflect(*other);
        else Hit();
    } else if (object.tag == "Block") {
        const auto* block = object.GetComponent<BlockObject>();
        // A block without a BlockObject counts as NONE and is flown through, as is an EDGE once
        // the bounce is spent.
        const BlockData::BlockType type = block != nullptr ? block->GetBlockType() : BlockData::BlockType::NONE;
        if (type == BlockData::BlockType::WALL || type == BlockData::BlockType::BREAK) Hit();
        else if (type == BlockData::BlockType::EDGE && reflect) Reflect(*other);
    }
}

void FannedShotObj::Reflect(const engine::Collider2D& other) {
    reflect = false;
    const engine::Vector3 at = transform().position();
    const engine::Vector2 closest = other.ClosestPoint({at.x, at.y});
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below, while 390 becomes 30;
    // BounceAngle relies on that range.
    float z = std::fmod(transform().rotation(), 360.0f);
    if (z < 0) z += 360;
    transform().SetRotation(BounceAngle(z, at.x - closest.x, at.y - closest.y));
}
