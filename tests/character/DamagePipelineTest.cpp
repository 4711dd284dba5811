/*
 * Follows a hit through CharacterDamaged: the checks that refuse it (invincibility, dash, barrier,
 * dodge, parry), the cuts that reduce it, and then the loss of life, the damage number, the hit
 * reaction and death. Tests prepare flags, rates and buffs, send hits, and read life from the
 * character and the side effects from hooks. Where a table case needs a fresh start, MakeCharacter
 * gives it a new character before any preparation. Life is an exact Decimal, so results such as
 * 993.05 or 0.1 are compared without tolerance. Healing through AddLife and the timers that follow
 * a hit are checked on the same state.
 */
#include "CharacterFixture.h"

#include "buffs/BuffData.h"
#include "buffs/EndureTrapBuffObj.h"
#include "character/EffectObj.h"
#include "character/GroundSensor.h"
#include "run/BlockObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "enemies/EnemyObject.h"

#include <functional>
#include <memory>

using charactertest::CountingEquipmentBuff;
using charactertest::CountingStageBuff;
using charactertest::D;
using engine::Decimal;
using AttackType = AttackEffectObject::AttackType;

namespace {

// Keys under which the buffs are stored; the damage code finds a guard or barrier by its key, so a
// buff added under another one would have no effect here.
constexpr int kBarrier = 17;
constexpr int kBackGuard = 31;
constexpr int kManaShield = 32;
constexpr int kRangedGuard = 33;
constexpr int kMeleeGuard = 43;
constexpr int kAllBarrier = 96;
constexpr int kEndureTrap = 103;

class DamagePipelineTest : public charactertest::CharacterTest {
public:
    // Supplies both parts of a buff under one key: the row with power and overlap, and the buff
    // object. For the guards that count stacks the cut is power times overlap, so 15 with an
    // overlap of 3 takes 45 percent.
    void OwnBuffRow(int effect, int power, int overlap = 1) {
        auto row = std::make_shared<BuffData>();
        row->uid = effect;
        row->power = power;
        row->overlap = overlap;
        character->characterBuffDic[effect] = row;
        AddBuffObject<CountingStageBuff>(effect);
    }
    // The share of trap damage held off, in percent. Values of 100 and more are accepted and leave
    // a hit of 1.
    void Endure(int percent) { AddBuffObject<EndureTrapBuffObj>(kEndureTrap)->endureTrap = percent; }
    // Makes an enemy with nothing set but isBoss, the flag that decides whether the boss defence
    // applies.
    engine::GameObject* Attacker(bool boss) {
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->AddComponent<EnemyObject>()->isBoss = boss;
        return enemy;
    }
};

// One hit of `damage` after `arrange`, against a character at 1000 of 1000 life.
TEST_F(DamagePipelineTest, LifeAfterOneHit) {
    // Some rows worked out: the mana shield of 50 takes 50 from 100 and the hook hands back 10, so
    // 60 is lost. The ranged guard of 10 with 2 stacks leaves 80. Trap endurance of 50 leaves 50,
    // from which buffDef 20 takes 20 of the original 100, so 30 is lost and not 40.
    struct Case {
        const char* name;
        const char* damage;
        AttackType type;
        std::function<void(DamagePipelineTest&)> arrange;
        const char* lifeAfter;
        const char* shown;  // the damage number, "" for none
        int vibrations;
        // The last three fields have defaults, so a row names them only when it needs them. Unless
        // withAttacker is set the hit comes from a null attacker, which the damage code accepts.
        bool backAttack = false;
        bool attackerIsBoss = false;
        bool withAttacker = false;
    };
    auto none = [](DamagePipelineTest&) {};
    // The percentage cuts are added up and taken from the incoming 100, not one after the other.
    // The ability cut keeps its fraction, while the buff, ground and boss cuts count by their
    // whole part, so 30.8 on the ground leaves 70. The guard comes last and leaves a tenth of what
    // remains by then, so 50 becomes 5. Where the cuts reach 100 percent or more, 1 is still lost.
    const Case cases[] = {
        {"plain hit", "100", AttackType::MELEE, none, "900", "100", 1},
        {"fractional damage shows its whole part", "10.5", AttackType::MELEE, none, "989.5", "10", 1},
        {"guard cut from the running damage", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.character->buffDef = 50; t.character->isGuard = true; }, "995", "5", 1},
        {"ability cut keeps its fraction, buff cut its whole part", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.character->abilityDefendUp = 10.5f; t.character->buffDef = 20.9f; }, "930.5", "69", 1},
        {"cuts all from the incoming damage, then the guard", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) {
             // The cuts count as 10.5 and 20, both from the incoming 100, which leaves 69.5. The
             // guard lets a tenth of that through, so 6.95 is lost and the number shows 6.
             t.character->abilityDefendUp = 10.5f;
             t.character->buffDef = 20.9f;
             t.character->isGuard = true;
         },
         "993.05", "6", 1},
        {"cuts over 100 percent leave 1", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.character->abilityDefendUp = 40; t.character->buffDef = 80; }, "999", "1", 1},
        {"ground cut while standing", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.character->onGroundDef = 30.8f; t.character->isGrounded = true; }, "930", "70", 1},
        {"ground cut not in the air", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->onGroundDef = 30; },
         "900", "100", 1},
        {"back guard on a hit from behind", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.OwnBuffRow(kBackGuard, 30); },
         "930", "70", 1, true},
        {"back guard not from the front", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.OwnBuffRow(kBackGuard, 30); },
         "900", "100", 1},
        {"mana shield gives back what it did not absorb", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.OwnBuffRow(kManaShield, 50); t.hooks.manaShieldAnswer = 10; }, "940", "60", 1},
        {"ranged guard by power and stacks", "100", AttackType::RANGED,
         [](DamagePipelineTest& t) { t.OwnBuffRow(kRangedGuard, 10, 2); }, "920", "80", 1},
        {"ranged guard not on melee", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.OwnBuffRow(kRangedGuard, 10, 2); },
         "900", "100", 1},
        {"melee guard by power and stacks", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.OwnBuffRow(kMeleeGuard, 15, 3); }, "945", "55", 1},
        {"boss defence against a boss", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->abilityBossDefendUp = 25.7f; },
         "925", "75", 1, false, true, true},
        {"boss defence not against others", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.character->abilityBossDefendUp = 25; }, "900", "100", 1, false, false, true},
        {"trap endurance", "100", AttackType::TRAP, [](DamagePipelineTest& t) { t.Endure(50); }, "950", "50", 1},
        {"trap endurance 99", "1000", AttackType::TRAP, [](DamagePipelineTest& t) { t.Endure(99); }, "990", "10", 1},
        {"trap endurance 100 leaves the minimum", "100", AttackType::TRAP, [](DamagePipelineTest& t) { t.Endure(100); }, "999", "1", 1},
        {"trap endurance past 100", "100", AttackType::TRAP, [](DamagePipelineTest& t) { t.Endure(150); }, "999", "1", 1},
        {"trap endurance then the other cuts", "100", AttackType::TRAP,
         [](DamagePipelineTest& t) { t.Endure(50); t.character->buffDef = 20; }, "970", "30", 1},
        {"a trap is not dodged", "100", AttackType::TRAP, [](DamagePipelineTest& t) { t.character->dodgeRate = 9999; }, "900", "100", 1},
        {"all-barrier takes the hit", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.AddBuffObject<CountingEquipmentBuff>(kAllBarrier)->buffOn = true; }, "1000", "", 0},
        {"barrier takes the hit", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.AddBuffObject<CountingStageBuff>(kBarrier)->buffOn = true; }, "1000", "", 0},
        {"a barrier that is off takes nothing", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) { t.AddBuffObject<CountingStageBuff>(kBarrier); }, "900", "100", 1},
        {"dodge at 9999", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->dodgeRate = 9999; }, "1000", "Dodge", 0},
        {"dodge parts add up", "100", AttackType::MELEE,
         [](DamagePipelineTest& t) {
             // The four parts make exactly 9999, the rate at which the row before is dodged; with
             // any one of them left out the sum would fall short.
             t.character->dodgeRate = 5000;
             t.character->abilityDodge = 2000;
             t.character->skillDodgeUp = 2000;
             t.character->buffDodge = 999;
         },
         "1000", "Dodge", 0},
        {"invincible", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->invincibleOn = true; }, "1000", "", 0},
        {"dashing", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->dashOn = true; }, "1000", "", 0},
        {"jump item", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->jumpItemOn = true; }, "1000", "", 0},
        {"a rush through an upper attack", "100", AttackType::RUSH,
         [](DamagePipelineTest& t) { t.character->nowAction = CharacterObject::NOWACTION::UPPER; }, "1000", "", 0},
        {"parried", "100", AttackType::MELEE, [](DamagePipelineTest& t) { t.character->isParrying = true; }, "1000", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters in hooks are compared as exact numbers per case, so they have to start over
        // with the new character, and arrange must come after this call.
        MakeCharacter();
        c.arrange(*this);
        engine::GameObject* attacker = c.withAttacker ? Attacker(c.attackerIsBoss) : nullptr;
        // Sent as a hit and not as a tick, because a tick would show no number and cause no
        // vibration.
        character->CharacterDamaged(attacker, D(c.damage), false, c.type, c.backAttack, false);
        EXPECT_EQ(character->GetLife(), D(c.lifeAfter)) << character->GetLife().ToString();
        if (*c.shown) {
            ASSERT_EQ(hooks.damageTexts.size(), 1u);
            EXPECT_EQ(hooks.damageTexts[0], c.shown);
        } else {
            EXPECT_TRUE(hooks.damageTexts.empty());
        }
        // The vibration goes with lost life: the rows in which the hit is refused, dodged or
        // absorbed expect 0.
        EXPECT_EQ(hooks.vibrations, c.vibrations);
        EXPECT_TRUE(hooks.deaths.empty());
    }
}

