// The sample content pack as the build writes it: every table loads and every uid a cell names
// exists in the table it names.
#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterData.h"
#include "character/CharacterSkillData.h"
#include "character/CharacterSubSkillData.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "data/GameSettingData.h"
#include "data/InvenItemData.h"
#include "data/PlayerLevelData.h"
#include "enemies/EnemyData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "equipment/AbilityData.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/AttendanceData.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventBingoRewardData.h"
#include "lobby/ChapterRewardData.h"
#include "lobby/PlayerInfoIconData.h"
#include "modes/DailyDungeonEffectData.h"
#include "modes/HardModeData.h"
#include "modes/InfiniteModeData.h"
#include "modes/InfiniteModeRewardData.h"
#include "modes/TournamentRewardData.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "run/StageDropTableData.h"
#include "shop/AccruePackageRewardData.h"
#include "shop/DailyShopProductData.h"
#include "shop/GrowthPackageData.h"
#include "shop/HuntingPassData.h"
#include "shop/PackageData.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"
#include "shop/ShopData.h"
#include "shop/StagePackageData.h"
#include "shop/StagePassData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads the complete built pack afresh for each test and collects the errors logged on the way.
// The tests then read rows through the store, and the small helpers answer whether a uid or text
// code exists. The constructor replaces the resource root, which is shared by the whole process,
// and the destructor puts it back.
class SamplePack : public ::testing::Test {
protected:
    // The order matters. The root must point at the built tree before anything is loaded, and the
    // log handler must be in place before LoadAllTables, or errors from loading would be missed.
    SamplePack() {
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        engine::Log::SetEnabled(true);
        // Only errors are kept; warnings do not count against the pack. The message arrives as a
        // view, so it is copied into a string that outlives the call.
        handler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::ERROR) errors.emplace_back(m);
        });
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->LoadAllTables();
    }
    // The handler captures this fixture, so it must be removed before the members it writes to are
    // gone. The destructor's body runs ahead of the members' destruction, which gives that order.
    ~SamplePack() override {
        engine::Log::RemoveHandler(handler);
        engine::Resources::SetRoot(previousRoot);
    }

    bool IsItem(const std::string& uid) const { return store->GetInvenItemData(uid) != nullptr; }
    bool IsEquipment(const std::string& uid) const { return store->GetEquipmentData(uid) != nullptr; }
    bool IsSkillBook(const std::string& uid) const { return store->GetSkillItemData(uid) != nullptr; }
    bool IsEnemy(const std::string& uid) const { return store->GetEnemyData(uid) != nullptr; }
    // For cells that name a reward without saying its kind: a match in any one of the three tables
    // is enough.
    bool IsAnyItem(const std::string& uid) const { return IsItem(uid) || IsEquipment(uid) || IsSkillBook(uid); }
    // Tells whether the code has an entry at all; whether its texts are filled in is checked by a
    // separate test.
    bool HasText(const std::string& code) const { return store->multiStringDic->ContainsKey(code); }
    // An item of a kind: equipment and skill books have tables of their own.
    bool IsItemOfType(ItemData::ItemType type, const std::string& uid) const {
        // NONE stands for a cell without an item, so whatever uid goes with it is accepted. Kinds
        // without a table of their own, such as money, are looked up among the inventory items.
        switch (type) {
            case ItemData::ItemType::EQUIPMENT: return IsEquipment(uid);
            case ItemData::ItemType::SKILLBOOK: return IsSkillBook(uid);
            case ItemData::ItemType::NONE: return true;
            default: return IsItem(uid);
        }
    }

    std::filesystem::path previousRoot;
    std::vector<std::string> errors;
    int handler = 0;
    // A member, so it exists before the constructor's body creates the store's object and is
    // destroyed after the destructor's body has run.
    engine::Application app;
    DBManager* store = nullptr;
};

// A new account rolls its daily shop from these rows at its first sign-in.
TEST_F(SamplePack, DailyShopRollsFromThePackForEveryStage) {
    // A new player is made for each stage, so the second roll cannot lean on offers left from the
    // first.
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        Player player;
        player.SetNowStage(stage);
        ASSERT_NO_THROW(player.InitShopDailyItem());
        ASSERT_EQ(player.shopDailyItem.size(), 6u);
        // The first offer is fixed, unlike the rest, of which just the form is checked. Splitting
        // at each underscore gives MONEY, jewel, NONE, 30 and 0, the five parts that every offer
        // must have. A uid containing an underscore would add a part and fail the check.
        EXPECT_EQ(player.shopDailyItem[0], "MONEY_jewel_NONE_30_0");
        for (const auto& offer : player.shopDailyItem) EXPECT_EQ(Cell::Split(offer, '_').size(), 5u) << offer;
    }
}

