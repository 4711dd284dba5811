// Quest, event, bingo and main-quest progress counters and their claims.
#include "data/DBManager.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementWeekData.h"
#include "events/EventCycleData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "profile/ProgressHooks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using Condition = AchievementData::ClearCondition;

// Counters saturate instead of wrapping: a huge report must not turn progress negative.
void AddTo(int& counter, int add) {
    // The sum is formed in 64 bits, where two ints cannot overflow, and then cut to the int range:
    // 2147483647 plus 10 stays 2147483647.
    counter = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(counter) + add, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A key that was never counted reads as 0.
int Value(const Player::IntDic& map, int key) {
    const int* value = map.Find(key);
    return value == nullptr ? 0 : *value;
}

// Counts only while a coin or seven-day event runs, or for the first seven-day event every new
// profile gets, which the server's cycle does not list.
bool EventCounts(const Player& p) {
    using Type = EventCycleData::EventType;
    // With no cycle loaded the type is 0, and the profile's own eventUid can still let progress
    // count.
    const int cycleType = LoginManager::nowEventCycle == nullptr ? 0 : LoginManager::nowEventCycle->eventType;
    return EventCycleData::IsType(cycleType, Type::COIN) || EventCycleData::IsType(cycleType, Type::WEEK) ||
           p.eventUid == EventCycleData::kWeekEventUid;
}

void RefreshAchievements(const Player& p) {
    // The hooks are optional; without them progress is still stored and only the notification is
    // left out.
    if (p.progressHooks != nullptr) p.progressHooks->AchievementChanged();
}

void RefreshEvents(const Player& p) {
    if (p.progressHooks != nullptr) p.progressHooks->EventAchievementChanged();
}

void RefreshMainQuestPanel(const Player& p) {
    if (p.progressHooks != nullptr) p.progressHooks->MainQuestChanged();
}

void RefreshBingo(const Player& p) {
    if (p.progressHooks != nullptr) p.progressHooks->BingoChanged();
}

}  // namespace

// Overwrites progress, even with a lower number. One condition can be listed in the daily, weekly
// and lifetime tables at once, so all three are tried. Conditions a table does not list are not
// added.
void Player::SetAchievement(int clearCondition, int setNum) {
    for (IntDic* table : {&dailyDic, &weeklyDic, &achievementDic}) {
        if (int* value = table->Find(clearCondition)) {
            *value = setNum;
            LoginManager::achievementRefresh = true;
        }
    }
    RefreshAchievements(*this);
}

// Adds to what is there, for conditions reported in amounts rather than as a standing value.
void Player::AddAchievement(int clearCondition, int add) {
    for (IntDic* table : {&dailyDic, &weeklyDic, &achievementDic}) {
        if (int* value = table->Find(clearCondition)) {
            AddTo(*value, add);
            LoginManager::achievementRefresh = true;
        }
    }
    RefreshAchievements(*this);
}

// Keeps the highest report: with 12 stored, a report of 9 changes nothing and 15 replaces it.
void Player::UpdateAchievement(int clearCondition, int setNum) {
    for (IntDic* table : {&dailyDic, &weeklyDic, &achievementDic}) {
        int* value = table->Find(clearCondition);
        if (value != nullptr && *value < setNum) {
            *value = setNum;
            // The refresh flag is raised only when a table really changed, though the hook below
            // runs either way.
            LoginManager::achievementRefresh = true;
        }
    }
    RefreshAchievements(*this);
}

void Player::SetEventAchievement(int clearCondition, int setNum) {
    if (!EventCounts(*this)) return;
    // Event counters are created on first report, unlike the achievement tables. TryAdd leaves an
    // existing count alone and guarantees that the Find after it has an entry to point to.
    eventAchievementDic.TryAdd(clearCondition, 0);
    *eventAchievementDic.Find(clearCondition) = setNum;
    // Both flags are raised because the coin and the seven-day rows read the same counters.
    LoginManager::eventAchievementRefresh = LoginManager::eventAchievementWeekRefresh = true;
    RefreshEvents(*this);
}

void Player::AddEventAchievement(int clearCondition, int add) {
    if (!EventCounts(*this)) return;
    eventAchievementDic.TryAdd(clearCondition, 0);
    AddTo(*eventAchievementDic.Find(clearCondition), add);
    LoginManager::eventAchievementRefresh = LoginManager::eventAchievementWeekRefresh = true;
    RefreshEvents(*this);
}

void Player::UpdateEventAchievement(int clearCondition, int setNum) {
    if (!EventCounts(*this)) return;
    eventAchievementDic.TryAdd(clearCondition, 0);
    int& value = *eventAchievementDic.Find(clearCondition);
    // A new counter starts at 0, so a first report of 0 or less leaves it there and raises no
    // flag.
    if (value < setNum) {
        value = setNum;
        LoginManager::eventAchievementRefresh = LoginManager::eventAchievementWeekRefresh = true;
    }
    RefreshEvents(*this);
}

