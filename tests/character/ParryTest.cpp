// The guard and the parry: which hits the parry window turns into a parry, and the two counters,
// the shot back at a ranged attacker and the melee counter box.
#include "CharacterFixture.h"

#include "character/PlayerParryingAtk.h"
#include "character/RangedParryingAtk.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;
using charactertest::D;

// The template is registered under this name and the character is given the same name, so both
// must match for the counter shot to be made.
constexpr const char* kCounterShot = "Test/CounterShot";

// Stands in for a real enemy and only records hits. Neither override calls the base class, so no
// life is lost, and a test can compare the whole list, which checks the number of hits and their
// strength at once.
class CountingEnemy : public EnemyObject {
public:
    std::vector<float> attacks;  // hits through the body sensor
    std::vector<float> damages;  // plain damage
    bool PlayerAttacked(float damage, AttackType, int, int, bool, engine::Vector2, int) override {
        attacks.push_back(damage);
        return true;
    }
    void Damaged(float damage, int, bool, bool, int) override { damages.push_back(damage); }
};

class ParryTest : public charactertest::CharacterTest {
public:
    // The base SetUp has to come first, since Arm adds to the character it creates. The factory
    // counts its calls in shotsMade, which is how tests tell a shot that was made from one that
    // was not.
    void SetUp() override {
        CharacterTest::SetUp();
        app.templates().Register(kCounterShot, [this](engine::GameObject* parent) {
            ++shotsMade;
            auto* shot = engine::GameObject::Create("CounterShot", parent);
            shot->AddComponent<RangedParryingAtk>();
            return shot;
        });
        Arm();
    }
    // The parry slows the engine's global clock. A test that ends in the middle of one would
    // otherwise pass the slowed time on to the next test.
    void TearDown() override { character->ParryingSlow(false); }

    // The character of the fixture with a body, its counter box and the counter shot's template.
    void Arm() {
        // Needed again after each MakeCharacter that is followed by a parry, because the new
        // character has neither body nor counter box. Gravity is off so that the body stays in
        // place while time runs.
        body = object->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        character->m_rigidbody = body;
        // An odd value that makes the expected numbers easy to recognise: a counter deals twice
        // this, 202, and 303 with a 50 percent buff.
        character->atk = 101;
        character->rangedParryingAtkEffect = kCounterShot;
        engine::GameObject* box = engine::GameObject::Create("ParryingAtk", object);
        box->transform().SetLocalPosition({1, 0, 0});
        character->parryingAtkEffect = box->AddComponent<PlayerParryingAtk>();
    }

    using Enemy = charactertest::EnemyWithBody<CountingEnemy>;
    static Enemy MakeEnemy(float x) { return charactertest::MakeEnemyWithBody<CountingEnemy>(x); }

    // Opens the parry window directly, without a guard, and lands a hit of 100 in it. A character
    // with 1000 life therefore ends at 1000 if the hit is parried or absorbed and at 900 if it
    // goes through.
    void HitInTheWindow(engine::GameObject* attacker, AttackType attackType) {
        character->isParrying = true;
        character->CharacterDamaged(attacker, D("100"), false, attackType, false, false);
    }

    engine::Rigidbody2D* body = nullptr;
    int shotsMade = 0;
};

