// Stage progress, one-time claims, the piggy bank, the accrued package and the season-pass dates.
#include "data/DBManager.h"
#include "lobby/ChapterRewardData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/SeasonPassData.h"

#include <algorithm>

using engine::DateTime;

namespace {

// The maps of a stage, with its boss as one more when it has one.
int ChaptersToFinish(const StageData& stage) {
    // A stage with 5 maps and a boss finishes at chapter 6, without a boss at 5. Whether there is
    // a boss is asked for the current LoginManager::stageMode.
    return stage.mapNum + (stage.HasBoss(LoginManager::stageMode) ? 1 : 0);
}

// The year has to be compared too, or March of one year would pass for March of the next.
bool OtherMonth(DateTime date, DateTime now) { return date.Year() != now.Year() || date.Month() != now.Month(); }

}  // namespace

// Does two separate jobs: it opens the rewards up to this chapter for whichever stage was played,
// then moves progress on if that stage is the current one.
void Player::ClearChapter(int stage, int chapter) {
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) return;
    if (const auto rows = store->GetChapterReward_StageData(stage)) {
        for (const auto& [key, row] : *rows) {
            if (row->chapter <= chapter) {
                ChapterReward* reward = chapterRewardDic.Find(row->uid);
                // Reward states run from 0, not reached, through 1, claimable, to 2, claimed.
                // Raising just 0 keeps a replay from reopening a claimed reward.
                if (reward != nullptr && reward->clear == 0) reward->clear = 1;
            }
            // Relies on rows coming in rising chapter order. For chapter 3 and rows 1, 2, 3, 5 it
            // marks the first three and stops.
            if (row->chapter >= chapter) break;
        }
    }
    // Replaying another stage, or a chapter already counted, must not move progress.
    if (stage != nowStage || nowStageClear >= chapter) return;
    nowStageClear = chapter;
    const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), stage);
    if (row == nullptr || chapter < ChaptersToFinish(*row)) return;
    const auto normals = store->GetStageDataDic(static_cast<int>(StageData::MapType::STAGE));
    // With no following stage the player stays on this one, and nowStageClear keeps the chapter
    // just stored.
    if (normals == nullptr || !normals->ContainsKey(nowStage + 1)) return;
    checkNextStage = true;
    nowStageClear = 0;
    ++nowStage;
}

bool Player::ClearChapterReward(int uid) {
    ChapterReward* reward = chapterRewardDic.Find(uid);
    // A claimed reward is never paid twice.
    if (reward == nullptr || reward->clear == 2) return false;
    // Progress counts as well as the mark, so a reward still at 0 can be claimed once its stage is
    // behind the player: stage 3 qualifies when nowStage is 4.
    const bool reached = reward->clear == 1 || reward->stage < nowStage ||
                         (reward->stage == nowStage && reward->chapter <= nowStageClear);
    if (!reached) return false;
    reward->clear = 2;
    return true;
}

void Player::ClearHardChapter(int stage, int chapter) {
    if (stage != nowHardStage) return;
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetStageData(static_cast<int>(StageData::MapType::HARD), stage);
    if (row == nullptr || chapter < ChaptersToFinish(*row)) return;
    // Must come before the loop, whose test is strictly less: moving from 4 to 5 is what lets the
    // reward of stage 4 open.
    ++nowHardStage;
    checkNextHardStage = true;
    for (auto& [hardStage, state] : hardModeRewardDic) {
        if (hardStage < nowHardStage && state == 0) state = 1;
    }
}

// Returns true just for the call that changes the entry; an unknown uid and a repeat both give
// false.
bool Player::ClearTutorial(const std::string& uid) {
    TutorialClear* entry = tutorialClearDic.Find(uid);
    if (entry == nullptr || entry->clear) return false;
    entry->clear = true;
    return true;
}

bool Player::CheckFirstAppearEnemy(const std::string& uid) const {
    const bool* seen = firstAppearEnemyDic.Find(uid);
    // An enemy with no entry counts as not yet seen, the same as one stored as false.
    return seen == nullptr || !*seen;
}

