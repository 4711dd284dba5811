#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class CharacterObject;

// What a dying enemy drops (and the starting gold): thrown out, it falls, then flies to the
// character and is collected. Pooled by the run controller by kind.
class EnemyItemObj : public engine::Component {
public:
    enum class EnemyItemType {
        NONE = 0,
        HP = 1,
        SP = 2,
        GOLD = 3,
        SCROLL = 4,
        WEAPONSCROLL = 5,
        GLOVESCROLL = 6,
        RINGSCROLL = 7,
        ARMORSCROLL = 8,
        BOOTSSCROLL = 9,
        NECKLACESCROLL = 10,
        EXP = 11,
        WINDFIELD = 12
    };

    static constexpr float kPickupDelay = 0.8f;
    static constexpr float kFlySpeed = 20;
    // The drops' own layer (their templates'), meeting only the character's: nothing else reads a
    // drop.
    static constexpr int kDropLayer = 15;

    engine::SpriteRenderer* iconSprite = nullptr;
    EnemyItemType enemyItemType = EnemyItemType::NONE;
    int value = 0;
    bool moveOn = false;
    engine::Rigidbody2D* rigidbody2D = nullptr;
    // A boss's coin: its gold comes with the boss's own reward.
    bool bossDrop = false;
    engine::Animator* effectAnimator = nullptr;
    // The drop's shape, kept out of the physics world (switched off in its template): a drop is
    // picked up by testing it against the character's body as it flies. In the world it would be
    // put in Box2D's tree again and paired anew at every step of its flight.
    engine::CircleCollider2D* pickupCircle = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    void SetValue(int amount);
    void MoveRight(float force);
    void MoveRight(float forceX, float forceY);
    void SetEnemyItemType(EnemyItemType type) { enemyItemType = type; }
    // Does nothing unless the drop is flying to the character, so it counts once.
    void GetItem();

private:
    bool TouchesCharacter(CharacterObject& character) const;
    engine::Routine moveDelay();
    engine::RoutineHandle moveDelayRoutine;
};