TEST_F(ParryTest, AHitInTheParryWindowByItsKind) {
    struct Case {
        const char* name;
        AttackType attackType;
        bool parried;
        const char* lifeAfter;
    };
    const Case cases[] = {
        {"melee", AttackType::MELEE, true, "1000"},
        {"ranged", AttackType::RANGED, true, "1000"},
        {"a boss's melee is absorbed", AttackType::BOSSMELEE, false, "1000"},
        {"a skill is absorbed", AttackType::SKILL, false, "1000"},
        {"a trap is no parry", AttackType::TRAP, false, "900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        Arm();
        const Enemy attacker = MakeEnemy(5);
        HitInTheWindow(attacker.enemy->gameObject(), c.attackType);
        EXPECT_EQ(character->life, D(c.lifeAfter));
        EXPECT_EQ(character->parryingSuccess, c.parried);
        // The parry slows time to a hundredth and shrinks the physics step by the same factor,
        // 0.02 * 0.01 = 0.0002, so physics still advances in fine steps during the slow motion.
        // Both must stay at their normal values in the rows without a parry.
        EXPECT_EQ(engine::Time::timeScale(), c.parried ? 0.01f : 1.0f);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.parried ? 0.0002f : 0.02f);
        EXPECT_EQ(hooks.blackOut, c.parried);
        if (c.parried) {
            EXPECT_EQ(character->parryingType, c.attackType);
            EXPECT_FALSE(character->isParrying) << "the window closes";
            EXPECT_TRUE(character->invincibleOn);
            EXPECT_TRUE(body->isKinematic());
            EXPECT_FALSE(character->run);
        }
        // Puts the clock back before the next row, as the slowed time belongs to the engine and
        // outlives the character of this row.
        character->ParryingSlow(false);
    }
}

TEST_F(ParryTest, ASecondHitDuringAParryIsAbsorbedWithoutANewParry) {
    const Enemy first = MakeEnemy(5);
    const Enemy second = MakeEnemy(6);
    HitInTheWindow(first.enemy->gameObject(), AttackType::RANGED);
    // The helper sets isParrying again, so this hit does meet an open window. It is the parry
    // already under way that keeps the type at RANGED and the life at 1000.
    HitInTheWindow(second.enemy->gameObject(), AttackType::MELEE);
    EXPECT_EQ(character->parryingType, AttackType::RANGED);
    EXPECT_EQ(character->life, D("1000"));
}

