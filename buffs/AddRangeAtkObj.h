#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <vector>

class EnemyCollideSensor;
class WeaponObj;

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The sword bullet: a sword-wind slash a control scheme fires and takes back. It flies straight,
// hits the first enemy it meets, may carry an element debuff and may split into two on its hit.
class AddRangeAtkObj : public engine::Component {
public:
    WeaponObj* weaponObj = nullptr;           // none for a split bullet
    AddRangeAtkObj* parentAtkObj = nullptr;   // the bullet that split this one
    std::vector<EnemyCollideSensor*> hitEnemyList;
    int debuffUid = 0;
    int debuffChance = 0;  // percent
    engine::Vector3 startPosition;
    engine::Vector3 direction;
    float power = 0;
    engine::Vector2 range;
    float speed = 0;
    bool pierce = false;
    bool division = false;
    std::array<AddRangeAtkObj*, 2> divisionBullet{};
    engine::GameObject* hitEffect = nullptr;
    engine::Animator* swordWindAnimator = nullptr;
    engine::Animator* swordWindSpriteAnimator1 = nullptr;
    engine::Animator* swordWindSpriteAnimator2 = nullptr;
    AddRangeAtkObj* parentBullet = nullptr;   // on a split bullet: the bullet it belongs to
    engine::GameObject* ignoreTarget = nullptr;
    engine::Action hitAction;

    void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle);
    void AnimationOn();
    void SetDebuff(int uid, int chance) {
        debuffUid = uid;
        debuffChance = chance;
    }
    void SetDivision(bool value) { division = value; }
    void SetIgnoreTarget(engine::GameObject* target) { ignoreTarget = target; }
    void ReturnDivisionBullet(engine::GameObject* subBullet);

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Split(engine::GameObject* enemy);
};
