/*
 * Checks what Init makes of the character's row, the profile's skill books and the skill tables:
 * life, attack, rates, the main skill and the dash trail's power. SetUp puts a DBManager and a
 * LoginManager::player in place; the tests then add books or rows, hang optional sub skill, skill
 * or dash objects on the character, assign the row to character->character and call Init. All of
 * this has to be ready before Init, since its results are what gets compared. The player is held
 * in a static member, so TearDown clears it for the next test.
 */
#include "CharacterFixture.h"

#include "character/DashObj.h"
#include "character/SkillObject.h"
#include "character/SubSkillObject.h"
#include "data/DBManager.h"
#include "equipment/SkillItemData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <memory>

using charactertest::D;
using engine::Decimal;

namespace {

// A skill component that does nothing when used, since the tests look only at the data and links
// Init gives it.
class PlainSkill : public SkillObject {
public:
    void UseSkill() override {}
};

// A profile whose character has 100 life and 10 attack, and skill books whose sub skills exist.
class CharacterSetUpTest : public charactertest::CharacterTest {
public:
    // The store and the profile exist before the base SetUp runs, so whatever that sets up can
    // find them. Row 40 is the sub skill that the books made by Book name.
    void SetUp() override {
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->characterSubSkillDic = std::make_shared<RowDic<int, CharacterSubSkillData>>();
        auto sub = std::make_shared<CharacterSubSkillData>();
        sub->uid = 40;
        store->characterSubSkillDic->Set(40, sub);

        // Tests may change this row before assigning it to the character. Its values all differ,
        // so a mix-up between two fields shows.
        hero = std::make_shared<CharacterData>();
        hero->uid = 1;
        hero->atk = 10;
        hero->hp = 100;
        hero->atkDelay = 0.5f;
        hero->critical = 300;
        hero->dodge = 200;
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->AddCharacterDic(hero);
        charactertest::CharacterTest::SetUp();
    }
    void TearDown() override { LoginManager::player.reset(); }

    // Puts a new book into the slot in place of the one there, with the options in the order
    // given. The book names row 40; a test that wants another row overwrites skillUid afterwards.
    // The tests use slot 1 for the main skill and slots 2 and 3 for the sub skills.
    void Book(int slot, std::initializer_list<std::pair<const char*, float>> options) {
        auto book = std::make_shared<SkillItemData>();
        book->skillUid = 40;
        for (const auto& [name, value] : options) {
            SkillAdditionalOptionData option;
            option.option = name;
            option.optionValue = value;
            book->skillAdditionalOptionDatas.push_back(option);
        }
        LoginManager::player->skillItem[static_cast<size_t>(slot)] = book;
    }

    // Init again with both sub skill objects on the template.
    void InitWithSubSkills() {
        // Both objects must be there before Init, because a sub skill book's options count only
        // when its object exists.
        character->subSkillObject1 = engine::GameObject::Create("Sub1", object)->AddComponent<SubSkillObject>();
        character->subSkillObject2 = engine::GameObject::Create("Sub2", object)->AddComponent<SubSkillObject>();
        character->character = *hero;
        character->Init();
    }