TEST_F(SamplePack, EveryTableLoadsWithRowsAndWithoutAnError) {
    // The first error is printed on failure; the guard avoids calling front on an empty list,
    // because the message is evaluated only when the check fails but must still be valid then.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    // The steps are walked by number, and the file name of each step labels a failure. A table
    // that loads without an error but holds no rows is caught here.
    for (int step = 0; step < DBManager::kTableSteps; ++step) {
        SCOPED_TRACE(DBManager::TableFile(step));
        EXPECT_GT(store->TableRowCount(step), 0u);
    }
}

// Settings are found by text key, so a misspelt or absent key shows up only when it is read. The
// first list holds keys whose values must read as whole numbers, the second those that need only
// be present. A new setting belongs in the list that fits how its value is used.
TEST_F(SamplePack, HoldsEveryGameSettingTheCodeReads) {
    const char* integers[] = {
        "stamina_max", "patrol_rewardPercent", "patrol_intervalMinute", "patrol_fastCount", "patrol_fastAdsCount",
        "patrol_fastStaminaCost", "dailyDungeon_count", "goldDungeon_count", "scrollDungeon_count", "stamina_buy_count",
        "stamina_ads_count", "link_reward_jewel", "loading_tip_maxNum", "bonusBoxChance", "bonusBoxGetMax",
        "gimmick_delayDecrease", "gimmick_delayDecreaseSection", "gimmick_leaf_accelY", "gimmick_leaf_heal",
        "gimmick_leaf_speedX", "gimmick_leaf_speedY", "gimmick_rock_accel", "gimmick_rock_speed",
        "gimmick_rock_warningTime", "gimmick_sandStorm_speedDebuf", "gimmick_water_removeDelay", "gimmick_water_speed",
        "map_type_count", "mapRepeatRimit", "maxBonusBox", "mode_infinite_skillNum", "mode_infinite_skip",
        "mode_infinite_windField", "mode_infinite_windFiled_speed", "revival_healLife", "revival_jewel",
        "revival_limitTime", "stage_gold_divide", "stage_gold_prediction", "stageLevelAddExp", "stageLevelMaxExp",
        "trap_basicDamage", "unlock_addStage1", "mode_infinite_windFiled_time", "inventory_equipment_max",
        "mode_infinite_maxDistance", "nickname_change_cost", "patrol_maxHour", "stamina_ads_value", "stamina_buy_value",
        "stamina_recoverTime", "unlock_hardMode", "unlock_itemUpStage", "unlock_tournament", "skill_addOptionGold",
        "skill_addOptionSoul", "skill_disassemble_hero", "skill_disassemble_legend", "skill_disassemble_myth",
        "skill_disassemble_rare", "dailyDungeon_reward", "patrol_fastTime", "randomBox_ceilingCount1",
        "randomBox_ceilingCount2", "randomBox_ceilingCount3", "randomBox_discount_ten"};
    for (const char* key : integers) {
        SCOPED_TRACE(key);
        const auto setting = store->GetGameSettingData(key);
        // Asserted and not merely expected, since the next line goes through the pointer.
        ASSERT_NE(setting, nullptr);
        EXPECT_NO_THROW(setting->GetIntValue());
    }
    // These values are not required to read as a single whole number, so only their presence is
    // checked.
    const char* others[] = {"piggyBankStackMax", "piggyBankReward", "bonusBoxCatalog", "bonusBoxDelay",
                            "bonusBoxRandomY", "bonusBoxSpeed", "gimmick_delay", "gimmick_delayLimit",
                            "gimmick_meteor_randomSpeedX", "gimmick_meteor_randomSpeedY", "gimmick_meteor_randomX",
                            "gimmick_rock_randomDelay", "gimmick_rock_randomNum", "gimmick_rock_randomX",
                            "gimmick_sandStorm_duration", "gimmick_sandStorm_speed", "gimmick_startDelay",
                            "gimmick_water_randomX", "stamina_buy_jewel"};
    for (const char* key : others) {
        SCOPED_TRACE(key);
        EXPECT_NE(store->GetGameSettingData(key), nullptr);
    }
    // The value of this setting is itself a key: it names a random box catalogue, which must exist
    // too.
    EXPECT_NE(store->GetRandomBoxCatalogListData(store->GetGameSettingData("bonusBoxCatalog")->value), nullptr);
}

