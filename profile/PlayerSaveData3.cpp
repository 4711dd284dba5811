// The SaveData3 save string: progress and one-time state.
#include "data/Cell.h"
#include "data/DBManager.h"
#include "engine/CompilerFaults.h"
#include "engine/Log.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "run/StageData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

using SaveText::Json;

namespace {

// Writes each entry as its key, a slash and 1 or 0, so {a: true, b: false} becomes "a/1/b/0" and
// an empty dictionary gives an empty string. The slash also separates entries, so a key that
// contains one would shift every pair after it when ReadFlagPairs splits the text.
std::string FlagPairs(const Player::FlagDic& dic) {
    std::string text;
    for (const auto& [key, on] : dic) {
        if (!text.empty()) text += '/';
        text += key;
        text += on ? "/1" : "/0";
    }
    return text;
}

// Takes the pieces two at a time, key then flag. The count is checked before the first insert, so
// a text with an odd number of pieces throws and leaves the dictionary as it was. A flag other
// than "1" reads as false.
void ReadFlagPairs(const std::string& text, Player::FlagDic& dic) {
    const auto pieces = Cell::Split(text);
    if (pieces.size() % 2 != 0) throw std::invalid_argument("flag list '" + text + "' has a key without a flag");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) dic.TryAdd(pieces[i], pieces[i + 1] == "1");
}

}  // namespace

// Builds the JSON array by hand. The list starts as "[", so a size above 1 means an entry is
// already there and a comma is due; with no entries the result is "[]".
std::string Player::GetTutorialClearNewString() {
    std::string list(1, '[');
    for (const auto& [name, entry] : tutorialClearDic) {
        if (list.size() > 1) list += ',';
        list += SaveText::ObjectText()
            .Int("uid", entry.uid)
            .Bool("clear", entry.clear)
            .Close();
    }
    // Storing the text matters beyond caching: SetSaveData3 and InitSaveData3 test this member for
    // empty to decide whether the tutorial entries still have to be seeded.
    return tutorialClearString = list + ']';
}

// Stores flags by position, with no names: true, false, false becomes "True/False/False".
// Reordering or inserting unlocks would therefore change the meaning of strings already saved.
std::string Player::GetUnlockDataString() const {
    std::string text;
    for (std::size_t i = 0; i < unlockList.size(); ++i) {
        if (i > 0) text += '/';
        text += unlockList[i] ? "True" : "False";
    }
    return text;
}

// Writes the entries without their keys, because SetBonusData takes the key back from the first
// field of each entry. The separator is '@', so an entry may not contain that character.
std::string Player::GetBonusNewString() {
    std::vector<std::string> entries;
    for (const auto& [key, entry] : bonusDic) entries.push_back(entry);
    return bonusString = SaveText::Join(entries, '@');
}

std::string Player::GetFirstAppearEnemyCheckNewString() const { return FlagPairs(firstAppearEnemyDic); }
std::string Player::GetFirstAppearGimmickCheckNewString() const { return FlagPairs(firstAppearGimmickDic); }
std::string Player::GetUseCouponNewString() const { return SaveText::Join(useCouponList, '/'); }
std::string Player::GetReadPostNewString() const { return SaveText::PairList(readPostDic); }
std::string Player::GetInfiniteModeRewardGetDicNewString() const { return SaveText::PairList(infiniteModeRewardGetDic); }

// Puts the season first and the states after it in array order: season 3 with states beginning 1,
// 0 gives "3_1_0...". SetTournamentGetRewardData depends on this order.
std::string Player::GettournamentGetRewardNewString() const {
    std::string text = std::to_string(tournamentGetRewardSeason);
    RUNSLASH_GCC12_NO_FALSE_RESTRICT_BEGIN
    for (const int state : tournamentGetReward) text += "_" + std::to_string(state);
    RUNSLASH_GCC12_NO_FALSE_RESTRICT_END
    return text;
}

// The key names must match those SetSaveData3 looks up. The method is not const because the nested
// getters refresh tutorialClearString and bonusString on the way. The result goes to
// saveData3String, while SetSaveData3 parses saveData3JsonString.
std::string Player::GetSaveData3NewString() {
    return saveData3String = SaveText::ObjectText(saveMemos.saveData3)
        .String("tutorialClearString", GetTutorialClearNewString())
        .String("unlockDataString", GetUnlockDataString())
        .String("bonusDataString", GetBonusNewString())
        .Int("nowStage", nowStage)
        .Int("nowStageClear", nowStageClear)
        .Int("firstLink", firstLink)
        .Int("firstCharge", firstCharge)
        .Int("firstDead", firstDead)
        .Int("agreeTerms", agreeTerms)
        .String("firstAppearEnemyCheck", GetFirstAppearEnemyCheckNewString())
        .String("firstAppearGimmickCheck", GetFirstAppearGimmickCheckNewString())
        .Int("nowMainQuest", nowMainQuest)
        .Int("nowMainQuestCount", nowMainQuestCount)
        .String("useCouponString", GetUseCouponNewString())
        .String("readPostString", GetReadPostNewString())
        .Int("reviewOn", reviewOn)
        .String("InfiniteModeRewardGetDicString", GetInfiniteModeRewardGetDicNewString())
        .Int("tournamentFreeCount", tournamentFreeCount)
        .String("tournamentFreeUseDate", SaveText::DateText(tournamentFreeUseDate))
        .String("tournamentGetRewardString", GettournamentGetRewardNewString())
        .Close();
}

