/*
 * Holds the values of one buff row together with its current stack counts, and the enums that
 * classify it. AddOverlap and GetMaxOverlapFinal use the same cap, maxOverlap plus overlapUp,
 * while passive stacks are counted apart. The EnumNames specialisations give each enum a name
 * table in the order of its values, so enum and table must change together.
 */
#pragma once
#include "data/EnumNames.h"

#include <string>

// The one row type of every in-run buff (stage buffs, equipment option buffs) and the effect number
// space they share.
class BuffData {
public:
    // The numbers are also used as plain ints, for instance when an upgrade buff looks up its base
    // buff or an element use sets off METEORSHOWER, so renumbering an entry changes which buff
    // such a call reaches. They run from 0 to 131 without a gap, which the name table relies on: a
    // new effect goes at the end as 132.
    enum class EFFECT {
        NONE = 0,
        ELEMENTF = 1,
        ELEMENTI = 2,
        ELEMENTL = 3,
        ATKUP = 4,
        ATKSPDUP = 5,
        CRTUP = 6,
        HPUP = 7,
        DODGEUP = 8,
        MOVESPDUP = 9,
        VAMPIRE = 10,
        HARVEST = 11,
        HPRECOVERUP = 12,
        SPRECOVERUP = 13,
        MULTI1 = 14,
        MULTI2 = 15,
        MULTI3 = 16,
        BARRIER = 17,
        WING = 18,
        REVIVAL = 19,
        METEORF = 20,
        METEORI = 21,
        METEORL = 22,
        MAGICBALLF = 23,
        MAGICBALLI = 24,
        MAGICBALLL = 25,
        SWORDAURA = 26,
        JUMP = 27,
        MANABATTERY = 28,
        MARATHON = 29,
        DEATH = 30,
        BACKGUARD = 31,
        MANASHIELD = 32,
        RANGEDGUARD = 33,
        AGILITY = 34,
        SKILLMASTER = 35,
        ELEMENTMASTER = 36,
        MAGNET = 37,
        THROWSWORDF = 38,
        THROWSWORDI = 39,
        THROWSWORDL = 40,
        UPPERSUB = 41,
        JUMPATTACKSUB = 42,
        MELEEGUARD = 43,
        THROWINGMASTER = 44,
        BERSERKER = 45,
        FIREMASTER = 46,
        ICEMASTER = 47,
        LIGHTNINGMASTER = 48,
        KUNAIMASTER = 49,
        MAGICBALLMASTER = 50,
        METEORMASTER = 51,
        MAGICSWORDMASTER = 52,
        FIREIMPACT = 53,
        FIREIMPACTUP = 54,
        FIREIMPACTUP2 = 55,
        ADDRANGEATK = 56,
        ADDRANGEATKUP = 57,
        ADDRANGEATKUP2 = 58,
        METEORSHOWER = 59,
        METEORSHOWERUP = 60,
        METEORSHOWERUP2 = 61,
        HOLYSWORD = 62,
        HOLYSWORDUP = 63,
        HOLYSWORDUP2 = 64,
        ELEMENTCHANCEUP = 65,
        ELEMENTATKUP = 66,
        SKILLMANABACK = 67,
        STARTGETMANA = 68,
        GOLDATTACK = 69,
        GOLDATTACKUP = 70,
        GOLDDROPUP = 71,
        ATTACKEXPLOSION = 72,
        KILLHPADD = 73,
        KILLHPADDUP = 74,
        ADDMAGNET = 75,
        ADDMAGNETUP = 76,
        HITBULLET = 77,
        HITBULLETUP = 78,
        REVIVAL2 = 79,
        REVIVAL2UP = 80,
        REVIVAL2UP2 = 81,
        ADDMULTI = 82,
        ADDMULTIUP = 83,
        RESETSHOP = 84,
        RESETSHOPUP = 85,
        GETSTARTBUFF = 86,
        GETBUFFRECOVERHP = 87,
        BUFFNUMATKUP = 88,
        RAREBUFFUP = 89,
        REFLECTDAMAGE = 90,
        REFLECTDAMAGEUP = 91,
        // AutoLightningImpactUpBuffObj looks up its base buff by this number.
        AUTOLIGHTNINGIMPACT = 92,
        AUTOLIGHTNINGIMPACTUP = 93,
        DAMAGEDUMMY = 94,
        DAMAGEDUMMYUP = 95,
        ALLBARRIER = 96,
        ALLBARRIERUP = 97,
        ALLBARRIERUP2 = 98,
        DODGEUPJUMPATK = 99,
        DODGEUPDOUBLEJUMP = 100,
        WING2 = 101,
        WING2UP = 102,
        ENDURETRAP = 103,
        ENDURETRAPUP = 104,
        DODGEHPRECOVER = 105,
        ADDRANGEATK2 = 106,
        ADDRANGEATK2UP = 107,
        ADDRANGEATK2UP2 = 108,
        ADDSWORDAURA = 109,
        EARTHQUAKE = 110,
        FURY = 111,
        FURYUP = 112,
        WINDFIELDUSE = 113,
        WINDFIELDUSEUP = 114,
        ENDUREDAMAGE = 115,
        DAMAGEBUFF = 116,
        DAMAGEBUFFUP = 117,
        RUNRECOVER = 118,
        RUNRECOVERUP = 119,
        ONGROUNDGUARD = 120,
        ONGROUNDGUARDUP = 121,
        ADDJUMP = 122,
        RANDOMEFFECT = 123,
        RANDOMEFFECTUP = 124,
        ADDEXP = 125,
        ADDEXPUP = 126,
        PURIFYATTACK = 127,
        CRIDAMAGEUP = 128,
        DODGERECOVER = 129,
        HEAL = 130,
        GROUNDCRUSH = 131
    };
    // A number space apart from EFFECT: 3 is LIGHTNING here and ELEMENTL there.
    enum class ELEMENT { NONE = 0, FIRE = 1, ICE = 2, LIGHTNING = 3 };
    // The values ascend from NORMAL to MASTER; NONE is the default of a row not yet filled.
    enum class BuffRarity { NONE = 0, NORMAL = 1, RARE = 2, MASTER = 3 };

