/*
 * Writes a player's save strings, reads them back and writes them again, and checks that neither
 * text nor fields are lost. A test puts a text into the string member of a Player, calls the
 * matching Set method to parse it into fields, and then checks the fields or the text a Get method
 * builds from them. Cases written by hand cover older, short, empty and malformed texts. The last
 * tests hold the writer to the JSON library's output, with and without memos. Owned items and
 * running events live in static LoginManager dictionaries and table rows in the fixture's store,
 * so they have to be set up before a read that looks them up.
 */
#include "ProfileFixture.h"

#include "profile/SaveText.h"
#include "shop/SeasonPassData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

namespace profiletest {
namespace {

using engine::DateTime;

// Supplies a fully filled profile and two tables of save strings. Both tables are returned by
// value, so a test may extend its copy, as the JSON library test does with the inner texts.
class SaveStringsTest : public ProfileTest {
protected:
    using Writer = std::function<std::string(Player&)>;
    using Writers = std::vector<std::pair<const char*, Writer>>;
    // The JSON save strings the local file holds, each by its writer.
    static Writers FileStringWriters() {
        // These five are JSON objects. The season pass, retry record and tournament tier use
        // slash-separated texts, so they appear in AllStrings but not here, where each text must
        // survive Json::parse.
        return {
            {"PlayerData", [](Player& p) { return p.GetPlayerDataNewString(); }},
            {"SaveData1", [](Player& p) { return p.GetSaveData1NewString(); }},
            {"SaveData2", [](Player& p) { return p.GetSaveData2NewString(); }},
            {"SaveData3", [](Player& p) { return p.GetSaveData3NewString(); }},
            {"EquipmentSaveData", [](Player& p) { return p.GetEquipmentSaveDataNewString(); }},
        };
    }

    // A profile with a value other than the first-run one in every family the strings carry.
    std::shared_ptr<Player> FullProfile() {
        // Starts from a first-run profile, so rows not set below keep their first-run state. A new
        // saved field needs a value here that differs from its default, or the round trip cannot
        // notice that it was lost.
        auto p = NewProfile();
        p->level = 3;
        p->exp = 42;
        p->gold = 1'500;
        // A negative balance has to pass through the text unclamped; the field test expects -3
        // back.
        p->jewel = -3;
        p->stamina = 55;
        p->staminaRecoverStartTime = DateTime::Of(2026, 3, 9, 23, 59, 58);
        p->lastLoginTime = DateTime::Of(2026, 3, 10, 5, 0, 1);
        p->attendanceType = 2;
        p->attendanceStartTime = DateTime::Of(2026, 3, 1);
        p->attendanceCheckTime = DateTime::Of(2026, 3, 9, 6);
        p->attendanceCheck = 9;
        p->goldDungeonCount = 1;
        // The zeros here and below matter: a missing scrollDungeonCount, fastPatrolCount or
        // buyStaminaJewelCount reads as the setting (4, 5 and 7), so a saved 0 shows whether the
        // reader tells a stored zero from an absent member.
        p->scrollDungeonCount = 0;
        p->dailyDungeonCount = 2;
        p->dailyDungeonClear = 1;
        p->dungeonEventCount = 4;
        p->patrolStartTime = DateTime::Of(2026, 3, 10, 8);
        p->savePatrolCount = 3;
        p->savePatrolScroll = 12;
        p->savePatrolEquipment = 1;
        p->fastPatrolCount = 0;
        p->fastPatrolAdsCount = 2;
        p->buyStaminaJewelCount = 0;
        p->buyStaminaAdsCount = 1;
        p->shopDailyBuyItem = {1, 0, 0, 2, 0, 0};
        p->shopDailyGoldOn = false;
        // box2 goes in before box1 on purpose, because the field test expects box2 first after
        // reading, which a sorted container would not give.
        p->useRandomBoxCountDic1.Set("box2", 7);
        p->useRandomBoxCountDic1.Set("box1", 3);
        p->useRandomBoxCountDic3.Set("box9", 0);
        p->buyFreeRandomBoxDate1 = DateTime::Of(2026, 3, 10, 6);
        p->infiniteModeDistance = 1234;

        p->abilityLevel = 2;
        p->abilityOrder = 3;
        p->abilityUpgrade = 1;
        p->abilitySpecialLevel = 1;
        // Slot and type have to agree, since the reader seats an item by its type and not by its
        // place in the text: the weapon belongs in slot 1 and the ring in slot 5. OwnEquipment
        // also makes the item findable in LoginManager::equipDic, where the reader resolves the
        // saved id.
        p->equip[1] = OwnEquipment("w1", EquipmentData::EquipmentType::WEAPON);
        p->equip[5] = OwnEquipment("r1", EquipmentData::EquipmentType::RING);
        // Slot 1 stays empty, so the text has an empty id ahead of b2. Skill books are placed by
        // position, and dropping the empty id would move b2 to slot 1.
        p->skillItem[2] = OwnSkillBook("b2");
        p->itemDic.Set("abilityStone", 5);
        p->itemDic.Set("rareKey", 0);
        // Seven entries, but the text carries six stones: its first number belongs to index 1.
        // Index 0 is not saved and therefore stays 0 here. skillSoul follows the stones after an
        // underscore, giving 1/2/3/4/5/6_77.
        p->upgradeStone = {0, 1, 2, 3, 4, 5, 6};
        p->skillSoul = 77;

        p->dailyDic.Set(3, 9);
        p->dailyStateDic.Set(2, 1);
        p->weeklyDic.Set(45, 1);
        p->achievementDic.Set(1, 100);
        p->dailyStartDate = DateTime::Of(2026, 3, 10, 5);
        p->weeklyCheckDate = DateTime::Of(2026, 3, 9, 5);
        p->eventUid = 31;
        p->eventName = 2;
        p->eventType = 1;
        p->eventIndex = 3;
        p->eventAchievementDic.Set(2, 1);
        p->eventAchievementStateDic.Set(501, 1);
        p->eventCoin = 120;
        p->eventRemainRewardDic.Set(5, 2);
        p->eventStartDate = DateTime::Of(2026, 3, 1);
        p->eventEndDate = DateTime::Of(2026, 3, 31, 23, 59, 59);
        p->eventRewardUid = 4;
        p->eventRewardEndDate = DateTime::Of(2026, 4, 3);
        p->beforeEventUid = 30;
        p->beforeEventName = 1;
        p->beforeEventType = 1;
        p->beforeEventIndex = 2;
        p->beforeEventAchievementDic.Set(7, 3);
        p->beforeEventAchievementStateDic.Set(401, 1);
        p->beforeEventCoin = 9;
        p->beforeEventRemainRewardDic.Set(1, 0);
        p->beforeEventRewardUid = 3;
        p->shopJewelFirstBuyDic.Set("101", true);
        p->shopJewelFirstBuyDic.Set("102", false);
        p->shopPackageBuyDic.Set("201", 2);
        p->shopPackageResetTime = DateTime::Of(2026, 3, 2, 5);
        p->buyGrowthPacakge2 = true;
        p->getGrowthRewardDic1.Set(5, 1);
        p->buyStagePass5 = true;
        p->getStagePassRewardDic9.Set(2, 1);
        p->buyHuntingPass1 = true;
        p->getHuntingPassRewardDic2.Set(200, 1);
        p->buyStagePackageDic.Set(4, 1);
        // The four values are uid 3, stage 2, chapter 1 and clear 2. The reader finds the row by
        // stage and chapter and ignores the saved uid, so both must be those of row 3 or the claim
        // would land elsewhere.
        p->chapterRewardDic.Set(3, Player::ChapterReward{3, 2, 1, 2});
        p->nowHardStage = 3;
        // Gives 2 for row 1, 1 for row 2 and 0 for rows 3 to 8. That agrees with nowHardStage 3:
        // the reader raises a saved 0 to 1 for rows below the current hard stage, so a 0 in row 2
        // would come back as 1 and break the round trip.
        for (int hard = 1; hard <= 8; ++hard) p->hardModeRewardDic.Set(hard, hard == 1 ? 2 : hard < 3 ? 1 : 0);
        // The end date lies after the fixture's present, noon on 10 March 2026, so the reader must
        // switch monthlyAmountOn on. The flag itself is not set here.
        p->monthlyAmountEndDate = DateTime::Of(2026, 4, 1);
        p->monthlyAmountGetDate = DateTime::Of(2026, 3, 10, 6);
        p->piggyBankLevel = 1;
        p->piggyBankStack = 4;
        // The start has to fall in the month of the fixture's present, because a piggy bank
        // started in an earlier month reads back as off.
        p->piggyBankStartDate = DateTime::Of(2026, 3, 5);
        p->piggyBankBuyCheck = {true, false, false};
        p->piggyBankPurchaseDate = DateTime::Of(2026, 3, 5, 7);
        p->accrueDailyPackage = 6;
        p->accrueDailyRewardGetDic.Set(3, 1);
        p->disCountFreePackageLevel = 2;
        p->disCountFreePackageStartDate = DateTime::Of(2026, 3, 8);
        p->removeAdsOn = true;
        // The joinEvent lists run in parallel: index 0 of each describes event 7 and index 1 event
        // 8. They must keep equal lengths.
        p->joinEventUid = {7, 8};
        p->joinEventType = {4, 5};
        p->joinEventName = {1, 2};
        p->joinEventIndex = {1, 1};
        // Empty texts must hold their place in the list, so that the second event does not lose
        // its entry. The texts themselves contain slashes and underscores, which other save lists
        // use as separators.
        p->joinEventData1 = {"1_5_9", ""};
        p->joinEventData2 = {"3/2026_3_1_5_0_0", "2026_3_9_5_0_0"};
        p->joinEventData3 = {"", ""};
        p->joinEventStartDate = {DateTime::Of(2026, 3, 1), DateTime::Of(2026, 3, 2)};
        p->joinEventEndDate = {DateTime::Of(2026, 3, 20), DateTime::Of(2026, 3, 21)};

        // Find is dereferenced at once, so this relies on NewProfile having already added stage_1.
        p->tutorialClearDic.Find("stage_1")->clear = true;
        // Sets the first and the last of the eleven flags, so a list cut short or shifted by one
        // shows up.
        p->unlockList[0] = true;
        p->unlockList[10] = true;
        // The value repeats its own key because the reader takes the key from the first
        // slash-separated field of the entry: start1/3/gold is filed under start1.
        p->bonusDic.Set("start1", "start1/3/gold");
        p->bonusDic.Set("start2", "start2/1");
        // One cleared map is below the three at which stage 2 moves on, so the reader leaves both
        // numbers alone. With 3 it would advance to stage 3.
        p->nowStage = 2;
        p->nowStageClear = 1;
        p->firstLink = 1;
        p->firstCharge = 2;
        p->firstDead = 1;
        p->agreeTerms = 1;
        p->firstAppearEnemyDic.Set("e1", true);
        p->firstAppearEnemyDic.Set("e2", false);
        p->firstAppearGimmickDic.Set("g1", true);
        p->nowMainQuest = 10002;
        p->nowMainQuestCount = 3;
        p->useCouponList = {"WELCOME", "SPRING"};
        p->readPostDic.Set("m1", 1);
        p->readPostDic.Set("m2", 2);
        p->reviewOn = 1;
        p->infiniteModeRewardGetDic.Set(2, 1);
        p->tournamentFreeCount = 0;
        p->tournamentFreeUseDate = DateTime::Of(2026, 3, 10, 7);
        p->tournamentGetRewardSeason = 4;
        p->tournamentGetReward = {2, 1, 0, 0};

        p->tournamentSaveDate = DateTime::Of(2026, 3, 10, 9);
        p->tournamentSeason = 4;
        p->tournamentTier = 2;
        p->tournamentTierIndex = 5;
        p->tournamentMinRank = 11;
        p->tournamentGroupCount = 20;
        p->tournamentSeed = 99;
        // The scores add up to 1710, which the field test expects in tournamentLastSaveScore after
        // reading.
        p->tournamentScoreList = {900, 800, 10};
        // Five numbers make up one reward and the last is getReward. The reader refuses a list
        // whose length is not a multiple of five.
        p->tournamentReward = {{4, 1, 2, 3, 0}, {4, 2, 2, 1, 1}};
        p->tournamentBeforeRewardSeason = 3;
        p->tournamentBeforeReward = {{3, 4, 1, 8, 1}};

        p->fuseDataDic.Set("w9", Player::FuseEquipmentData{"w9", 4});
        p->removeDataDic.Set("w8", Player::FuseEquipmentData{"w8", 0});
        p->upgradeDataDic.Set("w1", Player::UpgradeEquipmentData{"w1", 3, 12, 2});
        p->retryRandomBoxData = std::make_shared<Player::RetryRandomBoxData>();
        p->retryRandomBoxData->playerId = "ABC123";
        p->retryRandomBoxData->itemsList = {{"sword1", 1, 1}, {"sword2", 1, 1}};
        p->retryRandomBoxData->payment = 4;

        // Taken by reference, so the assignments below land in the profile and not in a copy.
        SeasonPassData& pass = p->GetSeasonPassData();
        pass.season = 2;
        pass.startDate = DateTime::Of(2026, 3, 1);
        pass.endDate = DateTime::Of(2026, 3, 31);
        pass.level = 7;
        pass.exp = 40;
        pass.getFreeItemCheck = {false, true, true};
        pass.getChargedItemCheck = {false, true, false};
        pass.dailyQuestCount = {0, 1, 2, 3, 4, 5};
        pass.buyPass = 1;
        pass.buyPassSeason = 2;
        return p;
    }