bool Player::CheckFirstAppearGimmick(const std::string& uid) const {
    const bool* seen = firstAppearGimmickDic.Find(uid);
    return seen == nullptr || !*seen;
}

void Player::UnlockContent(int content) {
    if (content < 0 || content >= kUnlockCount) return;
    // The list can be shorter than the content index, so it grows before the write; resize keeps
    // the flags already set.
    if (unlockList.size() < kUnlockCount) unlockList.resize(kUnlockCount, false);
    unlockList[static_cast<std::size_t>(content)] = true;
}

bool Player::AddUseCoupon(const std::string& coupon) {
    if (std::find(useCouponList.begin(), useCouponList.end(), coupon) != useCouponList.end()) return false;
    useCouponList.push_back(coupon);
    return true;
}

int Player::GetInfiniteModeRewardCheck(int uid) const {
    const int* value = infiniteModeRewardGetDic.Find(uid);
    return value == nullptr ? 0 : *value;
}

bool Player::GetInfiniteModeReward(int uid) {
    // A missing entry reads as 0, so a uid without one can be claimed; a nonzero value blocks it.
    if (GetInfiniteModeRewardCheck(uid) != 0) return false;
    infiniteModeRewardGetDic.Set(uid, 1);
    return true;
}

// ---- Piggy bank ----

namespace {

int StackMax(const Player& p, int level) {
    return level >= 0 && static_cast<std::size_t>(level) < p.piggyBankStackMax.size()
               ? p.piggyBankStackMax[static_cast<std::size_t>(level)]
               : 0;
}

bool Bought(const Player& p, int level) {
    // A level beyond the end of the list counts as not bought.
    return static_cast<std::size_t>(level) < p.piggyBankBuyCheck.size() && p.piggyBankBuyCheck[static_cast<std::size_t>(level)];
}

}  // namespace

// Walks the levels in the circle 0, 1, 2, 0 and returns the first one not bought. The third try
// lands on the current level itself, so that can be the answer too. From level 1 with 2 bought it
// gives 0; with the three bought it gives -1.
int Player::GetNextPiggyLevel() const {
    int level_ = piggyBankLevel;
    for (int tries = 0; tries < 3; ++tries) {
        level_ = level_ < 0 || level_ >= 2 ? 0 : level_ + 1;
        if (!Bought(*this, level_)) return level_;
    }
    return -1;
}

int Player::CheckNextLevel(int nowLevel) const {
    int level_ = nowLevel;
    for (int tries = 0; tries < 3; ++tries) {
        level_ = level_ < 0 || level_ >= 2 ? 0 : level_ + 1;
        // Stops on coming back to the start, so unlike GetNextPiggyLevel this does not answer with
        // nowLevel, even if that level is unbought.
        if (level_ == nowLevel) break;
        if (!Bought(*this, level_)) return level_;
    }
    return -1;
}

void Player::AddPiggyBank(int add) {
    if (piggyBankLevel < 0 || piggyBankLevel > 2) return;
    const DateTime now = ServerTime();
    const int max = StackMax(*this, piggyBankLevel);
    bool becameFull = false;
    if (piggyBankStack == max) {
        // A full bank holds for three days from piggyBankStartDate, and amounts added in that time
        // are dropped.
        if (!(piggyBankStartDate.AddDays(3) < now)) return;
        if (OtherMonth(piggyBankStartDate, now)) {
            piggyBankLevel = 0;
            piggyBankStack = add;
            return;
        }
        piggyBankLevel = GetNextPiggyLevel();
        // With no level left to buy, the level stays -1 and the range check at the top turns away
        // later additions.
        if (piggyBankLevel == -1) {
            piggyBankStack = 0;
            return;
        }
        piggyBankStack = add;
        const int nextMax = StackMax(*this, piggyBankLevel);
        if (add < nextMax) return;
        piggyBankStack = nextMax;
        becameFull = true;
    } else {
        // The stack is capped: 90 plus 20 with a maximum of 100 gives 100, and the surplus is
        // lost.
        piggyBankStack = std::min(piggyBankStack + add, max);
        becameFull = piggyBankStack == max;
    }
    if (becameFull) {
        // Filling up is what starts the three days that this method and CheckPiggyBankOn measure.
        piggyBankStartDate = now;
        LoginManager::startNewPiggyBank = true;
    }
}