TEST_F(ParryTest, TheCounterShotStrikesTheAttackerAndEndsTheParry) {
    const Enemy archer = MakeEnemy(5);
    HitInTheWindow(archer.enemy->gameObject(), AttackType::RANGED);
    app.RunSeconds(0.4);
    character->ParryingAtkEffectOn();
    ASSERT_EQ(shotsMade, 1);
    EXPECT_TRUE(character->parryingSuccess) << "the parry lasts while the shot flies";
    app.RunSeconds(1);
    // Comparing with a list of one element proves both the damage, 2 * 101 = 202, and that the
    // shot struck a single time. The checks after it cover what the parry changed and has to hand
    // back: clock, blackout, invincibility and body.
    EXPECT_EQ(archer.enemy->attacks, std::vector<float>{202}) << "twice the attack sum, once";
    EXPECT_FALSE(character->parryingSuccess);
    EXPECT_FALSE(character->invincibleOn);
    EXPECT_EQ(character->parryingType, AttackType::NONE);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(hooks.blackOut);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(ParryTest, ARangedParryWhoseAttackerVanishedEndsWithNoShot) {
    const Enemy archer = MakeEnemy(5);
    HitInTheWindow(archer.enemy->gameObject(), AttackType::RANGED);
    // The attacker is gone before the counter starts, so there is nothing to shoot at. The parry
    // has to end right in ParryingAtkEffectOn, or the game would stay in slow motion with no shot
    // to finish it.
    engine::GameObject::DestroyImmediate(archer.enemy->gameObject());
    character->ParryingAtkEffectOn();
    EXPECT_EQ(shotsMade, 0);
    EXPECT_FALSE(character->parryingSuccess);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ParryTest, AnAttackerGoneWhileTheShotFliesStillEndsTheParry) {
    // Placed further away than in the other tests, so the shot is still in the air when its target
    // is destroyed. Two frames must then be enough to end the parry.
    const Enemy archer = MakeEnemy(8);
    HitInTheWindow(archer.enemy->gameObject(), AttackType::RANGED);
    character->ParryingAtkEffectOn();
    ASSERT_EQ(shotsMade, 1);
    engine::GameObject::DestroyImmediate(archer.enemy->gameObject());
    app.RunFrames(2);
    EXPECT_FALSE(character->parryingSuccess);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ParryTest, TheMeleeCounterPullsTheCaughtEnemiesAndHitsThemAtTheEnd) {
    struct Case {
        const char* name;
        int buffParryingAtk;
        int caught;
        float damage;
    };
    // The buff adds its percent to the doubled attack: 202 * 1.5 = 303. In the last row nobody is
    // caught, so its damage is not compared and the row checks that an empty list still ends the
    // parry.
    const Case cases[] = {
        {"two caught", 0, 2, 202},
        {"the parry buff's percent on top", 50, 1, 303},
        {"nobody caught", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        Arm();
        character->buffParryingAtk = c.buffParryingAtk;
        const Enemy attacker = MakeEnemy(2);
        HitInTheWindow(attacker.enemy->gameObject(), AttackType::MELEE);
        std::vector<Enemy> caught;
        for (int i = 0; i < c.caught; ++i) {
            caught.push_back(MakeEnemy(4.0f + static_cast<float>(i)));
            // Touched twice, listed once.
            character->parryingAtkEffect->OnTriggerEnter2D(caught.back().body);
            character->parryingAtkEffect->OnTriggerEnter2D(caught.back().body);
        }
        // Only the last of two enemies gets super armour, so the same round shows one enemy being
        // pulled and one holding its place, and both taking the full damage.
        if (c.caught > 1) caught.back().enemy->superArmorOn = true;
        character->ParryingAtkEffectOn();
        app.RunSeconds(1);
        const float box = character->parryingAtkEffect->transform().position().x;
        for (size_t i = 0; i < caught.size(); ++i) {
            const float x = caught[i].enemy->transform().position().x;
            if (caught[i].enemy->superArmorOn) {
                EXPECT_FLOAT_EQ(x, 4.0f + static_cast<float>(i)) << "super armour holds its place";
            } else {
                // Less than a fifth of the original distance may be left. With the box at 1, an
                // enemy that started at 4 has to end below 1.6.
                EXPECT_LT(x - box, 0.2f * (4.0f + static_cast<float>(i) - box)) << "pulled most of the way";
            }
        }
        character->ParryingEnd();
        for (const Enemy& enemy : caught) EXPECT_EQ(enemy.enemy->damages, std::vector<float>{c.damage});
        // The attacker was never passed to the counter box, and the box hits only those it caught,
        // so starting the parry does not by itself cost the attacker anything.
        EXPECT_TRUE(attacker.enemy->damages.empty());
        EXPECT_FALSE(character->parryingSuccess);
        EXPECT_FALSE(character->parryingAtkEffect->gameObject()->activeSelf());
    }
}

TEST_F(ParryTest, TheGuardWaitsForItsCoolDown) {
    struct Case {
        const char* name;
        float since;
        int cooltimeSub;
        bool guards;
    };
    const Case cases[] = {
        {"1.0 s after the last guard", 1.0f, 0, false},
        {"1.2 s after", 1.2f, 0, true},
        {"1.0 s after with a second off the cool-down", 1.0f, 1, true},
    };
    // Moves the clock on first, so that the guard times set 1.0 or 1.2 s in the past are still
    // later than the start of the clock.
    app.RunSeconds(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        const float now = engine::Time::fixedTime();
        character->lastGuardTime = now - c.since;
        character->buffGuardCooltimeSub = c.cooltimeSub;
        character->Guard();
        EXPECT_EQ(character->isGuard, c.guards);
        // A guard that starts stamps the current time, and a refused one leaves the old stamp, so
        // pressing too early does not lengthen the wait. The third row shows the reduction: 1.0 s
        // is too soon by itself but enough with a second taken off.
        EXPECT_FLOAT_EQ(character->lastGuardTime, c.guards ? now : now - c.since);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Guard"), c.guards);
    }
}

}  // namespace
