#pragma once
#include "data/EnumNames.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The hit box of any attack, the player's or an enemy's.
class AttackEffectObject : public engine::Component {
public:
    enum class AttackType {
        NONE = 0,
        MELEE = 1,
        RANGED = 2,
        UPPER = 3,
        DOWN = 4,
        JUMPMELEE = 5,
        DASH = 6,
        TRAP = 7,
        KNOCKBACK = 8,
        ADDITIONAL = 9,
        SKILL = 10,
        BOSSMELEE = 11,
        RUSH = 12
    };

    int effectType = 0;
    AttackType attackType = AttackType::NONE;
    engine::GameObject* userObj = nullptr;
    engine::GameObject* spriteObj = nullptr;
    engine::Vector3 startPosition;
    engine::Vector3 direction;
    float power = 0;
    engine::Vector2 range;  // width, height
    float speed = 0;
    float angle = 0;
    float leftX = 0;
    bool knockbackOn = false;
    engine::Vector2 knockback;     // on a grounded enemy
    engine::Vector2 airKnockback;  // on an airborne enemy
    float speedKnockback = 0;
    bool shot = false;
    bool stop = false;
    engine::GameObject* hitEffect = nullptr;
    engine::GameObject* hitEffect2 = nullptr;
    engine::GameObject* slashEffect = nullptr;
    engine::GameObject* slashObj = nullptr;
    engine::Animator* slashAnimator = nullptr;
    bool critical = false;
    bool bossAttack = false;
    bool speedBuff = false;
    bool hitEffectOn = false;
    bool bodyAttack = false;
    bool pierce = false;

    // Arms the box: where it starts, what it carries, and fresh per-activation flags.
    virtual void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle);
    // Ends the box early; only the kinds that can be cut short do anything.
    virtual void Inactive();
    virtual void ActiveEffect() = 0;
    virtual void Stop(bool value) { stop = value; }

    void SetUserObj(engine::GameObject* user) { userObj = user; }
    void SetKnockback(engine::Vector2 value) { knockback = value; }
    void SetAirKnockback(engine::Vector2 value) { airKnockback = value; }
    void SetSpeedKnockback(float value) { speedKnockback = value; }
    void SetCritical(bool value) { critical = value; }
    void SetSlashAnimatorSpeed(float value);
};

template <>
struct EnumNames<AttackEffectObject::AttackType> {
    static constexpr std::array<std::string_view, 13> names{"NONE",      "MELEE", "RANGED",     "UPPER", "DOWN",
                                                            "JUMPMELEE", "DASH",  "TRAP",       "KNOCKBACK",
                                                            "ADDITIONAL", "SKILL", "BOSSMELEE", "RUSH"};
};
