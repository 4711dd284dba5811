/*
 * Sends triggers to sub skill components by hand and reads what reaches the run. SubSkillRun
 * stands in for the run: it records skill points, granted stage buffs and panel calls, and it also
 * reports the stacks held, so one grant can change what a later draw may pick. The fixture fills
 * the stage buff store, lets the base build the character and then puts its own hooks on it. Make
 * gives each test a component with its own row. The first test starts one step earlier, at the
 * swing's collider, and the cool-down tests move time by running app between triggers.
 */
#include "CharacterFixture.h"

#include "buffs/StageBuffData.h"
#include "character/CooltimeSubSkillObj.h"
#include "character/GetAtkBuffSubSkillObj.h"
#include "character/MakeRandomBuffSubSkillObj.h"
#include "character/ManaRecoverAttackSubSkillObj.h"
#include "character/PassiveManaDecreaseSubSkillObj.h"
#include "character/PlayerShortAtk.h"
#include "character/TriggerManaRecoverSubSkillObj.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using TRIGGER = CharacterSubSkillData::TRIGGER;

// Accepts the hit without applying any damage, so the triggers a swing sends do not depend on an
// enemy's life.
class StandingEnemy : public EnemyObject {
public:
    bool PlayerAttacked(float, AttackEffectObject::AttackType, int, int, bool, engine::Vector2, int) override { return true; }
};

// The run as the sub skills see it: what they grant, what the run holds, what the panel names.
class SubSkillRun : public charactertest::FakeRunHooks {
public:
    std::vector<float> skillPoints;
    std::vector<int> granted;
    std::vector<int> shown;
    std::map<int, int> held;  // uid to stacks
    void AddSP(const engine::Decimal& amount) override { skillPoints.push_back(amount.ToFloat()); }
    void AddStageBuff(const StageBuffData& row, bool passive) override {
        // Sub skills have to grant their buffs as non-passive ones; a passive grant fails
        // whichever test caused it.
        EXPECT_FALSE(passive);
        granted.push_back(row.uid);
        // A uid not yet held starts at 0 here, so its first grant makes 1, and StageBuffOverlap
        // reports the new count to the very next trigger.
        ++held[row.uid];
    }
    // Not held is -1 rather than 0. The lookup uses find, so asking about a uid never adds it to
    // held.
    int StageBuffOverlap(int uid) const override {
        const auto it = held.find(uid);
        return it == held.end() ? -1 : it->second;
    }
    void ShowBuffInfo(const BuffData& row) override { shown.push_back(row.uid); }
};

// The character with the run above and a table store of three drawable stage buffs, one kept
// out by its price, and the sub skill's attack buff 46.
class SubSkillTest : public charactertest::CharacterTest {
public:
    void SetUp() override {
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->stageBuffDic = std::make_shared<RowDic<int, StageBuffData>>();
        for (int uid = 1; uid <= 46; ++uid) {
            // Leaves uids 1 to 4 and 46 in the table.
            if (uid > 4 && uid != 46) continue;
            auto row = std::make_shared<StageBuffData>();
            row->uid = uid;
            row->maxOverlap = 2;
            // A price of -1 keeps 4 and 46 out of the random draw, while 46 can still be granted
            // directly by the attack buff sub skill.
            row->price = uid == 4 || uid == 46 ? -1 : 100;
            store->stageBuffDic->Set(uid, row);
        }
        charactertest::CharacterTest::SetUp();
        // Has to follow the base SetUp, which provides the character.
        character->runHooks = &run;
    }

    // Builds a sub skill on a child of the character's object with a row of its own. What
    // rarityPower means depends on the kind: the skill points added, the stacks granted, or the
    // value to collect before a buff is drawn.
    template <typename Kind>
    Kind* Make(TRIGGER trigger, float rarityPower, int cooltime = 0) {
        auto* sub = engine::GameObject::Create("SubSkill", object)->AddComponent<Kind>();
        auto row = std::make_shared<CharacterSubSkillData>();
        row->trigger = trigger;
        row->cooltime = cooltime;
        row->rarityPower = rarityPower;
        sub->Init(row);
        sub->characterObject = character;
        return sub;
    }

