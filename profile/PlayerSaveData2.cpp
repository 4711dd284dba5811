// The SaveData2 save string: quest and event records, shop, packages and passes, chapter and
// hard-mode rewards, the piggy bank and the joined lobby events.
#include "data/Cell.h"
#include "data/DBManager.h"
#include "events/AchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventData.h"
#include "lobby/ChapterRewardData.h"
#include "modes/HardModeData.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "shop/GrowthPackageData.h"
#include "shop/HuntingPassData.h"
#include "shop/StagePackageData.h"
#include "shop/StagePassData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>

using SaveText::Json;

namespace {

// Stops with a clear error when the singleton does not exist yet, so the callers can use the
// reference without a check of their own.
const DBManager& Store() {
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) throw std::logic_error("the profile's SaveData2 needs the table store");
    return *store;
}

// ---- Quest and event lists ----

std::string ValueList(const Player::IntDic& map) {
    // Writes the values without their keys: 1 to 4, 2 to 0 and 3 to 9 become "4/0/9". ReadCounters
    // numbers the fields from 1 again, so the map must hold the keys from 1 without a gap and
    // yield them in ascending order.
    std::string text;
    for (const auto& [key, value] : map) {
        if (!text.empty()) text += '/';
        text += std::to_string(value);
    }
    return text;
}

// Field n goes to key n + 1. "5/2" gives key 1 the value 5 and key 2 the value 2, and the
// remaining keys up to kClearConditionCount become 0. A text with a single field counts as no
// counters at all.
void ReadCounters(const std::string& text, Player::IntDic& map) {
    map.Clear();
    const auto tokens = Cell::Split(text);
    if (tokens.size() >= 2) {
        for (std::size_t n = 0; n < tokens.size(); ++n) map.Set(static_cast<int>(n) + 1, Cell::ParseInt(tokens[n]));
    }
    // TryAdd leaves the loaded values alone and fills the gaps, so a save written with fewer
    // conditions still ends up with a complete key range for ValueList.
    for (int key = 1; key <= Player::kClearConditionCount; ++key) map.TryAdd(key, 0);
}

// Unlike the counters, states are stored with their quest uid, so the order and number of quests
// may change between saves. A quest in the category table that the text does not name starts at 0.
void ReadStates(const std::string& text, Player::IntDic& map, const char* category) {
    map.Clear();
    if (Cell::Split(text).size() >= 2) SaveText::ReadPairs(text, map, false);
    for (const auto& quest : *Store().GetAchievementCategoryList(category)) map.TryAdd(quest->uid, 0);
}

// Uses the same key range that ReadCounters fills up to, so a fresh profile can be written by
// ValueList and read back under the same keys.
void InitCounters(Player::IntDic& map) {
    map.Clear();
    for (int key = 1; key <= Player::kClearConditionCount; ++key) map.Set(key, 0);
}

void InitStates(Player::IntDic& map, const char* category) {
    map.Clear();
    for (const auto& quest : *Store().GetAchievementCategoryList(category)) map.TryAdd(quest->uid, 0);
}

// The coin total comes first without a key, then the pairs. 120 coins with reward 3 at 5 and
// reward 8 at 1 give "120/3/5/8/1"; with no rewards the text is just "120".
std::string CoinList(int coins, const Player::IntDic& rewards) {
    std::string text = std::to_string(coins);
    for (const auto& [key, value] : rewards) text += '/' + std::to_string(key) + '/' + std::to_string(value);
    return text;
}

// Takes the first field as the coin total and the rest as pairs, so the field count must be odd.
// "120/3/5" is accepted, while "120/3" throws because key 3 has no value.
void ReadCoinList(const std::string& text, int& coins, Player::IntDic& rewards) {
    rewards.Clear();
    const auto tokens = Cell::Split(text);
    coins = Cell::ParseInt(tokens[0]);
    if ((tokens.size() - 1) % 2 != 0) throw std::invalid_argument("reward list '" + text + "' has a key without a value");
    for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
        // TryAdd reports a key that is already there, which turns a repeated reward into an error
        // instead of silently keeping one of the two amounts.
        if (!rewards.TryAdd(Cell::ParseInt(tokens[i]), Cell::ParseInt(tokens[i + 1]))) {
            throw std::invalid_argument("reward list '" + text + "' names a key twice");
        }
    }
}

std::string TextOr(const Json& data, const char* key, std::string fallback = {}) {
    return SaveText::Set(data, key) ? SaveText::Text(data.at(key)) : fallback;
}

// ---- The event record ----

// The record keeps the current event and the one before it in one shape, under keys of their own.
struct EventKeys {
    const char* uid;
    const char* name;
    const char* type;
    const char* index;
    // Names the text of key and value pairs for counterDic. The event counters carry their keys,
    // unlike the quest counters written by ValueList.
    const char* counters;
    const char* states;
    // Names the CoinList text, which joins the coin total and the remaining rewards in one value.
    const char* coins;
    const char* start;
    const char* end;
    const char* rewardUid;
    const char* rewardEnd;
};

// The names are matched to the fields of EventKeys by position. All of them are plain strings, so
// two swapped entries would compile and store values under each other's key.
constexpr EventKeys kEventKeys{"eventUid", "eventName", "eventType", "eventIndex", "eventAchievementString",
                               "eventAchievementStateString", "eventAchievementRewardString",
                               "eventAchievementStartDate", "eventAchievementEndDate", "eventRewardUid",
                               "eventRewardEndDate"};
// Has to keep the same order as kEventKeys, because the save and load loops use one piece of code
// for both sets.
constexpr EventKeys kBeforeEventKeys{"beforeEventUid", "beforeEventName", "beforeEventType", "beforeEventIndex",
                                     "beforeEventAchievementString", "beforeEventAchievementStateString",
                                     "beforeEventAchievementRewardString", "beforeEventAchievementStartDate",
                                     "beforeEventAchievementEndDate", "beforeEventRewardUid",
                                     "beforeEventRewardEndDate"};

// Binds one event's key names to the Player members that hold its values. Because the members are
// references, writing through even a const EventFields changes the Player, and an instance must
// not outlive the Player it was made from.
struct EventFields {
    const EventKeys& keys;
    int& uid;
    int& name;
    int& type;
    int& index;
    // The three strings are the text forms of the maps and the coin total further down; saving
    // rebuilds them from those, and loading parses them back.
    std::string& counters;
    std::string& states;
    std::string& coins;
    engine::DateTime& start;
    engine::DateTime& end;
    int& rewardUid;
    engine::DateTime& rewardEnd;
    Player::IntDic& counterDic;
    Player::IntDic& stateDic;
    int& coin;
    // Maps a reward uid to a quantity. InitEventAchievementRewardDic starts it at the row's
    // maxQuantity, and it is saved behind the coin total in the coins text.
    Player::IntDic& remainDic;
};

