/*
 * Checks what all skills share: starting and finishing through the character, the power and stock
 * taken from a row, and the enemy list kept by a skill's area. A counting skill sits in the
 * character's slot; the tests set the run's answers on skillHooks, call ActiveSkill or
 * FinishSkill, and read back the counts, the character's flags and the effects reported to the
 * run. Three of the tests loop over a case table on a single fixture, so each case first sets the
 * state it depends on.
 */
#include "SkillFixture.h"

#include "character/FrontSensor.h"
#include "character/SkillAttackObj.h"
#include "character/SkillObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <memory>
#include <vector>

namespace {

using EFFECT = CharacterSkillData::EFFECT;

// UseSkill only counts, so a start changes nothing else on the skill's side. EndSkill still runs
// the base's version, because the finishing test checks what that does to the visual.
class CountingSkill : public SkillObject {
public:
    int uses = 0;
    int ends = 0;
    void UseSkill() override { ++uses; }
    void EndSkill() override {
        SkillObject::EndSkill();
        ++ends;
    }
};

class SkillBaseTest : public charactertest::SkillTest {
public:
    void SetUp() override {
        SkillTest::SetUp();
        skill = AddSkill<CountingSkill>();
        // AddSkill leaves the slot inactive. It is woken here without a row, so that a test can
        // look at the skill before Bind.
        skill->gameObject()->SetActive(true);
    }

    // Hides the fixture's own Bind, hence the qualified call. The rarity power is 0 because the
    // tests that use this look only at starting and ending.
    void Bind(EFFECT kind, bool updatable) { SkillTest::Bind(skill, kind, 0, updatable); }