void Player::InitTutorialClearData() {
    for (int uid = 0; uid <= kLastTutorial; ++uid) tutorialClearDic.TryAdd(TutorialName(uid), TutorialClear{uid, false});
}

// Json::parse throws on malformed text, an empty string included, so callers must set
// tutorialClearString first. A bad item throws after the items before it have been added.
void Player::SetTutorialClearInfo() {
    const Json list = Json::parse(tutorialClearString);
    if (!list.is_array()) throw std::invalid_argument("tutorial clears are not a JSON array");
    for (const auto& item : list) {
        if (!item.is_object() || !item.contains("uid") || !item.contains("clear")) {
            throw std::invalid_argument("tutorial clear without uid or clear");
        }
        const int uid = SaveText::Int(item.at("uid"));
        tutorialClearDic.TryAdd(TutorialName(uid), TutorialClear{uid, SaveText::Flag(item.at("clear"))});
    }
    // Runs after the saved entries, so it supplies uncleared entries just for tutorials the save
    // does not list, such as ones added since it was written. Running it first would block the
    // saved values, because TryAdd does not replace a key.
    for (int uid = 1; uid <= kLastTutorial; ++uid) tutorialClearDic.TryAdd(TutorialName(uid), TutorialClear{uid, false});
}

// Resets the list to full length first, so a shorter saved text leaves the remaining unlocks false
// and surplus fields are ignored. SetPlayerData also calls this for strings kept in PlayerData.
void Player::SetUnlockData(const std::string& text) {
    unlockList.assign(kUnlockCount, false);
    if (text.empty()) return;
    const auto fields = Cell::Split(text);
    for (std::size_t i = 0; i < fields.size() && i < unlockList.size(); ++i) unlockList[i] = Cell::ParseFlag(fields[i]);
}

// Replaces the whole dictionary; an empty text leaves it empty. A repeated key throws, and the
// entries read before it stay in place.
void Player::SetBonusData(const std::string& text) {
    bonusDic.Clear();
    if (text.empty()) return;
    for (const auto& entry : Cell::Split(text, '@')) {
        const std::string key = Cell::Split(entry)[0];
        if (!bonusDic.TryAdd(key, entry)) throw std::invalid_argument("bonus text names '" + key + "' twice");
    }
}

void Player::InitTournamentGetRewardData() {
    tournamentGetRewardSeason = 0;
    tournamentGetReward = {};
}

// Field 0 is the season and field i goes to slot i - 1, hence the loop bound of i <= size. "5_1_0"
// gives season 5, slot 0 = 1 and slot 1 = 0. Slots without a field keep their value, so the caller
// resets the array first.
void Player::SetTournamentGetRewardData() {
    if (tournamentGetRewardString.empty()) return;
    const auto fields = Cell::Split(tournamentGetRewardString, '_');
    tournamentGetRewardSeason = Cell::ParseInt(fields[0]);
    for (std::size_t i = 1; i < fields.size() && i <= tournamentGetReward.size(); ++i) {
        tournamentGetReward[i - 1] = Cell::ParseInt(fields[i]);
    }
}