// More than a query: it returns true while a full bank is within its three days, but once they are
// over the call itself resets the bank or moves the level on, then returns false.
bool Player::CheckPiggyBankOn() {
    if (piggyBankLevel == -1 || piggyBankStack < StackMax(*this, piggyBankLevel)) return false;
    const DateTime now = ServerTime();
    if (!(piggyBankStartDate.AddDays(3) < now)) return true;
    if (CheckPiggyNextReset()) {
        ResetPiggyBuyCheck();
    } else {
        piggyBankLevel = GetNextPiggyLevel();
        if (piggyBankLevel >= 0 && piggyBankLevel <= 2) piggyBankStartDate = now;
    }
    return false;
}

// Exactly 14 days already counts. A MinValue purchase date also passes here, whereas
// ResetPiggyBankBuy leaves that case alone.
bool Player::CheckPiggyNextReset() const { return piggyBankPurchaseDate.AddDays(14) <= ServerTime(); }

void Player::ResetPiggyBuyCheck() {
    // Clears the flags and keeps at least three of them, one per level, without shortening a
    // longer list.
    piggyBankBuyCheck.assign(std::max<std::size_t>(piggyBankBuyCheck.size(), 3), false);
    piggyBankLevel = 0;
    piggyBankStack = 0;
    piggyBankPurchaseDate = GameDayStart(ServerTime());
}

void Player::ResetPiggyBankBuy() {
    if (piggyBankPurchaseDate == DateTime::MinValue() || ServerTime() < piggyBankPurchaseDate.AddDays(14)) return;
    piggyBankBuyCheck.assign(std::max<std::size_t>(piggyBankBuyCheck.size(), 3), false);
    piggyBankLevel = 0;
    piggyBankStack = 0;
    piggyBankPurchaseDate = DateTime::MinValue();
}

void Player::BuyPiggyBank(int level_) {
    if (level_ < 0 || level_ > 2) return;
    if (piggyBankBuyCheck.size() < 3) piggyBankBuyCheck.resize(3, false);
    // The flag must be set before GetNextPiggyLevel runs below, or the level just bought could be
    // chosen again.
    piggyBankBuyCheck[static_cast<std::size_t>(level_)] = true;
    const DateTime now = ServerTime();
    piggyBankStartDate = now;
    piggyBankPurchaseDate = now;
    piggyBankLevel = GetNextPiggyLevel();
    piggyBankStack = 0;
}

bool Player::CheckPiggyNextMonth() const {
    // A full bank is left out, so the month matters just for one still filling.
    if (piggyBankStack >= StackMax(*this, piggyBankLevel)) return false;
    return OtherMonth(piggyBankStartDate, ServerTime());
}

// ---- Accrued daily package, season-pass dates ----

bool Player::AddAccrueDailyRewardGetDic(int stack) {
    if (!CheckAccrueDailyRewardGetable(stack)) return false;
    accrueDailyRewardGetDic.Set(stack, 1);
    return true;
}

bool Player::CheckAccrueDailyRewardGetable(int stack) const {
    const int* taken = accrueDailyRewardGetDic.Find(stack);
    // Needs enough accrued days and no earlier claim: with accrueDailyPackage at 7, stack 5 can be
    // taken once and stack 10 not yet.
    return accrueDailyPackage >= stack && (taken == nullptr || *taken != 1);
}

bool Player::UpdateSeasonPassDate(DateTime startDate, DateTime endDate) {
    if (seasonPassData == nullptr) return false;
    seasonPassData->startDate = startDate;
    seasonPassData->endDate = endDate;
    return true;
}