// The current event's fields, then the previous one's: the record's order.
std::array<EventFields, 2> EventRecord(Player& p) {
    // Positional again, in the order of the EventFields members. Many neighbours share a type, so
    // a new field must be added at the same place in the struct and in both rows here.
    return {{{kEventKeys, p.eventUid, p.eventName, p.eventType, p.eventIndex, p.eventAchievementString,
              p.eventAchievementStateString, p.eventAchievementRewardString, p.eventStartDate, p.eventEndDate,
              p.eventRewardUid, p.eventRewardEndDate, p.eventAchievementDic, p.eventAchievementStateDic, p.eventCoin,
              p.eventRemainRewardDic},
             {kBeforeEventKeys, p.beforeEventUid, p.beforeEventName, p.beforeEventType, p.beforeEventIndex,
              p.beforeEventAchievementString, p.beforeEventAchievementStateString,
              p.beforeEventAchievementRewardString, p.beforeEventStartDate, p.beforeEventEndDate,
              p.beforeEventRewardUid, p.beforeEventRewardEndDate, p.beforeEventAchievementDic,
              p.beforeEventAchievementStateDic, p.beforeEventCoin, p.beforeEventRemainRewardDic}}};
}

// ---- Shop lists ----

std::string ClaimList(const Player::IntDic& map) { return SaveText::PairList(map, '_'); }

// Gives the moment the current game day began. At 03:20 on 10 May the date steps back, so the
// result is 9 May 05:00; at 05:00 on 10 May it is 10 May 05:00.
engine::DateTime GameDayFive(engine::DateTime now) {
    // The game day turns at 05:00; before that it is still the previous day.
    engine::DateTime day = now.Date();
    // The hour is a whole number, so 04:59 still counts as 4 and belongs to the previous day.
    if (now.Hour() <= 4) day = day.AddDays(-1);
    return day.AddHours(5);
}

// Takes the formatter as a function pointer, so one loop serves numbers, texts and dates. Entries
// must not contain the separator, or reading would split one entry into two.
template <typename T>
std::string JoinList(const std::vector<T>& list, char separator, std::string (*format)(const T&)) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Tests the index rather than whether the text is empty, because the first entry may
        // itself be empty: "" and "x" must give "@x" to keep both positions.
        if (i > 0) text += separator;
        text += format(list[i]);
    }
    return text;
}

// Takes the value by const reference to fit the formatter type JoinList expects; std::to_string is
// overloaded and takes its argument by value, so it cannot be passed directly.
std::string IntText(const int& value) { return std::to_string(value); }
std::string SameText(const std::string& value) { return value; }
std::string DateEntry(const engine::DateTime& value) { return SaveText::DateText(value); }

}  // namespace

// ---- Pass records: six of one shape ----

Player::PassRecord Player::Pass(int which) {
    // Gathers everything one pass needs: two purchase flags, three claim maps, the cached text and
    // the keys that the table rows demand. The numbers 0 and 1 choose growth packages, 2 to 4
    // stage passes, and other numbers the hunting pass.
    const DBManager& store = Store();
    std::vector<int> keys;
    switch (which) {
        case 0:
        case 1:
            // Numbers 0 and 1 become table types 1 and 2. Claims are keyed by the row's level and
            // not by its uid, so renumbered rows do not disturb saved claims.
            for (const auto& [uid, row] : *store.GetGrowthPackageTypeDic(which + 1)) keys.push_back(row->level);
            break;
        case 2:
        case 3:
        case 4:
            // Numbers 2, 3 and 4 become stage pass types 1, 2 and 3, with the stage as claim key.
            for (const auto& [uid, row] : *store.GetStagePassTypeDic(which - 1)) keys.push_back(row->stage);
            break;
        default: {
            const auto rows = store.GetHuntingPassTypeDic(1);
            if (rows == nullptr) throw std::out_of_range("no hunting pass rows of type 1");
            // For the hunting pass the row's hunt value is the claim key.
            for (const auto& [uid, row] : *rows) keys.push_back(row->hunt);
        }
    }
    // The record points at this player's own members, so InitPassRecord and ReadPassRecord change
    // the player through it. It must therefore not be kept longer than the player. rowKeys, in
    // contrast, belongs to the record.
    switch (which) {
        case 0:
            return {&buyGrowthPacakge1, &buyGrowthPacakge2,
                    {&getGrowthRewardDic1, &getGrowthRewardDic2, &getGrowthRewardDic3}, &growthPackageInfoString, keys};
        case 1:
            return {&buyGrowthPacakge3, &buyGrowthPacakge4,
                    {&getGrowthRewardDic4, &getGrowthRewardDic5, &getGrowthRewardDic6}, &growthPackageInfo2String, keys};
        case 2:
            return {&buyStagePass1, &buyStagePass2,
                    {&getStagePassRewardDic1, &getStagePassRewardDic2, &getStagePassRewardDic3}, &stagePassInfoString, keys};
        case 3:
            return {&buyStagePass3, &buyStagePass4,
                    {&getStagePassRewardDic4, &getStagePassRewardDic5, &getStagePassRewardDic6}, &stagePassInfo2String,
                    keys};
        case 4:
            return {&buyStagePass5, &buyStagePass6,
                    {&getStagePassRewardDic7, &getStagePassRewardDic8, &getStagePassRewardDic9}, &stagePassInfo3String,
                    keys};
        default:
            return {&buyHuntingPass1, &buyHuntingPass2,
                    {&getHuntingPassRewardDic1, &getHuntingPassRewardDic2, &getHuntingPassRewardDic3},
                    &huntingPassInfo1String, keys};
    }
}

// Produces five fields parted by '/': the two flags as 1 or 0, then the three claim lists. The
// lists use '_' inside, because a '/' there would raise the field count and make ReadPassRecord
// drop the record.
std::string Player::GetPassRecordString(const PassRecord& r) const {
    return std::string(*r.buy1 ? "1" : "0") + '/' + (*r.buy2 ? "1" : "0") + '/' + ClaimList(*r.maps[0]) + '/' +
           ClaimList(*r.maps[1]) + '/' + ClaimList(*r.maps[2]);
}

// Clears both purchases and gives each map one entry of 0 per table key. TryAdd tolerates two rows
// that share a key. The cached text is not touched.
void Player::InitPassRecord(const PassRecord& r) {
    *r.buy1 = false;
    *r.buy2 = false;
    for (IntDic* map : r.maps) {
        map->Clear();
        for (const int key : r.rowKeys) map->TryAdd(key, 0);
    }
}