TEST_F(SamplePack, HasTheRowsARunNeeds) {
    EXPECT_GE(store->GetStageNum(), 6);
    EXPECT_GE(store->GetHardStageNum(), 1);
    const int kinds[] = {0, 1, 2, 3, 5, 6, 8, 9};  // stage, daily, gold, scroll, tutorial, infinite, hard, tournament
    for (const int kind : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_NE(store->GetStageDataDic(kind), nullptr);
    }
    bool bossless = false;
    // A single stage without a boss is enough, so the results are gathered with or over the whole
    // table and checked once after the loop.
    for (const auto& [number, stage] : *store->GetStageDataDic(0)) bossless |= stage->bossUidString == "-";
    EXPECT_TRUE(bossless);
    for (const char* uid : {"100", "101", "102", "103", "104", "200", "201", "202", "203"}) EXPECT_TRUE(IsEnemy(uid)) << uid;
    EXPECT_NE(store->GetCharacterSkillData(7), nullptr);
    EXPECT_NE(store->GetCharacterSkillData(6), nullptr);
    EXPECT_EQ(store->GetEquipmentBuffData(25)->effect, BuffData::EFFECT::ADDMULTI);
    for (int key = 1; key <= 16; ++key) EXPECT_NE(store->GetEquipmentRarityData(key), nullptr) << key;
    // The level table must cover each step below the highest level any rarity allows. With a
    // highest level of 30, rows 1 to 29 are required, because no step leads on from level 30. The
    // limit is read from the data, so raising it in the rarity table raises the demand here.
    int topLevel = 0;
    for (const auto& [key, row] : *store->equipmentRarityDic) topLevel = std::max(topLevel, row->maxLevel);
    for (int level = 1; level < topLevel; ++level) EXPECT_NE(store->GetEquipmentLevelData(level), nullptr) << level;
    // Both lists must offer at least one piece for each of the six slots. The flags start anew for
    // every slot, so a piece found for one slot does not count for the next.
    for (int slot = 1; slot <= 6; ++slot) {
        bool normal = false;
        bool relic = false;
        for (const auto& row : *store->equipmentNormalList) normal |= static_cast<int>(row->equipmentType) == slot;
        for (const auto& row : *store->equipmentRelicList) relic |= static_cast<int>(row->equipmentType) == slot;
        EXPECT_TRUE(normal && relic) << slot;
    }
    for (const char* stone : {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp", "abilityStone"}) {
        EXPECT_TRUE(IsItem(stone)) << stone;
    }
    // For uids 1 to 45 the row's uid equals the number of its effect, so either can stand for the
    // other in that range.
    for (int uid = 1; uid <= 45; ++uid) EXPECT_EQ(static_cast<int>(store->GetStageBuffData(uid)->effect), uid);
}

// Goes table by table and looks up each uid in the table its column refers to. Some columns always
// point at one table, others depend on a kind stored beside the uid, and a few allow a marker such
// as "-" in place of a uid. A new column that names a row elsewhere should get its own lookup
// here.
TEST_F(SamplePack, EveryUidACellNamesExists) {
    for (const auto& [uid, stage] : *store->stageDic) {
        SCOPED_TRACE("stage " + std::to_string(uid));
        for (const auto& enemy : stage->enemyUidArray) EXPECT_TRUE(IsEnemy(enemy)) << enemy;
        // A boss list of the single entry "-" is a stage without a boss.
        for (const auto& boss : stage->bossList) EXPECT_TRUE(boss == "-" || IsEnemy(boss)) << boss;
        for (const auto& boss : stage->midBossUids) EXPECT_TRUE(IsEnemy(boss)) << boss;
    }
    for (const auto& [uid, character] : *store->characterDic) {
        EXPECT_NE(store->GetCharacterSkillData(character->skillUid), nullptr);
        EXPECT_NE(store->GetCharacterSkillData(character->passiveUid), nullptr);
    }
    for (const auto& [uid, equipment] : *store->equipmentDic) {
        SCOPED_TRACE(uid);
        // Equipment has five options, numbered from 1, each a name with a value. The value is a
        // uid only under the names "buff" and "equipBuff", which point at different tables; under
        // other names it is not looked up.
        for (int k = 1; k <= 5; ++k) {
            const int value = static_cast<int>(equipment->OptionValue(k));
            if (equipment->OptionName(k) == "buff") {
                EXPECT_NE(store->GetStageBuffData(value), nullptr);
            }
            if (equipment->OptionName(k) == "equipBuff") {
                EXPECT_NE(store->GetEquipmentBuffData(value), nullptr);
            }
        }
    }
    for (const auto& [uid, book] : *store->skillItemDic) {
        // The same column points at two tables: the kind of the book decides whether its skill is
        // a main or a sub skill.
        if (book->skillType == SkillItemData::SkillType::MAINSKILL) {
            EXPECT_NE(store->GetCharacterSkillData(book->skillUid), nullptr) << uid;
        } else {
            EXPECT_NE(store->GetCharacterSubSkillData(book->skillUid), nullptr) << uid;
        }
    }
    for (const auto& [uid, shop] : *store->shopDic) {
        SCOPED_TRACE("shop " + std::to_string(uid));
        // The category decides what itemId means: a random box, a package, a daily product or an
        // item.
        switch (shop->category) {
            case ShopData::Category::RANDOMBOX: EXPECT_NE(store->GetRandomBoxData(shop->itemId), nullptr); break;
            case ShopData::Category::PACKAGE:
                // Shop uids from 5001 sell stage packages.
                if (uid >= 5001 && uid <= 5999) {
                    EXPECT_NE(store->GetStagePackageData(shop->itemId), nullptr);
                } else {
                    EXPECT_NE(store->GetPackageData(shop->itemId), nullptr);
                }
                break;
            // The daily shop counts from 0 while the product table's keys start one higher, so
            // itemId "0" refers to the product "1". The key is text, hence the conversion to a
            // number and back.
            case ShopData::Category::DAILY: EXPECT_NE(store->GetDailyProductData(std::to_string(std::stoi(shop->itemId) + 1)), nullptr); break;
            // The remaining categories sell things directly, so the uid may be an item, equipment
            // or a skill book.
            default: EXPECT_TRUE(IsAnyItem(shop->itemId)) << shop->itemId;
        }
    }
    for (const auto& [uid, package] : *store->packageDic) {
        for (const auto& line : package->equipmentUidListDic) EXPECT_TRUE(IsEquipment(line.uid)) << line.uid;
    }
    for (const auto& [uid, package] : *store->stagePackageDic) {
        // The link runs both ways: a stage package names its shop row, and the shop rows checked
        // above name their packages.
        EXPECT_NE(store->GetShopData(package->shopUid), nullptr);
        for (const auto& line : package->equipmentUidListDic) EXPECT_TRUE(IsEquipment(line.uid)) << line.uid;
    }
    for (const auto& [uid, box] : *store->randomBoxDic) {
        // A random box is also an inventory item under the same uid, so each box needs a row in
        // both tables.
        EXPECT_TRUE(IsItem(uid)) << uid;
        for (const auto& catalog : box->randomCatalog) EXPECT_NE(store->GetRandomBoxCatalogListData(catalog), nullptr) << catalog;
    }
    for (const auto& [uid, entry] : *store->randomBoxCatalogDic) {
        // The category is stored as text here, so it is first turned into an item kind, which then
        // picks the table to search.
        EXPECT_TRUE(IsItemOfType(EnumOrFirst<ItemData::ItemType>(entry->category), entry->itemUid)) << uid;
    }
    for (const auto& [uid, reward] : *store->chapterRewardDic) {
        // Kinds and uids are parallel lists, matched by position. Equal lengths are asserted
        // before the loop, since it uses one index for both.
        ASSERT_EQ(reward->rewardType.size(), reward->rewardUid.size());
        for (std::size_t i = 0; i < reward->rewardType.size(); ++i) {
            EXPECT_TRUE(IsItemOfType(reward->rewardType[i], reward->rewardUid[i])) << reward->rewardUid[i];
        }
    }
    for (const auto& [level, row] : *store->playerLevelDic) {
        for (std::size_t i = 0; i < row->rewardType.size(); ++i) {
            EXPECT_TRUE(IsItemOfType(row->rewardType[i], row->rewardUid[i])) << row->rewardUid[i];
        }
    }
    for (const auto& [uid, quest] : *store->achievementDic) {
        // The marker "-" stands for no item; anything else must be found in one of the three item
        // tables.
        for (const auto& item : quest->rewardItemUid) EXPECT_TRUE(item == "-" || IsAnyItem(item)) << item;
        // A link of 0 means that no other achievement follows, so there is nothing to look up.
        if (quest->linked != 0) {
            EXPECT_NE(store->GetAchievementData(quest->linked), nullptr);
        }
    }
    // A day may pay hours of patrol gold or upgrade stones, which the grant turns into items.
    for (const auto& [uid, day] : *store->attendanceDic) {
        const bool patrol = day->rewardUid == "gold_patrol" || day->rewardUid == "randomUp_patrol";
        EXPECT_TRUE(patrol || IsItemOfType(day->rewardType, day->rewardUid)) << uid;
    }
    for (const auto& [uid, row] : *store->eventAchievementRewardDic) EXPECT_TRUE(IsItemOfType(row->rewardType, row->rewardUid));
    for (const auto& [uid, row] : *store->stageDropTableDic) EXPECT_TRUE(IsItemOfType(row->itemType, row->itemUid)) << uid;
    for (const auto& [uid, row] : *store->accruePackageRewardDic) EXPECT_TRUE(IsItemOfType(row->rewardType, row->rewardUid));
    // This table and the two pass tables below have one free and two charged rewards per row. They
    // are plain items only, so equipment or a skill book in these columns fails.
    for (const auto& [uid, row] : *store->growthPackageDic) {
        EXPECT_TRUE(IsItem(row->freeRewardUid) && IsItem(row->chargedRewardUid1) && IsItem(row->chargedRewardUid2));
    }
    for (const auto& [uid, row] : *store->stagePassDic) {
        EXPECT_TRUE(IsItem(row->freeRewardUid) && IsItem(row->chargedRewardUid1) && IsItem(row->chargedRewardUid2));
    }
    for (const auto& [uid, row] : *store->huntingPassDic) {
        EXPECT_TRUE(IsItem(row->freeRewardUid) && IsItem(row->chargedRewardUid1) && IsItem(row->chargedRewardUid2));
    }
    for (const auto& [uid, row] : *store->hardModeDic) {
        // A hard mode row and the hard stage it describes share a number: the uid of one is the
        // stage key of the other.
        EXPECT_NE(store->GetStageData(static_cast<int>(StageData::MapType::HARD), uid), nullptr);
        for (std::size_t i = 0; i < row->rewardList.size(); ++i) {
            // The kind is stored as a number in this table, hence the cast before the lookup.
            EXPECT_TRUE(IsItemOfType(static_cast<ItemData::ItemType>(row->rewardType[i]), row->rewardList[i].uid));
        }
    }
    for (const auto& [uid, row] : *store->eventBingoRewardDic) {
        for (const auto& item : row->rewardUids) EXPECT_TRUE(IsAnyItem(item)) << item;
    }
    for (const auto& [uid, row] : *store->tournamentRewardDic) {
        for (const auto& item : row->rewardUid) EXPECT_TRUE(IsAnyItem(item)) << item;
    }
    for (const auto& [uid, row] : *store->dailyShopProductDic) {
        // The equipment slots "4" and "5" offer rarities, by number; the others offer items.
        const bool rarities = uid == "4" || uid == "5";
        for (const auto& item : row->product) {
            if (rarities) {
                // Parsing throws on text that is no number, which fails the test as well. Valid
                // numbers run from COMMON to MYTH, so NONE is not accepted as an offer.
                const int rarity = Cell::ParseInt(item);
                EXPECT_TRUE(rarity >= static_cast<int>(ItemData::Rarity::COMMON) &&
                            rarity <= static_cast<int>(ItemData::Rarity::MYTH))
                    << item;
            } else {
                EXPECT_TRUE(IsAnyItem(item)) << item;
            }
        }
    }
    for (const auto& [uid, row] : *store->infiniteModeDic) {
        // This call must stay ahead of the loop, which checks enemyUidArray as it stands after it.
        row->SetEnemyUidList();
        for (const auto& enemy : row->enemyUidArray) EXPECT_TRUE(IsEnemy(enemy)) << enemy;
    }
    for (const auto& [uid, row] : *store->infiniteModeRewardDic) {
        // The reward text is a flat list in groups of three, with the uid first. Six pieces hold
        // two rewards, whose uids are at 0 and 3. An empty text splits into one empty piece, and
        // as 1 is no multiple of 3 it fails too.
        const auto pieces = Cell::Split(row->rewardString);
        ASSERT_EQ(pieces.size() % 3, 0u);
        for (std::size_t i = 0; i < pieces.size(); i += 3) EXPECT_TRUE(IsAnyItem(pieces[i])) << pieces[i];
    }
}

// The codes are gathered from all the tables first and looked up in one pass at the end.
// Duplicates do no harm: they are just looked up again. Codes that no row holds, such as the names
// built from an enemy's uid and the fixed ones used by code, are added by hand.
TEST_F(SamplePack, EveryTextCodeARowNamesHasItsTexts) {
    std::vector<std::string> codes;
    for (const auto& [uid, row] : *store->invenItemDic) codes.insert(codes.end(), {row->name, row->explain});
    for (const auto& [uid, row] : *store->equipmentDic) codes.insert(codes.end(), {row->name, row->explain});
    // The buff-taken slide-in explains a buff by its explanation code and "_info".
    for (const auto& [uid, row] : *store->stageBuffDic) codes.insert(codes.end(), {row->name, row->explain, row->explain + "_info"});
    for (const auto& [uid, row] : *store->equipmentBuffDic) codes.insert(codes.end(), {row->name, row->explain});
    for (const auto& [uid, row] : *store->characterSkillDic) codes.insert(codes.end(), {row->name, row->explain});
    for (const auto& [uid, row] : *store->shopDic) codes.insert(codes.end(), {row->name, row->explain});
    // Achievements contribute an explanation only, unlike the rows that also carry a name.
    for (const auto& [uid, row] : *store->achievementDic) codes.push_back(row->explain);
    for (const auto& [uid, row] : *store->eventAchievementDic) codes.insert(codes.end(), {row->name, row->explain});
    for (const auto& [uid, row] : *store->playerInfoIconDic) codes.insert(codes.end(), {row->name, row->explain});
    for (const auto& [uid, row] : *store->dailyDungeonEffectDic) codes.insert(codes.end(), {row->name, row->explain});
    for (const auto& [uid, row] : *store->enemyDic) {
        // Enemy rows hold no text codes of their own; both codes are formed from the uid, so enemy
        // "100" needs word_enemy_name_100 and message_enemy_explain_100.
        codes.push_back("word_enemy_name_" + uid);
        codes.push_back("message_enemy_explain_" + uid);
    }
    for (const char* code : {"word_notice", "message_gameQuit", "word_cancel", "word_quit", "message_chapterReward_getAll",
                             "message_ability_needLevel", "word_free", "word_ad"}) {
        codes.emplace_back(code);
    }
    // Tips are numbered from 1 up to and including the setting, so raising loading_tip_maxNum
    // requires another text for each added tip.
    for (int tip = 1; tip <= store->GetGameSettingData("loading_tip_maxNum")->GetIntValue(); ++tip) {
        codes.push_back("message_loading_tip_" + std::to_string(tip));
    }
    for (const auto& code : codes) EXPECT_TRUE(HasText(code)) << code;
    // Every entry has one slot per language, eight in all, even where a slot is left empty.
    for (const auto& [code, texts] : *store->multiStringDic) EXPECT_EQ(texts.size(), 8u) << code;
}

// Korean is written for every row and English stands in for the languages not written yet, so a
// language slot is either its own text or empty (the table then shows English), never a copy of
// the English. A language's own name reads the same in every language.
TEST_F(SamplePack, EveryTextHasItsKoreanAndNoLanguageCopiesTheEnglish) {
    // Three Latin letters in a row count as a word. "Lv.{0}" has only two and does not match, so
    // the Korean may equal it.
    const std::regex word("[A-Za-z]{3,}");
    for (const auto& [code, texts] : *store->multiStringDic) {
        SCOPED_TRACE(code);
        // Asserted before the slots are indexed, because the lines below read up to the eighth.
        ASSERT_EQ(texts.size(), 8u);
        const std::string& korean = texts[0];
        const std::string& english = texts[1];
        EXPECT_FALSE(korean.empty());
        EXPECT_FALSE(english.empty());
        // A text that is the same in all eight slots is taken as a language's own name and
        // skipped. One differing slot is enough to bring the entry under the checks below.
        if (std::all_of(texts.begin(), texts.end(), [&](const std::string& t) { return t == english; })) continue;
        // "{0} +{1}" and "Lv.{0}" read the same in Korean; a text with words does not.
        if (std::regex_search(english, word)) {
            EXPECT_NE(korean, english);
        }
        // Languages are counted from 1, so 3 to 8 are the slots at index 2 to 7, those after
        // Korean and English. An empty slot passes, as the English has already been found not to
        // be empty.
        for (std::size_t language = 3; language <= 8; ++language) {
            EXPECT_NE(texts[language - 1], english) << "language " << language << " copies the English";
        }
    }
}

// The buff tables keep the numbering code relies on, and the per-frame rule of the stage buff
// base fires the rows that act once and never the rows that wait for their triggers.
TEST_F(SamplePack, BuffTablesKeepTheUidConventionsAndThePerFrameRule) {
    using Effect = BuffData::EFFECT;
    for (int uid = 1; uid <= 45; ++uid) EXPECT_EQ(static_cast<int>(store->GetStageBuffData(uid)->effect), uid) << uid;
    // From FIREMASTER to MAGICSWORDMASTER the uid is one higher than the effect's number, unlike
    // the first 45 rows, where the two are equal. Code that turns one into the other must add or
    // subtract 1 in this range.
    for (int effect = static_cast<int>(Effect::FIREMASTER); effect <= static_cast<int>(Effect::MAGICSWORDMASTER); ++effect) {
        const auto master = store->GetStageBuffData(effect + 1);
        ASSERT_NE(master, nullptr) << effect;
        EXPECT_EQ(static_cast<int>(master->effect), effect);
    }
    EXPECT_NE(store->GetStageBuffData(54), nullptr);
    EXPECT_NE(store->GetStageBuffData(55), nullptr);
    EXPECT_EQ(store->GetStageBuffData(58)->effect, Effect::GROUNDCRUSH);
    // In this row the target column limits how many enemies a chain strikes, so it must lie
    // between 1 and 3.
    const int chained = store->GetStageBuffData(3)->target;
    EXPECT_GE(chained, 1);
    EXPECT_LE(chained, 3) << "a chain strikes at most three";
    EXPECT_EQ(store->GetEquipmentBuffData(25)->effect, Effect::ADDMULTI);

    // On the character the base fires a row every frame with duration 0, or with target -1.
    const auto firesEachFrame = [](const BuffData& row) { return row.duration == 0 || row.target == -1; };
    // These effects wait for an event. A duration of 0 or a target of -1 in such a row would set
    // it off every frame, so the data must avoid both values.
    const std::set<Effect> triggered{Effect::ELEMENTF, Effect::ELEMENTI, Effect::VAMPIRE, Effect::HARVEST,
                                     Effect::MULTI2,   Effect::MULTI3,   Effect::REVIVAL, Effect::THROWSWORDF,
                                     Effect::THROWSWORDI, Effect::THROWSWORDL, Effect::JUMPATTACKSUB, Effect::GROUNDCRUSH};
    // These are the opposite case: they need one of the two values, or they would not act when
    // switched on.
    const std::set<Effect> once{Effect::MANABATTERY, Effect::SKILLMASTER, Effect::ELEMENTMASTER, Effect::THROWINGMASTER};
    // Rows are sorted by effect and not by uid, so each row that shares an effect is held to the
    // same rule. Effects in neither set are free to use any duration and target.
    for (const auto& [uid, row] : *store->stageBuffDic) {
        SCOPED_TRACE(uid);
        if (triggered.count(row->effect)) {
            EXPECT_FALSE(firesEachFrame(*row)) << "left to its triggers";
        }
        if (once.count(row->effect)) {
            EXPECT_TRUE(firesEachFrame(*row)) << "acts at its switch-on";
        }
    }
}

}  // namespace