    CountingSkill* skill = nullptr;
};

TEST_F(SkillBaseTest, TheButtonStartsTheSkillOnlyWhenItMay) {
    struct Case {
        const char* name;
        EFFECT kind;
        bool updatable;
        bool skillAble;
        bool change;
        // The value of skillOn before the button is pressed.
        bool running;
        int uses;
        bool runningAfter;
    };
    // Rows two and three differ only in updatable: with skillOn already true, the first gives 0
    // uses and the second 1, and skillOn stays true in both.
    const Case cases[] = {
        {"an idle skill starts", EFFECT::ALLSLOW, false, true, false, false, 1, true},
        {"a running skill is not started again", EFFECT::ALLSLOW, false, true, false, true, 0, true},
        {"an updatable skill starts again while it runs", EFFECT::ALLSLOW, true, true, false, true, 1, true},
        {"the run refuses skills (opening run-in, waiting boss)", EFFECT::BARRIER, false, false, false, false, 0,
         false},
        {"the character is carried back onto the track", EFFECT::BARRIER, false, true, true, false, 0, false},
        {"an automatic kind acts without being marked running", EFFECT::AUTOREINFORCEATTACK, false, true, false,
         false, 1, false},
        {"the automatic buff shop likewise", EFFECT::AUTOBUFFSHOP, false, true, false, false, 1, false},
        {"the automatic sword aura likewise", EFFECT::AUTOSWORDAURA, false, true, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skill->uses = 0;
        skillHooks.used.clear();
        Bind(c.kind, c.updatable);
        skillHooks.skillAble = c.skillAble;
        character->change = c.change;
        character->skillOn = c.running;
        // Starts from ATTACK so that the change to NONE is visible when a skill starts.
        character->nowAction = CharacterObject::NOWACTION::ATTACK;
        character->ActiveSkill();
        EXPECT_EQ(skill->uses, c.uses);
        EXPECT_EQ(character->skillOn, c.runningAfter);
        if (c.uses > 0) {
            EXPECT_EQ(character->nowAction, CharacterObject::NOWACTION::NONE);
        }
        // The run hears only of starts that leave the skill marked as running. An automatic kind
        // has 1 use but runningAfter false, so its expected list is empty.
        const bool reported = c.uses > 0 && c.runningAfter;
        EXPECT_EQ(skillHooks.used, reported ? std::vector<int>{static_cast<int>(c.kind)} : std::vector<int>{});
    }
}

TEST_F(SkillBaseTest, ASkillWithoutARowNeverFires) {
    // SetUp has filled the slot, but no row has been bound.
    character->ActiveSkill();
    EXPECT_EQ(skill->uses, 0);
    EXPECT_FALSE(character->skillOn);
    // With an empty slot both calls must return without touching the null pointer.
    character->skillObject = nullptr;
    character->ActiveSkill();
    character->FinishSkill();
    EXPECT_FALSE(character->skillOn);
}

TEST_F(SkillBaseTest, FinishingEndsTheSkillAndIdlesOnlyBeforeABlockedFrontOfAnUnclearedStage) {
    auto* front = engine::GameObject::Create("FrontSensor", object)->AddComponent<FrontSensor>();
    character->frontSensor = front;
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    struct Case {
        const char* name;
        bool blocked;
        bool cleared;
        bool grounded;
        bool idles;
    };
    // Idle is forced only when the front is blocked, the stage is not cleared and the character is
    // grounded; each of the last three rows breaks one of these conditions.
    const Case cases[] = {
        {"a blocked front idles", true, false, true, true},
        {"a clear way runs on", false, false, true, false},
        {"a cleared stage never forces the idle", true, true, true, false},
        {"in the air the landing decides", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bind(EFFECT::ALLSLOW, false);
        character->ActiveSkill();
        // Shown by hand, since CountingSkill's use doesn't show it; otherwise the check that it
        // ends hidden would prove nothing.
        effect->SetActive(true);
        character->attackDisable = character->jumpDisable = true;
        front->CollideList.clear();
        if (c.blocked) front->CollideList.push_back(wall);
        skillHooks.cleared = c.cleared;
        character->isGrounded = c.grounded;
        // Starting from another state makes a later "Idle" proof that FinishSkill chose it.
        animator->Play("Jump");
        skillHooks.ended.clear();
        character->FinishSkill();
        EXPECT_FALSE(character->skillOn);
        EXPECT_FALSE(effect->activeSelf()) << "the base's end hides the visual";
        EXPECT_FALSE(character->attackDisable);
        EXPECT_FALSE(character->jumpDisable);
        EXPECT_EQ(skillHooks.ended, std::vector<int>{static_cast<int>(EFFECT::ALLSLOW)});
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name == "Idle", c.idles);
    }
}

TEST_F(SkillBaseTest, TheRowsRarityPowerIsTruncatedAndTheStockSpent) {
    auto row = std::make_shared<CharacterSkillData>();
    row->power = 4;
    row->rarePower = 12.9f;
    // At rarity 3 the rare power of 12.9 applies, and Init cuts it to 12 where rounding would give
    // 13. At rarity 1 the base power of 4 is used instead.
    row->SetRarityPower(3);
    skill->Init(row);
    EXPECT_EQ(skill->skillPower, 12);
    row->SetRarityPower(1);
    EXPECT_FLOAT_EQ(row->GetRarityPower(), 4) << "below RARE the base power";

    struct Case {
        const char* name;
        int stock;
        int spend;
        int left;
        // The draw minus the stock held before it: 3 - 5 = -2 when covered, 3 - 1 = 2 when not. A
        // positive answer is the part the stock could not pay, while the stock itself stops at 0.
        int answer;
    };
    const Case cases[] = {
        {"a stock that covers the draw", 5, 3, 2, -2},
        {"a stock that does not", 1, 3, 0, 2},
        {"an empty stock", 0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skill->skillCount = c.stock;
        EXPECT_EQ(skill->UseSkillPower(c.spend), c.answer);
        EXPECT_EQ(skill->skillCount, c.left);
    }
}

TEST_F(SkillBaseTest, TheSkillAreaListsEachEnemyColliderWhileOn) {
    auto two = charactertest::MakeEnemyWithBody<EnemyObject>(3);
    engine::GameObject* second = engine::GameObject::Create("Body2", two.enemy->gameObject());
    second->tag = "Enemy";
    // Ties a second collider to the same enemy, so one enemy can be in the area twice.
    second->AddComponent<EnemyCollideSensor>()->enemyObject = two.enemy;
    auto* secondBody = second->AddComponent<engine::BoxCollider2D>();
    auto block = charactertest::MakeEnemyWithBody<EnemyObject>(4, "Block");

    auto* area = engine::GameObject::Create("Area", object)->AddComponent<SkillAttackObj>();
    area->OnTriggerEnter2D(two.body);
    EXPECT_TRUE(area->inrangeEnemyList.empty()) << "an area that is off ignores contacts";

    area->skillOn = true;
    area->OnTriggerEnter2D(two.body);
    area->OnTriggerEnter2D(secondBody);
    area->OnTriggerEnter2D(block.body);
    ASSERT_EQ(area->inrangeEnemyList.size(), 2u) << "one entry per collider, none for what is not an enemy";
    area->OnTriggerExit2D(two.body);
    ASSERT_EQ(area->inrangeEnemyList.size(), 1u) << "a leaving collider takes one entry away";
    // Both entries named the same enemy, so it doesn't matter which of them was removed.
    EXPECT_EQ(area->inrangeEnemyList[0].Get(), two.enemy);

    // An area that is off ignores exits too, so the entry stays although its collider has left.
    area->skillOn = false;
    area->OnTriggerExit2D(secondBody);
    EXPECT_EQ(area->inrangeEnemyList.size(), 1u);
}

}  // namespace
