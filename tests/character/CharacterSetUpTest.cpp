#include "CharacterFixture.h"

#include "character/SubSkillObject.h"
#include "data/DBManager.h"
#include "equipment/SkillItemData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <memory>

using charactertest::D;
using engine::Decimal;

namespace {

// A profile whose character has 100 life and 10 attack, and skill books whose sub skills exist.
class CharacterSetUpTest : public charactertest::CharacterTest {
public:
    void SetUp() override {
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->characterSubSkillDic = std::make_shared<RowDic<int, CharacterSubSkillData>>();
        auto sub = std::make_shared<CharacterSubSkillData>();
        sub->uid = 40;
        store->characterSubSkillDic->Set(40, sub);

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

TEST_F(CharacterSetUpTest, SkillBookLifeOptionsAddUpFromTheRunningTotal) {
    Book(2, {{"hp", 5}, {"attack", 7}});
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
    LoginManager::player->skillItem[3] = nullptr;
    character->character = *hero;
    character->Init();  // no sub skill objects on this template
    EXPECT_EQ(character->maxLife, Decimal(100));

    store->characterSubSkillDic = std::make_shared<RowDic<int, CharacterSubSkillData>>();
    InitWithSubSkills();  // the book's sub skill row is missing
    EXPECT_EQ(character->maxLife, Decimal(100));
}

TEST_F(CharacterSetUpTest, ATutorialUsesTheRowAlone) {
    hooks.tutorial = true;
    Book(2, {{"hp", 10}});
    InitWithSubSkills();
    EXPECT_EQ(character->GetAtk(), 10);
    EXPECT_EQ(character->maxLife, Decimal(110));
}

TEST_F(CharacterSetUpTest, SetCharacterSizeIgnoresZero) {
    character->bodyObj = engine::GameObject::Create("body", object);
    character->SetCharacterSize(0);
    EXPECT_EQ(character->bodyObj->transform().localScale, engine::Vector3::One());
    character->SetCharacterSize(1.5f);
    EXPECT_EQ(character->bodyObj->transform().localScale, (engine::Vector3{1.5f, 1.5f, 1.5f}));
}

}  // namespace
