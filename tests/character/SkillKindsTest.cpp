/*
 * Runs the concrete skill kinds on the fixture's character: a test binds a row, fires the skill,
 * lets RunSeconds advance whatever is timed, and reads the character, the visual and the hooks.
 * Slow time, barrier and slash start through ActiveSkill, while the two automatic kinds are fired
 * by calling UseSkill directly and draw on the skill-point pool in skillHooks. Looping tests add a
 * new skill for each case, and those that change life or speed also make a new character. The last
 * test needs no fixture and checks which fields a copied passive keeps.
 */
#include "SkillFixture.h"

#include "character/AllSlowSkillObj.h"
#include "character/AutoBuffShopSkillObj.h"
#include "character/AutoReinforceAttackSkillObj.h"
#include "character/BarrierSkillObj.h"
#include "character/CharacterPassiveSkill.h"
#include "character/ContinuousSlashSkillObj.h"
#include "character/SkillAttackObj.h"
#include "engine/Time.h"
#include "engine/anim/TweenAlpha.h"

#include <vector>

using charactertest::D;
using engine::Decimal;

namespace {

using EFFECT = CharacterSkillData::EFFECT;
using AttackType = AttackEffectObject::AttackType;

struct Hit {
    float damage;
    AttackType attackType;
    // One call can stand for several hits, so the number of records and the number of hits differ.
    int hitCount;
};

// Replaces the enemy's own damage handling, so recorded hits take no life. A dead enemy records
// the call as well and differs only in its answer, which lets the slash test see that dead entries
// are still handed on.
class RecordingEnemy : public EnemyObject {
public:
    std::vector<Hit> hits;
    bool PlayerAttacked(float damage, AttackType attackType, int, int hitCount, bool, engine::Vector2, int) override {
        hits.push_back({damage, attackType, hitCount});
        return !dead;
    }
};

using SkillKindsTest = charactertest::SkillTest;

TEST_F(SkillKindsTest, SlowTimeHalvesBothTimeScalesForItsPowerInRealSeconds) {
    struct Case {
        const char* name;
        float power;
        double slowFor;
    };
    // The power is in real seconds although the skill halves the time scale. For power 2 the
    // checks fall at 1.9 and 2.05 seconds; a timer on scaled time would have counted only about 1
    // by then and would still be running.
    const Case cases[] = {{"two seconds", 2, 2}, {"power 0 ends on the next frame", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slow = AddSkill<AllSlowSkillObj>();
        Bind(slow, EFFECT::ALLSLOW, c.power);
        EXPECT_FALSE(effect->activeSelf()) << "the visual starts hidden";
        skillHooks.ended.clear();
        character->ActiveSkill();
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        EXPECT_EQ(skillHooks.runTimeScale, 0.5f) << "the run's own scale too, so a resumed pause stays slow";
        EXPECT_TRUE(effect->activeSelf());
        if (c.slowFor > 0) {
            app.RunSeconds(c.slowFor - 0.1);
            EXPECT_EQ(engine::Time::timeScale(), 0.5f);
            EXPECT_TRUE(character->skillOn);
        }
        app.RunSeconds(0.15);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(skillHooks.runTimeScale, 1.0f);
        EXPECT_FALSE(character->skillOn);
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_EQ(skillHooks.ended, std::vector<int>{static_cast<int>(EFFECT::ALLSLOW)});
        // The character is kept between cases, so the old slot has to go before the next AddSkill
        // puts another under it.
        engine::GameObject::DestroyImmediate(slow->gameObject());
    }
}

TEST_F(SkillKindsTest, TheBarrierTakesHitsFromItsStockAndEndsWhenItIsSpent) {
    struct Case {
        const char* name;
        float power;
        const char* damage;
        const char* lifeAfter;
        int stockAfter;
        bool running;
    };
    // The stock pays in whole points: 30.5 against 100 leaves 70 and takes no life. Against 20 it
    // leaves 10 of the whole part plus the 0.5, so life falls by 10.5 from 1000 to 989.5.
    const Case cases[] = {
        {"a covered hit takes no life", 100, "30.5", "1000", 70, true},
        {"a hit the stock just covers ends the barrier", 30, "30", "1000", 0, false},
        {"a partly covered hit loses only the rest with its fraction", 20, "30.5", "989.5", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        // MakeCharacter replaces the character that SetUp had connected, so the hooks must be
        // attached again.
        character->runHooks = &skillHooks;
        auto* barrier = AddSkill<BarrierSkillObj>();
        Bind(barrier, EFFECT::BARRIER, c.power);
        character->ActiveSkill();
        ASSERT_EQ(barrier->skillCount, static_cast<int>(c.power));
        EXPECT_TRUE(effect->activeSelf());
        character->CharacterDamaged(nullptr, D(c.damage), false, AttackType::MELEE, false, false);
        EXPECT_EQ(character->life, D(c.lifeAfter));
        EXPECT_EQ(barrier->skillCount, c.stockAfter);
        EXPECT_EQ(character->skillOn, c.running);
        EXPECT_EQ(effect->activeSelf(), c.running);
    }
    // Once ended, hits take life again.
    character->invincibleOn = false;
    // This is still the third case's character: 989.5 - 5 = 984.5.
    character->CharacterDamaged(nullptr, D("5"), false, AttackType::MELEE, false, false);
    EXPECT_EQ(character->life, D("984.5"));
}

TEST_F(SkillKindsTest, TheSlashHitsEveryListedEntryTenTimesWhenItsFadeEnds) {
    auto* slash = AddSkill<ContinuousSlashSkillObj>();
    // The visual's fade and area are the template's, there before the slot wakes.
    auto* tween = effect->AddComponent<engine::TweenAlpha>();
    // The checks at 0.3 and 0.6 seconds fall on either side of this fade's end.
    tween->duration = 0.5f;
    auto* area = effect->AddComponent<SkillAttackObj>();
    // Bind wakes the slot, so the tween and the area must be on the visual before this call.
    Bind(slash, EFFECT::CONTINUOUSSLASH, 30);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1}));

