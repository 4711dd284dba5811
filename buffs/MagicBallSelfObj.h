#pragma once
#include "buffs/HitEffectPool.h"
#include "engine/Component.h"

#include <string>
#include <vector>

class EnemyCollideSensor;
class MagicBallBuffObj;

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The circling holder of an element's two balls: it turns about the character, keeping the balls
// upright, and strikes every enemy a ball touches, landing its element by its chance.
class MagicBallSelfObj : public engine::Component {
public:
    static constexpr float kBaseSpeed = 100;
    MagicBallBuffObj* parentObj = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::GameObject*> magicBallObjs;
    // Kept for the run: a re-bought pair reuses its particles.
    HitEffectPool hitEffects;
    int atk = 0;
    // Percent.
    int chance = 0;
    bool rotationOn = false;
    // Degrees a second.
    float baseRotateSpeed = kBaseSpeed;
    float rotateSpeed = kBaseSpeed;

    void Init(int attack, int elementChance);
    void SetRotation(float z);
    void AddRotateSpeed(int addSpeed);
    void AddBallScale(int addScale);
    void FixedUpdate() override;
    // A ball touched this collider.
    void BallHit(engine::Collider2D* other);

protected:
    // The element's clip and the debuff its hit carries on a landing (-1 none).
    virtual const char* Clip() const = 0;
    virtual int DebuffUid() const { return -1; }
    virtual int HitSound() const { return 0; }
    // The element landed on the enemy.
    virtual void Landed(EnemyCollideSensor&) {}
};