// A null text asks for a fresh record. Otherwise the text must have exactly five fields, and the
// maps are cleared before it is applied, so claims from an earlier load cannot mix with the new
// ones.
void Player::ReadPassRecord(const PassRecord& r, const std::string* text) {
    if (text == nullptr) {
        InitPassRecord(r);
        return;
    }
    const auto fields = Cell::Split(*text);
    if (fields.size() != 5) {
        // An older or damaged record is dropped for a fresh one.
        InitPassRecord(r);
        return;
    }
    for (IntDic* map : r.maps) map->Clear();
    *r.buy1 = fields[0] == "1";
    *r.buy2 = fields[1] == "1";
    for (int i = 0; i < 3; ++i) {
        // Fields 2, 3 and 4 belong to maps 0, 1 and 2. An empty field means a list without claims
        // and is skipped, leaving that map to be filled with zeros below.
        if (!fields[static_cast<std::size_t>(i) + 2].empty()) {
            SaveText::ReadPairs(fields[static_cast<std::size_t>(i) + 2], *r.maps[i], false, '_');
        }
    }
    // Table rows added since the save get an unclaimed entry here, while loaded claims stay
    // because TryAdd does not overwrite.
    for (IntDic* map : r.maps) {
        for (const int key : r.rowKeys) map->TryAdd(key, 0);
    }
}

// These six getters return the text without storing it. GetSaveData2NewString puts the results
// into the cached strings.
std::string Player::GetGrowthPackageInfoStringNewString() { return GetPassRecordString(Pass(0)); }
std::string Player::GetGrowthPackageInfo2StringNewString() { return GetPassRecordString(Pass(1)); }
std::string Player::GetStagePassInfoStringNewString() { return GetPassRecordString(Pass(2)); }
std::string Player::GetStagePassInfo2StringNewString() { return GetPassRecordString(Pass(3)); }
std::string Player::GetStagePassInfo3StringNewString() { return GetPassRecordString(Pass(4)); }
std::string Player::GetHuntingPassInfo1StringNewString() { return GetPassRecordString(Pass(5)); }
// These resets change flags and claim maps but leave the cached text alone, so the text is stale
// until the next save string is built.
void Player::InitGrowthReward() { InitPassRecord(Pass(0)); }
void Player::InitGrowthReward2() { InitPassRecord(Pass(1)); }
void Player::InitStagePassReward() { InitPassRecord(Pass(2)); }
void Player::InitStagePassReward2() { InitPassRecord(Pass(3)); }
void Player::InitStagePassReward3() { InitPassRecord(Pass(4)); }
void Player::InitHuntingPassReward() { InitPassRecord(Pass(5)); }

// ---- Quest and event records ----

std::string Player::GetAchievementNewString() {
    // Each text is rebuilt from its map, so changes made to the text members since the last call
    // are lost. The maps are what counts.
    dailyString = ValueList(dailyDic);
    dailyStateString = SaveText::PairList(dailyStateDic);
    weeklyString = ValueList(weeklyDic);
    weeklyStateString = SaveText::PairList(weeklyStateDic);
    achievementString = ValueList(achievementDic);
    achievementStateString = SaveText::PairList(achievementStateDic);
    // achievementString has two roles: it first holds the bare counter list that goes into the
    // record, and is then overwritten with the finished record. SetAchievement leaves the record
    // in it as well.
    return achievementString = SaveText::ObjectText(saveMemos.achievement)
        .String("dailyStartDate", SaveText::DateText(dailyStartDate))
        .String("dailyString", dailyString)
        .String("dailyStateString", dailyStateString)
        .String("weeklyCheckDate", SaveText::DateText(weeklyCheckDate))
        .String("weeklyString", weeklyString)
        .String("weeklyStateString", weeklyStateString)
        .String("achievementString", achievementString)
        .String("achievementStateString", achievementStateString)
        .Close();
}

// Writes both events into one flat object. The keys of EventKeys keep them apart, so current and
// previous values can sit side by side without nesting.
std::string Player::GetEventAchievementNewString() {
    SaveText::ObjectText record(saveMemos.eventAchievement);
    for (const EventFields& event : EventRecord(*this)) {
        // The texts have to be rebuilt before the record takes them just below, or the save would
        // carry the state of the last load.
        event.counters = SaveText::PairList(event.counterDic);
        event.states = SaveText::PairList(event.stateDic);
        event.coins = CoinList(event.coin, event.remainDic);
        record.Int(event.keys.uid, event.uid)
            .Int(event.keys.name, event.name)
            .Int(event.keys.type, event.type)
            .Int(event.keys.index, event.index)
            .String(event.keys.counters, event.counters)
            .String(event.keys.states, event.states)
            .String(event.keys.coins, event.coins)
            .String(event.keys.start, SaveText::DateText(event.start))
            .String(event.keys.end, SaveText::DateText(event.end))
            .String(event.keys.rewardUid, std::to_string(event.rewardUid))
            .String(event.keys.rewardEnd, SaveText::DateText(event.rewardEnd));
    }
    return eventAchievementJsonString = record.Close();
}

// Unpacks achievementJsonString into three groups, each with counters and states. Dates that are
// not set become MinValue, and texts that are not set become empty, which the readers turn into
// zero entries.
void Player::SetAchievement() {
    const Json record = SaveText::ParseObject(achievementJsonString);
    dailyStartDate = SaveText::Set(record, "dailyStartDate") ? SaveText::Date(record.at("dailyStartDate"))
                                                             : engine::DateTime::MinValue();
    dailyString = TextOr(record, "dailyString");
    dailyStateString = TextOr(record, "dailyStateString");
    ReadCounters(dailyString, dailyDic);
    ReadStates(dailyStateString, dailyStateDic, "DAILY");
    weeklyCheckDate = SaveText::Set(record, "weeklyCheckDate") ? SaveText::Date(record.at("weeklyCheckDate"))
                                                               : engine::DateTime::MinValue();
    weeklyString = TextOr(record, "weeklyString");
    weeklyStateString = TextOr(record, "weeklyStateString");
    ReadCounters(weeklyString, weeklyDic);
    ReadStates(weeklyStateString, weeklyStateDic, "WEEKLY");
    // The counter list stays in a local variable because the member of that name receives the
    // whole record at the end.
    const std::string counters = TextOr(record, "achievementString");
    achievementStateString = TextOr(record, "achievementStateString");
    ReadCounters(counters, achievementDic);
    ReadStates(achievementStateString, achievementStateDic, "ACHIEVEMENT");
    // Leaves the member non-empty after a successful load, which stops SetSaveData2 and
    // InitSaveData2 from resetting the quests later.
    achievementString = achievementJsonString;
}