    auto twice = charactertest::MakeEnemyWithBody<RecordingEnemy>(2);
    auto died = charactertest::MakeEnemyWithBody<RecordingEnemy>(3);
    character->ActiveSkill();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().localPosition(), (engine::Vector3{2.5f, 1, 0}));
    area->OnTriggerEnter2D(twice.body);
    // An exit for a collider that was never listed must not remove another's entry. After the four
    // calls the list holds twice, twice and died.
    area->OnTriggerExit2D(died.body);
    area->OnTriggerEnter2D(twice.body);
    area->OnTriggerEnter2D(died.body);
    // Dies after being listed, so the skill meets a dead entry when the fade ends.
    died.enemy->dead = true;
    app.RunSeconds(0.3);
    EXPECT_TRUE(twice.enemy->hits.empty()) << "nothing lands before the fade ends";
    app.RunSeconds(0.3);
    ASSERT_EQ(twice.enemy->hits.size(), 2u) << "listed twice: twenty hits";
    for (const Hit& hit : twice.enemy->hits) {
        EXPECT_EQ(hit.damage, 30) << "the skill's power, not scaled by the attack";
        EXPECT_EQ(hit.attackType, AttackType::SKILL);
        // Each entry gets a single call worth ten hits, so two entries make two records and twenty
        // hits.
        EXPECT_EQ(hit.hitCount, 10);
    }
    EXPECT_EQ(died.enemy->hits.size(), 1u) << "a dead entry is still handed on; the enemy ignores it";
    EXPECT_TRUE(area->inrangeEnemyList.empty());
    EXPECT_FALSE(area->skillOn);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(character->skillOn);

    area->OnTriggerEnter2D(twice.body);
    EXPECT_TRUE(area->inrangeEnemyList.empty()) << "the area is off between slashes";
}