    // Pairs a writer with the reader of the same text. The read side stores the text in the
    // profile's own string member first, because the Set methods take no argument and parse that
    // member; the season pass is the exception and gets its text through Init.
    struct SaveString {
        const char* name;
        std::function<std::string(Player&)> write;
        std::function<void(Player&, const std::string&)> read;
    };

    // PlayerData stands first, so a profile that reads the whole table in order knows its level
    // before SaveData1 adds up the abilities, which are counted only up to the player's level.
    static std::vector<SaveString> AllStrings() {
        return {
            {"PlayerData", [](Player& p) { return p.GetPlayerDataNewString(); },
             [](Player& p, const std::string& t) {
                 p.playerDataString = t;
                 p.SetPlayerData();
             }},
            {"SaveData1", [](Player& p) { return p.GetSaveData1NewString(); },
             [](Player& p, const std::string& t) {
                 p.saveData1JsonString = t;
                 p.SetSaveData1();
             }},
            {"SaveData2", [](Player& p) { return p.GetSaveData2NewString(); },
             [](Player& p, const std::string& t) {
                 p.saveData2JsonString = t;
                 p.SetSaveData2();
             }},
            {"SaveData3", [](Player& p) { return p.GetSaveData3NewString(); },
             [](Player& p, const std::string& t) {
                 p.saveData3JsonString = t;
                 p.SetSaveData3();
             }},
            {"SeasonPass", [](Player& p) { return p.GetSeasonPassData().GetSeasonPassString(); },
             [](Player& p, const std::string& t) { p.GetSeasonPassData().Init(t); }},
            {"EquipmentSaveData", [](Player& p) { return p.GetEquipmentSaveDataNewString(); },
             [](Player& p, const std::string& t) {
                 p.equipmentSaveDataJsonString = t;
                 p.SetEquipmentSaveData();
             }},
            {"RetryRandomBoxData", [](Player& p) { return p.GetRetryRandomBoxDataNewString(); },
             [](Player& p, const std::string& t) {
                 p.retryRandomBoxDataJsonString = t;
                 p.SetRetryRandomBoxData();
             }},
            {"TournamentTier", [](Player& p) { return p.GetTournamentTierNewString(); },
             [](Player& p, const std::string& t) {
                 p.tournamentTierJsonString = t;
                 p.SetTournamentTierInfo();
             }},
        };
    }
};

// Every string written from a first-run and from a full profile, read into a fresh profile and
// written again gives the same text: the saving change test compares texts.
TEST_F(SaveStringsTest, EveryStringRoundTripsByteForByte) {
    // Holds a factory and not a profile, so that each string starts from a newly built one and no
    // earlier write or read can influence it.
    struct Case {
        const char* profile;
        std::function<std::shared_ptr<Player>()> make;
    };
    // The lambdas capture the fixture because NewProfile and FullProfile are its members. They run
    // inside the loop and not here.
    const Case profiles[] = {{"first run", [this] { return NewProfile(); }}, {"full", [this] { return FullProfile(); }}};
    for (const auto& profile : profiles) {
        for (const auto& s : AllStrings()) {
            SCOPED_TRACE(std::string(profile.profile) + " " + s.name);
            auto original = profile.make();
            const std::string text = s.write(*original);
            // Writing must not change the profile or depend on an earlier write; a writer with
            // such a side effect would make an unchanged profile look changed.
            EXPECT_EQ(text, s.write(*original)) << "writing twice differs";
            // The copy is a bare Player and not a first-run profile, so whatever the second text
            // contains came from the reader and not from first-run setup.
            Player copy;
            ASSERT_NO_THROW(s.read(copy, text));
            const std::string again = s.write(copy);
            // A first-run SaveData2 reads back with event indexes of 1, every hard-mode row and
            // three piggy-bank flags; from then on it is stable like the others.
            const bool normalises = std::string(profile.profile) == "first run" && std::string(s.name) == "SaveData2";
            if (!normalises) {
                EXPECT_EQ(again, text);
            }
            // Even where the first rewrite may differ, the second must not. Reading and writing
            // once more proves that the reader's additions settle after one pass and do not grow
            // with each load.
            Player second;
            ASSERT_NO_THROW(s.read(second, again));
            EXPECT_EQ(s.write(second), again);
        }
    }
}

// Guards against what comparing texts cannot see: a field that neither writer nor reader handles,
// or two fields swapped in both, would still give equal texts.
TEST_F(SaveStringsTest, FullProfileReadsBackFieldByField) {
    auto original = FullProfile();
    Player p;
    // Reads the strings into one Player in table order, as they build on each other through the
    // level. The full profile was created first, so the owned items are already registered when
    // SaveData1 looks up w1, r1 and b2.
    for (const auto& s : AllStrings()) s.read(p, s.write(*original));

    EXPECT_EQ(p.level, 3);
    // FullProfile does not assign beforeLevel, maxExp or maxStamina. They are derived during
    // reading, so these lines check that the derived values follow the saved level.
    EXPECT_EQ(p.beforeLevel, 3);
    EXPECT_EQ(p.maxExp, 300);
    EXPECT_EQ(p.maxStamina, 30);
    EXPECT_EQ(p.jewel, -3);
    EXPECT_EQ(p.staminaRecoverStartTime, DateTime::Of(2026, 3, 9, 23, 59, 58));
    EXPECT_EQ(p.attendanceCheckTime, DateTime::Of(2026, 3, 9, 6));
    EXPECT_EQ(p.fastPatrolCount, 0) << "a saved 0 wins over the setting";
    EXPECT_FALSE(p.shopDailyGoldOn);
    ASSERT_EQ(p.useRandomBoxCountDic1.Count(), 2u);
    EXPECT_EQ(p.useRandomBoxCountDic1.begin()->first, "box2") << "insertion order kept";
    // Compares pointers and not ids: an upgrade made through the owned item must also be visible
    // through the slot.
    EXPECT_EQ(p.equip[1], LoginManager::equipDic.At("w1")) << "the slot shares the owned item";
    EXPECT_EQ(p.equip[5]->instanceId, "r1");
    EXPECT_EQ(p.skillItem[1], nullptr);
    EXPECT_EQ(p.skillItem[2]->instanceId, "b2");
    EXPECT_EQ(p.upgradeStone[6], 6);
    EXPECT_EQ(p.skillSoul, 77);
    EXPECT_EQ(p.dailyDic.At(3), 9);
    // A value for key 3 alone does not shrink the dictionary; the remaining rows are present as
    // well.
    EXPECT_EQ(p.dailyDic.Count(), 45u);
    EXPECT_EQ(p.eventRemainRewardDic.At(5), 2);
    EXPECT_EQ(p.eventCoin, 120);
    EXPECT_EQ(p.beforeEventAchievementDic.At(7), 3) << "the previous event's progress survives a reload";
    EXPECT_EQ(p.beforeEventAchievementStateDic.At(401), 1);
    EXPECT_TRUE(p.shopJewelFirstBuyDic.At("101"));
    EXPECT_TRUE(p.buyGrowthPacakge2);
    EXPECT_EQ(p.getGrowthRewardDic1.At(5), 1);
    EXPECT_EQ(p.getGrowthRewardDic1.At(10), 0);
    EXPECT_EQ(p.chapterRewardDic.At(3).clear, 2);
    EXPECT_EQ(p.hardModeRewardDic.At(1), 2);
    EXPECT_EQ(p.hardModeRewardDic.At(3), 0);
    // Both flags are worked out from the saved dates against the fixture's present.
    EXPECT_TRUE(p.monthlyAmountOn);
    EXPECT_TRUE(p.piggyBankOn);
    EXPECT_EQ(p.piggyBankStackMax, (std::vector<int>{10, 20, 30}));
    ASSERT_EQ(p.joinEventData1.size(), 2u);
    // Two empty texts must come back as two entries and not as an empty list, which would leave
    // this list shorter than joinEventUid.
    EXPECT_EQ(p.joinEventData3, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(p.tutorialClearDic.At("stage_1").clear);
    EXPECT_EQ(p.nowStage, 2);
    // The saved quest is only a number; the reader has to attach the table row too, hence the
    // pointer comparison.
    EXPECT_EQ(p.mainQuest, store->GetAchievementData(10002));
    EXPECT_EQ(p.useCouponList, (std::vector<std::string>{"WELCOME", "SPRING"}));
    EXPECT_EQ(p.tournamentGetReward, (std::array<int, 4>{2, 1, 0, 0}));
    // 900 + 800 + 10, summed while reading since the total is not set by FullProfile.
    EXPECT_EQ(p.tournamentLastSaveScore, 1'710);
    ASSERT_EQ(p.tournamentReward.size(), 2u);
    EXPECT_EQ(p.tournamentReward[1].getReward, 1);
    EXPECT_EQ(p.upgradeDataDic.At("w1").level, 12);
    ASSERT_NE(p.retryRandomBoxData, nullptr);
    EXPECT_EQ(p.retryRandomBoxData->itemsList[1].uid, "sword2");
    EXPECT_EQ(p.GetSeasonPassData().CheckBuyPass(), 1);
}

// The cases set apart three situations that look alike: a missing member takes its default, a
// member too short to use leaves the field untouched, and an old key fills the newer field.
TEST_F(SaveStringsTest, PlayerDataOldAndMissingMembers) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const Player&)> check;
    };
    // Texts carry level, exp and lastLoginTime even when they test something else; a text without
    // lastLoginTime is refused.
    const Case cases[] = {
        {"minimal text takes settings and rolls a shop", R"({"level":1,"exp":0,"lastLoginTime":"1_1_1_0_0_0"})",
         [](const Player& p) {
             // The settings for the daily counters run from 2 to 8 without repeating, so a reader
             // that takes the wrong setting for a counter fails here.
             EXPECT_EQ(p.stamina, 30);
             EXPECT_EQ(p.dailyDungeonCount, 2);
             EXPECT_EQ(p.goldDungeonCount, 3);
             EXPECT_EQ(p.scrollDungeonCount, 4);
             EXPECT_EQ(p.fastPatrolCount, 5);
             EXPECT_EQ(p.fastPatrolAdsCount, 6);
             EXPECT_EQ(p.buyStaminaJewelCount, 7);
             EXPECT_EQ(p.buyStaminaAdsCount, 8);
             EXPECT_EQ(p.shopDailyItem.size(), 6u);
             EXPECT_EQ(p.shopDailyBuyItem, (std::vector<int>(6, 0)));
             EXPECT_TRUE(p.shopDailyGoldOn);
             // Missing start times become the present moment, so no patrol or stamina time builds
             // up from an ancient date.
             EXPECT_EQ(p.patrolStartTime, Now());
             EXPECT_EQ(p.staminaRecoverStartTime, Now());
         }},
        {"numbers as strings read alike",
         R"({"level":"2","exp":"5","gold":"9","lastLoginTime":"2026_3_1_0_0_0","shopDailyGoldOn":"FALSE"})",
         [](const Player& p) {
             EXPECT_EQ(p.level, 2);
             EXPECT_EQ(p.gold, 9);
             // The flag arrives as a string in capitals and still has to read as false, so letter
             // case must not matter.
             EXPECT_FALSE(p.shopDailyGoldOn);
         }},
        {"old keys of stones, unlocks, stage and piggy bank",
         R"({"level":1,"exp":0,"lastLoginTime":"1_1_1_0_0_0","itemsDataString":"1/2/3/4/5/6_9",)"
         R"("unlockDataString":"True/False/True","nowStage":0,"nowStageClear":2,"piggyBankLevel":"2",)"
         R"("piggyBankStack":5,"piggyBankStartDateString":"2026_3_2_0_0_0","piggyBankBuyString":"1/1/0"})",
         [](const Player& p) {
             // The old itemsDataString has six stones, an underscore and the soul count:
             // 1/2/3/4/5/6_9 gives stone 3 a value of 3 and skillSoul 9.
             EXPECT_EQ(p.upgradeStone[3], 3);
             EXPECT_EQ(p.skillSoul, 9);
             // An old save has three flags. The list is filled up with false to eleven, so code
             // that indexes later unlocks stays within range.
             EXPECT_EQ(p.unlockList, (std::vector<bool>{true, false, true, false, false, false, false, false, false,
                                                        false, false}));
             EXPECT_EQ(p.nowStage, 1) << "an old stage 0 reads as 1";
             EXPECT_EQ(p.nowStageClear, 2);
             EXPECT_EQ(p.piggyBankLevel, 2);
             EXPECT_EQ(p.piggyBankStack, 5);
             EXPECT_TRUE(p.piggyBankOn);
             EXPECT_EQ(p.piggyBankBuyCheck, (std::vector<bool>{true, true, false}));
         }},
        {"short attendance and dungeon texts change nothing",
         R"({"level":1,"exp":0,"lastLoginTime":"1_1_1_0_0_0","attendanceDataString":"1/2","dailyDungeonString":"9"})",
         [](const Player& p) {
             // The member is present but has too few fields, so it is skipped whole.
             // goldDungeonCount therefore stays at the 0 of a new Player and does not become the
             // setting's 3, which is reserved for a missing member.
             EXPECT_EQ(p.attendanceType, 0);
             EXPECT_EQ(p.goldDungeonCount, 0);
         }},
        {"a pity uid read twice keeps its first count",
         R"({"level":1,"exp":0,"lastLoginTime":"1_1_1_0_0_0","useRandomBoxCount1String":"a/1/a/5"})",
         [](const Player& p) { EXPECT_EQ(p.useRandomBoxCountDic1.At("a"), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Player per case, because skipped members leave earlier values standing and would
        // carry them into the next case.
        Player p;
        p.playerDataString = c.text;
        ASSERT_NO_THROW(p.SetPlayerData());
        c.check(p);
    }
}

// Pins which texts must throw instead of yielding a half-read profile. EXPECT_ANY_THROW leaves the
// exception type open, as the failures come from different steps such as JSON parsing, dates and
// list shapes.
TEST_F(SaveStringsTest, ReadersRefuseTextThatDoesNotParse) {
    struct Case {
        const char* name;
        std::function<void(Player&)> read;
    };
    // Strictness differs by list: a repeated uid in itemString is refused here, while
    // useRandomBoxCount1String in PlayerData keeps the first count, so a/1/a/5 gives a = 1. A date
    // has to exist in the calendar, which 30 February does not.
    const Case cases[] = {
        {"PlayerData not JSON", [](Player& p) { p.playerDataString = "level=1"; p.SetPlayerData(); }},
        {"PlayerData without lastLoginTime", [](Player& p) { p.playerDataString = R"({"level":1,"exp":0})"; p.SetPlayerData(); }},
        {"PlayerData bad date", [](Player& p) {
             p.playerDataString = R"({"level":1,"exp":0,"lastLoginTime":"2026_2_30_0_0_0"})";
             p.SetPlayerData();
         }},
        {"SaveData1 odd item list", [](Player& p) { p.saveData1JsonString = R"({"itemString":"a/1/b"})"; p.SetSaveData1(); }},
        {"SaveData1 item twice", [](Player& p) { p.saveData1JsonString = R"({"itemString":"a/1/a/2"})"; p.SetSaveData1(); }},
        {"SaveData1 seven stones", [](Player& p) {
             // Six stones are the fixed count before the underscore; a seventh is refused and not
             // dropped.
             p.saveData1JsonString = R"({"upItemsDataString":"1/2/3/4/5/6/7_0"})";
             p.SetSaveData1();
         }},
        {"SaveData1 ability without order", [](Player& p) {
             // The ability record is JSON held as a string inside JSON, hence the escaped quotes.
             // Once the record exists, abilityOrder is required, whereas a missing
             // abilitySpecialLevel counts as 0 and a missing record takes the defaults.
             p.saveData1JsonString = R"({"abilityString":"{\"abilityLevel\":1,\"abilityUpgrade\":0}"})";
             p.SetSaveData1();
         }},
        {"SaveData3 bad unlock flag", [](Player& p) { p.saveData3JsonString = R"({"unlockDataString":"Yes"})"; p.SetSaveData3(); }},
        {"TournamentTier rewards not in fives", [](Player& p) {
             // Seven single fields come first, then an empty score list, then the rewards. Three
             // numbers cannot fill a reward of five, so the text is refused.
             p.tournamentTierJsonString = "1_1_1_0_0_0/1/1/1/1/1/1//1_2_3";
             p.SetTournamentTierInfo();
         }},
        {"SeasonPass of four fields", [](Player& p) { p.GetSeasonPassData().Init("1/1_1_1_0_0_0/1_1_1_0_0_0/1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        EXPECT_ANY_THROW(c.read(p));
    }
}

// Checks where equipped ids end up and how the ability totals are rebuilt. The saved cursor says
// how far the player has bought: rows before it count in full, the row it stands on counts by
// abilityUpgrade, and rows above the player's level do not count.
TEST_F(SaveStringsTest, SaveData1SlotsAndAbilityRebuild) {
    OwnEquipment("glove", EquipmentData::EquipmentType::GLOVE);
    OwnSkillBook("book");
    // The arguments are uid, level, order, option, value per purchase and number of purchases, so
    // this row is worth 1.5 * 3 = 4.5 attack when complete.
    AddAbility(1, 1, 1, AbilityData::Option::ATKUP, 1.5f, 3);
    AddAbility(2, 1, 2, AbilityData::Option::HPUP, 10, 2);
    // Order 0 marks the special ability of its level. It counts through abilitySpecialLevel and
    // not through the order cursor.
    AddAbility(3, 1, 0, AbilityData::Option::REVIVAL, 1.9f, 1);
    AddAbility(4, 2, 1, AbilityData::Option::ATKUP, 4, 5);
    // Sits on level 4, above the level 3 used in the cases, with a value so large that counting it
    // by mistake cannot go unnoticed.
    AddAbility(5, 4, 1, AbilityData::Option::ATKUP, 100, 1);

    struct Case {
        const char* name;
        const char* text;
        int level;
        std::function<void(const Player&)> check;
    };
    const Case cases[] = {
        {"every slot empty", R"({"equipmentString":"/////_//"})", 1,
         [](const Player& p) {
             // Five slashes separate six equipment ids and the two after the underscore separate
             // three skill ids; all are empty and must give null slots.
             for (const auto& slot : p.equip) EXPECT_EQ(slot, nullptr);
             for (const auto& slot : p.skillItem) EXPECT_EQ(slot, nullptr);
         }},
        {"unknown id then an owned glove goes to the glove slot", R"({"equipmentString":"gone/glove////_"})", 1,
         [](const Player& p) {
             // The glove is second in the text but goes to slot 3 by its type. The unknown id
             // before it is passed over without failing the read.
             EXPECT_EQ(p.equip[3]->instanceId, "glove");
             EXPECT_EQ(p.equip[1], nullptr);
             EXPECT_EQ(p.equip[2], nullptr);
         }},
        {"a book after an empty id is the first sub skill", R"({"equipmentString":"/////_/book/"})", 1,
         [](const Player& p) {
             EXPECT_EQ(p.skillItem[1], nullptr);
             EXPECT_EQ(p.skillItem[2]->instanceId, "book");
         }},
        {"cursor on level 2 order 1 with two bought",
         R"({"abilityString":"{\"abilityLevel\":2,\"abilityOrder\":1,\"abilityUpgrade\":2,\"abilitySpecialLevel\":1}"})", 3,
         [](const Player& p) {
             // Row 1 is complete with 1.5 * 3 = 4.5 and row 4 has two of five purchases with 4 * 2
             // = 8, together 12.5. Health is 10 * 2 = 20 from row 2, and the revival value 1.9 is
             // cut to 1.
             EXPECT_FLOAT_EQ(p.abilityAtk, 1.5f * 3 + 4 * 2);
             EXPECT_FLOAT_EQ(p.abilityHp, 20);
             EXPECT_EQ(p.abilityRevival, 1) << "whole-number stats take the value cut";
         }},
        {"levels above the player's are not counted",
         R"({"abilityString":"{\"abilityLevel\":5,\"abilityOrder\":1,\"abilityUpgrade\":0}"})", 3,
         [](const Player& p) {
             // The cursor stands on level 5 but the player is level 3, so level 1 and level 2
             // count in full: 4.5 + 4 * 5 = 24.5. The 100 from level 4 stays out.
             EXPECT_FLOAT_EQ(p.abilityAtk, 1.5f * 3 + 4 * 5);
             EXPECT_EQ(p.abilityRevival, 0) << "no special level read means none bought";
         }},
        {"no ability member gives the defaults", R"({})", 1,
         [](const Player& p) {
             EXPECT_EQ(p.abilityLevel, 1);
             EXPECT_EQ(p.abilityOrder, 1);
             EXPECT_TRUE(p.itemDic.Empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        // Must be set before reading, because the level caps which ability rows are added up.
        p.level = c.level;
        p.saveData1JsonString = c.text;
        ASSERT_NO_THROW(p.SetSaveData1());
        c.check(p);
        // A second read rebuilds from zero rather than adding up.
        ASSERT_NO_THROW(p.SetSaveData1());
        c.check(p);
    }
}

TEST_F(SaveStringsTest, SaveData3ProgressAndOldInputs) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const Player&)> check;
    };
    const Case cases[] = {
        {"empty object gives first-run values", "{}",
         [](const Player& p) {
             // Fourteen entries include the uid 0. The older save further down lacks that one and
             // ends with thirteen.
             EXPECT_EQ(p.tutorialClearDic.Count(), 14u);
             EXPECT_TRUE(p.tutorialClearDic.ContainsKey("0"));
             EXPECT_TRUE(p.tutorialClearDic.ContainsKey("unlockAddStage1"));
             EXPECT_EQ(p.unlockList.size(), 11u);
             EXPECT_EQ(p.nowStage, 1);
             EXPECT_EQ(p.nowMainQuest, 10001);
             EXPECT_EQ(p.tournamentFreeCount, 1);
         }},
        {"stage 0 and main quest 500", R"({"nowStage":0,"nowMainQuest":500})",
         [](const Player& p) {
             // Both numbers lie below the first valid one and are raised to it, to stage 1 and
             // quest 10001.
             EXPECT_EQ(p.nowStage, 1);
             EXPECT_EQ(p.nowMainQuest, 10001);
         }},
        {"a stage with a boss needs one more map", R"({"nowStage":1,"nowStageClear":3})",
         [](const Player& p) {
             // Stage 1 has three maps and a boss, so it takes 4 clears to finish; 3 is still in
             // progress.
             EXPECT_EQ(p.nowStage, 1);
             EXPECT_EQ(p.nowStageClear, 3);
         }},
        {"a stage with every map and its boss cleared moves on", R"({"nowStage":1,"nowStageClear":4})",
         [](const Player& p) {
             // Moving on happens while reading and resets the clear count, so the player starts
             // the next stage at 0.
             EXPECT_EQ(p.nowStage, 2);
             EXPECT_EQ(p.nowStageClear, 0);
         }},
        {"a stage without a boss moves on at its map count", R"({"nowStage":2,"nowStageClear":3})",
         [](const Player& p) { EXPECT_EQ(p.nowStage, 3); }},
        {"the last stage does not move", R"({"nowStage":3,"nowStageClear":9})",
         [](const Player& p) {
             // There is no stage 4 to move to, so even 9 clears must leave both numbers as they
             // were.
             EXPECT_EQ(p.nowStage, 3);
             EXPECT_EQ(p.nowStageClear, 9);
         }},
        {"a stage without a row keeps its progress", R"({"nowStage":42,"nowStageClear":9,"firstDead":2})",
         [](const Player& p) {
             // Without a table row the needed clears are unknown, so nothing is moved. Reading has
             // to go on after logging, or firstDead and later members would be lost.
             EXPECT_EQ(p.nowStage, 42);
             EXPECT_EQ(p.nowStageClear, 9);
             EXPECT_EQ(p.firstDead, 2) << "the members after it are still read";
         }},
        {"older tutorials gain the missing uids, without 0",
         R"({"tutorialClearString":"[{\"uid\":1,\"clear\":true},{\"uid\":2,\"clear\":false}]"})",
         [](const Player& p) {
             // Old saves number their tutorials: uid 1 becomes stage_1. Missing tutorials are
             // added, but 0 is not among them.
             EXPECT_EQ(p.tutorialClearDic.Count(), 13u);
             EXPECT_FALSE(p.tutorialClearDic.ContainsKey("0"));
             EXPECT_TRUE(p.tutorialClearDic.At("stage_1").clear);
         }},
        {"five unlock flags", R"({"unlockDataString":"true/True/FALSE/True/True"})",
         [](const Player& p) {
             // Flags are read in any letter case and the six missing ones become false. A word
             // other than true or false is refused, as the unlock case of the refusal test shows.
             EXPECT_EQ(p.unlockList, (std::vector<bool>{true, true, false, true, true, false, false, false, false,
                                                        false, false}));
         }},
        {"empty unlock text", R"({"unlockDataString":""})",
         [](const Player& p) { EXPECT_EQ(p.unlockList, std::vector<bool>(11, false)); }},
        {"bonus entries keyed by their first field", R"({"bonusDataString":"a/1@b/2/x"})",
         [](const Player& p) {
             // Entries are separated by @ and the whole entry is stored as the value, including
             // its key.
             EXPECT_EQ(p.bonusDic.At("b"), "b/2/x");
             EXPECT_EQ(p.bonusDic.Count(), 2u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        p.saveData3JsonString = c.text;
        // Log lines pile up in the fixture, so they are cleared to count those of this case alone.
        logged.clear();
        ASSERT_NO_THROW(p.SetSaveData3());
        c.check(p);
        // Looked up after the read, since the reader may have moved nowStage. Stage 42 is the case
        // without a row and expects one log line; the others expect none.
        const bool rowMissing = store->GetStageData(p.nowStage) == nullptr;
        const auto noRow = std::count_if(logged.begin(), logged.end(),
                                         [](const std::string& line) { return line.find("no stage row") != std::string::npos; });
        EXPECT_EQ(noRow, rowMissing ? 1 : 0);
    }
}

// These three lists merge into what the profile already holds. An existing entry wins over the
// text, so m1 keeps 0 although the text says 2, and the coupon OLD is not added a second time.
TEST_F(SaveStringsTest, SaveData3ReadersAddAndNeverRemove) {
    Player p;
    p.firstAppearEnemyDic.Set("e1", false);
    p.useCouponList = {"OLD"};
    p.readPostDic.Set("m1", 0);
    p.saveData3JsonString = R"({"firstAppearEnemyCheck":"e1/1/e2/1","useCouponString":"OLD/NEW","readPostString":"m1/2/m2/1"})";
    p.SetSaveData3();
    EXPECT_FALSE(p.firstAppearEnemyDic.At("e1"));
    EXPECT_TRUE(p.firstAppearEnemyDic.At("e2"));
    EXPECT_EQ(p.useCouponList, (std::vector<std::string>{"OLD", "NEW"}));
    EXPECT_EQ(p.readPostDic.At("m1"), 0);
    EXPECT_EQ(p.readPostDic.At("m2"), 1);
}

// SaveData2 carries the most records of differing age, so its reader repairs more than it refuses:
// none of these texts may throw, even where a record has the wrong shape.
TEST_F(SaveStringsTest, SaveData2OldAndEmptyMembers) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const Player&)> check;
    };
    // The date cases are measured against the fixture's present, 10 March 2026 at 12:00:00. A
    // monthly package ending in that second is still on and one ending at 11:59:59 is off. A
    // missing piggy bank purchase date is filled in: with three levels bought it is the start
    // date, with one level it is 05:00 of the present day.
    const Case cases[] = {
        {"empty object", "{}",
         [](const Player& p) {
             // Even an empty object must leave the dictionaries complete, because later lookups by
             // key rely on the rows being there.
             EXPECT_EQ(p.dailyDic.Count(), 45u);
             EXPECT_EQ(p.dailyStateDic.Count(), 2u);
             EXPECT_EQ(p.getStagePassRewardDic7.Count(), 2u);
             EXPECT_EQ(p.buyStagePackageDic.Count(), 2u);
             EXPECT_EQ(p.chapterRewardDic.Count(), 6u);
             EXPECT_EQ(p.hardModeRewardDic.Count(), 8u);
             EXPECT_EQ(p.nowHardStage, 1);
             EXPECT_FALSE(p.monthlyAmountOn);
             EXPECT_FALSE(p.piggyBankOn);
             EXPECT_TRUE(p.joinEventUid.empty());
         }},
        {"hard stage 0 and remove-ads 2", R"({"nowHardStage":0,"removeAdsOn":2})",
         [](const Player& p) {
             EXPECT_EQ(p.nowHardStage, 1);
             // Only the value 1 can mean true here; 2 reads as false, so the flag is not a test
             // for non-zero.
             EXPECT_FALSE(p.removeAdsOn);
         }},
        {"a pass record with an empty first paid track",
         R"({"growthPackageInfoString":"0/0/5_0_10_1//5_0_10_0"})",
         [](const Player& p) {
             // Two bought flags come first, then three reward tracks as pairs. The first track,
             // 5_0_10_1, marks reward 10 as claimed; the second is empty and is filled with rows 5
             // and 10 at 0.
             EXPECT_FALSE(p.buyGrowthPacakge1);
             EXPECT_EQ(p.getGrowthRewardDic1.At(10), 1);
             EXPECT_EQ(p.getGrowthRewardDic2.Count(), 2u);
             EXPECT_EQ(p.getGrowthRewardDic2.At(5), 0);
         }},
        {"a pass record of the wrong shape is dropped", R"({"growthPackageInfoString":"1/1/5_1"})",
         [](const Player& p) {
             // Three fields are too few, so the record is dropped whole: neither the bought flag 1
             // nor the claim 5_1 is taken over, and the defaults stay.
             EXPECT_FALSE(p.buyGrowthPacakge1);
             EXPECT_EQ(p.getGrowthRewardDic1.At(5), 0);
         }},
        {"a pass record of an empty text takes its defaults", R"({"stagePassInfoString":""})",
         [](const Player& p) {
             EXPECT_FALSE(p.buyStagePass1);
             EXPECT_GT(p.getStagePassRewardDic1.Count(), 0u);
             for (const auto& [stage, claimed] : p.getStagePassRewardDic1) EXPECT_EQ(claimed, 0) << stage;
         }},
        {"stage packages: the first of a stage wins", R"({"buyStagePackageString":"4_1/4_0"})",
         [](const Player& p) {
             // The pairs are stage and flag. 4_1 is read first, so the later 4_0 is ignored, and
             // stage 2, which the text does not name, is added with 0.
             EXPECT_EQ(p.buyStagePackageDic.At(4), 1);
             EXPECT_EQ(p.buyStagePackageDic.At(2), 0);
         }},
        {"monthly package ending exactly now is on", R"({"monthlyAmountEndDateString":"2026_3_10_12_0_0"})",
         [](const Player& p) { EXPECT_TRUE(p.monthlyAmountOn); }},
        {"monthly package ended a second ago is off", R"({"monthlyAmountEndDateString":"2026_3_10_11_59_59"})",
         [](const Player& p) { EXPECT_FALSE(p.monthlyAmountOn); }},
        {"piggy bank started last month is off", R"({"piggyBankStartDateString":"2026_2_28_0_0_0"})",
         [](const Player& p) { EXPECT_FALSE(p.piggyBankOn); }},
        {"three bought levels without a purchase date take the start",
         R"({"piggyBankStartDateString":"2026_3_2_0_0_0","piggyBankBuyString":"1/1/1"})",
         [](const Player& p) { EXPECT_EQ(p.piggyBankPurchaseDate, DateTime::Of(2026, 3, 2)); }},
        {"one bought level without a purchase date takes 05:00 today", R"({"piggyBankBuyString":"1/0/0"})",
         [](const Player& p) { EXPECT_EQ(p.piggyBankPurchaseDate, DateTime::Of(2026, 3, 10, 5)); }},
        {"hard rewards with stage 5", R"({"nowHardStage":5,"hardRewardString":"3_0/6_0/2_2/4"})",
         [](const Player& p) {
             // The current hard stage is 5, so unclaimed rows below it become 1: rows 3 and 4, the
             // latter written without a value. Row 6 lies above and stays 0, and the claimed 2 of
             // row 2 is kept.
             EXPECT_EQ(p.hardModeRewardDic.At(3), 1);
             EXPECT_EQ(p.hardModeRewardDic.At(6), 0);
             EXPECT_EQ(p.hardModeRewardDic.At(2), 2);
             EXPECT_EQ(p.hardModeRewardDic.At(4), 1);
             EXPECT_EQ(p.hardModeRewardDic.At(8), 0);
         }},
        {"chapter rewards matched by stage and chapter, not uid",
         R"({"chapterRewardString":"[{\"uid\":7,\"stage\":2,\"chapter\":2,\"clear\":2},{\"uid\":8,\"stage\":2,\"chapter\":9,\"clear\":1},{\"uid\":9,\"stage\":3,\"chapter\":1,\"clear\":1}]"})",
         [](const Player& p) {
             // Stage 2 chapter 2 is row 4 and stage 3 chapter 1 is row 5, whatever uid the save
             // gave them. Stage 2 chapter 9 matches no row and is left out, so the saved uids do
             // not become keys.
             EXPECT_EQ(p.chapterRewardDic.At(4).clear, 2);
             EXPECT_EQ(p.chapterRewardDic.At(5).clear, 1);
             EXPECT_EQ(p.chapterRewardDic.At(1).clear, 0);
             EXPECT_FALSE(p.chapterRewardDic.ContainsKey(7));
         }},
        {"event record old values", R"({"eventAchievementString":"{\"eventUid\":3,\"beforeEventUid\":0,\"eventAchievementString\":\"2/1\",\"eventAchievementRewardString\":\"120/5/2\",\"beforeEventAchievementRewardString\":\"0\",\"eventIndex\":0,\"eventName\":-3}"})",
         [](const Player& p) {
             // An index of 0 is raised to 1 and a negative name to 0, while the missing reward uid
             // reads as -1. In 120/5/2 the first number is the coins and the rest are pairs, here
             // uid 5 with 2 remaining.
             EXPECT_EQ(p.eventIndex, 1);
             EXPECT_EQ(p.eventName, 0);
             EXPECT_EQ(p.eventRewardUid, -1);
             EXPECT_EQ(p.eventAchievementDic.At(2), 1);
             EXPECT_EQ(p.eventCoin, 120);
             EXPECT_EQ(p.eventRemainRewardDic.At(5), 2);
         }},
        {"a daily value list of one token is all zeros",
         R"({"achievementString":"{\"dailyString\":\"5\",\"weeklyString\":\"3/0/7\"}"})",
         [](const Player& p) {
             // The value list is positional, so 3/0/7 fills keys 1, 2 and 3 and the rest get 0. A
             // list of one token is not taken as a value for key 1.
             EXPECT_EQ(p.dailyDic.At(1), 0);
             EXPECT_EQ(p.weeklyDic.At(1), 3);
             EXPECT_EQ(p.weeklyDic.At(3), 7);
             EXPECT_EQ(p.weeklyDic.At(45), 0);
         }},
        {"one joined event with an empty first text",
         R"({"joinEventUidString":"7","joinEventTypeString":"4","joinEventNameString":"1","joinEventIndexString":"1","joinEventData1String":"","joinEventData2String":"x","joinEventData3String":"","joinEventStartDateString":"2026_3_1_0_0_0","joinEventEndDateString":"2026_3_2_0_0_0"})",
         [](const Player& p) {
             // Splitting an empty text must give one empty entry for the one joined event, so that
             // the parallel lists stay equally long.
             EXPECT_EQ(p.joinEventData1, std::vector<std::string>{""});
             EXPECT_EQ(p.joinEventData2, std::vector<std::string>{"x"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        p.saveData2JsonString = c.text;
        ASSERT_NO_THROW(p.SetSaveData2());
        c.check(p);
    }
}

// While an event is running, its live schedule replaces the saved one; progress texts are still
// taken from the save.
TEST_F(SaveStringsTest, JoinedEventsTakeTheRunningSchedule) {
    auto running = std::make_shared<EventData>();
    running->eventUid = 7;
    running->eventName = 9;
    running->eventType = 4;
    running->eventIndex = 2;
    running->eventStartDate = DateTime::Of(2026, 3, 1);
    running->eventEndDate = DateTime::Of(2026, 4, 30);
    // Has to be registered before SetSaveData2, which looks up joined events while reading. Event
    // 8 is left out on purpose to show the other path.
    LoginManager::eventDic.Set(7, running);
    auto original = FullProfile();
    Player p;
    p.saveData2JsonString = original->GetSaveData2NewString();
    p.SetSaveData2();
    // The save said 20 March and name 1; the running event says 30 April and name 9, and the
    // running event wins.
    EXPECT_EQ(p.joinEventEndDate[0], DateTime::Of(2026, 4, 30));
    EXPECT_EQ(p.joinEventName[0], 9);
    EXPECT_EQ(p.joinEventEndDate[1], DateTime::Of(2026, 3, 21)) << "an event no longer running keeps its dates";
    EXPECT_EQ(p.joinEventData1[0], "1_5_9");
}

TEST_F(SaveStringsTest, TournamentTierShortAndLongInputs) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const Player&)> check;
    };
    const Case cases[] = {
        {"empty text is the no-record state", "",
         [](const Player& p) {
             // An empty text must set these values and not throw, since a player without a
             // tournament has no record. The season and seed of -1 cannot be mistaken for real
             // zeros.
             EXPECT_EQ(p.tournamentSaveDate, DateTime::MinValue());
             EXPECT_EQ(p.tournamentSeason, -1);
             EXPECT_EQ(p.tournamentSeed, -1);
             EXPECT_TRUE(p.tournamentScoreList.empty());
             EXPECT_EQ(p.tournamentBeforeRewardSeason, 0);
         }},
        {"seven fields of an older version", "2026_3_1_0_0_0/3/2/1/9/10/5",
         [](const Player& p) {
             // The older text stops after the seed, so scores and rewards are missing and stay
             // empty.
             EXPECT_EQ(p.tournamentSeason, 3);
             EXPECT_EQ(p.tournamentSeed, 5);
             EXPECT_TRUE(p.tournamentReward.empty());
         }},
        {"six scores keep the first five", "1_1_1_0_0_0/1/1/1/1/1/1/6_5_4_3_2_1///",
         [](const Player& p) {
             // The sixth score is cut before summing: 6 + 5 + 4 + 3 + 2 = 20, not 21.
             EXPECT_EQ(p.tournamentScoreList, (std::vector<int>{6, 5, 4, 3, 2}));
             EXPECT_EQ(p.tournamentLastSaveScore, 20);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        p.tournamentTierJsonString = c.text;
        ASSERT_NO_THROW(p.SetTournamentTierInfo());
        c.check(p);
    }
}

// Five fields are the shortest text accepted apart from the empty one; the current format has
// eleven. Fields missing at the end take neutral values.
TEST_F(SaveStringsTest, SeasonPassStrings) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const SeasonPassData&)> check;
    };
    const Case cases[] = {
        {"five fields", "3/2026_3_1_0_0_0/2026_3_31_0_0_0/4/20",
         [](const SeasonPassData& s) {
             EXPECT_EQ(s.lastLoginTime, DateTime::MinValue());
             EXPECT_TRUE(s.getFreeItemCheck.empty());
             EXPECT_EQ(s.buyPassSeason, 0);
             EXPECT_EQ(s.buyPass, 0);
             // maxLevel is not part of the text, so it has to be set while reading.
             EXPECT_EQ(s.maxLevel, 30);
         }},
        {"short and long count fields", "1/1_1_1_0_0_0/1_1_1_0_0_0/1/0/1_1_1_0_0_0/True_False_true//3_4/1_2_3_4_5_6_7/",
         [](const SeasonPassData& s) {
             EXPECT_EQ(s.getFreeItemCheck, (std::vector<bool>{true, false, true}));
             // Quest counts have six places: two numbers are padded with zeros, and of seven the
             // last is dropped.
             EXPECT_EQ(s.dailyQuestCount, (std::array<int, 6>{3, 4, 0, 0, 0, 0}));
             EXPECT_EQ(s.seasonQuestCount, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
         }},
        {"old bought pass of one piece", "1/1_1_1_0_0_0/1_1_1_0_0_0/1/0/1_1_1_0_0_0/////0",
         [](const SeasonPassData& s) {
             // Older saves kept one number in the last field where the current format has two
             // joined by an underscore. The season of the purchase is then taken from the pass
             // itself, here 1.
             EXPECT_EQ(s.buyPassSeason, 1);
             EXPECT_EQ(s.buyPass, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonPassData s;
        ASSERT_NO_THROW(s.Init(c.text));
        c.check(s);
    }
    SeasonPassData empty;
    empty.Init("");
    // An empty pass still writes all eleven fields, with both claim lists empty and the counts as
    // six zeros.
    EXPECT_EQ(empty.GetSeasonPassString(), "0/1_1_1_0_0_0/1_1_1_0_0_0/0/0/1_1_1_0_0_0///0_0_0_0_0_0/0_0_0_0_0_0/0_0");
}

// Lines of grants waiting on the record ride in a tenth field, which older saves lack.
TEST_F(SaveStringsTest, TheGrantRecordCarriesTheLinesHeldBehindIt) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t recordLines;  // 0: no record
        std::vector<std::string> held;
    };
    // An item line is uid, rarity and count, so armor1_4_2 is two pieces of rarity 4. The third
    // text has an empty record and still keeps its held line, so finishing the record must not
    // discard what waits behind it.
    const Case cases[] = {
        {"an older save's nine fields", "P1/sword1_1_2///4/0/True/False/False", 1, {}},
        {"held lines beside a paid record", "P1/sword1_1_2/o1/free/4/0/True/True/False/armor1_4_2_sword3_1_1", 1,
         {"armor1", "sword3"}},
        {"held lines alone once the record is done", "////0/0/False/False/False/armor1_4_2", 0, {"armor1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        p.retryRandomBoxDataJsonString = c.text;
        ASSERT_NO_THROW(p.SetRetryRandomBoxData());
        EXPECT_EQ(p.retryRandomBoxData == nullptr ? 0u : p.retryRandomBoxData->itemsList.size(), c.recordLines);
        std::vector<std::string> held;
        for (const auto& line : p.heldGrantLines) held.push_back(line.uid);
        EXPECT_EQ(held, c.held);
        // Both texts with held lines begin with armor1_4_2, which is why one pair of numbers fits
        // either case.
        if (!p.heldGrantLines.empty()) {
            EXPECT_EQ(p.heldGrantLines[0].rarity, 4);
            EXPECT_EQ(p.heldGrantLines[0].num, 2);
        }
        // The text must come back unchanged, so the tenth field may be written only when lines are
        // held; otherwise the nine-field save would gain a trailing slash.
        EXPECT_EQ(p.GetRetryRandomBoxDataNewString(), c.text);
    }
    Player p;
    p.retryRandomBoxDataJsonString = "P1/sword1_1_2///4/0/False/False/False/armor1_4";
    EXPECT_ANY_THROW(p.SetRetryRandomBoxData()) << "held lines not in threes";
}

TEST_F(SaveStringsTest, SmallRecordsWrittenAsTheirFormats) {
    Player p;
    EXPECT_EQ(p.GetRetryRandomBoxDataNewString(), "") << "no record";
    p.retryRandomBoxData = std::make_shared<Player::RetryRandomBoxData>();
    // The item lines decide whether there is anything to save; an empty record writes the same
    // empty text as no record.
    EXPECT_EQ(p.GetRetryRandomBoxDataNewString(), "") << "a record without item lines";
    p.retryRandomBoxData->playerId = "P1";
    p.retryRandomBoxData->itemsList = {{"sword1", 1, 1}, {"sword2", 1, 1}};
    p.retryRandomBoxData->payment = 4;
    EXPECT_EQ(p.GetRetryRandomBoxDataNewString(), "P1/sword1_1_1_sword2_1_1///4/0/False/False/False");

    Player empty;
    empty.retryRandomBoxDataJsonString = "";
    // Reading the empty text back must not create an empty record, because the null pointer stands
    // for no record.
    empty.SetRetryRandomBoxData();
    EXPECT_EQ(empty.retryRandomBoxData, nullptr);

    EXPECT_EQ(p.GetEquipmentSaveDataNewString(),
              R"({"fuseSaveDataString":"{\"upListString\":\"\",\"removeListString\":\"\"}","upgradeSaveDataString":"{\"equipListString\":\"\"}"})");
    Player fuse;
    fuse.fuseDataDic.Set("a", Player::FuseEquipmentData{"a", 2});
    fuse.fuseSaveDataJsonString = R"({"upListString":"a/4/b/5"})";
    // The text holds pairs of uid and rarity. Entry a is already in the dictionary with rarity 2
    // and keeps it, while b is new and gets 5.
    fuse.SetFuseSaveData();
    EXPECT_EQ(fuse.fuseDataDic.At("a").rarity, 2) << "an entry already present is kept";
    EXPECT_EQ(fuse.fuseDataDic.At("b").rarity, 5);

    Player blank;
    // A bare Player writes ability level and order 0. The defaults of 1 come from reading a save
    // without an ability record, not from construction.
    EXPECT_EQ(blank.GetSaveData1NewString(),
              R"({"abilityString":"{\"abilityLevel\":0,\"abilityOrder\":0,\"abilityUpgrade\":0,\"abilitySpecialLevel\":0}","equipmentString":"/////_//","itemString":"","upItemsDataString":"0/0/0/0/0/0_0"})");
}

// The save strings and the local file are written without the JSON library, so each must be the
// very text the library writes for the same object, escapes, numbers and refusals included.
TEST_F(SaveStringsTest, TheWriterWritesWhatTheJsonLibraryWrites) {
    using SaveText::Json;
    // Built by count because a string literal would end at the zero byte; the loop then adds 1 to
    // 127, which covers control characters, the quote, the backslash and DEL.
    std::string everyAscii(1, '\0');
    for (int c = 1; c < 0x80; ++c) everyAscii += static_cast<char>(c);
    const struct {
        const char* what;
        std::string text;
    } texts[] = {
        {"empty", ""},
        {"every ASCII byte", everyAscii},
        {"a save string inside a save string", R"({"a":"b\"c\\d"})"},
        {"UTF-8 of two, three and four bytes", "caf\xc3\xa9 \xec\x95\x88 \xf0\x9f\x98\x80"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.what);
        // Members are added in the same order on both sides, and that order is not alphabetical,
        // so the comparison covers member order as well as values.
        Json expected = Json::object();
        expected["text"] = c.text;
        // The smallest long long has no positive counterpart, so number code that negates first
        // and then prints digits would overflow here.
        expected["low"] = LLONG_MIN;
        expected["int"] = INT_MAX;
        expected["on"] = true;
        expected["off"] = false;
        const std::string written = SaveText::ObjectText()
                                        .String("text", c.text)
                                        .Int("low", LLONG_MIN)
                                        .Int("int", INT_MAX)
                                        .Bool("on", true)
                                        .Bool("off", false)
                                        .Close();
        EXPECT_EQ(written, expected.dump());
    }
    EXPECT_EQ(SaveText::ObjectText().Close(), "{}");
    // The four texts are a byte that never occurs in UTF-8, an overlong form, an encoded surrogate
    // and a sequence cut off before its last byte.
    for (const std::string bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "ok \xe2\x82"}) {
        // Confirms the library's side first: building the value succeeds and dump is what throws,
        // so the writer has to match that type.
        EXPECT_THROW(Json(bad).dump(), Json::type_error);
        EXPECT_THROW(SaveText::ObjectText().String("text", bad), Json::type_error) << "not UTF-8 is refused alike";
    }

    // Every JSON save text of a first-run and of a full profile reads and dumps back unchanged.
    Writers writers = FileStringWriters();
    // These five texts are embedded as escaped strings in the save strings above. Parsing the
    // outer text does not look inside them, so they are checked on their own.
    writers.insert(writers.end(), {
        {"ability", [](Player& p) { return p.GetAbilityNewString(); }},
        {"achievements", [](Player& p) { return p.GetAchievementNewString(); }},
        {"event achievements", [](Player& p) { return p.GetEventAchievementNewString(); }},
        {"chapter rewards", [](Player& p) { return p.GetChapterRewardNewString(); }},
        {"tutorials", [](Player& p) { return p.GetTutorialClearNewString(); }},
    });
    for (const auto& profile : {NewProfile(), FullProfile()}) {
        for (const auto& [name, write] : writers) {
            SCOPED_TRACE(name);
            const std::string text = write(*profile);
            // Equality after parse and dump means that the text already has the library's spacing,
            // escapes and number forms, and that no member occurs twice.
            EXPECT_EQ(Json::parse(text).dump(), text);
        }
    }
}

TEST_F(SaveStringsTest, AWriterWithAMemoWritesWhatAFreshWriterWrites) {
    using SaveText::Json;
    // Each round writes one object through the same memo; members change, come back, shrink and
    // grow, and a refused text is refused again the next time.
    const struct {
        const char* what;
        std::string a, b;
        int n;
    } rounds[] = {
        {"first", "plain", R"({"x":"y\"z"})", 1},
        {"unchanged", "plain", R"({"x":"y\"z"})", 1},
        {"one member changes", "plain", R"({"x":"w"})", 2},
        {"the old text again", "plain", R"({"x":"y\"z"})", 2},
        {"emptied", "", "", 0},
        {"control bytes and UTF-8", "tab\there\x01", "caf\xc3\xa9 \"", -5},
        {"not UTF-8", "\xc0\xaf", "b", 0},
        {"not UTF-8 again", "\xc0\xaf", "b", 0},
        {"back to plain", "plain", "b", 7},
    };
    // Lives outside the loop so that later rounds meet the state left by earlier ones, including
    // refused ones.
    SaveText::StringMemo memo(true);
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.what);
        const auto write = [&round](SaveText::ObjectText object) {
            // A name is written as it stands, and quoted with the rest.
            return object.String("a", round.a).Int("n", round.n).Bool("on", round.n > 0).String("b", round.b)
                .Int("odd \"name\"\n", 1)
                .Close();
        };
        // The library decides whether a round counts as refused. Testing a is enough because b is
        // valid UTF-8 in every round.
        bool refused = false;
        try {
            Json(round.a).dump();
        } catch (const Json::type_error&) {
            refused = true;
        }
        if (refused) {
            EXPECT_THROW(write(SaveText::ObjectText(memo)), Json::type_error);
            continue;
        }
        const std::string text = write(SaveText::ObjectText(memo));
        EXPECT_EQ(text, write(SaveText::ObjectText()));
        std::string quoted;
        SaveText::AppendString(quoted, text);
        ASSERT_NE(memo.Quoted(text), nullptr);
        // The memo's quoted form must equal quoting the finished text from scratch, or embedding
        // it in the file would give different bytes.
        EXPECT_EQ(*memo.Quoted(text), quoted);
        EXPECT_EQ(memo.Quoted(text + " "), nullptr) << "only the last text has a quoted form";
    }

    // The profile's save strings, written, changed and written again, are what a profile without
    // memos writes, quoted as the file quotes them; a string none of them wrote last has no
    // quoted form.
    auto profile = FullProfile();
    // The twin gets the same changes but writes without remembered parts, which makes it the
    // reference for the profile whose memos stay in place.
    auto twin = FullProfile();
    twin->shopDailyItem = profile->shopDailyItem;  // rolled at random
    for (int change = 0; change < 3; ++change) {
        for (Player* p : {profile.get(), twin.get()}) {
            p->gold += 100;
            p->AddAchievement(1, 1);
            p->AddEventAchievement(1, 1);
            // The ability level moves only in the middle round, so its text is met both changed
            // and unchanged since the round before.
            if (change == 1) p->abilityLevel += 1;
        }
        for (const auto& [name, write] : FileStringWriters()) {
            SCOPED_TRACE(std::string(name) + " after change " + std::to_string(change));
            const std::string text = write(*profile);
            // Cleared before each write, so the twin composes the text anew and a stale memo in
            // the profile cannot be hidden by the same stale memo here.
            twin->saveMemos = Player::SaveMemos{};
            EXPECT_EQ(text, write(*twin));
            std::string quoted;
            SaveText::AppendString(quoted, text);
            // Asked right after the write, because a quoted form exists only for the text a
            // string's writer produced last.
            ASSERT_NE(profile->QuotedSaveString(text), nullptr);
            EXPECT_EQ(*profile->QuotedSaveString(text), quoted);
        }
    }
    EXPECT_EQ(profile->QuotedSaveString(profile->GetTournamentTierNewString()), nullptr);
}

}  // namespace
}  // namespace profiletest