void Player::SetBingoAchievement(int clearCondition, int setNum) {
    // The bingo table itself may be absent, so it is tested before the lookup. A condition it does
    // not hold ends the call without a refresh.
    int* value = bingoAchievementDic == nullptr ? nullptr : bingoAchievementDic->Find(clearCondition);
    if (value == nullptr) return;
    *value = setNum;
    LoginManager::bingoRefresh = true;
    RefreshBingo(*this);
}

void Player::AddBingoAchievement(int clearCondition, int add) {
    int* value = bingoAchievementDic == nullptr ? nullptr : bingoAchievementDic->Find(clearCondition);
    if (value == nullptr) return;
    AddTo(*value, add);
    LoginManager::bingoRefresh = true;
    RefreshBingo(*this);
}

void Player::UpdateBingoAchievement(int clearCondition, int setNum) {
    int* value = bingoAchievementDic == nullptr ? nullptr : bingoAchievementDic->Find(clearCondition);
    if (value == nullptr) return;
    // A lower or equal report keeps the stored count and the flag as they are.
    if (*value < setNum) {
        *value = setNum;
        LoginManager::bingoRefresh = true;
    }
    RefreshBingo(*this);
}

void Player::SetMainQuestCount(int clearCondition, int count) {
    // There is one counter for the current main quest, so reports for other conditions are dropped
    // here.
    if (mainQuest == nullptr || static_cast<int>(mainQuest->clearCondition) != clearCondition) return;
    nowMainQuestCount = count;
    RefreshMainQuestPanel(*this);
}

void Player::AddMainQuestCount(int clearCondition, int count) {
    if (mainQuest == nullptr || static_cast<int>(mainQuest->clearCondition) != clearCondition) return;
    AddTo(nowMainQuestCount, count);
    RefreshMainQuestPanel(*this);
}

void Player::UpdateMainQuestCount(int clearCondition, int count) {
    if (mainQuest == nullptr || static_cast<int>(mainQuest->clearCondition) != clearCondition) return;
    // Only a higher count is taken, which suits conditions that report a best value.
    if (nowMainQuestCount < count) nowMainQuestCount = count;
    RefreshMainQuestPanel(*this);
}

// Gives the current main quest credit for what the profile has already reached. Conditions not
// listed keep their count.
void Player::CheckUpdateQuest() {
    if (mainQuest == nullptr) return;
    const int condition = static_cast<int>(mainQuest->clearCondition);
    switch (mainQuest->clearCondition) {
        case Condition::LOGIN:
            // The login has already happened when this runs, so an untouched quest gets its 1; a
            // count already present is kept.
            if (nowMainQuestCount == 0) nowMainQuestCount = 1;
            break;
        case Condition::CLEARSTAGE:
        case Condition::PLAYERLEVEL:
        case Condition::GETRARITYEQUIPMENT:
        case Condition::EQUIPRARITYSET:
        case Condition::USEABILITYBOOK:
        case Condition::EQUIPMENTLEVELHIGHEST:
        case Condition::ABILITYHIGHEST1:
        case Condition::ABILITYHIGHEST2:
        case Condition::ABILITYHIGHEST3:
        case Condition::ABILITYHIGHEST4:
            // These conditions describe a state already reached, so the lifetime achievement value
            // is taken over. At player level 20, a quest for level 15 can be claimed at once.
            if (const int* standing = achievementDic.Find(condition)) nowMainQuestCount = *standing;
            break;
        default:
            break;
    }
}

bool Player::ClearMainQuest() {
    if (mainQuest == nullptr || nowMainQuestCount < mainQuest->clearNum) return false;
    // The count is cleared before SetMainQuest runs, so a count set for the next quest during that
    // call would not be wiped. The link is read while mainQuest still points at the finished
    // quest.
    nowMainQuestCount = 0;
    nowMainQuest = mainQuest->linked;
    SetMainQuest();
    return true;
}

// Marks a row as claimed in the table of its category. States are keyed by row uid, while progress
// is keyed by condition. An unknown category or uid, or a row already at 1, returns false and
// changes nothing.
bool Player::ClearAchievement(int uid, int category) {
    IntDic* states = nullptr;
    switch (static_cast<AchievementData::Category>(category)) {
        case AchievementData::Category::DAILY: states = &dailyStateDic; break;
        case AchievementData::Category::WEEKLY: states = &weeklyStateDic; break;
        case AchievementData::Category::ACHIEVEMENT: states = &achievementStateDic; break;
        default: return false;
    }
    int* state = states->Find(uid);
    if (state == nullptr || *state == 1) return false;
    *state = 1;
    return true;
}

