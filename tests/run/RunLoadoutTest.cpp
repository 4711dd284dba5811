/*
 * Checks how a run's loadout turns the profile, the equipment, the stage data and the daily
 * effects into a player character and into totals for the run. Most tests fill LoginManager, the
 * run or the store first, call SetUp(), then read the character, the loadout and the run. Others
 * call a single step such as SetEquip or AddStageBuff, with Init() clearing the totals between
 * cases. Inputs have to be in place before SetUp(), which reads them as it builds the character.
 */
#include "LoadoutFixture.h"

#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffEffectObject.h"
#include "engine/GameObject.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalVibration.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/BlockObject.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"
#include "lobby/TutorialObj.h"
#include "modes/DailyDungeonEffectData.h"
#include "run/StageRoot.h"

using loadouttest::LoadoutTest;
using Effect = BuffData::EFFECT;

namespace {

// An empty weapon slot gives scheme 0 even in a tutorial, so it is decided before the tutorial's
// scheme 1. With a weapon outside a tutorial, a "control" base option names the scheme by its
// whole part, 3.7 giving 3; -1 or any other option tried here falls back to 1.
TEST_F(LoadoutTest, ControlSchemeByWeaponAndTutorial) {
    struct Case {
        const char* name;
        bool weapon;
        const char* baseOption;
        float value;
        bool tutorial;
        int scheme;
    };
    const Case cases[] = {
        {"no weapon", false, "", 0, false, 0},
        {"control option", true, "control", 3.7f, false, 3},
        {"control option in a tutorial", true, "control", 3, true, 1},
        {"control option of -1", true, "control", -1, false, 1},
        {"another base option", true, "stat_atk", 3, false, 1},
        {"no weapon in a tutorial", false, "", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same slot, and the null empties it, so no weapon is carried over
        // from the case before.
        Equip(EquipmentSlotType::WEAPON, c.weapon ? Weapon(c.baseOption, c.value) : nullptr);
        EXPECT_EQ(RunLoadout::ControlSchemeIndex(*LoginManager::player, c.tutorial), c.scheme);
    }
}

TEST_F(LoadoutTest, CreateCharacterBuildsTheWeaponFirstAndPlacesTheCharacter) {
    Equip(EquipmentSlotType::WEAPON, Weapon("control", 3));
    // The stage's figure reaches the character as a tenth, 25 becoming 2.5, and also switches
    // autoDamageOn on.
    run->stageData->autoDamage = 25;
    run->bossOn = true;

    CharacterObject* character = loadout->SetUp();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(run->playerObj, character);
    // Order matters here: the weapon's entry has to come before the character's.
    EXPECT_EQ(journal, (std::vector<std::string>{"weapon with character", "character with weapon"}));
    EXPECT_EQ(character->transform().parent(), &playerRoot->transform());
    EXPECT_FLOAT_EQ(character->transform().localPosition().x, -6);
    EXPECT_FLOAT_EQ(character->transform().localPosition().y, -2.53f);
    ASSERT_NE(character->weaponObj, nullptr);
    // The weapon's object is named after its control scheme, so the option value 3 ends in
    // "Control3".
    EXPECT_EQ(character->weaponObj->gameObject()->name, "Weapon/Control3");
    EXPECT_EQ(character->weaponObj->transform().parent(), &character->transform());
    EXPECT_EQ(character->character.uid, 1);
    EXPECT_TRUE(character->bossOn);
    EXPECT_FLOAT_EQ(character->autoDamage, 2.5f);
    EXPECT_TRUE(character->autoDamageOn);
    EXPECT_EQ(character->runHooks, loadout);
    EXPECT_EQ(loadout->playerCharacters.size(), 1u);
    EXPECT_EQ(loadout->charNum, 0);
}

// The limit is 5 for a stage without bosses and 6 once bossUseUids names one. CreateCharacter is
// called directly, so each round checks the character that call has just put in playerObj.
TEST_F(LoadoutTest, KnockBackMapCountCountsTheBossMap) {
    struct Case {
        const char* name;
        std::vector<std::string> bosses;
        int maxMap;
    };
    const Case cases[] = {{"no boss", {}, 5}, {"a boss", {"101"}, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->stageData->bossUseUids = c.bosses;
        loadout->CreateCharacter();
        ASSERT_NE(loadout->playerObj, nullptr);
        EXPECT_EQ(loadout->playerObj->addKnockBackMaxMap, c.maxMap);
        EXPECT_EQ(loadout->playerObj->addKnockBackMap, 0);
    }
}

TEST_F(LoadoutTest, AProfileWithoutCharacterOneCreatesNothing) {
    // A fresh Player holds no characters. SetUp then returns null and leaves no half-built object
    // behind: the list stays empty, and so does playerRoot. Callers must check the result before
    // using it.
    LoginManager::player = std::make_shared<Player>();
    EXPECT_EQ(loadout->SetUp(), nullptr);
    EXPECT_TRUE(loadout->playerCharacters.empty());
    EXPECT_TRUE(playerRoot->transform().Children().empty());
}

TEST_F(LoadoutTest, EquipmentOptionsCountByRarity) {
    struct Case {
        ItemData::Rarity rarity;
        float atk;  // options 1 to 5 give 1, 2, 4, 8 and 16
    };
    // The option values are powers of two, so a sum tells exactly which options counted: 7 is 1 +
    // 2 + 4, the first three for HERO. Each rarity step opens one more option, from none for
    // COMMON to five for MYTH.
    const Case cases[] = {{ItemData::Rarity::COMMON, 0}, {ItemData::Rarity::UNCOMMON, 1}, {ItemData::Rarity::RARE, 3},
                          {ItemData::Rarity::HERO, 7},   {ItemData::Rarity::LEGEND, 15},  {ItemData::Rarity::MYTH, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        auto ring = std::make_shared<EquipmentData>();
        ring->rarity = c.rarity;
        ring->option1 = ring->option2 = ring->option3 = ring->option4 = ring->option5 = "stat_atk";
        ring->option1Value = 1;
        ring->option2Value = 2;
        ring->option3Value = 4;
        ring->option4Value = 8;
        ring->option5Value = 16;
        Equip(EquipmentSlotType::RING, ring);
        // Clears the total of the previous rarity. Without it RARE would read 1 + 3 = 4 instead of
        // 3.
        loadout->Init();
        loadout->SetEquip();
        EXPECT_FLOAT_EQ(loadout->equipAtk, c.atk);
    }
}

// For "buff" and "equipBuff" the option value is a uid with its fraction cut off: 4.9 finds stage
// buff 4 and 7.2 finds equipment buff 7. Stat options keep their fraction, as 2.5 and 1.25 show.
TEST_F(LoadoutTest, EquipmentOptionsNameBuffsByTheirWholeUidAndSumStats) {
    StageBuff(4, Effect::ATKUP, 10, 3);
    EquipmentBuff(7, Effect::CRTUP, 50);
    auto armor = std::make_shared<EquipmentData>();
    armor->rarity = ItemData::Rarity::LEGEND;
    armor->option1 = "buff";
    armor->option1Value = 4.9f;
    armor->option2 = "equipBuff";
    armor->option2Value = 7.2f;
    armor->option3 = "stat_hp";
    armor->option3Value = 2.5f;
    armor->option4 = "stat_dodge";
    armor->option4Value = 1.25f;
    armor->option5 = "stat_critical";  // past LEGEND's four options
    armor->option5Value = 9;
    Equip(EquipmentSlotType::ARMOR, armor);
    ASSERT_NE(loadout->SetUp(), nullptr);

    ASSERT_TRUE(loadout->stageBuffDic.count(4));
    EXPECT_EQ(loadout->buffAtk, 10);
    ASSERT_TRUE(loadout->equipmentBuffDic.count(7));
    EXPECT_EQ(loadout->playerObj->buffCrt, 50) << "the character applies the equipment buff's stat";
    EXPECT_FLOAT_EQ(loadout->equipHp, 2.5f);
    EXPECT_FLOAT_EQ(loadout->equipDodge, 1.25f);
    EXPECT_FLOAT_EQ(loadout->equipCritical, 0);
}

TEST_F(LoadoutTest, NoEquipmentOptionsInATutorialOrTheGoldDungeon) {
    auto armor = std::make_shared<EquipmentData>();
    armor->rarity = ItemData::Rarity::RARE;
    armor->option1 = "stat_atk";
    armor->option1Value = 5;
    Equip(EquipmentSlotType::ARMOR, armor);
    struct Case {
        const char* name;
        int stageMode;
        bool tutorial;
        float atk;
    };
    // The tutorial case goes back to stage mode 1, which gave 5 in the first case, so its 0 can
    // come from the tutorial alone.
    const Case cases[] = {{"chapter stage", 1, false, 5}, {"gold dungeon", 2, false, 0}, {"tutorial", 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::stageMode = static_cast<StageMode>(c.stageMode);
        engine::GameObject* tutorialObject = c.tutorial ? engine::GameObject::Create("Tutorial") : nullptr;
        // Set in every case, null included, since the run's tutorial object is what marks a
        // tutorial.
        run->tutorialObj = tutorialObject ? tutorialObject->AddComponent<TutorialObj>() : nullptr;
        // Drops the 5 of the chapter stage, which would otherwise still be there when the gold
        // dungeon expects 0.
        loadout->Init();
        loadout->SetUp();
        EXPECT_FLOAT_EQ(loadout->equipAtk, c.atk);
    }
}

TEST_F(LoadoutTest, StageBuffStacks) {
    ASSERT_NE(loadout->SetUp(), nullptr);
    CharacterObject* character = loadout->playerObj;
    // At most two stacks. The third plain add below is dropped whole: neither the held overlap nor
    // the character's count moves.
    const auto atkUp = StageBuff(4, Effect::ATKUP, 10, 2);

    loadout->AddStageBuff(*atkUp, false);
    loadout->AddStageBuff(*atkUp, false);
    EXPECT_EQ(loadout->stageBuffDic.at(4)->overlap, 2);
    EXPECT_EQ(character->stageBuffNum, 2);
    loadout->AddStageBuff(*atkUp, false);
    EXPECT_EQ(loadout->stageBuffDic.at(4)->overlap, 2);
    EXPECT_EQ(character->stageBuffNum, 2) << "a stack past the maximum never reaches the character";
    EXPECT_EQ(loadout->buffAtk, 10) << "the run's total counts the first stack";
    // The loadout counts stacks on a copy of its own, so one run's stacks do not leak into the
    // table.
    EXPECT_EQ(atkUp->overlap, 0) << "the table's row stays untouched";

    // Passive stacks have a counter of their own. This one is accepted although overlap already
    // stands at its maximum of 2, and it brings the character's count to 3.
    loadout->AddStageBuff(*atkUp, true);
    EXPECT_EQ(loadout->stageBuffDic.at(4)->passiveOverlap, 1);
    EXPECT_EQ(character->stageBuffNum, 3);

    // A buff that first arrives as a passive is filed with overlap 0 and passiveOverlap 1, and the
    // character's count becomes 4.
    const auto passive = StageBuff(8, Effect::DODGEUP, 5, 3);
    loadout->AddStageBuff(*passive, true);
    EXPECT_EQ(loadout->stageBuffDic.at(8)->overlap, 0);
    EXPECT_EQ(loadout->stageBuffDic.at(8)->passiveOverlap, 1);

    // Since uid 55 is not kept in stageBuffDic, its maximum of one stack cannot stop the second
    // add. Both reach the character: 4 + 1 + 1 = 6.
    const auto neverFiled = StageBuff(55, Effect::ADDRANGEATK, 1, 1);
    loadout->AddStageBuff(*neverFiled, false);
    loadout->AddStageBuff(*neverFiled, false);
    EXPECT_FALSE(loadout->stageBuffDic.count(55));
    EXPECT_EQ(character->stageBuffNum, 6) << "uid 55 is new again every time";
}

TEST_F(LoadoutTest, RunTotalsByStageBuffEffect) {
    struct Case {
        Effect effect;
        int RunLoadout::*total;
    };
    // Each effect is paired with a pointer to the total it should raise, so an effect added to the
    // wrong total shows up as a 0 here.
    const Case cases[] = {{Effect::ATKUP, &RunLoadout::buffAtk},
                          {Effect::ATKSPDUP, &RunLoadout::buffAtkSpd},
                          {Effect::CRTUP, &RunLoadout::buffCrt},
                          {Effect::HPUP, &RunLoadout::buffHp},
                          {Effect::CRIDAMAGEUP, &RunLoadout::buffCriDamage}};
    int uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        loadout->Init();
        // A new uid each round makes this a first stack, the one that counts towards the totals,
        // so the total equals the buff's value of 7.
        loadout->AddStageBuff(*StageBuff(++uid, c.effect, 7, 5), false);
        EXPECT_EQ(loadout->*c.total, 7);
    }
}

// Equipment buffs differ from stage buffs in two ways: the dictionary holds the table's row
// itself, so overlap changes on that row, and an add past the maximum still reaches the character,
// giving 50 + 50 = 100.
TEST_F(LoadoutTest, EquipmentBuffsStackAndTheMagnetStaysOutOfTheGoldDungeon) {
    ASSERT_NE(loadout->SetUp(), nullptr);
    const auto crit = EquipmentBuff(7, Effect::CRTUP, 50);
    loadout->AddEquipmentBuff(crit, false);
    loadout->AddEquipmentBuff(crit, false);
    EXPECT_EQ(loadout->equipmentBuffDic.at(7), crit) << "the row itself is held";
    EXPECT_EQ(crit->overlap, 1) << "one stack is the row's maximum";
    EXPECT_EQ(loadout->playerObj->buffCrt, 100) << "the character hears of both";

    struct Case {
        const char* name;
        int stageMode;
        Effect effect;
        bool held;
    };
    // Both magnet effects are refused in stage mode 2. The last two cases show that neither the
    // effect nor the mode is enough alone.
    const Case cases[] = {{"magnet, gold dungeon", 2, Effect::ADDMAGNET, false},
                          {"magnet up, gold dungeon", 2, Effect::ADDMAGNETUP, false},
                          {"magnet, chapter stage", 1, Effect::ADDMAGNET, true},
                          {"another buff, gold dungeon", 2, Effect::GOLDDROPUP, true}};
    int uid = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::stageMode = static_cast<StageMode>(c.stageMode);
        // The raised uid keeps the lookup below from finding a buff that an earlier case filed.
        loadout->AddEquipmentBuff(EquipmentBuff(++uid, c.effect, 1), false);
        EXPECT_EQ(loadout->equipmentBuffDic.count(uid) == 1, c.held);
    }
}

TEST_F(LoadoutTest, DailyEffects) {
    engine::GameObject* stageObject = engine::GameObject::Create("StageRoot");
    auto* stage = stageObject->AddComponent<StageRoot>();
    loadout->stageRoot = stage;
    ASSERT_NE(loadout->SetUp(), nullptr);
    CharacterObject* character = loadout->playerObj;
    // Round bases make the percentages easy to follow: WIZARD's 10 percent of 250 gives -25, and
    // RUNFAST's 20 percent of 10 gives 2.
    character->atk = 250;
    stage->moveSpeed = 10;

    auto apply = [&](DailyDungeonEffectData::Effect effect, int value1, int value2) {
        DailyDungeonEffectData row;
        row.effect = effect;
        row.value1 = value1;
        row.value2 = value2;
        loadout->AddDailyDungenEffect(row);
    };
    // The second value raises the enemies' attack and the first lowers their life, hence +30 and
    // -20.
    apply(DailyDungeonEffectData::Effect::BERSERKER, 20, 30);
    EXPECT_FLOAT_EQ(run->enemyAtkBuff, 30);
    EXPECT_FLOAT_EQ(run->enemyHpBuff, -20);
    // Here the first value goes to the character's attack speed and the second to the scroll.
    apply(DailyDungeonEffectData::Effect::RUNFAST, 15, 20);
    EXPECT_FLOAT_EQ(stage->moveSpeedBuff, 2);
    EXPECT_FLOAT_EQ(character->buffAtkSpd, 15);
    apply(DailyDungeonEffectData::Effect::WIZARD, 10, 40);
    EXPECT_EQ(character->debuffBasicAtk, -25);
    EXPECT_EQ(character->buffElementDamage, 40);
    apply(DailyDungeonEffectData::Effect::AIRWALK, 0, 0);
    EXPECT_FALSE(character->jumpLimit);
    apply(DailyDungeonEffectData::Effect::RUBBERBOOTS, 0, 0);
    apply(DailyDungeonEffectData::Effect::FIREPROOFSUIT, 0, 0);
    // RUBBERBOOTS and FIREPROOFSUIT set one entry each. The middle one stays false because it
    // belongs to WINTERCLOTHES, which the next test covers.
    EXPECT_EQ(run->enemyElementImmune, (std::array<bool, 3>{true, false, true}));
    apply(DailyDungeonEffectData::Effect::CONCENTRATEDFIRE, 35, 0);
    EXPECT_FLOAT_EQ(run->enemyBulletSpeedBuff, 35);
    apply(DailyDungeonEffectData::Effect::BINARYCHOICE, 0, 0);
    apply(DailyDungeonEffectData::Effect::SKILLMASTER, 0, 0);
    apply(DailyDungeonEffectData::Effect::INTUITION, 0, 0);
    EXPECT_TRUE(loadout->showTwoBuff);
    EXPECT_TRUE(loadout->dailySkillMaster);
    EXPECT_TRUE(loadout->intuitionOn);
    apply(DailyDungeonEffectData::Effect::DOOMSDAY, 50, 50);
    EXPECT_FLOAT_EQ(run->enemyAtkBuff, 30) << "effects of their own elsewhere change nothing here";
}

TEST_F(LoadoutTest, TheDailyDungeonAppliesTheDaysTwoEffects) {
    // The table holds just the two rows the day names. Their effects leave separate marks,
    // enemyElementImmune[1] and showTwoBuff, so a skipped one is noticed.
    store->dailyDungeonEffectDic = std::make_shared<RowDic<int, DailyDungeonEffectData>>();
    for (auto [uid, effect] : {std::pair{3, DailyDungeonEffectData::Effect::WINTERCLOTHES},
                               std::pair{9, DailyDungeonEffectData::Effect::BINARYCHOICE}}) {
        auto row = std::make_shared<DailyDungeonEffectData>();
        row->uid = uid;
        row->effect = effect;
        store->dailyDungeonEffectDic->Set(uid, row);
    }
    LoginManager::dailyDungenBuff = {3, 9};
    // The mode has to be set before SetUp, which applies the day's effects itself; nothing here
    // calls AddDailyDungenEffect.
    LoginManager::stageMode = StageMode::DAILYDUNGEON;
    ASSERT_NE(loadout->SetUp(), nullptr);
    EXPECT_TRUE(run->enemyElementImmune[1]);
    EXPECT_TRUE(loadout->showTwoBuff);
}

// A hit stops the scroll and the run and drifts the stage back; its end starts both again and
// puts the scroll back to its run speed, unless a boss holds the scroll or a dash keeps its own.
TEST_F(LoadoutTest, AHitStopsTheScrollAndItsEndResumesIt) {
    struct Case {
        const char* name;
        bool stopBoss;
        bool dashing;
        bool drifts;
        bool scrollsAfter;
        StageRoot::MOVETYPE modeAfter;
    };
    const Case cases[] = {
        {"plain hit", false, false, true, true, StageRoot::MOVETYPE::RUN},
        {"held by a boss", true, false, false, false, StageRoot::MOVETYPE::ATTACK1},
        {"ending during a dash", false, true, true, true, StageRoot::MOVETYPE::ATTACK1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* stage = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        loadout->stageRoot = stage;
        ASSERT_NE(loadout->SetUp(), nullptr);
        CharacterObject* character = loadout->playerObj;
        stage->MoveStart();
        // Starts away from RUN, so that a return to the run speed can be told from a mode nobody
        // touched.
        stage->SetMoveMode(StageRoot::MOVETYPE::ATTACK1);
        // With the boss holding the scroll, the hit causes no drift and recovery leaves the scroll
        // stopped in its mode, yet the character still runs again.
        stage->stopBoss = c.stopBoss;
        character->run = true;

        loadout->PlayerHit();
        EXPECT_FALSE(stage->moveOn);
        EXPECT_FALSE(character->run);
        EXPECT_EQ(stage->knockBackOn, c.drifts);

        // Set between the hit and its end, so the dash affects the recovery alone: the scroll
        // starts again but keeps ATTACK1.
        character->dashOn = c.dashing;
        loadout->PlayerHitRecover();
        EXPECT_EQ(stage->moveOn, c.scrollsAfter);
        EXPECT_TRUE(character->run);
        EXPECT_EQ(stage->GetMoveType(), c.modeAfter);
        // Removed at once, so the next case starts with one character and one stage.
        engine::GameObject::DestroyImmediate(character->gameObject());
        engine::GameObject::DestroyImmediate(stage->gameObject());
    }
}

TEST_F(LoadoutTest, AVibrationPulseOnlyWithTheOptionOn) {
    for (bool option : {true, false}) {
        SCOPED_TRACE(option ? "option on" : "option off");
        // Clears the pulses of the round before; otherwise the round with the option off would
        // still see the 200.
        engine::Devices::Main().Reset();
        LoginManager::vibrateOn = option;
        loadout->Vibrate();
        auto* vibration = dynamic_cast<engine::LocalVibration*>(engine::Devices::Main().vibration.get());
        ASSERT_NE(vibration, nullptr);
        EXPECT_EQ(vibration->pulses, option ? std::vector<int>{200} : std::vector<int>{});
    }
    // The option is static and outlives this test, so it is switched back on for those that
    // follow.
    LoginManager::vibrateOn = true;
}

// The stage's bottom clear block holds the character up for as long as a timed invincibility lasts.
TEST_F(LoadoutTest, TimedInvincibilityMakesTheBottomClearBlockSolid) {
    auto* stage = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
    loadout->stageRoot = stage;
    engine::GameObject* blockObject = engine::GameObject::Create("BottomClearBlock", stage->gameObject());
    auto* box = blockObject->AddComponent<engine::BoxCollider2D>();
    stage->bottomClearBlock = blockObject->AddComponent<ClearBlockObj>();
    // Switched off first, so that the solid collider checked below is the work of InvincibleOn.
    stage->bottomClearBlock->SetBlock(false);
    ASSERT_NE(loadout->SetUp(), nullptr);

    loadout->playerObj->InvincibleOn(0.5f, 0);
    EXPECT_FALSE(box->isTrigger());
    // Runs 0.1 seconds past the 0.5 of the invincibility, so its end has been handled and the box
    // is a trigger again.
    app.RunSeconds(0.6);
    EXPECT_TRUE(box->isTrigger());
}

// The character's set-up hands the screen what the run shows: the buff shop's rerolls from the
// profile's ability, and no life display under the daily effect INTUITION.
TEST_F(LoadoutTest, SetUpHandsTheScreenTheRerollsAndIntuitionHidesLife) {
    engine::GameObject* screenObject = engine::GameObject::Create("GameUI");
    // The child is in place before GameUI is added, so the component can find it from its first
    // moment.
    engine::GameObject::Create("Panel", screenObject);
    GameUI* screen = screenObject->AddComponent<GameUI>();
    // Has to be set before SetUp, which copies it into both the rerolls left and their maximum.
    LoginManager::player->abilityBuffReset = 2;
    ASSERT_NE(loadout->SetUp(), nullptr);
    EXPECT_EQ(screen->BuffShop()->abilityResetCount, 2);
    EXPECT_EQ(screen->BuffShop()->abilityResetMaxCount, 2);

    ASSERT_NE(screen->gameInfoUI, nullptr);
    ASSERT_NE(screen->gameInfoUI->lifeObj, nullptr);
    // Life is on display after a plain SetUp, so its disappearance below comes from INTUITION,
    // which acts on the screen as soon as it is added.
    EXPECT_TRUE(screen->gameInfoUI->lifeObj->activeSelf());
    DailyDungeonEffectData row;
    row.effect = DailyDungeonEffectData::Effect::INTUITION;
    loadout->AddDailyDungenEffect(row);
    EXPECT_FALSE(screen->gameInfoUI->lifeObj->activeSelf());
}

}  // namespace