// Absent keys are handled in two ways. Up to nowStageClear, members mostly keep what they already
// hold, which may come from SetPlayerData; further down, most go back to a default. An exception
// midway leaves the members assigned so far changed.
void Player::SetSaveData3() {
    const Json data = SaveText::ParseObject(saveData3JsonString);
    using SaveText::Filled;
    using SaveText::Int;
    using SaveText::Present;
    using SaveText::Text;

    if (SaveText::Set(data, "tutorialClearString")) {
        tutorialClearString = Text(data.at("tutorialClearString"));
        SetTutorialClearInfo();
    } else if (tutorialClearString.empty()) {
        InitTutorialClearData();
    }
    if (Present(data, "unlockDataString")) {
        SetUnlockData(Text(data.at("unlockDataString")));
    } else if (unlockList.empty()) {
        unlockList.assign(kUnlockCount, false);
    }
    if (Present(data, "bonusDataString")) SetBonusData(Text(data.at("bonusDataString")));
    // Stage numbers start at 1, so a saved 0 is raised to 1. Without the key, a stage read earlier
    // from PlayerData survives if it is at least 1.
    if (Present(data, "nowStage")) {
        nowStage = Int(data.at("nowStage"));
        if (nowStage == 0) nowStage = 1;
    } else if (nowStage < 1) {
        nowStage = 1;
    }
    if (Present(data, "nowStageClear")) {
        nowStageClear = Int(data.at("nowStageClear"));
    } else if (nowStageClear < 0) {
        nowStageClear = 0;
    }

    // A stage saved with every map cleared is read as the start of the next one.
    const DBManager* store = DBManager::s_instance();
    const auto stageRow = store == nullptr ? nullptr : store->GetStageData(nowStage);
    if (stageRow == nullptr) {
        engine::Log::Warning("SaveData3: no stage row {}, stage completion not checked", nowStage);
    } else {
        // The boss counts as one more map. With mapNum 5 and a chapter boss, maps is 6, so a saved
        // count of 6 moves stage 3 to stage 4 with count 0. If there is no row for stage 4, both
        // values stay as saved.
        const int maps = stageRow->mapNum + (stageRow->HasBoss(StageMode::CHAPTER) ? 1 : 0);
        const auto chapters = store->GetStageDataDic(static_cast<int>(StageData::MapType::STAGE));
        if (nowStageClear >= maps && chapters != nullptr && chapters->ContainsKey(nowStage + 1)) {
            ++nowStage;
            nowStageClear = 0;
        }
    }

    firstLink = Filled(data, "firstLink") ? Int(data.at("firstLink")) : 0;
    firstCharge = Filled(data, "firstCharge") ? Int(data.at("firstCharge")) : 0;
    firstDead = Filled(data, "firstDead") ? Int(data.at("firstDead")) : 0;
    agreeTerms = Filled(data, "agreeTerms") ? Int(data.at("agreeTerms")) : 0;
    // The dictionary is not cleared here, so the saved pairs join whatever it already holds.
    if (Filled(data, "firstAppearEnemyCheck")) ReadFlagPairs(Text(data.at("firstAppearEnemyCheck")), firstAppearEnemyDic);
    if (Filled(data, "firstAppearGimmickCheck")) {
        ReadFlagPairs(Text(data.at("firstAppearGimmickCheck")), firstAppearGimmickDic);
    }
    nowMainQuest = Filled(data, "nowMainQuest") ? Int(data.at("nowMainQuest")) : 10001;
    // Quest ids below 10002 all collapse to the first quest: a saved 0 becomes 10001. This has to
    // be settled before SetMainQuest runs.
    if (nowMainQuest < 10002) nowMainQuest = 10001;
    SetMainQuest();
    // Assigned after SetMainQuest, so the saved count is what remains whatever that call does to
    // the member.
    nowMainQuestCount = Filled(data, "nowMainQuestCount") ? Int(data.at("nowMainQuestCount")) : 0;
    if (Filled(data, "useCouponString")) {
        for (const auto& code : Cell::Split(Text(data.at("useCouponString")))) {
            // Skips codes already listed, so loading the same save twice does not duplicate them.
            if (std::find(useCouponList.begin(), useCouponList.end(), code) == useCouponList.end()) {
                useCouponList.push_back(code);
            }
        }
    }
    if (Filled(data, "readPostString")) SaveText::ReadPairs(Text(data.at("readPostString")), readPostDic, true);
    reviewOn = Filled(data, "reviewOn") ? Int(data.at("reviewOn")) : 0;
    // Cleared outside the condition, so a save without this key ends with an empty dictionary.
    infiniteModeRewardGetDic.Clear();
    if (Filled(data, "InfiniteModeRewardGetDicString")) {
        SaveText::ReadPairs(Text(data.at("InfiniteModeRewardGetDicString")), infiniteModeRewardGetDic, true);
    }
    tournamentFreeCount = Filled(data, "tournamentFreeCount") ? Int(data.at("tournamentFreeCount")) : 1;
    tournamentFreeUseDate = Filled(data, "tournamentFreeUseDate") ? SaveText::Date(data.at("tournamentFreeUseDate"))
                                                                  : engine::DateTime::MinValue();
    if (Filled(data, "tournamentGetRewardString")) {
        tournamentGetRewardString = Text(data.at("tournamentGetRewardString"));
        // The reset must come before the parse, or slots missing from a short string would keep
        // states from an earlier load.
        InitTournamentGetRewardData();
        SetTournamentGetRewardData();
    } else {
        tournamentGetRewardString.clear();
        InitTournamentGetRewardData();
    }
}

// Seeds the tutorial and bonus dictionaries only while their strings are empty, so text that is
// already loaded or built is not overlaid with defaults.
void Player::InitSaveData3() {
    if (tutorialClearString.empty()) InitTutorialClearData();
    if (bonusString.empty()) InitBonusData();
    unlockList.assign(kUnlockCount, false);
    nowStage = 1;
    nowStageClear = 0;
    firstLink = 0;
    firstCharge = 0;
    firstDead = 0;
    nowMainQuest = 10001;
    nowMainQuestCount = 0;
    SetMainQuest();
    reviewOn = 0;
    nowHardStage = 1;
    InitTournamentGetRewardData();
}
