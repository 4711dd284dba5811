#pragma once
#include "engine/Component.h"

class AttackEffectObject;
class TmGoblinbossP3SubRangeCheck;

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
}  // namespace engine

// The tournament goblin's minion: sent with every throw from behind the boss, it runs at the
// character and, once it sights it, either jumps at it or runs on under gravity. An enemy hit box
// it owns hurts the character.
class TmGoblinbossP3Sub : public engine::Component {
public:
    static constexpr int kRunSound = 41;
    static constexpr int kJumpSound = 42;
    // Fallen below this world height, it goes back to its boss's pool.
    static constexpr float kFallenY = -20;

    // The boss that sent it.
    engine::GameObject* enemyObj = nullptr;
    AttackEffectObject* bodyHitObj = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody2D* m_rigidbody = nullptr;
    TmGoblinbossP3SubRangeCheck* tmGoblinbossP3SubRangeCheck = nullptr;
    bool moveOn = false;
    float moveSpeed = 8;
    float accelSpeed = 0;
    int atk = 0;
    bool jump = false;
    float jumpForce = 14;
    int clipNum = 0;
    int runAudioNum = -1;
    int jumpAudioNum = -1;

    void SetData(int attack, engine::GameObject* owner);
    void MoveStart();
    void Update() override;
    void RangeCheck();
    // Sighted: under gravity, and one in two jumps at the character.
    void Jump();
    // The jump with its draw r (0 to 99): up to 49 it jumps, above it runs on.
    void Jump(int r);

private:
    void StopSounds();
};

// The minion's sight: the character entering it is sighted once.
class TmGoblinbossP3SubRangeCheck : public engine::Component {
public:
    TmGoblinbossP3Sub* tmGoblinbossP3Sub = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void PlayerLockOn();
};
