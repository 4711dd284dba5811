// The dash item's dash on a character alone: what it asks of the run, what it strikes, its magnet
// and the ends that give the character back; and the wind-field bonuses every boost grants.
#include "tests/character/CharacterFixture.h"

#include "buffs/BuffData.h"
#include "character/AttackSensor.h"
#include "character/DashSkillObj.h"
#include "character/FrontSensor.h"
#include "character/MagnetSelfObj.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using AttackType = AttackEffectObject::AttackType;

using charactertest::RecordingEnemy;

// Fixture for the dash tests: the base fixture builds the character, and Equip hangs on it the
// sensors and the skill object that a dash switches. A test then calls GetDashItem, lets app time
// pass, and reads both the objects' state and hooks, the record of what the character asked of the
// run. Strikes are made by handing a body straight to OnTriggerEnter2D, so no test depends on two
// colliders meeting.
class DashItem : public charactertest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Comes after the base SetUp because Equip parents its objects to object and writes into
        // character, which must exist by then.
        Equip();
    }
    // The sensors and the dash skill object the character template gives.
    void Equip() {
        engine::GameObject* front = engine::GameObject::Create("FrontSensor", object);
        front->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        character->frontSensor = front->AddComponent<FrontSensor>();
        character->meleeAttackSensor = engine::GameObject::Create("MeleeSensor", object)->AddComponent<AttackSensor>();
        engine::GameObject* skill = engine::GameObject::Create("DashSkill", object);
        dash = skill->AddComponent<DashSkillObj>();
        dash->characterObject = character;
        dash->effectObj = engine::GameObject::Create("Effect", skill);
        // Starts inactive, like the magnet below, so that finding it active later proves the dash
        // switched it on.
        dash->effectObj->SetActive(false);
        engine::GameObject* magnet = engine::GameObject::Create("Magnet", skill);
        magnet->SetActive(false);
        dash->magnetObj = magnet->AddComponent<MagnetSelfObj>();
        character->dashSkillObject = dash;
        app.RunFrames(1);
    }
    // The two sensors are silenced in different ways: the front one keeps its object active and
    // drops a flag, while the melee one has its whole object switched off.
    bool FrontSensing() const { return character->frontSensor->sensorOn; }
    bool MeleeSensing() const { return character->meleeAttackSensor->gameObject()->activeSelf(); }

    // Set anew by each Equip, so in the tests that rebuild the character in a loop it belongs to
    // the newest one.
    DashSkillObj* dash = nullptr;
};

