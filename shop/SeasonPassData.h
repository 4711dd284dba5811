#pragma once
#include "engine/DateTime.h"

#include <array>
#include <string>
#include <vector>

// The player's season pass: the season it belongs to, level and exp along the reward track, the
// rewards claimed, the pass quest counts and the pass bought. Saved as the "SeasonPass" text.
class SeasonPassData {
public:
    int season = 0;
    engine::DateTime startDate;
    engine::DateTime endDate;
    int level = 0;
    int exp = 0;
    int maxLevel = 0;
    int maxExp = 0;
    std::string getFreeItemCheckString;
    std::vector<bool> getFreeItemCheck;
    std::string getChargedItemCheckString;
    std::vector<bool> getChargedItemCheck;
    engine::DateTime lastLoginTime;
    std::string dailyQuestCountString;
    std::array<int, 6> dailyQuestCount{};
    std::string seasonQuestCountString;
    std::array<int, 6> seasonQuestCount{};
    int buyPass = 0;
    int buyPassSeason = 0;

    bool CheckSeasonOn() const;
    // The pass bought, counted only for the season it was bought for.
    int CheckBuyPass() const { return buyPassSeason == season ? buyPass : 0; }
    void StartSeason(const SeasonPassData& newData);
    void FinishSeasonPass();
    void SetBuyPassSeason_now() { buyPassSeason = season; }

    void AddExp(int addExp);
    void CheckLevelUp();
    void LevelUp() { ++level; }
    void LevelUp(int up) { level += up; }
    int GetNeedLevelUpExp() const { return maxExp - exp; }

    void InitGetItemCheck(int maxNum);
    void GetItemNumCheck(int maxLevel);
    void GetItem(int level, bool free);

    void AddQuestCount(int clearCondition, int addCount);
    void ResetDailyQuest() { dailyQuestCount.fill(0); }
    void ResetSeasonQuest() { seasonQuestCount.fill(0); }
    bool CheckAttendance();

    // The "SeasonPass" save text; also keeps the texts of the flag and count fields.
    std::string GetSeasonPassString();
    // Reads a save text; the empty text gives the state of a player who never started a season.
    // Throws std::invalid_argument for fewer than five fields or a field that does not parse.
    void Init(const std::string& seasonPassString);

    int GetSeason() const { return season; }
    void SetSeason(int value) { season = value; }
    engine::DateTime GetStartDate() const { return startDate; }
    void SetStartDate(engine::DateTime value) { startDate = value; }
    engine::DateTime GetEndDate() const { return endDate; }
    void SetEndDate(engine::DateTime value) { endDate = value; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    int GetExp() const { return exp; }
    void SetExp(int value) { exp = value; }
    int GetMaxLevel() const { return maxLevel; }
    void SetMaxLevel(int value) { maxLevel = value; }
    int GetMaxExp() const { return maxExp; }
    void SetMaxExp(int value) { maxExp = value; }
    int GetBuyPass() const { return buyPass; }
    void SetBuyPass(int value) { buyPass = value; }
    int GetBuyPassSeason() const { return buyPassSeason; }
    void SetBuyPassSeason(int value) { buyPassSeason = value; }
    engine::DateTime GetLastLoginTime() const { return lastLoginTime; }
    void SetLastLoginTime(engine::DateTime value) { lastLoginTime = value; }
    const std::vector<bool>& GetGetFreeItemCheck() const { return getFreeItemCheck; }
    const std::vector<bool>& GetGetChargedItemCheck() const { return getChargedItemCheck; }
    const std::array<int, 6>& GetDailyQuestCount() const { return dailyQuestCount; }
    const std::array<int, 6>& GetSeasonQuestCount() const { return seasonQuestCount; }
};