// Reads the record that GetEventAchievementNewString writes. Both events need a uid and a coin
// text; counters are required for the current event alone, and the remaining fields fall back to
// defaults.
void Player::SetEventAchievement() {
    const Json record = SaveText::ParseObject(eventAchievementJsonString);
    using SaveText::Int;
    using SaveText::Present;
    // All required keys are tested before anything is assigned, so a record lacking one throws and
    // leaves both events as they were.
    for (const char* key : {kEventKeys.uid, kBeforeEventKeys.uid, kEventKeys.counters, kEventKeys.coins,
                            kBeforeEventKeys.coins}) {
        if (!Present(record, key)) throw std::invalid_argument(std::string("event record without ") + key);
    }
    // Gives a missing number the lower bound and lifts a smaller one to it. With a bound of 1, a
    // stored index of 0 becomes 1 and a stored 3 stays 3.
    const auto atLeast = [&](const char* key, int least) {
        return Present(record, key) ? std::max(Int(record.at(key)), least) : least;
    };
    const auto text = [&](const char* key) { return Present(record, key) ? SaveText::Text(record.at(key)) : ""; };
    const auto date = [&](const char* key) {
        return Present(record, key) ? SaveText::Date(record.at(key)) : engine::DateTime::MinValue();
    };
    // The previous event is read like the current one, so its progress survives a reload.
    for (const EventFields& event : EventRecord(*this)) {
        event.uid = Int(record.at(event.keys.uid));
        event.name = atLeast(event.keys.name, 0);
        event.type = atLeast(event.keys.type, 0);
        event.index = atLeast(event.keys.index, 1);
        event.counters = text(event.keys.counters);
        event.states = text(event.keys.states);
        event.coins = SaveText::Text(record.at(event.keys.coins));
        event.start = date(event.keys.start);
        event.end = date(event.keys.end);
        event.rewardEnd = date(event.keys.rewardEnd);
        // A missing key becomes -1, which keeps it apart from a stored uid of 0.
        event.rewardUid = Present(record, event.keys.rewardUid) ? Int(record.at(event.keys.rewardUid)) : -1;
        event.counterDic.Clear();
        // With fewer than two fields there is no complete pair, so an empty text leaves the
        // cleared map empty instead of reaching the pair reader.
        if (Cell::Split(event.counters).size() >= 2) SaveText::ReadPairs(event.counters, event.counterDic, true);
        event.stateDic.Clear();
        if (Cell::Split(event.states).size() >= 2) SaveText::ReadPairs(event.states, event.stateDic, false);
        // Fills the coin total and the remaining rewards together, since both share one text.
        ReadCoinList(event.coins, event.coin, event.remainDic);
    }
}

// Gives the maps the same keys that loading guarantees, so code that looks up a quest or condition
// finds an entry in a fresh profile too.
void Player::InitAchievement() {
    InitCounters(dailyDic);
    InitCounters(weeklyDic);
    InitCounters(achievementDic);
    InitStates(dailyStateDic, "DAILY");
    InitStates(weeklyStateDic, "WEEKLY");
    InitStates(achievementStateDic, "ACHIEVEMENT");
}

void Player::InitEventAchievement() {
    eventUid = eventType = eventIndex = eventRewardUid = eventCoin = 0;
    eventAchievementDic.Clear();
    eventAchievementStateDic.Clear();
    eventRemainRewardDic.Clear();
}

void Player::InitEventAchievementStateDic(const std::vector<std::shared_ptr<EventAchievementData>>&) {
    eventAchievementStateDic.Clear();
}

// Starts each reward at its full quantity. If two rows share a uid, the first one decides. The
// amounts reach the save through CoinList.
void Player::InitEventAchievementRewardDic(const std::vector<std::shared_ptr<EventAchievementRewardData>>& dataList) {
    eventRemainRewardDic.Clear();
    for (const auto& row : dataList) eventRemainRewardDic.TryAdd(row->uid, row->maxQuantity);
}

// ---- Shop, packages, piggy bank ----

std::string Player::GetShopJewelFirstBuyNewString() const {
    std::string text;
    for (const auto& [uid, on] : shopJewelFirstBuyDic) {
        // Each entry adds at least its flag, so the text is empty just before the first one, and
        // testing that is enough to place the separators.
        if (!text.empty()) text += '/';
        text += uid + (on ? "/True" : "/False");
    }
    return text;
}

std::string Player::GetShopPackageBuyNewString() const { return SaveText::PairList(shopPackageBuyDic); }

// Stores bought stages alone: 3 and 7 bought and 5 not bought give "3_1/7_1". Loading adds the
// other stages back with 0 from the type 1 rows.
std::string Player::GetBuyStagePackageNewString() const {
    std::string text;
    for (const auto& [stage, bought] : buyStagePackageDic) {
        if (bought != 1) continue;
        if (!text.empty()) text += '/';
        text += std::to_string(stage) + "_1";
    }
    return text;
}

// The level comes first, then the date. SetSaveData2 takes the second field as the complete date,
// so the date text must not contain '/'.
std::string Player::GetDisCountFreePackageNewString() const {
    return std::to_string(disCountFreePackageLevel) + '/' + SaveText::DateText(disCountFreePackageStartDate);
}

// Flags that are on, off and on give "1/0/1"; position i in the text is flag i, as
// SetPiggyBankBuyCheck reads it.
std::string Player::GetPiggyBankBuyString() const {
    std::string text;
    for (std::size_t i = 0; i < piggyBankBuyCheck.size(); ++i) {
        if (i > 0) text += '/';
        text += piggyBankBuyCheck[i] ? "1" : "0";
    }
    return text;
}

std::string Player::GetAccrueDailyRewardGetDicString() const { return SaveText::PairList(accrueDailyRewardGetDic); }

void Player::InitShopJewelFirstBuyDic() { shopJewelFirstBuyDic.Clear(); }
void Player::InitShopPackageBuyDic() { shopPackageBuyDic.Clear(); }

// Makes an entry of 0 for each stage in the type 1 rows. Several rows may name the same stage,
// since TryAdd keeps the first entry.
void Player::InitBuyStagePackageDic() {
    buyStagePackageDic.Clear();
    const auto rows = Store().GetStagePackageTypeDic(1);
    if (rows == nullptr) throw std::out_of_range("no stage package rows of type 1");
    for (const auto& [key, row] : *rows) buyStagePackageDic.TryAdd(row->stage, 0);
}

void Player::InitDisCountFreePackage() {
    disCountFreePackageLevel = 0;
    disCountFreePackageStartDate = engine::DateTime::MinValue();
}

// Rebuilds exactly three flags whatever the text holds: "1/0" gives on, off, off, and fields past
// the third are ignored. The purchase date fallback in SetSaveData2 depends on this count of
// three.
void Player::SetPiggyBankBuyCheck() {
    piggyBankBuyCheck.assign(3, false);
    if (piggyBankBuyCheckString.empty()) return;
    const auto tokens = Cell::Split(piggyBankBuyCheckString);
    for (std::size_t i = 0; i < tokens.size() && i < piggyBankBuyCheck.size(); ++i) {
        piggyBankBuyCheck[i] = Cell::ParseInt(tokens[i]) == 1;
    }
}