TEST_F(DashItem, ItIsRefusedWhileDeadAfterTheEndAndDuringTheWindField) {
    struct Case {
        const char* name;
        int life;
        bool gameEnd;
        bool windField;
        bool dashes;
    };
    // Each refused row differs from the accepted one in a single field, so a failing row points at
    // one condition.
    const Case cases[] = {
        {"alive", 1000, false, false, true},
        {"no life left", 0, false, false, false},
        {"run ended for it", 1000, true, false, false},
        {"wind field running", 1000, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character per row, because an accepted dash leaves skillOn, windFieldOn and both
        // sensors changed for the next one.
        MakeCharacter();
        Equip();
        character->life = engine::Decimal(c.life);
        character->gameEnd = c.gameEnd;
        character->infiniteWindFieldOn = c.windField;

        character->GetDashItem();

        // The refused rows expect an empty list although the first row recorded a dash, so the
        // record has to start empty with each character.
        EXPECT_EQ(hooks.dashes, c.dashes ? std::vector<float>{0} : std::vector<float>{});
        EXPECT_EQ(character->skillOn, c.dashes);
        EXPECT_EQ(character->windFieldOn, c.dashes);
        EXPECT_EQ(dash->on, c.dashes);
        // Sensing is the opposite of dashing: an accepted dash silences both sensors, and a
        // refused one must leave them working.
        EXPECT_EQ(FrontSensing(), !c.dashes);
        EXPECT_EQ(MeleeSensing(), !c.dashes);
        EXPECT_EQ(hooks.sounds, c.dashes ? std::vector<int>{29} : std::vector<int>{});
    }
}

TEST_F(DashItem, TheDashLastsTheDashDurationStaysInvincibleLongerAndGivesTheCharacterBack) {
    // Both locks are raised beforehand, so finding them false later shows that the end of the dash
    // clears them.
    character->attackDisable = character->jumpDisable = true;
    character->GetDashItem();
    app.RunSeconds(0.1);
    EXPECT_TRUE(character->GetInvincibleOn());
    EXPECT_TRUE(dash->effectObj->activeSelf());

    app.RunSeconds(1);  // the stage root's dash duration without a stage root: 1 s
    EXPECT_FALSE(dash->on);
    EXPECT_EQ(hooks.dashStops, 1);
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(character->windFieldOn);
    EXPECT_FALSE(character->attackDisable);
    EXPECT_FALSE(character->jumpDisable);
    EXPECT_TRUE(FrontSensing());
    EXPECT_TRUE(MeleeSensing());
    EXPECT_FALSE(dash->effectObj->activeSelf());
    EXPECT_TRUE(character->GetInvincibleOn()) << "1.5 s past the dash";

    // Now 2.6 s after the start: the 1 s dash plus 1.5 s of extra invincibility ran out at 2.5 s.
    app.RunSeconds(1.5);
    EXPECT_FALSE(character->GetInvincibleOn());
}

TEST_F(DashItem, EnemiesItTouchesTakeADashHitAndABossPausesTheDashForASecond) {
    auto ordinary = charactertest::MakeEnemyWithBody<RecordingEnemy>(2);
    auto boss = charactertest::MakeEnemyWithBody<RecordingEnemy>(4);
    boss.enemy->isBoss = true;

    dash->OnTriggerEnter2D(ordinary.body);  // before the dash: nothing
    EXPECT_TRUE(ordinary.enemy->hits.empty());

    character->GetDashItem();
    app.RunFrames(1);
    dash->OnTriggerEnter2D(ordinary.body);
    EXPECT_EQ(ordinary.enemy->hits, std::vector<AttackType>{AttackType::DASH});
    EXPECT_EQ(ordinary.enemy->pushes.front(), (engine::Vector2{18, 6}));
    EXPECT_TRUE(hooks.bossDashPlaces.empty()) << "only a boss pauses the dash";

    dash->OnTriggerEnter2D(boss.body);
    EXPECT_EQ(boss.enemy->hits.size(), 1u);
    EXPECT_EQ(hooks.bossDashPlaces, std::vector<bool>{false}) << "back at the base place";
    // A second dash item restarts the dash, so the pause outlives the first dash's second.
    app.RunSeconds(0.5);
    character->GetDashItem();
    // The boss was struck 0.5 + 0.55 = 1.05 s ago, so its one-second pause is over, while the
    // restarted dash is only 0.55 s into its own second and still running.
    app.RunSeconds(0.55);
    EXPECT_EQ(hooks.bossDashPlaces, (std::vector<bool>{false, true})) << "then on to the boss-dash place";
}

TEST_F(DashItem, AForcedEndStopsTheStrikesTheBossPauseAndTheDeafFrontSensor) {
    auto boss = charactertest::MakeEnemyWithBody<RecordingEnemy>(4);
    boss.enemy->isBoss = true;
    // A body the dash has not touched yet, so an empty hit list at the end can only come from the
    // dash being off.
    auto later = charactertest::MakeEnemyWithBody<RecordingEnemy>(6);
    character->GetDashItem();
    app.RunFrames(1);
    dash->OnTriggerEnter2D(boss.body);
    // Stops partway through both the dash and the boss pause, so each still has an end waiting
    // when the dash is cut short.
    app.RunSeconds(0.3);

    character->DashItemOff();

    EXPECT_FALSE(dash->on);
    EXPECT_TRUE(FrontSensing());
    EXPECT_TRUE(MeleeSensing());
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(character->windFieldOn);
    EXPECT_EQ(hooks.dashStops, 1);
    dash->OnTriggerEnter2D(later.body);
    EXPECT_TRUE(later.enemy->hits.empty()) << "no dash-power strike after the end";
    // Long enough for the dash's second and the pause's second to have run out; a routine left
    // alive would add a second stop or a true entry to the places.
    app.RunSeconds(2);
    EXPECT_EQ(hooks.bossDashPlaces, std::vector<bool>{false}) << "the pause never sends the root back to the boss place";
    EXPECT_EQ(hooks.dashStops, 1) << "the stopped dash routine ends nothing more";
}

TEST_F(DashItem, TheMagnetFieldGrowsWithTheMagnetBuffAndRestsAfterwards) {
    struct Case {
        const char* name;
        int stacks;  // 0: the buff is not held
        int overlap;
        float scale;
    };
    // The expected numbers fit one pattern: overlap is stacks + 1 and scale is 1.5 + 0.5 *
    // overlap. No stacks gives 1 and 2.0, two stacks give 3 and 3.0, and the resting state checked
    // below is overlap 0 at 1.5.
    const Case cases[] = {{"no magnet buff", 0, 1, 2.0f}, {"magnet stacked twice", 2, 3, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        Equip();
        engine::GameObject* buffPicture = nullptr;
        if (c.stacks > 0) {
            auto row = std::make_shared<BuffData>();
            row->uid = 370;
            row->effect = BuffData::EFFECT::MAGNET;
            row->overlap = c.stacks;
            // A held buff has two halves here: the row in the dictionary, which carries the stack
            // count, and the buff object added next, which the dash hides while its own magnet
            // works.
            character->characterBuffDic[row->uid] = row;
            buffPicture = AddBuffObject<charactertest::CountingStageBuff>(static_cast<int>(BuffData::EFFECT::MAGNET))->gameObject();
        }
        character->GetDashItem();
        app.RunFrames(1);
        // A stack count despite its name, so 2 is expected here and not just true.
        EXPECT_EQ(dash->haveMagnetBuff, c.stacks);
        EXPECT_EQ(dash->magnetObj->overlap, c.overlap);
        EXPECT_FLOAT_EQ(dash->magnetObj->transform().localScale().x, c.scale);
        EXPECT_FLOAT_EQ(dash->magnetObj->transform().localScale().y, c.scale);
        EXPECT_TRUE(dash->magnetObj->gameObject()->activeSelf());
        // Null in the row without the buff, where there is no object to hide or bring back.
        if (buffPicture) {
            EXPECT_FALSE(buffPicture->activeSelf());
        }

        app.RunSeconds(1.1);
        EXPECT_EQ(dash->magnetObj->overlap, 0);
        EXPECT_FLOAT_EQ(dash->magnetObj->transform().localScale().x, 1.5f);
        EXPECT_FALSE(dash->magnetObj->gameObject()->activeSelf());
        if (buffPicture) {
            EXPECT_TRUE(buffPicture->activeSelf());
        }
    }
}

TEST_F(DashItem, ASecondBoostRestartsTheAttackBonusWithoutStackingAndTheHealNeedsOnePoint) {
    character->windFieldBuffAtk = 50;
    character->windFieldBuffAtkDuration = 5;
    const float before = character->buffAtk;
    character->WindFieldBonuses();
    app.RunSeconds(3);
    character->WindFieldBonuses();
    // One bonus of 50 and not 100: the second boost arrives while the first is still on and must
    // not add again.
    EXPECT_FLOAT_EQ(character->buffAtk, before + 50);
    // 7.9 s after the first boost, whose own 5 s would have ended at 5 s, but only 4.9 s after the
    // second. A leftover timer from the first would already have taken the bonus away.
    app.RunSeconds(4.9);
    EXPECT_FLOAT_EQ(character->buffAtk, before + 50) << "the full duration from the second boost";
    app.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(character->buffAtk, before);
    EXPECT_FALSE(character->windFieldBuffAtkOn);

    struct Case {
        const char* name;
        int recover;
        std::vector<int> shown;
    };
    const Case cases[] = {{"no heal", 0, {}}, {"heal of 30", 30, {30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same character serves both rows, so the recorded texts and the life are put back
        // before each boost.
        hooks.healTexts.clear();
        character->life = engine::Decimal(500);
        character->windFieldBuffRecover = c.recover;
        character->WindFieldBonuses();
        // A heal of 0 must show no text at all, not a text reading 0; a heal of 30 shows one and
        // takes life from 500 to 530.
        EXPECT_EQ(hooks.healTexts, c.shown);
        EXPECT_EQ(character->life, engine::Decimal(500 + c.recover));
    }
}

}  // namespace
