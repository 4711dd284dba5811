// Stage and equipment buffs handed to the character: the stat parts, the tables, and what the
// buff's effect object is given.
#include "CharacterFixture.h"

#include "buffs/BuffData.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "client/PrefabManager.h"
#include "engine/content/Templates.h"

#include <memory>
#include <vector>

using charactertest::CountingEquipmentBuff;
using engine::Decimal;
using Effect = BuffData::EFFECT;

namespace {

// Remembers the stack count of every Init.
class RecordingStageBuff : public StageBuffEffectObject {
public:
    std::vector<int> overlaps;
    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override {
        // The base Init still runs, so the object is set up as usual and the recording is only an
        // addition.
        StageBuffEffectObject::Init(data, side, target, newOverlap);
        overlaps.push_back(newOverlap);
    }
};

class CharacterBuffTest : public charactertest::CharacterTest {
public:
    // The row is shared, so a test can keep it and change it after the character has taken it, as
    // the element test does with the stack count.
    static std::shared_ptr<StageBuffData> StageRow(int uid, Effect effect, int power, int overlap = 1) {
        auto row = std::make_shared<StageBuffData>();
        row->uid = uid;
        row->effect = effect;
        row->power = power;
        row->overlap = overlap;
        return row;
    }
};

TEST_F(CharacterBuffTest, TwoAttackStacksAddTheirShareOfTheAttackEachAndHandTheObjectNoStackCount) {
    character->atk = 200;
    // The object has to be in place before the buff is added, so that the character initialises
    // this one and its Init calls are recorded.
    auto* object = AddBuffObject<RecordingStageBuff>(static_cast<int>(Effect::ATKUP));
    const auto row = StageRow(4, Effect::ATKUP, 10);
    character->AddStageBuff(row, false);
    character->AddStageBuff(row, false);
    // Each stack gives 10 percent of 200, so 20 and then 40.
    EXPECT_FLOAT_EQ(character->buffAtk, 40);
    // The row's own stack count is 1, yet the object is handed 0 both times.
    EXPECT_EQ(object->overlaps, (std::vector<int>{0, 0}));
    // Both purchases share one entry in the table, while stageBuffNum counts each of them.
    EXPECT_EQ(character->statBuffDic.size(), 1u);
    EXPECT_EQ(character->stageBuffNum, 2);
}

TEST_F(CharacterBuffTest, TheLifeBuffAddsTheWholePartOfItsShareOfTheBaseLife) {
    character->baseLife = *Decimal::Parse("1234.5");
    character->maxLife = *Decimal::Parse("1234.5");
    character->life = Decimal(1000);
    character->AddStageBuff(StageRow(7, Effect::HPUP, 10), false);
    // 10 percent of 1234.5 is 123.45, cut to 123. That same amount goes on the maximum (1357.5)
    // and on the current life (1123).
    EXPECT_FLOAT_EQ(character->buffHp, 123);
    EXPECT_EQ(character->maxLife, *Decimal::Parse("1357.5"));
    EXPECT_EQ(character->life, Decimal(1123));
}

TEST_F(CharacterBuffTest, ASecondElementPurchaseKeepsTheFirstRowAndHandsOnItsStackCount) {
    auto* object = AddBuffObject<RecordingStageBuff>(static_cast<int>(Effect::ELEMENTF));
    const auto first = StageRow(1, Effect::ELEMENTF, 15, 1);
    character->AddStageBuff(first, false);
    first->overlap = 2;  // the run's stack count, kept in the row it handed over first
    character->AddStageBuff(StageRow(1, Effect::ELEMENTF, 15, 7), false);
    // Compares the pointers, so an equal copy of the row would not pass. The second row's count of
    // 7 is dropped and the object gets the 2 of the kept row.
    EXPECT_EQ(character->atkBuffDic.at(static_cast<int>(Effect::ELEMENTF)), first);
    EXPECT_EQ(object->overlaps, (std::vector<int>{1, 2}));
}

TEST_F(CharacterBuffTest, TheMarathonFactorFallsByItsPowerForEveryStack) {
    const auto row = StageRow(29, Effect::MARATHON, 20, 2);
    character->AddStageBuff(row, false);
    // Two stacks of 20 percent take 0.4 off a factor of 1. A single call is enough, because the
    // stack count comes from the row.
    EXPECT_EQ(character->marathonBuff, *Decimal::Parse("0.6"));
}

// Equipment buffs whose objects come from the template registry at their template index.
TEST_F(CharacterBuffTest, EquipmentObjectsAreCreatedAndSomeFireAtOnceWithoutARow) {
    app.templates().Register("Test/EquipmentBuff", [](engine::GameObject* parent) {
        engine::GameObject* made = engine::GameObject::Create("EquipmentBuff", parent);
        made->AddComponent<CountingEquipmentBuff>();
        return made;
    });
    auto* prefabs = engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
    // The row's prefabIndex of 1 picks the second entry, which must match the name registered
    // above.
    prefabs->equipmentBuffPrefabs = {"", "Test/EquipmentBuff"};
    struct Case {
        const char* name;
        Effect effect;
        int effects;  // fired at once
        bool registered;
        int elementChance;
    };
    // Both rows have a power of 7, but only the first adds it to the element chance, and only the
    // magnet fires on being added. Neither leaves a row in characterBuffDic.
    const Case cases[] = {
        {"element chance up", Effect::ELEMENTCHANCEUP, 0, false, 7},
        {"magnet", Effect::ADDMAGNET, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh character, or the chance of 7 and the object of the first case would still be
        // there in the second.
        MakeCharacter();
        auto row = std::make_shared<EquipmentBuffData>();
        row->uid = 500;
        row->effect = c.effect;
        row->power = 7;
        row->prefabIndex = 1;
        character->AddEquipmentBuff(row, false);
        const auto held = character->buffObjDic.find(static_cast<int>(c.effect));
        // Stops the test here when nothing was created, since the next line reads through the
        // iterator.
        ASSERT_NE(held, character->buffObjDic.end()) << "the object is created";
        auto* object = held->second->GetComponent<CountingEquipmentBuff>();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->effects, c.effects);
        EXPECT_EQ(character->characterBuffDic.count(500) == 1, c.registered);
        EXPECT_EQ(character->buffElementChance, c.elementChance);
    }
}

// The run's side of the starting gold: whether it is hard and where the coins are thrown.
class CoinHooks : public charactertest::FakeRunHooks {
public:
    bool hard = false;
    // Place and force of one coin share the same index.
    std::vector<engine::Vector3> places;
    std::vector<engine::Vector2> forces;
    bool HardMode() const override { return hard; }
    void ThrowGoldCoin(engine::GameObject*, engine::Vector3 localPosition, engine::Vector2 force) override {
        places.push_back(localPosition);
        forces.push_back(force);
    }
};

TEST_F(CharacterBuffTest, TheStartingGoldThrowsACoinPerPointBesideTheCharacterButNotInHardMode) {
    struct Case {
        const char* name;
        int startingGold;
        bool hard;
        size_t coins;
    };
    const Case cases[] = {{"three points", 3, false, 3}, {"hard mode", 3, true, 0}, {"no points", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinHooks coins;
        coins.hard = c.hard;
        // These hooks live only for one round of the loop. The fixture's hooks go back in before
        // the checks, because a failing ASSERT leaves the test at once and would leave the
        // character pointing at a destroyed object.
        character->runHooks = &coins;
        character->transform().SetLocalPosition({-6, -2.5f, 0});
        character->abilityStartingGold = c.startingGold;
        character->CreateStartingGold();
        character->runHooks = &hooks;
        ASSERT_EQ(coins.places.size(), c.coins);
        for (size_t i = 0; i < c.coins; ++i) {
            // The coin starts 1.5 to the right of the character at the same height: -6 + 1.5 =
            // -4.5.
            EXPECT_EQ(coins.places[i], (engine::Vector3{-4.5f, -2.5f, 0}));
            // The force is checked against its limits, both ends included, and not against one
            // value.
            EXPECT_GE(coins.forces[i].x, -5);
            EXPECT_LE(coins.forces[i].x, 8);
            EXPECT_GE(coins.forces[i].y, 5);
            EXPECT_LE(coins.forces[i].y, 15);
        }
    }
}

}  // namespace