TEST_F(SkillKindsTest, AutomaticReinforceRunsWhileTheSkillPointsPayForIt) {
    struct Case {
        const char* name;
        const char* sp;
        // For this kind the number is a drain on the pool and not a length of time: 50 points at a
        // drain of 100 are gone within the second the test runs, while 0 takes nothing.
        int duration;
        bool rewardOn;
        bool starts;
        bool stillOnAfterASecond;
    };
    const Case cases[] = {
        {"below the cost nothing starts", "49", 10, false, false, false},
        {"a reward screen open", "50", 10, true, false, false},
        {"at the cost it runs until the pool is dry", "50", 100, false, true, false},
        {"a drain of 0 never ends", "50", 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        character->runHooks = &skillHooks;
        skillHooks.sp = D(c.sp);
        skillHooks.rewardOn = c.rewardOn;
        skillHooks.ended.clear();
        auto* reinforce = AddSkill<AutoReinforceAttackSkillObj>();
        reinforce->reinforceEffect = engine::GameObject::Create("Reinforce", object, false);
        Bind(reinforce, EFFECT::AUTOREINFORCEATTACK, 40);
        // rows.back() is the same object the skill's Init received, so values set here reach the
        // skill only where it reads the row at use, not where Init has already taken them.
        rows.back()->cost = 50;
        rows.back()->duration = c.duration;
        EXPECT_TRUE(character->checkPassiveMana) << "skill-point gains fire it";
        // Read after Bind and before the start, so the 40 added and later given back is measured
        // against this character's own value.
        const float speedBefore = character->buffAtkSpd;
        reinforce->UseSkill();
        EXPECT_EQ(reinforce->on, c.starts);
        EXPECT_EQ(character->skillOn, c.starts);
        EXPECT_EQ(character->superAmorOn, c.starts);
        EXPECT_EQ(reinforce->reinforceEffect->activeSelf(), c.starts);
        EXPECT_FLOAT_EQ(character->buffAtkSpd, speedBefore + (c.starts ? 40 : 0));
        EXPECT_EQ(skillHooks.sp, D(c.sp)) << "starting spends nothing";
        app.RunSeconds(1);
        EXPECT_EQ(reinforce->on, c.stillOnAfterASecond);
        EXPECT_EQ(character->skillOn, c.stillOnAfterASecond);
        if (c.starts && !c.stillOnAfterASecond) {
            EXPECT_FLOAT_EQ(character->buffAtkSpd, speedBefore) << "a full cycle gives the speed back";
            EXPECT_FALSE(character->superAmorOn);
            EXPECT_FALSE(reinforce->reinforceEffect->activeSelf());
            // The pool needn't end at exactly zero: the hooks refuse a payment larger than what is
            // left and take nothing, so a small rest remains.
            EXPECT_LT(skillHooks.sp, D("2")) << "less than a frame's drain is left";
            EXPECT_EQ(skillHooks.ended.size(), 1u);
        }
    }
}

TEST_F(SkillKindsTest, TheAutomaticShopOpensWhenThePoolReachesItsPriceAndPaysItTruncated) {
    struct Case {
        const char* name;
        const char* sp;
        bool rewardOn;
        int shops;
        const char* spAfter;
    };
    // Opening is decided against the full 100.5, but the payment is the truncated 100. So 100.4
    // opens nothing although it could pay, and 100.5 leaves 0.5.
    const Case cases[] = {
        {"100.4 does not reach 100.5", "100.4", false, 0, "100.4"},
        {"100.5 opens it and pays 100", "100.5", false, 1, "0.5"},
        {"not over an open reward screen", "200", true, 0, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        character->runHooks = &skillHooks;
        // skillHooks belongs to the fixture and outlives the character, so every value a case
        // reads is set anew.
        skillHooks.sp = D(c.sp);
        skillHooks.rewardOn = c.rewardOn;
        skillHooks.shopsOpened = 0;
        auto* shop = AddSkill<AutoBuffShopSkillObj>();
        Bind(shop, EFFECT::AUTOBUFFSHOP, 100.5f);
        EXPECT_TRUE(character->checkPassiveMana);
        EXPECT_EQ(shop->GetSkillCost(), 100);
        shop->UseSkill();
        EXPECT_EQ(skillHooks.shopsOpened, c.shops);
        EXPECT_EQ(skillHooks.sp, D(c.spAfter));
        EXPECT_FALSE(character->skillOn) << "it never runs, so it fires at every gain";
    }
}

// A copied passive keeps what it is and how strong; its passive stacks and its shop fields start over.
TEST(CharacterPassiveSkillTest, ACopyKeepsTheRowsIdentityAndNumbersOnly) {
    // Each field gets a value other than the one expected of a reset field, so the checks can tell
    // a kept field from one that started over.
    CharacterPassiveSkill held;
    held.uid = 14;
    held.name = "multi";
    held.explain = "more hits";
    held.effect = BuffData::EFFECT::MULTI1;
    held.power = 30;
    held.target = 2;
    held.duration = 1.5f;
    held.delay = 0.25f;
    held.overlap = 3;
    held.passiveOverlap = 2;
    held.maxOverlap = 5;
    held.iconName = "icon_multi";
    held.price = 400;
    held.chance1 = 50;
    held.buffRarity = BuffData::BuffRarity::RARE;
    const CharacterPassiveSkill copy(held);
    EXPECT_EQ(copy.uid, 14);
    EXPECT_EQ(copy.name, "multi");
    EXPECT_EQ(copy.explain, "more hits");
    EXPECT_EQ(copy.effect, BuffData::EFFECT::MULTI1);
    EXPECT_EQ(copy.power, 30);
    EXPECT_EQ(copy.target, 2);
    EXPECT_FLOAT_EQ(copy.duration, 1.5f);
    EXPECT_FLOAT_EQ(copy.delay, 0.25f);
    EXPECT_EQ(copy.overlap, 3);
    // overlap keeps its 3 while passiveOverlap drops from 2 to 0; the two counters are treated
    // differently on purpose of this rule, so don't merge them.
    EXPECT_EQ(copy.passiveOverlap, 0);
    EXPECT_EQ(copy.maxOverlap, 0);
    EXPECT_EQ(copy.iconName, "");
    EXPECT_EQ(copy.price, 0);
    EXPECT_EQ(copy.chance1, 0);
    EXPECT_EQ(copy.buffRarity, BuffData::BuffRarity::NONE);
}

}  // namespace