void Player::SetAccrueDailyRewardGetDicByString() {
    if (accrueDailyRewardGetDicString.empty()) return;
    // A step met again takes the later value; a lone last field is ignored.
    const auto tokens = Cell::Split(accrueDailyRewardGetDicString);
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        // For "1/0/1/1" step 1 is first set to 0 and then to 1.
        accrueDailyRewardGetDic.Set(Cell::ParseInt(tokens[i]), Cell::ParseInt(tokens[i + 1]));
    }
}

// ---- Chapter and hard-mode rewards ----

std::string Player::GetChapterRewardNewString() {
    std::string list(1, '[');
    for (const auto& [uid, reward] : chapterRewardDic) {
        // The text starts with the bracket, so a size above 1 shows that an entry is already
        // there. An empty map gives "[]", which loads as a list without claims.
        if (list.size() > 1) list += ',';
        list += SaveText::ObjectText()
            .Int("uid", reward.uid)
            .Int("stage", reward.stage)
            .Int("chapter", reward.chapter)
            .Int("clear", reward.clear)
            .Close();
    }
    return chapterRewardString = list + ']';
}

// Writes uid and state joined by '_' and entries joined by '/', such as "4_1/5_0", and also stores
// the text in hardRewardString.
std::string Player::GetHardRewardNewString() {
    std::string text;
    for (const auto& [uid, state] : hardModeRewardDic) {
        if (!text.empty()) text += '/';
        text += std::to_string(uid) + '_' + std::to_string(state);
    }
    return hardRewardString = text;
}

// Merges the saved list with the reward table. The result has an entry for each table row: the
// saved clear value where stage and chapter agree, 0 otherwise. Saved records whose place has left
// the table are dropped.
void Player::SetChapterRewardInfo() {
    const Json list = Json::parse(chapterRewardString);
    if (!list.is_array()) throw std::invalid_argument("chapter rewards are not a JSON array");
    std::vector<ChapterReward> saved;
    for (const auto& item : list) {
        if (!item.is_object()) throw std::invalid_argument("chapter reward is not an object");
        // The uid is set to 0 and the saved one is not read, because the matching row supplies the
        // uid.
        saved.push_back({0, SaveText::Int(item.at("stage")), SaveText::Int(item.at("chapter")),
                         SaveText::Int(item.at("clear"))});
    }
    // Both sequences ascend by stage, then chapter; records are matched by place, not by uid,
    // so a reward row renumbered since the save keeps its claim.
    std::size_t cursor = 0;
    // The cursor moves forward through the saved list and does not return. With (1,1), (1,3),
    // (2,1) saved and rows (1,1), (1,2), (2,1), the first row matches, (1,2) stops at (1,3) and
    // gets 0, and (2,1) passes (1,3) and matches.
    for (const auto& [uid, row] : *Store().GetChapterRewardDic()) {
        bool matched = false;
        while (cursor < saved.size()) {
            const ChapterReward& s = saved[cursor];
            // The saved record lies beyond this row, so it is left under the cursor for a later
            // row to examine.
            if (s.stage > row->stage || (s.stage == row->stage && s.chapter > row->chapter)) break;
            // The loop goes on after a match. A second saved record for the same place is then
            // passed over, and TryAdd keeps the first one's clear value.
            if (s.stage == row->stage && s.chapter == row->chapter) {
                chapterRewardDic.TryAdd(row->uid, ChapterReward{row->uid, s.stage, s.chapter, s.clear});
                matched = true;
            }
            ++cursor;
        }
        // Covers rows added since the save: they enter the map as not cleared.
        if (!matched) chapterRewardDic.TryAdd(row->uid, ChapterReward{row->uid, row->stage, row->chapter, 0});
    }
}

// Set overwrites, so entries already in the map go back to 0 as well.
void Player::InitChapterRewardData() {
    for (const auto& [uid, row] : *Store().GetChapterRewardDic()) {
        chapterRewardDic.Set(row->uid, ChapterReward{row->uid, row->stage, row->chapter, 0});
    }
}

// Needs nowHardStage to be loaded already, since stages below it are corrected from 0 to 1.
// Entries that do not split into exactly two parts, the empty text included, are skipped.
void Player::SetHardRewardInfo() {
    for (const auto& token : Cell::Split(hardRewardString)) {
        const auto parts = Cell::Split(token, '_');
        if (parts.size() != 2) continue;
        const int uid = Cell::ParseInt(parts[0]);
        int state = Cell::ParseInt(parts[1]);
        // With nowHardStage at 5, "3_0" becomes state 1, "5_0" stays 0, and "3_2" keeps its 2
        // because just a state of 0 is raised.
        if (state == 0 && uid < nowHardStage) state = 1;
        hardModeRewardDic.TryAdd(uid, state);
    }
    // Stages the text does not name follow the same rule: 1 below nowHardStage, 0 from it upwards.
    // TryAdd protects the states read above.
    for (const auto& [uid, row] : *Store().GetHardModeDic()) hardModeRewardDic.TryAdd(row->uid, row->uid < nowHardStage ? 1 : 0);
}

void Player::InitHardRewardData() {
    for (const auto& [uid, row] : *Store().GetHardModeDic()) hardModeRewardDic.Set(row->uid, 0);
}

// ---- Joined events ----

std::string Player::GetJoinEventUidNewString() const { return JoinList(joinEventUid, '@', IntText); }
std::string Player::GetJoinEventTypeNewString() const { return JoinList(joinEventType, '@', IntText); }
std::string Player::GetJoinEventNameNewString() const { return JoinList(joinEventName, '@', IntText); }
std::string Player::GetJoinEventIndexNewString() const { return JoinList(joinEventIndex, '@', IntText); }
std::string Player::GetJoinEventData1NewString() const { return JoinList(joinEventData1, '@', SameText); }
std::string Player::GetJoinEventData2NewString() const { return JoinList(joinEventData2, '@', SameText); }
std::string Player::GetJoinEventData3NewString() const { return JoinList(joinEventData3, '@', SameText); }
std::string Player::GetJoinEventStartDateNewString() const { return JoinList(joinEventStartDate, '@', DateEntry); }
std::string Player::GetJoinEventEndDateNewString() const { return JoinList(joinEventEndDate, '@', DateEntry); }