    int uid = 0;
    std::string name;
    std::string explain;
    EFFECT effect = EFFECT::NONE;
    std::string iconName;
    // What it measures depends on the effect; the chain lightning passes it to GetElementAtk to
    // get its attack.
    int power = 0;
    int target = 0;
    // Not always a time: for the berserker drain it is the percent of base life taken each time.
    float duration = 0;
    float delay = 0;
    int maxOverlap = 0;
    // Current stacks. AddOverlap brings it down to the cap even when nothing is added: at 5 with
    // the cap now 4, AddOverlap(0) stores 4 and returns false.
    int overlap = 0;
    // Counted apart from overlap: AddPassiveOverlap neither checks the cap nor touches overlap.
    int passiveOverlap = 0;
    // For the lightning burst's upgrade, the points added to the burst's shock chance.
    int chance1 = 0;
    // For the lightning burst, the shock chance in percent before upgrades.
    int chance2 = 0;
    int price = 0;
    int prefabIndex = 0;
    BuffRarity buffRarity = BuffRarity::NONE;
    // Declared here and never filled; a stage row's own weight is StageBuffData::probability.
    int probability = 0;
    // Raises the cap without changing maxOverlap: a maxOverlap of 3 and 2 here allow 5 stacks.
    int overlapUp = 0;

    // Lets a derived row be deleted through a BuffData pointer.
    virtual ~BuffData() = default;

    // Adds stacks up to the final cap; false when the sum passed it.
    bool AddOverlap(int num);
    // The same sum as the cap in AddOverlap; a change to one belongs in the other.
    int GetMaxOverlapFinal() const { return maxOverlap + overlapUp; }
    void AddPassiveOverlap(int num) { passiveOverlap += num; }
};