    DBManager* store = nullptr;
    std::shared_ptr<CharacterData> hero;
};

TEST_F(CharacterSetUpTest, LifeAndAttackFromTheProfile) {
    character->character = *hero;
    character->Init();
    EXPECT_EQ(character->GetLife(), Decimal(100));
    EXPECT_EQ(character->GetMaxLife(), 100);
    EXPECT_EQ(character->GetAtk(), 10);
    EXPECT_EQ(character->GetBaseAtk(), 10);
    EXPECT_FLOAT_EQ(character->attackDelay, 0.5f);
    EXPECT_FLOAT_EQ(character->criticalRate, 300);
    EXPECT_FLOAT_EQ(character->dodgeRate, 200);
    EXPECT_TRUE(character->opening);
    EXPECT_FALSE(character->control);
}

// Because of the running total, splitting an option changes the result: two of 5 add 15 to a life
// of 100, while a single 10 adds 10.
TEST_F(CharacterSetUpTest, SkillBookLifeOptionsAddUpFromTheRunningTotal) {
    Book(2, {{"hp", 5}, {"attack", 7}});
    // An option name that is not recognised is passed over: the 99 turns up in none of the totals
    // checked below.
    Book(3, {{"hp", 5}, {"critical", 30}, {"dodge", 20}, {"unknown", 99}});
    InitWithSubSkills();
    // 5 % of the base life, then 10 % with the running total: 15 in all.
    EXPECT_EQ(character->maxLife, Decimal(115));
    EXPECT_EQ(character->GetLife(), Decimal(115));
    EXPECT_FLOAT_EQ(character->skillAtkUp, 7);
    EXPECT_FLOAT_EQ(character->skillCriticalUp, 30);
    EXPECT_FLOAT_EQ(character->skillDodgeUp, 20);
    EXPECT_EQ(character->subSkillObject1->characterObject, character);
}

TEST_F(CharacterSetUpTest, OptionsNeedTheSubSkillObjectAndItsRow) {
    Book(2, {{"hp", 5}});
    // An empty slot is allowed, and Init passes over it.
    LoginManager::player->skillItem[3] = nullptr;
    character->character = *hero;
    character->Init();  // no sub skill objects on this template
    EXPECT_EQ(character->maxLife, Decimal(100));

    // The table now lacks row 40 while the sub skill objects exist, so this half tests the missing
    // row alone.
    store->characterSubSkillDic = std::make_shared<RowDic<int, CharacterSubSkillData>>();
    InitWithSubSkills();  // the book's sub skill row is missing
    EXPECT_EQ(character->maxLife, Decimal(100));
}

TEST_F(CharacterSetUpTest, ATutorialUsesTheRowAlone) {
    // The flag is up before Init. Attack is then the row's 10, while the sub skill book still
    // counts: 10 % of 100 makes a life of 110.
    hooks.tutorial = true;
    Book(2, {{"hp", 10}});
    InitWithSubSkills();
    EXPECT_EQ(character->GetAtk(), 10);
    EXPECT_EQ(character->maxLife, Decimal(110));
}

// The main skill is row 7 at the rare power; only without it does a tutorial's forced skill
// stand in, at its plain power, and only a passive row hides the skill button.
TEST_F(CharacterSetUpTest, MainSkillRowAndTheTutorialsForcedSkill) {
    struct Case {
        const char* name;
        bool row7;
        bool row7Passive;
        bool tutorial;
        int fixedSkillUid;
        int expectedUid;  // 0: no skill set up
        float expectedPower;
        bool buttonShown;
    };
    // Row 7 is built with power 3 and rare power 30, row 8 with 5 and 50, so the expected power
    // tells which row was taken and which of its two powers. Row 8 exists in each case, which
    // shows that a forced uid counts only in a tutorial; uid 9 has no row at all.
    const Case cases[] = {
        {"row 7 at the rare power", true, false, false, -1, 7, 30, true},
        {"row 7 wins over a forced skill", true, false, true, 8, 7, 30, true},
        {"a passive row 7 hides the button", true, true, false, -1, 7, 30, false},
        {"forced skill at the plain power", false, false, true, 8, 8, 5, true},
        {"no row 7 and no tutorial", false, false, false, 8, 0, 0, true},
        {"a tutorial forcing nothing", false, false, true, -1, 0, 0, true},
        {"a forced skill without its row", false, false, true, 9, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so that a row 7 from an earlier case cannot answer in one
        // that should have none.
        store->characterSkillDic = std::make_shared<RowDic<int, CharacterSkillData>>();
        auto skillRow = [this](int uid, int power, float rarePower, bool passive) {
            auto row = std::make_shared<CharacterSkillData>();
            row->uid = uid;
            row->power = power;
            row->rarePower = rarePower;
            row->passive = passive;
            store->characterSkillDic->Set(uid, row);
        };
        if (c.row7) skillRow(7, 3, 30, c.row7Passive);
        skillRow(8, 5, 50, false);
        MakeCharacter();
        // The hooks are set after the character is made and before Init, whose choice of skill
        // depends on them.
        hooks.tutorial = c.tutorial;
        hooks.fixedSkillUid = c.fixedSkillUid;
        auto* skill = engine::GameObject::Create("Skill", object)->AddComponent<PlainSkill>();
        character->skillObject = skill;
        character->character = *hero;
        character->Init();
        EXPECT_EQ(character->hasSkill, c.expectedUid != 0);
        // The skill may hold no data when no row was usable; that is read as uid 0, the table's
        // value for no skill.
        EXPECT_EQ(skill->skillData ? skill->skillData->uid : 0, c.expectedUid);
        if (c.expectedUid != 0) {
            EXPECT_EQ(character->GetCharacterSkill().uid, c.expectedUid);
            EXPECT_FLOAT_EQ(skill->skillData->GetRarityPower(), c.expectedPower);
            EXPECT_EQ(skill->characterObject, character);
        }
        EXPECT_EQ(hooks.skillButtonVisible, c.buttonShown);
    }
}

// A book in the main skill slot adds its options as the sub skills' books do; one whose skill row
// is missing, or whose kind no slot template carries, leaves the run's skill at row 7.
TEST_F(CharacterSetUpTest, AMainSkillBookWithoutItsRowOrSlotLeavesRow7AndAddsItsOptions) {
    store->characterSkillDic = std::make_shared<RowDic<int, CharacterSkillData>>();
    // Row 40 has the kind NONE, so a book naming it finds its row but no slot to carry it. A book
    // naming 41 finds no row.
    for (const int uid : {7, 40}) {
        auto row = std::make_shared<CharacterSkillData>();
        row->uid = uid;
        row->rarePower = 30;
        row->effect = uid == 7 ? CharacterSkillData::EFFECT::CONTINUOUSSLASH : CharacterSkillData::EFFECT::NONE;
        store->characterSkillDic->Set(uid, row);
    }
    for (const int bookRow : {41, 40}) {
        SCOPED_TRACE(bookRow == 41 ? "no row" : "no slot of its kind");
        MakeCharacter();
        Book(1, {{"hp", 10}, {"attack", 4}});
        // Book has written 40, so the row wanted here is set afterwards. In this slot the number
        // is looked up in characterSkillDic, not in the sub skill table.
        LoginManager::player->skillItem[1]->skillUid = bookRow;
        auto* skill = engine::GameObject::Create("Skill", object)->AddComponent<PlainSkill>();
        character->skillObject = skill;
        character->character = *hero;
        character->Init();
        // The skill object is not exchanged, yet the book's options still count: 10 % of 100 life
        // gives 110.
        EXPECT_EQ(character->skillObject, skill);
        ASSERT_NE(skill->skillData, nullptr);
        EXPECT_EQ(skill->skillData->uid, 7);
        EXPECT_FLOAT_EQ(skill->skillData->GetRarityPower(), 30);
        EXPECT_EQ(character->maxLife, Decimal(110));
        EXPECT_FLOAT_EQ(character->skillAtkUp, 4);
    }
}

TEST_F(CharacterSetUpTest, TheDashTrailCarriesTheRowsAttack) {
    // Differs from the 10 of SetUp, so the dash can only have it from the row assigned before
    // Init.
    hero->atk = 42;
    auto* dash = engine::GameObject::Create("Dash", object)->AddComponent<DashObj>();
    character->dashObject = dash;
    character->character = *hero;
    character->Init();
    EXPECT_EQ(dash->power, 42);
}

TEST_F(CharacterSetUpTest, SetCharacterSizeIgnoresZero) {
    character->bodyObj = engine::GameObject::Create("body", object);
    // A scale of 0 would shrink the body to nothing, so 0 is taken as no change and the scale
    // stays at one.
    character->SetCharacterSize(0);
    EXPECT_EQ(character->bodyObj->transform().localScale(), engine::Vector3::One());
    character->SetCharacterSize(1.5f);
    EXPECT_EQ(character->bodyObj->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
}

}  // namespace