namespace {

// One body serves the coin and the seven-day rows, which only need the same field names.
template <typename Row>
bool ClearEventRow(Player& p, const Row& data) {
    const int* count = p.eventAchievementDic.Find(static_cast<int>(data.clearCondition));
    // A condition never reported has no counter and cannot be claimed, even if the row asked for
    // 0.
    if (count == nullptr || *count < data.count) return false;
    const int* state = p.eventAchievementStateDic.Find(data.uid);
    // A missing state means not yet claimed; the Set below then creates it, so the coins are paid
    // once per uid.
    if (state != nullptr && *state != 0) return false;
    p.eventAchievementStateDic.Set(data.uid, 1);
    p.eventCoin += data.clearCoin;
    return true;
}

// Takes one item from the remaining stock. The table and the purse are passed by reference, so the
// running and the previous event share these steps without mixing their coins.
bool BuyReward(Player::IntDic& remain, int& coins, const EventAchievementRewardData& data, bool useCoin) {
    int* left = remain.Find(data.uid);
    if (left == nullptr || *left < 1 || coins < data.cost) return false;
    *left -= 1;
    // The charge comes after the stock and price tests, so a refused purchase leaves both numbers
    // unchanged. With useCoin false the stock still drops but the coins stay.
    if (useCoin) coins -= data.cost;
    return true;
}

}  // namespace

bool Player::ClearAchievement(const EventAchievementData& data) { return ClearEventRow(*this, data); }
bool Player::ClearAchievement(const EventAchievementWeekData& data) { return ClearEventRow(*this, data); }

bool Player::BuyAchieveEventReward(const EventAchievementRewardData& data, bool useCoin) {
    return BuyReward(eventRemainRewardDic, eventCoin, data, useCoin);
}

bool Player::BuyBeforeAchieveEventReward(const EventAchievementRewardData& data, bool useCoin) {
    return BuyReward(beforeEventRemainRewardDic, beforeEventCoin, data, useCoin);
}

void Player::AddEventCoin(int eventUid_, int addCoin) {
    // Coins meant for an event other than the current one are dropped instead of landing in the
    // wrong purse.
    if (eventUid_ == eventUid) eventCoin += addCoin;
}

int Player::GetEventAchievementCount(int condition) const { return Value(eventAchievementDic, condition); }
int Player::GetBeforeEventAchievementCount(int condition) const { return Value(beforeEventAchievementDic, condition); }
int Player::GetEventAchievementState(int uid) const { return Value(eventAchievementStateDic, uid); }
int Player::GetBeforeEventAchievementState(int uid) const { return Value(beforeEventAchievementStateDic, uid); }

// Moves the running event's data into the previous-event fields, from which its rewards can still
// be bought. It must run before the new event fills the current fields, and it replaces whatever
// earlier event was kept there.
void Player::SetBeforeEventData() {
    beforeEventUid = eventUid;
    beforeEventName = eventName;
    beforeEventType = eventType;
    beforeEventIndex = eventIndex;
    beforeEventAchievementDic = eventAchievementDic;
    beforeEventAchievementStateDic = eventAchievementStateDic;
    beforeEventRemainRewardDic = eventRemainRewardDic;
    beforeEventStartDate = eventStartDate;
    beforeEventEndDate = eventEndDate;
    beforeEventRewardUid = eventRewardUid;
    beforeEventRewardEndDate = eventRewardEndDate;
    beforeEventCoin = eventCoin;
}

// Starts a coin or seven-day event from standing values the profile already has, such as its
// level, instead of from 0.
void Player::CheckNewAchievementEventUpdate() {
    if (!EventCycleData::IsType(eventType, EventCycleData::EventType::COIN) &&
        !EventCycleData::IsType(eventType, EventCycleData::EventType::WEEK)) {
        return;
    }
    // The two enums name some conditions differently, so each quest condition is paired with its
    // event counterpart.
    const std::pair<Condition, EventAchievementData::ClearCondition> pairs[] = {
        {Condition::CLEARSTAGE, EventAchievementData::ClearCondition::CLEARSTAGE},
        {Condition::PLAYERLEVEL, EventAchievementData::ClearCondition::PLAYERLEVEL},
        {Condition::EQUIPRARITYSET, EventAchievementData::ClearCondition::EQUIPRARITYSET},
        {Condition::EQUIPMENTLEVELHIGHEST, EventAchievementData::ClearCondition::EQUIPLEVEL},
    };
    for (const auto& [quest, event] : pairs) {
        if (const int* standing = achievementDic.Find(static_cast<int>(quest))) {
            // Going through the raising update means a repeated call neither doubles nor lowers
            // event progress.
            UpdateEventAchievement(static_cast<int>(event), *standing);
        }
    }
    if (progressHooks != nullptr) progressHooks->CheckEquipRarity();
}