template <>
struct EnumNames<BuffData::EFFECT> {
    // Position is value: names[59] is METEORSHOWER. The size is the last value plus one. Too few
    // names would still compile and leave empty views at the end, and a swapped pair would go
    // unnoticed by the compiler.
    static constexpr std::array<std::string_view, 132> names{"NONE", "ELEMENTF", "ELEMENTI", "ELEMENTL", "ATKUP", "ATKSPDUP", "CRTUP", "HPUP", "DODGEUP", "MOVESPDUP", "VAMPIRE", "HARVEST", "HPRECOVERUP", "SPRECOVERUP", "MULTI1", "MULTI2", "MULTI3", "BARRIER", "WING", "REVIVAL", "METEORF", "METEORI", "METEORL", "MAGICBALLF", "MAGICBALLI", "MAGICBALLL", "SWORDAURA", "JUMP", "MANABATTERY", "MARATHON", "DEATH", "BACKGUARD", "MANASHIELD", "RANGEDGUARD", "AGILITY", "SKILLMASTER", "ELEMENTMASTER", "MAGNET", "THROWSWORDF", "THROWSWORDI", "THROWSWORDL", "UPPERSUB", "JUMPATTACKSUB", "MELEEGUARD", "THROWINGMASTER", "BERSERKER", "FIREMASTER", "ICEMASTER", "LIGHTNINGMASTER", "KUNAIMASTER", "MAGICBALLMASTER", "METEORMASTER", "MAGICSWORDMASTER", "FIREIMPACT", "FIREIMPACTUP", "FIREIMPACTUP2", "ADDRANGEATK", "ADDRANGEATKUP", "ADDRANGEATKUP2", "METEORSHOWER", "METEORSHOWERUP", "METEORSHOWERUP2", "HOLYSWORD", "HOLYSWORDUP", "HOLYSWORDUP2", "ELEMENTCHANCEUP", "ELEMENTATKUP", "SKILLMANABACK", "STARTGETMANA", "GOLDATTACK", "GOLDATTACKUP", "GOLDDROPUP", "ATTACKEXPLOSION", "KILLHPADD", "KILLHPADDUP", "ADDMAGNET", "ADDMAGNETUP", "HITBULLET", "HITBULLETUP", "REVIVAL2", "REVIVAL2UP", "REVIVAL2UP2", "ADDMULTI", "ADDMULTIUP", "RESETSHOP", "RESETSHOPUP", "GETSTARTBUFF", "GETBUFFRECOVERHP", "BUFFNUMATKUP", "RAREBUFFUP", "REFLECTDAMAGE", "REFLECTDAMAGEUP", "AUTOLIGHTNINGIMPACT", "AUTOLIGHTNINGIMPACTUP", "DAMAGEDUMMY", "DAMAGEDUMMYUP", "ALLBARRIER", "ALLBARRIERUP", "ALLBARRIERUP2", "DODGEUPJUMPATK", "DODGEUPDOUBLEJUMP", "WING2", "WING2UP", "ENDURETRAP", "ENDURETRAPUP", "DODGEHPRECOVER", "ADDRANGEATK2", "ADDRANGEATK2UP", "ADDRANGEATK2UP2", "ADDSWORDAURA", "EARTHQUAKE", "FURY", "FURYUP", "WINDFIELDUSE", "WINDFIELDUSEUP", "ENDUREDAMAGE", "DAMAGEBUFF", "DAMAGEBUFFUP", "RUNRECOVER", "RUNRECOVERUP", "ONGROUNDGUARD", "ONGROUNDGUARDUP", "ADDJUMP", "RANDOMEFFECT", "RANDOMEFFECTUP", "ADDEXP", "ADDEXPUP", "PURIFYATTACK", "CRIDAMAGEUP", "DODGERECOVER", "HEAL", "GROUNDCRUSH"};
};

template <>
struct EnumNames<BuffData::BuffRarity> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "NORMAL", "RARE", "MASTER"};
};

template <>
struct EnumNames<BuffData::ELEMENT> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "FIRE", "ICE", "LIGHTNING"};
};