namespace {

void ReadIntList(const std::string& text, std::vector<int>& list) {
    list.clear();
    // An empty text stands for no entries. Going on to the split would treat it as one empty
    // number.
    if (text.empty()) return;
    for (const auto& token : Cell::Split(text, '@')) list.push_back(Cell::ParseInt(token));
}

// anyJoined tells whether the uid list has entries. With one joined event whose data is empty the
// saved text is "", and the flag makes that one empty entry, keeping the position in step with the
// uid.
void ReadDataList(const std::string& text, std::vector<std::string>& list, bool anyJoined) {
    list.clear();
    if (text.empty()) {
        // One joined event with an empty text writes what no joined event writes.
        if (anyJoined) list.emplace_back();
        return;
    }
    list = Cell::Split(text, '@');
}

void ReadDateList(const std::string& text, std::vector<engine::DateTime>& list) {
    list.clear();
    // Handles an empty text as ReadIntList does, so that no events gives no dates instead of an
    // attempt to parse an empty one.
    if (text.empty()) return;
    for (const auto& token : Cell::Split(text, '@')) list.push_back(SaveText::ParseDate(token));
}

}  // namespace

void Player::SetJoinEventUid() { ReadIntList(joinEventUidString, joinEventUid); }
void Player::SetJoinEventType() { ReadIntList(joinEventTypeString, joinEventType); }
void Player::SetJoinEventName() { ReadIntList(joinEventNameString, joinEventName); }
void Player::SetJoinEventIndex() { ReadIntList(joinEventIndexString, joinEventIndex); }
// The three data readers look at joinEventUid, so SetJoinEventUid has to run before them.
void Player::SetJoinEventData1() { ReadDataList(joinEventData1String, joinEventData1, !joinEventUid.empty()); }
void Player::SetJoinEventData2() { ReadDataList(joinEventData2String, joinEventData2, !joinEventUid.empty()); }
void Player::SetJoinEventData3() { ReadDataList(joinEventData3String, joinEventData3, !joinEventUid.empty()); }
void Player::SetJoinEventStartDate() { ReadDateList(joinEventStartDateString, joinEventStartDate); }
void Player::SetJoinEventEndDate() { ReadDateList(joinEventEndDateString, joinEventEndDate); }

// Replaces the saved details of joined events with those of the running event of the same uid. An
// event that is not in eventDic keeps what the save recorded.
void Player::CheckJoinEvent() {
    const std::size_t count = joinEventUid.size();
    if (count == 0) return;
    // The loop below indexes these five lists with positions from the uid list, so their lengths
    // must be proven equal first.
    if (joinEventName.size() != count || joinEventType.size() != count || joinEventIndex.size() != count ||
        joinEventStartDate.size() != count || joinEventEndDate.size() != count) {
        throw std::invalid_argument("joined-event lists of different lengths");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto* running = LoginManager::eventDic.Find(joinEventUid[i]);
        if (running == nullptr || *running == nullptr) continue;
        // Name, type, index and dates come from the running event, so changes to its schedule
        // reach the player. The three data texts are left as saved.
        const EventData& e = **running;
        joinEventName[i] = e.eventName;
        joinEventType[i] = e.eventType;
        joinEventIndex[i] = e.eventIndex;
        joinEventStartDate[i] = e.eventStartDate;
        joinEventEndDate[i] = e.eventEndDate;
    }
}

// ---- The container ----

std::string Player::GetSaveData2NewString() {
    // The parts are built before the container because each getter turns live maps and lists into
    // text. Several also refresh a cached member, so this call brings those strings up to date as
    // a side effect.
    const std::string achievement = GetAchievementNewString();
    const std::string event = GetEventAchievementNewString();
    const std::string firstBuy = GetShopJewelFirstBuyNewString();
    const std::string packageBuy = GetShopPackageBuyNewString();
    growthPackageInfoString = GetGrowthPackageInfoStringNewString();
    growthPackageInfo2String = GetGrowthPackageInfo2StringNewString();
    stagePassInfoString = GetStagePassInfoStringNewString();
    stagePassInfo2String = GetStagePassInfo2StringNewString();
    stagePassInfo3String = GetStagePassInfo3StringNewString();
    huntingPassInfo1String = GetHuntingPassInfo1StringNewString();
    buyStagePackageString = GetBuyStagePackageNewString();
    disCountFreePackageString = GetDisCountFreePackageNewString();
    const std::string chapters = GetChapterRewardNewString();
    const std::string hard = GetHardRewardNewString();
    const std::string piggyBuy = GetPiggyBankBuyString();
    // The joined-event texts are stored in the members that the SetJoinEvent readers parse, so a
    // later read from them sees the current lists.
    joinEventUidString = GetJoinEventUidNewString();
    joinEventTypeString = GetJoinEventTypeNewString();
    joinEventNameString = GetJoinEventNameNewString();
    joinEventIndexString = GetJoinEventIndexNewString();
    joinEventData1String = GetJoinEventData1NewString();
    joinEventData2String = GetJoinEventData2NewString();
    joinEventData3String = GetJoinEventData3NewString();
    joinEventStartDateString = GetJoinEventStartDateNewString();
    joinEventEndDateString = GetJoinEventEndDateNewString();
    accrueDailyRewardGetDicString = GetAccrueDailyRewardGetDicString();

    // The key names must agree with those SetSaveData2 looks up. Structured parts are nested as
    // strings, and piggyBankLevel and piggyBankStack go out as text although they are read back as
    // numbers.
    return saveData2String = SaveText::ObjectText(saveMemos.saveData2)
        .String("achievementString", achievement)
        .String("eventAchievementString", event)
        .String("shopJewelFirstBuyString", firstBuy)
        .String("shopPackageBuyString", packageBuy)
        .String("shopPackageResetTimeString", SaveText::DateText(shopPackageResetTime))
        .String("growthPackageInfoString", growthPackageInfoString)
        .String("growthPackageInfo2String", growthPackageInfo2String)
        .String("stagePassInfoString", stagePassInfoString)
        .String("stagePassInfo2String", stagePassInfo2String)
        .String("stagePassInfo3String", stagePassInfo3String)
        .String("huntingPassInfo1String", huntingPassInfo1String)
        .String("buyStagePackageString", buyStagePackageString)
        .String("chapterRewardString", chapters)
        .Int("nowHardStage", nowHardStage)
        .String("hardRewardString", hard)
        .String("monthlyAmountEndDateString", SaveText::DateText(monthlyAmountEndDate))
        .String("monthlyAmountGetDateString", SaveText::DateText(monthlyAmountGetDate))
        .String("piggyBankLevel", std::to_string(piggyBankLevel))
        .String("piggyBankStack", std::to_string(piggyBankStack))
        .String("piggyBankStartDateString", SaveText::DateText(piggyBankStartDate))
        .String("piggyBankBuyString", piggyBuy)
        .String("piggyBankPurchaseDateString", SaveText::DateText(piggyBankPurchaseDate))
        .Int("accrueDailyPackage", accrueDailyPackage)
        .String("accrueDailyRewardGetDicString", accrueDailyRewardGetDicString)
        .String("disCountFreePackageString", disCountFreePackageString)
        .Int("removeAdsOn", removeAdsOn ? 1 : 0)
        .String("joinEventUidString", joinEventUidString)
        .String("joinEventTypeString", joinEventTypeString)
        .String("joinEventNameString", joinEventNameString)
        .String("joinEventIndexString", joinEventIndexString)
        .String("joinEventData1String", joinEventData1String)
        .String("joinEventData2String", joinEventData2String)
        .String("joinEventData3String", joinEventData3String)
        .String("joinEventStartDateString", joinEventStartDateString)
        .String("joinEventEndDateString", joinEventEndDateString)
        .Close();
}

