#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "run/BlockData.h"

#include <vector>

class CharacterObject;

namespace engine {
class BoxCollider2D;
class GameObject;
}

// The behaviour of a block kind. Contacts are counted here for the gimmicks that knock blocks
// down; what a touch by the character does is the kind's.
class BlockObject : public engine::Component {
public:
    BlockData::BlockType blockType = BlockData::BlockType::NONE;
    std::vector<engine::GameObject*> collideEnemyList;
    bool collidePlayer = false;

    // The character's body touched the block (`collidePosition` is the contact normal, from the
    // block toward the character), or a dash or wind field overlaps it. Plain ground does nothing.
    virtual void Collide(CharacterObject* /*character*/, engine::Vector3 /*collidePosition*/) {}
    virtual void Attacked(float) {}
    BlockData::BlockType GetBlockType() const { return blockType; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

class WallBlockObj : public BlockObject {
public:
    void Start() override { blockType = BlockData::BlockType::WALL; }
    // The character's wall hook does nothing.
    void Collide(CharacterObject*, engine::Vector3) override {}
};

class BreakBlockObj : public BlockObject {
public:
    bool blockBreak = false;

    void Start() override { blockType = BlockData::BlockType::BREAK; }
    // A dashing character breaks it.
    void Collide(CharacterObject* character, engine::Vector3 collidePosition) override;
    void Attacked(float) override { BreakBlock(); }
    void BreakBlock();
    // A dash breaks the block once per build.
    void DashHit();
    // A pooled block is built again whole: a dash breaks it again.
    void Ready() { blockBreak = false; }
};

// EDGE and TRAP blocks fall apart when a meteor knocks them, and hide below the stage.
class FallingBlockObj : public BlockObject {
public:
    bool broken = false;
    float moveSpeedX = 0;
    float moveSpeedY = 0;
    float accelSpeedY = 0;

    void Broken();
    void Update() override;
};

class EdgeBlockObj : public FallingBlockObj {
public:
    void Start() override { blockType = BlockData::BlockType::EDGE; }
    void Collide(CharacterObject*, engine::Vector3) override {}
    void SetReady();
};

class TrapBlockObj : public FallingBlockObj {
public:
    enum class DamageDirection { UP = 0, DOWN = 1, ALL = 2 };

    // Percent of the character's maximum life.
    int damage = 0;
    DamageDirection damageDirection = DamageDirection::UP;

    // A counted contact costs its share of the character's maximum life.
    void Collide(CharacterObject* character, engine::Vector3 collidePosition) override;
    void SetReady();
    void SetType(bool up);
    // Whether a contact with this normal (toward the character) hurts: the top for UP, the
    // underside for DOWN, any side for ALL.
    bool ContactCounts(float normalY) const;
    // The life a counted contact costs: max life x (damage + 40 in a hard stage) / 100, truncated.
    int DamageAmount(int maxLife, bool hardStage) const;
};

class EndureTrapBlockObj : public BlockObject {
public:
    int damage = 10;
    float lastDamageTime = 0;
    float damageDelay = 0;

    void Start() override;
    // Every contact report costs life by the time it stands for.
    void Collide(CharacterObject* character, engine::Vector3 collidePosition) override;
    // The life one contact report costs: the frame (or physics step) time x damage.
    float DamageAmount(float frameTime) const { return frameTime * static_cast<float>(damage); }
};

class ClearBlockObj : public BlockObject {
public:
    // The physics layer of clear blocks.
    static constexpr int kClearBlockLayer = 11;

    void Start() override;
    // A character below the block is lifted onto it.
    void Collide(CharacterObject* character, engine::Vector3 collidePosition) override;
    // On: drawn and solid; off: hidden and passable.
    void SetBlock(bool on);
};