    DBManager* store = nullptr;
    SubSkillRun run;
};

TEST_F(SubSkillTest, OneSwingOnThreeEnemiesSendsThreeTriggers) {
    struct Counting : SubSkillObject {
        std::vector<TRIGGER> seen;
        void CheckTrigger(TRIGGER trigger) override { seen.push_back(trigger); }
    };
    // The slot holds a Counting from here on, which is what makes the static_cast in the loop
    // valid.
    character->subSkillObject1 = engine::GameObject::Create("Sub1", object)->AddComponent<Counting>();
    struct Case {
        const char* name;
        AttackEffectObject::AttackType attackType;
        TRIGGER sent;
    };
    const Case cases[] = {{"a ground swing", AttackEffectObject::AttackType::MELEE, TRIGGER::NORMALATTACK},
                          {"a jump attack", AttackEffectObject::AttackType::JUMPMELEE, TRIGGER::JUMPATTACK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* counting = static_cast<Counting*>(character->subSkillObject1);
        counting->seen.clear();
        engine::GameObject* boxObject = engine::GameObject::Create("Swing", object);
        boxObject->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        auto* swing = boxObject->AddComponent<PlayerShortAtk>();
        swing->attackType = c.attackType;
        swing->characterObject = character;
        swing->Init({1, 0, 0}, 50, {4, 3.2f}, 1, 0);
        swing->ActiveEffect();
        // The collider callback is called directly, so no physics step is needed. The three
        // enemies are separate objects, and the swing must stay able to hit after the first.
        for (float x : {1.0f, 2.0f, 3.0f}) swing->OnTriggerEnter2D(charactertest::MakeEnemyWithBody<StandingEnemy>(x).body);
        EXPECT_EQ(counting->seen, std::vector<TRIGGER>(3, c.sent));
    }
}

TEST_F(SubSkillTest, TheCoolDownKindsAddSkillPointsOncePerCoolDown) {
    // 5.1 s is just past the cool-down of 5. Without it the first trigger would add nothing, as
    // the next test shows.
    app.RunSeconds(5.1);  // the clock counts from the application's start
    for (SubSkillObject* sub : std::vector<SubSkillObject*>{Make<ManaRecoverAttackSubSkillObj>(TRIGGER::NORMALATTACK, 60, 5),
                                                            Make<PassiveManaDecreaseSubSkillObj>(TRIGGER::NORMALATTACK, 60, 5),
                                                            Make<TriggerManaRecoverSubSkillObj>(TRIGGER::NORMALATTACK, 60, 5)}) {
        run.skillPoints.clear();
        sub->CheckTrigger(TRIGGER::NORMALATTACK);
        // Must add nothing: the row asks for another trigger, and the cool-down has only just
        // begun.
        sub->CheckTrigger(TRIGGER::JUMPATTACK);
        EXPECT_EQ(run.skillPoints, std::vector<float>{60}) << "the first hit of the run";
        app.RunSeconds(4.9);
        sub->CheckTrigger(TRIGGER::NORMALATTACK);
        EXPECT_EQ(run.skillPoints.size(), 1u) << "4.9 s later";
        // 4.9 and 0.2 make 5.1 s since the points were added. The refused trigger in between must
        // not restart the cool-down, or this one would be refused too.
        app.RunSeconds(0.2);
        sub->CheckTrigger(TRIGGER::NORMALATTACK);
        EXPECT_EQ(run.skillPoints.size(), 2u) << "5.1 s later";
    }
}

TEST_F(SubSkillTest, TheFirstTriggerWaitsForTheApplicationToHaveRunTheCoolDown) {
    auto* sub = Make<TriggerManaRecoverSubSkillObj>(TRIGGER::NORMALATTACK, 60, 5);
    // Guards the premise: if the setup had already run the clock to 5 s, the empty result below
    // would prove nothing.
    ASSERT_LT(engine::Time::fixedTime(), 5);
    sub->CheckTrigger(TRIGGER::NORMALATTACK);
    EXPECT_TRUE(run.skillPoints.empty());
}

TEST_F(SubSkillTest, TheAttackBuffGrantsAsManyStacksAsItsRarityPower) {
    struct Case {
        const char* name;
        float rarityPower;
        size_t stacks;
    };
    // With 2.5 a third stack is granted because 2 is still below the power, and 3 is not.
    for (const Case& c : {Case{"rarity power 2", 2, 2}, Case{"rarity power 2.5", 2.5f, 3}}) {
        SCOPED_TRACE(c.name);
        // Only the record is cleared. run.held still has 46 at 2 when the second case starts, yet
        // three more grants are expected, so the limit cannot rest on the stacks the run reports,
        // nor on the row's maxOverlap of 2.
        run.granted.clear();
        auto* sub = Make<GetAtkBuffSubSkillObj>(TRIGGER::NORMALATTACK, c.rarityPower);
        for (int i = 0; i < 6; ++i) sub->CheckTrigger(TRIGGER::NORMALATTACK);
        EXPECT_EQ(run.granted, std::vector<int>(c.stacks, 46));
    }
}

TEST_F(SubSkillTest, TheRandomBuffCollectsValuesAndActsWhenTheyReachItsPower) {
    auto* sub = Make<MakeRandomBuffSubSkillObj>(TRIGGER::USESKILLMANA, 10);
    // 4 and 4 make 8, still short of the power of 10.
    for (int value : {4, 4}) sub->CheckTrigger(TRIGGER::USESKILLMANA, value);
    EXPECT_TRUE(run.granted.empty());
    sub->CheckTrigger(TRIGGER::USEELEMENT, 4);
    EXPECT_EQ(sub->useMana, 8) << "another trigger carries nothing";
    sub->CheckTrigger(TRIGGER::USESKILLMANA, 4);
    // 8 and 4 make 12; the buff takes 10 and the 2 left over count towards the next one.
    EXPECT_EQ(sub->useMana, 2);
    ASSERT_EQ(run.granted.size(), 1u);
    EXPECT_EQ(run.shown, run.granted) << "the panel names what was granted";
}

TEST_F(SubSkillTest, TheRandomBuffDrawsOnlyWhatTheRunCanStillStackAndElseNothing) {
    auto* sub = Make<MakeRandomBuffSubSkillObj>(TRIGGER::NORMALATTACK, 1);
    // Rows 1 and 2 start at their maxOverlap of 2, which leaves 3 as the one row that can be
    // drawn.
    run.held = {{1, 2}, {2, 2}};
    engine::Random::Global().Seed(3);
    // With a power of 1 each trigger is enough for a draw. The two grants take row 3 from not held
    // to 1 and then to its cap of 2.
    for (int i = 0; i < 2; ++i) sub->CheckTrigger(TRIGGER::NORMALATTACK);
    EXPECT_EQ(run.granted, (std::vector<int>{3, 3})) << "1 and 2 at their cap, 4 and 46 never drawn";
    sub->CheckTrigger(TRIGGER::NORMALATTACK);
    EXPECT_EQ(run.granted.size(), 2u) << "every row at its cap: no buff";
    EXPECT_EQ(run.shown.size(), 2u) << "and no panel";
}

TEST_F(SubSkillTest, AnObjectWithoutARowIgnoresTriggers) {
    // Init is left out on purpose, so neither object has a row and CheckTrigger has to cope with
    // that.
    auto* sub = engine::GameObject::Create("Empty", object)->AddComponent<GetAtkBuffSubSkillObj>();
    sub->characterObject = character;
    sub->CheckTrigger(TRIGGER::NONE);
    auto* random = engine::GameObject::Create("Empty", object)->AddComponent<MakeRandomBuffSubSkillObj>();
    random->characterObject = character;
    random->CheckTrigger(TRIGGER::NONE, 5);
    EXPECT_TRUE(run.granted.empty());
}

}  // namespace
