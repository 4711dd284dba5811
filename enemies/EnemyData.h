#pragma once
#include "data/EnumNames.h"

#include <string>
#include <vector>

// One enemy kind: life and attack, timings, drops, and its sight and attack boxes.
class EnemyData {
public:
    enum class EnemyType {
        NONE = 0,
        STAND = 1,
        MOVE = 2,
        SHORTATK = 3,
        LONGATK = 4,
        FLYING = 5,
        JUMP = 6,
        THROW = 7,
        GUARD = 8,
        PULLING = 9,
        CHASE = 10,
        DEFENDER = 11,
        SNIPER = 12,
        STING = 13,
        BOSS = 14
    };

    std::string uid;
    int index = 0;
    EnemyType enemyType = EnemyType::NONE;
    int life = 0;
    std::string attribute;
    int attack = 0;
    float moveSpeed = 0;
    int range = 0;
    float attackDelay = 0;
    float hitTime = 0;
    float attackEndDelay = 0;
    float attackSpeed = 0;
    int attackAngle = 0;
    int defenceCount = 0;
    std::string goldDropString;
    std::vector<int> goldDrop;
    int manaDrop = 0;
    int hpDrop = 0;
    int scrollDrop = 0;
    float scaleX = 0;
    float scaleY = 0;
    float localX = 0;
    float localY = 0;
    float sightWidth = 0;
    float sightHeight = 0;
    float sightCenterX = 0;
    float sightCenterY = 0;
    float attackWidth = 0;
    float attackHeight = 0;
    float attackCenterX = 0;
    float attackCenterY = 0;

    // The low and high gold of a drop: "v" gives 0 and v, "lo/hi" gives both.
    void SetGoldDrop();
    // Takes the numbers of the table row; the uid, index, gold text, scale and place stay.
    void SetData(const EnemyData& data);
};

template <>
struct EnumNames<EnemyData::EnemyType> {
    static constexpr std::array<std::string_view, 15> names{"NONE",    "STAND",  "MOVE",     "SHORTATK", "LONGATK",
                                                            "FLYING",  "JUMP",   "THROW",    "GUARD",    "PULLING",
                                                            "CHASE",   "DEFENDER", "SNIPER", "STING",    "BOSS"};
};