namespace {

// These two arrays come from the settings, not from the save, so both loading and a fresh start
// have to call this.
void ReadPiggyBankArrays(Player& p) {
    p.piggyBankStackMax = Cell::SplitInts(Player::SettingText("piggyBankStackMax"));
    p.piggyBankReward = Cell::SplitInts(Player::SettingText("piggyBankReward"));
}

}  // namespace

// Order matters in several places: the piggy bank's start date and flags come before its purchase
// date, nowHardStage before the hard-mode rewards, and the joined uids before their data. Optional
// parts fall back to a default or keep the state already held.
void Player::SetSaveData2() {
    const Json data = SaveText::ParseObject(saveData2JsonString);
    using SaveText::Filled;
    using SaveText::Int;
    using SaveText::Set;
    using SaveText::Text;
    // Taken once, so the monthly, piggy bank and purchase date decisions all rest on the same
    // moment.
    const engine::DateTime now = Player::ServerTime();

    // If the key is not set, quests are reset just when no record is held from before. The event,
    // chapter and hard-mode parts below use the same pattern.
    if (Set(data, "achievementString")) {
        achievementJsonString = Text(data.at("achievementString"));
        SetAchievement();
    } else if (achievementString.empty()) {
        InitAchievement();
    }
    if (Set(data, "eventAchievementString")) {
        eventAchievementJsonString = Text(data.at("eventAchievementString"));
        SetEventAchievement();
    } else if (eventAchievementString.empty()) {
        InitEventAchievement();
    }
    // Cleared before the key is tested, so a save without the key ends with an empty map and not
    // with earlier entries.
    shopJewelFirstBuyDic.Clear();
    if (Set(data, "shopJewelFirstBuyString")) {
        const auto tokens = Cell::Split(Text(data.at("shopJewelFirstBuyString")));
        // Fewer than two fields means no purchases. From two on, keys and flags must alternate, so
        // "a/True/b" throws for its odd count and a repeated key throws too.
        if (tokens.size() >= 2) {
            if (tokens.size() % 2 != 0) throw std::invalid_argument("first-buy list has a key without a flag");
            for (std::size_t i = 0; i < tokens.size(); i += 2) {
                if (!shopJewelFirstBuyDic.TryAdd(tokens[i], Cell::ParseFlag(tokens[i + 1]))) {
                    throw std::invalid_argument("first-buy list names a key twice");
                }
            }
        }
    }
    shopPackageBuyDic.Clear();
    if (Set(data, "shopPackageBuyString")) {
        const std::string text = Text(data.at("shopPackageBuyString"));
        if (Cell::Split(text).size() >= 2) SaveText::ReadPairs(text, shopPackageBuyDic, false);
    }
    shopPackageResetTime = Set(data, "shopPackageResetTimeString") ? SaveText::Date(data.at("shopPackageResetTimeString"))
                                                                   : engine::DateTime::MinValue();
    // The order must follow the numbers Pass understands: two growth packages, three stage passes,
    // then the hunting pass. A swapped key would load one pass into another's maps.
    const char* passKeys[] = {"growthPackageInfoString", "growthPackageInfo2String", "stagePassInfoString",
                              "stagePassInfo2String",    "stagePassInfo3String",     "huntingPassInfo1String"};
    for (int i = 0; i < 6; ++i) {
        const PassRecord record = Pass(i);
        if (Set(data, passKeys[i])) {
            *record.cache = Text(data.at(passKeys[i]));
            ReadPassRecord(record, record.cache);
        } else {
            // Without a saved text the record starts afresh, with no purchases and zero claims for
            // the current rows.
            ReadPassRecord(record, nullptr);
        }
    }
    // An empty first field counts as nothing bought, and the branch below then makes the zero
    // entries. This case is normal, because stages that were not bought are left out when saving.
    if (Filled(data, "buyStagePackageString") && !Cell::Split(Text(data.at("buyStagePackageString")))[0].empty()) {
        buyStagePackageString = Text(data.at("buyStagePackageString"));
        buyStagePackageDic.Clear();
        for (const auto& token : Cell::Split(buyStagePackageString)) {
            const auto parts = Cell::Split(token, '_');
            if (parts.size() < 2) throw std::invalid_argument("stage package entry '" + token + "' without '_'");
            buyStagePackageDic.TryAdd(Cell::ParseInt(parts[0]), Cell::ParseInt(parts[1]));
        }
        // Completes the list with the stages not named in the text. Bought ones are already
        // present, and TryAdd does not change them.
        for (const auto& [key, row] : *Store().GetStagePackageTypeDic(1)) buyStagePackageDic.TryAdd(row->stage, 0);
    } else {
        InitBuyStagePackageDic();
    }
    if (Filled(data, "disCountFreePackageString") &&
        !Cell::Split(Text(data.at("disCountFreePackageString")))[0].empty()) {
        disCountFreePackageString = Text(data.at("disCountFreePackageString"));
        const auto fields = Cell::Split(disCountFreePackageString);
        // Both the level and the date are needed; a text with the level alone throws before either
        // member changes.
        if (fields.size() < 2) throw std::invalid_argument("discount package text without its date");
        disCountFreePackageLevel = Cell::ParseInt(fields[0]);
        disCountFreePackageStartDate = SaveText::ParseDate(fields[1]);
    } else {
        InitDisCountFreePackage();
    }
    if (Set(data, "chapterRewardString")) {
        chapterRewardString = Text(data.at("chapterRewardString"));
        SetChapterRewardInfo();
    } else if (chapterRewardString.empty()) {
        InitChapterRewardData();
    }
    if (Filled(data, "monthlyAmountEndDateString")) {
        monthlyAmountEndDate = SaveText::Date(data.at("monthlyAmountEndDateString"));
        // The end moment itself is included: the monthly package is still on when now equals the
        // end date.
        monthlyAmountOn = now <= monthlyAmountEndDate;
    } else {
        monthlyAmountEndDate = engine::DateTime::MinValue();
        monthlyAmountOn = false;
    }
    monthlyAmountGetDate = Filled(data, "monthlyAmountGetDateString") ? SaveText::Date(data.at("monthlyAmountGetDateString"))
                                                                      : engine::DateTime::MinValue();
    piggyBankLevel = Filled(data, "piggyBankLevel") ? Int(data.at("piggyBankLevel")) : 0;
    piggyBankStack = Filled(data, "piggyBankStack") ? Int(data.at("piggyBankStack")) : 0;
    if (Filled(data, "piggyBankStartDateString")) {
        piggyBankStartDate = SaveText::Date(data.at("piggyBankStartDateString"));
        // The bank is on during the calendar month it was started in. One started on 30 May is off
        // from 1 June, and the year is compared so that May of another year does not count.
        piggyBankOn = piggyBankStartDate != engine::DateTime::MinValue() && piggyBankStartDate.Year() == now.Year() &&
                      piggyBankStartDate.Month() == now.Month();
    } else {
        piggyBankStartDate = engine::DateTime::MinValue();
        piggyBankOn = false;
    }
    piggyBankBuyCheckString = Filled(data, "piggyBankBuyString") ? Text(data.at("piggyBankBuyString")) : "";
    // Must run before the purchase date is worked out, since the fallback counts these flags.
    SetPiggyBankBuyCheck();
    if (Filled(data, "piggyBankPurchaseDateString")) {
        piggyBankPurchaseDate = SaveText::Date(data.at("piggyBankPurchaseDateString"));
    } else {
        // Saves without a purchase date get one derived from the flags. None bought gives
        // MinValue, and all three bought with a known start date gives that start date.
        int bought = 0;
        for (const bool flag : piggyBankBuyCheck) bought += flag ? 1 : 0;
        if (bought == 0) {
            piggyBankPurchaseDate = engine::DateTime::MinValue();
        } else if (bought == 3 && piggyBankStartDate != engine::DateTime::MinValue()) {
            piggyBankPurchaseDate = piggyBankStartDate;
        } else {
            // Remaining cases take the start of the current game day: with two flags on at 03:00
            // on 10 May the date becomes 9 May 05:00.
            piggyBankPurchaseDate = GameDayFive(now);
        }
    }
    accrueDailyPackage = Filled(data, "accrueDailyPackage") ? Int(data.at("accrueDailyPackage")) : 0;
    if (Filled(data, "accrueDailyRewardGetDicString")) {
        accrueDailyRewardGetDicString = Text(data.at("accrueDailyRewardGetDicString"));
        SetAccrueDailyRewardGetDicByString();
    } else {
        accrueDailyRewardGetDicString.clear();
    }
    // The numbers 1 and 0 are what saving writes; a missing key or another number reads as off.
    removeAdsOn = Filled(data, "removeAdsOn") && Int(data.at("removeAdsOn")) == 1;
    // Has to come before the hard-mode rewards, because SetHardRewardInfo compares stage uids with
    // this value.
    if (SaveText::Present(data, "nowHardStage")) {
        nowHardStage = Int(data.at("nowHardStage"));
        // The lowest stage is 1, so a stored 0 is raised, matching the value used when the key is
        // missing.
        if (nowHardStage == 0) nowHardStage = 1;
    } else {
        nowHardStage = 1;
    }
    if (Set(data, "hardRewardString")) {
        hardRewardString = Text(data.at("hardRewardString"));
        SetHardRewardInfo();
    } else if (hardRewardString.empty()) {
        InitHardRewardData();
    }

    // Describes how one joined-event list is loaded. Within this function the name hides the
    // JoinList template used for saving.
    struct JoinList {
        const char* key;
        std::string* cache;
        // Parses the text from the cached member, not from an argument, so the cache has to be
        // filled first.
        void (Player::*read)();
        void (Player::*init)();
    };
    // The uid entry must stay ahead of the three data entries, whose readers ask whether any uid
    // was loaded.
    const JoinList lists[] = {
        {"joinEventUidString", &joinEventUidString, &Player::SetJoinEventUid, &Player::InitJoinEventUid},
        {"joinEventTypeString", &joinEventTypeString, &Player::SetJoinEventType, &Player::InitJoinEventType},
        {"joinEventNameString", &joinEventNameString, &Player::SetJoinEventName, &Player::InitJoinEventName},
        {"joinEventIndexString", &joinEventIndexString, &Player::SetJoinEventIndex, &Player::InitJoinEventIndex},
        {"joinEventData1String", &joinEventData1String, &Player::SetJoinEventData1, &Player::InitJoinEventData1},
        {"joinEventData2String", &joinEventData2String, &Player::SetJoinEventData2, &Player::InitJoinEventData2},
        {"joinEventData3String", &joinEventData3String, &Player::SetJoinEventData3, &Player::InitJoinEventData3},
        {"joinEventStartDateString", &joinEventStartDateString, &Player::SetJoinEventStartDate,
         &Player::InitJoinEventStartDate},
        {"joinEventEndDateString", &joinEventEndDateString, &Player::SetJoinEventEndDate, &Player::InitJoinEventEndDate},
    };
    for (const auto& list : lists) {
        if (Set(data, list.key)) {
            *list.cache = Text(data.at(list.key));
            (this->*list.read)();
        } else {
            (this->*list.init)();
        }
    }
    // Needs all lists in place: it compares their lengths and then refreshes the entries from the
    // running events.
    CheckJoinEvent();
    ReadPiggyBankArrays(*this);
}

