// The run loadout inside the "Game" scene built from its template over the sample pack.
#include "RunFixture.h"
#include "SampleStageFixture.h"

#include "character/PlayerZero2.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "character/WeaponSwordObj.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"

#include <gtest/gtest.h>

namespace {

// Errors are counted from before the engine starts, the table and map loads included.
class ErrorLines {
protected:
    ErrorLines() {
        handler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::ERROR || t == engine::LogType::EXCEPTION) errors.emplace_back(m);
        });
    }
    ~ErrorLines() { engine::Log::RemoveHandler(handler); }

    std::vector<std::string> errors;

private:
    int handler = 0;
};

class SampleLoadout : protected ErrorLines, public runtest::SampleStage {
protected:
    SampleLoadout() { LoginManager::player->AddCharacterDic(store->characterDic->At(1)); }
    void Play() { SampleStage::Play(1); }
};

TEST_F(SampleLoadout, TheSampleCharacterRunsWithTheSwordOfItsWeapon) {
    auto sword = std::make_shared<EquipmentData>();
    sword->SetData(*store->GetEquipmentData("sword1"));
    sword->rarity = ItemData::Rarity::RARE;
    LoginManager::player->SetEquip(static_cast<int>(EquipmentSlotType::WEAPON), sword);
    Play();

    // The sample character is the weapon's moveset, which hands the taps to the sword's scheme.
    auto* character = dynamic_cast<PlayerZero2*>(run->playerObj);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->transform().parent(), &run->gameSceneManager->playerRoot->transform());
    EXPECT_EQ(character->GetCharacter().uid, 1);
    EXPECT_GT(character->GetMaxLife(), 0);
    auto* scheme = dynamic_cast<WeaponSwordObj*>(character->weaponObj);
    ASSERT_NE(scheme, nullptr);
    EXPECT_FLOAT_EQ(scheme->dashCoefficient, 2) << "the sword's own set-up ran";
    ASSERT_EQ(scheme->atkEffectList.size(), 3u);
    for (AttackEffectObject* box : scheme->atkEffectList) {
        auto* swing = dynamic_cast<PlayerShortAtk*>(box);
        ASSERT_NE(swing, nullptr);
        EXPECT_EQ(swing->characterObject, character);
        EXPECT_EQ(swing->gameObject()->layer, 8);
        EXPECT_EQ(swing->attackType, AttackEffectObject::AttackType::MELEE);
    }
    auto* upper = dynamic_cast<PlayerUpperAtk*>(scheme->jumpUpperAtkEffect);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->characterObject, character);
    EXPECT_NE(character->groundSensor, nullptr);
    EXPECT_NE(character->frontSensor, nullptr);
    EXPECT_NE(character->meleeAttackSensor, nullptr);

    // The sword's third step fires a sword bullet from its template.
    scheme->BulletOn();
    EXPECT_TRUE(scheme->addRangeAtkList.empty());
    app->RunSeconds(2);
    EXPECT_EQ(scheme->addRangeAtkList.size(), 1u) << "the bullet came back at the end of its flight";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A new account before its equipment tutorial: the basic sword's scheme, combo and guard.
TEST_F(SampleLoadout, NoWeaponPlaysTheBasicSwordsScheme) {
    Play();
    ASSERT_NE(run->playerObj, nullptr);
    WeaponObj* scheme = run->playerObj->weaponObj;
    ASSERT_NE(scheme, nullptr);
    EXPECT_NE(dynamic_cast<WeaponSwordObj*>(scheme), nullptr);
    EXPECT_STREQ(scheme->SchemeName(), "basic");
    EXPECT_EQ(scheme->atkEffectList.size(), 3u);
    EXPECT_NE(scheme->jumpAtk1Effect, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