TEST_F(DamagePipelineTest, BarriersGoAllBarrierFirstAndStillRunTheHitReaction) {
    auto* all = AddBuffObject<CountingEquipmentBuff>(kAllBarrier);
    auto* single = AddBuffObject<CountingStageBuff>(kBarrier);
    // With both barriers up the first hit shows their order: the all-barrier's effect runs once
    // and the single barrier is not spent.
    all->buffOn = single->buffOn = true;
    character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
    EXPECT_EQ(all->effects, 1);
    EXPECT_EQ(single->ends, 0);
    EXPECT_EQ(hooks.sounds, std::vector<int>{74});
    EXPECT_TRUE(character->invincibleOn);
    EXPECT_TRUE(character->stiffOn);

    all->buffOn = false;
    // The first hit left the character invincible; unless this is cleared, the second would be
    // refused before it reached the single barrier.
    character->invincibleOn = false;
    character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
    EXPECT_EQ(single->ends, 1) << "the single barrier is used up";
    EXPECT_EQ(character->GetLife(), Decimal(1000));
}

TEST_F(DamagePipelineTest, DodgeHealsByThousandthsOfMaxLife) {
    character->dodgeRate = 9999;
    // 25 thousandths of the maximum of 1000 make 25 life, so 500 becomes 525. Taken as a
    // percentage it would be 250.
    character->buffDodgeRecover = 25;
    character->life = Decimal(500);
    character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
    EXPECT_EQ(character->GetLife(), Decimal(525));
    EXPECT_EQ(hooks.healTexts, std::vector<int>{25});
    EXPECT_FALSE(character->invincibleOn) << "a dodge starts no hit reaction";
}