// Prepares a profile without a save. Quests, events, passes and stage packages are kept if already
// filled, while chapter rewards, the monthly package, piggy bank dates and joined events are reset
// regardless.
void Player::InitSaveData2() {
    if (achievementString.empty()) InitAchievement();
    if (eventAchievementString.empty()) InitEventAchievement();
    // The maps always exist here; "none exists" is an empty map.
    const std::string* caches[] = {&growthPackageInfoString, &growthPackageInfo2String, &stagePassInfoString,
                                   &stagePassInfo2String,    &stagePassInfo3String,     &huntingPassInfo1String};
    // The position in caches must match the number given to Pass. A record survives just when its
    // first claim map has entries and its text is not empty; if either is missing it is reset.
    for (int i = 0; i < 6; ++i) {
        const PassRecord record = Pass(i);
        if (record.maps[0]->Empty() || caches[i]->empty()) InitPassRecord(record);
    }
    if (buyStagePackageDic.Empty()) InitBuyStagePackageDic();
    // Unconditional, so chapter claims already in the map go back to 0 here.
    InitChapterRewardData();
    monthlyAmountEndDate = monthlyAmountGetDate = engine::DateTime::MinValue();
    monthlyAmountOn = removeAdsOn = piggyBankOn = false;
    piggyBankStartDate = piggyBankPurchaseDate = engine::DateTime::MinValue();
    ReadPiggyBankArrays(*this);
    InitShopPackageBuyDic();
    shopPackageResetTime = engine::DateTime::MinValue();
    InitJoinEventUid();
    InitJoinEventType();
    InitJoinEventName();
    InitJoinEventIndex();
    InitJoinEventData1();
    InitJoinEventData2();
    InitJoinEventData3();
    InitJoinEventStartDate();
    InitJoinEventEndDate();
}
