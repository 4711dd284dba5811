#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Object.h"

#include <vector>

class EnemyObject;
class EnemyBodyContact;

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

// The enemy hit boxes. All damage goes through the character's damage entry; the decoy takes a hit
// meant for the character when it is touched instead.

// A melee or body box, a child of its enemy and live while its object is on.
class EnemyAttack : public AttackEffectObject {
public:
    // The body that hands this box its contacts while its own collider is off, or none.
    EnemyBodyContact* standIn = nullptr;

    void ActiveEffect() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    friend class EnemyBodyContact;
    // Touching when the box's own collider came on: their first enter is no new touch.
    std::vector<engine::Handle<engine::Collider2D>> alreadyIn;
};

// A body-contact box the same as the body's box costs a second set of fixtures in every pair search
// around the enemy. Its own collider stays off, and the body's box, on the body sensor's object,
// hands the box what the box's layer meets while the box's object is on: each enter, and on the
// box's coming back on the contacts already there, as a collider switched on would report them.
// Once the body's box goes off (a death), the box's own collider takes over the contacts under way.
class EnemyBodyContact : public engine::Component {
public:
    EnemyAttack* box = nullptr;
    engine::Collider2D* ownCollider = nullptr;

    // The one on an enemy's body object, or none.
    static EnemyBodyContact* Of(const engine::GameObject* body);
    // Hands it the box: it acts on the layers the box's layer meets.
    void Serve(EnemyAttack* servedBox, engine::Collider2D* boxCollider);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // The box's object came on.
    void BoxOn();
    // Before the body's box goes off: the box's own collider takes its place.
    void StandAlone();
    // The body's box is on again (a placing): the body answers for the box once more.
    void Merge();

private:
    bool Meets(const engine::Collider2D* other) const;

    std::vector<engine::Handle<engine::Collider2D>> touching;
    bool alone = false;
};

// A bullet flying straight from its owner's pool back to it.
class EnemyLongAtk : public AttackEffectObject {
public:
    EnemyObject* enemyObject = nullptr;

    void ActiveEffect() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Back to the owner's pool and off (the character's bullet break uses it).
    void DisableObj();
    void SetEnemyObject(EnemyObject* owner) { enemyObject = owner; }
    void SetStop(bool value) { stop = value; }
};

// A thrown object that its owner moves.
class EnemyThrowAtk : public AttackEffectObject {
public:
    void ActiveEffect() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