TEST_F(DamagePipelineTest, DeathAndTheBossFightTick) {
    struct Case {
        const char* name;
        bool autoTick;
        bool bossOn;
        bool deadTimerOn;
        const char* lifeAfter;
        size_t deaths;
        int deadTimerStarts;
    };
    // 100 damage on 50 life is deadly in each row unless a rule steps in. A tick in a boss fight
    // is held at 0.1 and starts the dead timer, and while that timer runs a further tick takes
    // nothing. A death leaves life at 0, not at -50.
    const Case cases[] = {
        {"a hit that kills", false, false, false, "0", 1, 0},
        {"a hit that kills in a boss fight", false, true, false, "0", 1, 0},
        {"a tick that kills outside a boss fight", true, false, false, "0", 1, 0},
        {"a tick in a boss fight leaves 0.1", true, true, false, "0.1", 0, 1},
        {"a tick while the dead timer runs does nothing", true, true, true, "50", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        character->life = Decimal(50);
        character->bossOn = c.bossOn;
        hooks.deadTimerOn = c.deadTimerOn;
        character->CharacterDamaged(nullptr, Decimal(100), c.autoTick, AttackType::NONE, false, false);
        EXPECT_EQ(character->GetLife(), D(c.lifeAfter)) << character->GetLife().ToString();
        EXPECT_EQ(hooks.deaths.size(), c.deaths);
        EXPECT_EQ(hooks.deadTimerStarts, c.deadTimerStarts);
        if (c.autoTick) {
            EXPECT_TRUE(hooks.damageTexts.empty()) << "ticks show no number";
            EXPECT_EQ(hooks.vibrations, 0);
        }
    }
}

TEST_F(DamagePipelineTest, HealAboveZeroCancelsTheDeadTimer) {
    character->life = Decimal(1);
    character->bossOn = true;
    // A tick of 5 on a life of 1 would kill, so the boss fight's rule leaves 0.1 and starts the
    // timer. The test reaches that state through the damage code rather than setting it, and the
    // heal of 10 then adds to the 0.1 that was left.
    character->CharacterDamaged(nullptr, Decimal(5), true, AttackType::NONE, false, false);
    ASSERT_EQ(character->GetLife(), D("0.1"));
    ASSERT_TRUE(hooks.deadTimerOn);
    character->AddLife(10);
    EXPECT_FALSE(hooks.deadTimerOn);
    EXPECT_EQ(character->GetLife(), D("10.1"));
}

TEST_F(DamagePipelineTest, AHitOnTheDeadIsIgnored) {
    // At 0 life the hit has no effect, so the dead can neither die a second time nor show a
    // number.
    character->life = Decimal(0);
    character->CharacterDamaged(nullptr, Decimal(5), false, AttackType::MELEE, false, false);
    EXPECT_TRUE(hooks.deaths.empty());
    EXPECT_TRUE(hooks.damageTexts.empty());
}

TEST_F(DamagePipelineTest, TutorialHoldsDeath) {
    hooks.tutorial = true;
    // While death is held, life is not brought up to 0: 50 minus 100 stays at -50 and no death is
    // reported.
    hooks.tutorialHoldsDeath = true;
    character->life = Decimal(50);
    character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
    EXPECT_TRUE(hooks.deaths.empty());
    EXPECT_EQ(character->GetLife(), Decimal(-50));
}

TEST_F(DamagePipelineTest, InvincibilityAfterAHit) {
    struct Case {
        const char* name;
        // Guarding changes two things here: the invincibility is shorter and no player hit is
        // counted.
        bool guard;
        double invincibleFor;
    };
    const Case cases[] = {{"plain hit", false, 2.2}, {"guarded hit", true, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        character->isGuard = c.guard;
        character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
        EXPECT_TRUE(character->stiffOn);
        EXPECT_EQ(hooks.playerHits, c.guard ? 0 : 1) << "only an unguarded hit knocks back";
        // Stiffness is checked on both sides of its end, at 0.15 and 0.25 s, and invincibility has
        // to outlast it.
        app.RunSeconds(0.15);
        EXPECT_TRUE(character->stiffOn);
        app.RunSeconds(0.1);
        EXPECT_FALSE(character->stiffOn);
        EXPECT_TRUE(character->invincibleOn);
        // The 0.35 is the 0.25 s already run plus a margin of 0.1. A plain hit is thus checked at
        // 2.1 and 2.3 s, a guarded one at 0.9 and 1.1 s, on either side of the end in
        // invincibleFor.
        app.RunSeconds(c.invincibleFor - 0.35);
        EXPECT_TRUE(character->invincibleOn);
        app.RunSeconds(0.2);
        EXPECT_FALSE(character->invincibleOn);
    }
}

// A guarded hit sparks where it lands instead of knocking back, and 0.2 s later the character
// runs again with its run's bookkeeping (skill-point recovery) started over.
TEST_F(DamagePipelineTest, AGuardedHitSparksAndRunsAgain) {
    struct Case {
        const char* name;
        bool guard;
        // Being held by a boss keeps the character from running again, but does not keep the spark
        // away.
        bool stopBoss;
        bool sparked;
        bool runsAfter;
    };
    const Case cases[] = {
        {"plain hit", false, false, false, false},
        {"guarded hit", true, false, true, true},
        {"guarded hit held by a boss", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        // Created inactive, so finding it active afterwards shows that the hit switched it on.
        auto* spark = engine::GameObject::Create("Spark", object, false)->AddComponent<EffectObj>();
        character->AddJumpUpperAtkParticleList(spark);
        character->isGuard = c.guard;
        character->stopBoss = c.stopBoss;
        // Both start false, so finding them true later shows that the run was started again and
        // not merely left on.
        character->run = character->spRecoverOn = false;
        // The spark is expected half a unit ahead and one unit up from here, at 2.5 and 4. A place
        // away from the origin shows that the offset is added to the character's position.
        object->transform().SetLocalPosition({2, 3, 0});
        character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
        EXPECT_EQ(spark->gameObject()->activeSelf(), c.sparked);
        if (c.sparked) {
            EXPECT_EQ(spark->transform().position(), (engine::Vector3{2.5f, 4, 0}));
        }
        app.RunSeconds(0.25);
        EXPECT_EQ(character->run, c.runsAfter);
        EXPECT_EQ(character->spRecoverOn, c.runsAfter);
    }
}

// Stood on while invincible, a clear block turns passable again when the invincibility ends,
// unless the character is dashing across it.
TEST_F(DamagePipelineTest, TheEndOfInvincibilityLetsGoOfTheClearBlock) {
    struct Case {
        const char* name;
        bool timed;  // the timed invincibility rather than the hit's
        bool dashing;
        bool released;
    };
    const Case cases[] = {
        {"after a hit", false, false, true},
        {"after a timed invincibility", true, false, true},
        {"while dashing", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        character->groundSensor = engine::GameObject::Create("GroundSensor", object)->AddComponent<GroundSensor>();
        engine::GameObject* blockObject = engine::GameObject::Create("ClearBlock");
        auto* box = blockObject->AddComponent<engine::BoxCollider2D>();
        auto* block = blockObject->AddComponent<ClearBlockObj>();
        // The block is made solid and handed to the sensor by hand, as no contact is simulated.
        // The sensor's triggeredClearBlock is the link by which the end of the invincibility finds
        // the block.
        block->SetBlock(true);
        character->groundSensor->triggeredClearBlock = block;
        if (c.timed) character->InvincibleOn(0.5f, 0);
        else character->CharacterDamaged(nullptr, Decimal(100), false, AttackType::MELEE, false, false);
        // Set after the hit, because a dashing character is not hit and the invincibility whose
        // end is tested would not begin.
        character->dashOn = c.dashing;
        // Long enough for both kinds: 0.5 s for the timed invincibility and 2.2 s for the one
        // after a hit.
        app.RunSeconds(3);
        EXPECT_FALSE(character->invincibleOn);
        // A trigger collider lets bodies through, so isTrigger being true is the passable state.
        // On release the sensor must also forget the block; during a dash it keeps it.
        EXPECT_EQ(box->isTrigger(), c.released);
        EXPECT_EQ(character->groundSensor->triggeredClearBlock == nullptr, c.released);
    }
}

TEST_F(DamagePipelineTest, TimedInvincibilityAfterTheDefaultDelay) {
    // The first argument is the duration and the second the delay, where -1 asks for the default.
    // Invincibility is off at 0.9 s, on at 1.1 and 1.9 s and off again at 2.1 s, which puts both
    // at about one second.
    character->InvincibleOn(1, -1);
    app.RunSeconds(0.9);
    EXPECT_FALSE(character->invincibleOn);
    app.RunSeconds(0.2);
    EXPECT_TRUE(character->invincibleOn);
    app.RunSeconds(0.8);
    EXPECT_TRUE(character->invincibleOn);
    app.RunSeconds(0.2);
    EXPECT_FALSE(character->invincibleOn);
}

TEST_F(DamagePipelineTest, FuryLevelAndLowLifeWarning) {
    struct Case {
        const char* life;
        int fury;
        bool crisis;
    };
    // The level is the number of whole tenths of 1000 lost: at 550 that is 450, so level 4. Values
    // a ten-millionth away from 900 and 200 show that the boundaries are exact: 900.0000001 is
    // still level 0, and 200.0000001 gives no warning. Life above the maximum counts as level 0
    // and life below zero as level 10.
    const Case cases[] = {{"1000", 0, false},         {"550", 4, false},          {"200", 8, true},
                          {"200.5", 7, false},        {"0", 10, true},            {"900.0000001", 0, false},
                          {"900", 1, false},          {"899.9999999", 1, false},  {"200.0000001", 7, false},
                          {"199.9999999", 8, true},   {"1000.5", 0, false},       {"-0.5", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        character->life = D(c.life);
        // A heal of 0 has the level and the warning worked out again from the life just written
        // into the field.
        character->AddLife(0);
        EXPECT_EQ(character->furyLevel, c.fury);
        EXPECT_EQ(hooks.lifeCrisis, c.crisis);
    }
}

// Ticks of q from max life down to none, heals of q back up, then the maximum doubled and the
// ticks again: n = max / q ticks each way. Fury is the tenths of the maximum lost, rounded down;
// the warning is up at a fifth of the maximum or less. Ticks land on every boundary and between.
TEST_F(DamagePipelineTest, FuryAndTheWarningFollowEveryTickAndEveryHeal) {
    struct Case {
        int max;
        const char* tick;
        // It has to become the same decimal as the tick's text, although a value such as 0.1f is
        // not exact in binary; otherwise the exact comparison with the maximum after the heals
        // would fail.
        float heal;  // the tick as a heal
        int n;
    };
    // Each n is the maximum divided by the tick: 1000 / 12.5 = 80, 3 / 0.1 = 30, 7 / 0.007 = 1000
    // and 1 / 0.03125 = 32.
    const Case cases[] = {{1000, "12.5", 12.5f, 80}, {3, "0.1", 0.1f, 30}, {7, "0.007", 0.007f, 1000}, {1, "0.03125", 0.03125f, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        MakeCharacter();
        character->maxLife = Decimal(c.max);
        character->life = Decimal(c.max);
        const Decimal tick = D(c.tick);
        // `lost` ticks gone of the `full` the maximum holds.
        auto expect = [&](int lost, int full) {
            SCOPED_TRACE(testing::Message() << lost << " of " << full);
            EXPECT_EQ(character->furyLevel, 10 * lost / full);
            EXPECT_EQ(hooks.lifeCrisis, 10 * lost >= 8 * full);
        };
        for (int i = 1; i < c.n; ++i) {  // the last tick would be a death
            character->CharacterDamaged(nullptr, tick, true, AttackType::NONE, false, false);
            expect(i, c.n);
        }
        // The ticks stopped with n - 1 lost, so the first heal brings the loss to n - 2 and the
        // last one to 0.
        for (int i = c.n - 2; i >= 0; --i) {
            character->AddLife(c.heal);
            expect(i, c.n);
        }
        ASSERT_EQ(character->life, Decimal(c.max));
        // Only the maximum doubles while life stays, so n of 2n ticks count as lost at once: level
        // 5 and no warning. The loop then ends at 2n - 1 lost, again one tick short of death.
        character->maxLife = Decimal(2 * c.max);
        for (int i = 0; i < c.n; ++i) {
            if (i > 0) character->CharacterDamaged(nullptr, tick, true, AttackType::NONE, false, false);
            // The first round sends no tick, so a heal of 0 brings the level in line with the new
            // maximum before it is checked.
            if (i == 0) character->AddLife(0);
            expect(c.n + i, 2 * c.n);
        }
        EXPECT_TRUE(hooks.damageTexts.empty());
    }
}

TEST_F(DamagePipelineTest, AddLifeClampsToMaxAndZero) {
    character->life = Decimal(500);
    // Both amounts exceed the whole range of life, so the results show the limits and not the
    // sums. The label follows the clamped life.
    character->AddLife(5000);
    EXPECT_EQ(character->GetLife(), Decimal(1000));
    character->AddLife(-5000);
    EXPECT_EQ(character->GetLife(), Decimal(0));
    EXPECT_EQ(hooks.lastLifeLabel, "0/1000");
}

}  // namespace
