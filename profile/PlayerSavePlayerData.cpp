// The PlayerData save string, its first-run values and the daily shop roll.
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/PlayerLevelData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "run/StageData.h"
#include "shop/DailyShopProductData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using SaveText::Json;

namespace {

// A missing store and a missing row end in the same exception, so a caller never goes on with an
// invented experience limit.
int PlayerLevelExp(int level) {
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetPlayerLevelData(level);
    if (row == nullptr) throw std::out_of_range("player level " + std::to_string(level) + " has no row");
    return row->exp;
}

// Clears before looking for the key, so a save without these counts leaves the dictionary empty
// instead of keeping counts from an earlier load.
void ReadPityCounts(const Json& data, const char* key, Player::CountDic& dic) {
    dic.Clear();
    if (!SaveText::Filled(data, key)) return;
    SaveText::ReadPairs(SaveText::Text(data.at(key)), dic, true);
}

}  // namespace

// Writes type, start time, check time and check count, the order SetAttendance reads by index. The
// date texts must not contain a slash, or the fields after them would shift.
std::string Player::GetAttendanceString() const {
    return std::to_string(attendanceType) + '/' + SaveText::DateText(attendanceStartTime) + '/' +
           SaveText::DateText(attendanceCheckTime) + '/' + std::to_string(attendanceCheck);
}

// The order is gold, scroll, daily: counts of 2, 3 and 1 give "2/3/1". SetDailyDungeon reads the
// same positions, so change both together.
std::string Player::GetDailyDungeonString() const {
    return SaveText::JoinInts({goldDungeonCount, scrollDungeonCount, dailyDungeonCount}, '/');
}

// A slash separates offers, while the fields inside an offer are separated by underscores, so the
// two levels do not clash.
std::string Player::GetShopDailyItemString() const { return SaveText::Join(shopDailyItem, '/'); }

std::string Player::GetShopDailyBuyItemString() const { return SaveText::JoinInts(shopDailyBuyItem, '/'); }

std::string Player::GetUseRandomBoxString1() { return useRandomBoxString1 = SaveText::PairList(useRandomBoxCountDic1); }
std::string Player::GetUseRandomBoxString2() { return useRandomBoxString2 = SaveText::PairList(useRandomBoxCountDic2); }
std::string Player::GetUseRandomBoxString3() { return useRandomBoxString3 = SaveText::PairList(useRandomBoxCountDic3); }

// Key names must match those SetPlayerData reads. The patrol counters are written as strings and
// most other numbers as integers, yet the loader passes both through the same Int conversion.
// maxStamina and maxExp are left out because loading derives them again from the settings and the
// level table.
std::string Player::GetPlayerDataNewString() {
    return playerDataString = SaveText::ObjectText(saveMemos.playerData)
        .Int("level", level)
        .Int("exp", exp)
        .Int("gold", gold)
        .Int("jewel", jewel)
        .Int("stamina", stamina)
        .String("staminaRecoverStartTime", SaveText::DateText(staminaRecoverStartTime))
        .String("lastLoginTime", SaveText::DateText(lastLoginTime))
        .String("attendanceDataString", GetAttendanceString())
        .String("dailyDungeonString", GetDailyDungeonString())
        .Int("dailyDungeonClear", dailyDungeonClear)
        .Int("dungeonEventCount", dungeonEventCount)
        .String("patrolStartTimeString", SaveText::DateText(patrolStartTime))
        .String("savePatrolCount", std::to_string(savePatrolCount))
        .String("savePatrolScroll", std::to_string(savePatrolScroll))
        .String("savePatrolEquipment", std::to_string(savePatrolEquipment))
        .String("fastPatrolCount", std::to_string(fastPatrolCount))
        .String("fastPatrolAdsCount", std::to_string(fastPatrolAdsCount))
        .Int("buyStaminaJewelCount", buyStaminaJewelCount)
        .Int("buyStaminaAdsCount", buyStaminaAdsCount)
        .String("shopDailyItemString", GetShopDailyItemString())
        .String("shopDailyBuyItemString", GetShopDailyBuyItemString())
        .Bool("shopDailyGoldOn", shopDailyGoldOn)
        .String("useRandomBoxCount1String", GetUseRandomBoxString1())
        .String("useRandomBoxCount2String", GetUseRandomBoxString2())
        .String("useRandomBoxCount3String", GetUseRandomBoxString3())
        .String("buyFreeRandomBoxDate1String", SaveText::DateText(buyFreeRandomBoxDate1))
        .String("buyFreeRandomBoxDate2String", SaveText::DateText(buyFreeRandomBoxDate2))
        .Int("infiniteModeDistance", infiniteModeDistance)
        .Close();
}

// With fewer than four fields it returns before assigning, so the current attendance values stay
// untouched instead of being half replaced.
void Player::SetAttendance(const std::string& text) {
    const auto fields = Cell::Split(text);
    if (fields.size() < 4) return;
    attendanceType = Cell::ParseInt(fields[0]);
    attendanceStartTime = SaveText::ParseDate(fields[1]);
    attendanceCheckTime = SaveText::ParseDate(fields[2]);
    attendanceCheck = Cell::ParseInt(fields[3]);
}

// Needs three fields; a shorter text changes nothing.
void Player::SetDailyDungeon(const std::string& text) {
    const auto fields = Cell::Split(text);
    if (fields.size() < 3) return;
    goldDungeonCount = Cell::ParseInt(fields[0]);
    scrollDungeonCount = Cell::ParseInt(fields[1]);
    dailyDungeonCount = Cell::ParseInt(fields[2]);
}

// level, exp and lastLoginTime are mandatory and throw when absent; other members fall back to
// their current value, a setting or a fixed default. The steps are not atomic: a missing
// lastLoginTime is noticed after level, money and stamina have already been assigned.
void Player::SetPlayerData() {
    const Json data = SaveText::ParseObject(playerDataString);
    using SaveText::Filled;
    using SaveText::Int;
    using SaveText::Present;
    // The fallback argument is evaluated on every call, even when the key is present. Defaults
    // from SettingInt are therefore written as conditionals below, so a setting is looked up only
    // when it is needed.
    auto intOr = [&](const char* key, int fallback) { return Present(data, key) ? Int(data.at(key)) : fallback; };
    auto dateOr = [&](const char* key, engine::DateTime fallback) {
        return Present(data, key) ? SaveText::Date(data.at(key)) : fallback;
    };

    if (!Present(data, "level") || !Present(data, "exp")) throw std::invalid_argument("PlayerData without level or exp");
    level = Int(data.at("level"));
    exp = Int(data.at("exp"));
    // Gold and jewel fall back to the values in memory, so a save without them does not reset the
    // player's money.
    gold = intOr("gold", gold);
    jewel = intOr("jewel", jewel);
    stamina = Present(data, "stamina") ? Int(data.at("stamina")) : SettingInt("stamina_max");
    staminaRecoverStartTime = dateOr("staminaRecoverStartTime", Player::ServerTime());
    // The maximum comes from the settings on every load, so a changed setting takes effect for
    // existing players. The saved stamina is not cut down to it here.
    maxStamina = SettingInt("stamina_max");
    if (!Present(data, "lastLoginTime")) throw std::invalid_argument("PlayerData without lastLoginTime");
    lastLoginTime = SaveText::Date(data.at("lastLoginTime"));

    if (Present(data, "attendanceDataString")) {
        SetAttendance(SaveText::Text(data.at("attendanceDataString")));
    } else {
        attendanceType = 0;
        attendanceCheck = 0;
        attendanceStartTime = engine::DateTime::MinValue();
        attendanceCheckTime = engine::DateTime::MinValue();
    }

    // Members older versions kept here before they moved to SaveData1 and SaveData3.
    if (Present(data, "itemsDataString")) SetUpItems(SaveText::Text(data.at("itemsDataString")));
    if (Present(data, "unlockDataString")) SetUnlockData(SaveText::Text(data.at("unlockDataString")));
    // Must stay ahead of the daily shop part below, because InitShopDailyItem scales its offers by
    // nowStage.
    if (Present(data, "nowStage")) {
        nowStage = Int(data.at("nowStage"));
        if (nowStage == 0) nowStage = 1;
    }
    if (Present(data, "nowStageClear")) nowStageClear = Int(data.at("nowStageClear"));

    // A missing or blank string refills the counts from the settings, as for a new player.
    if (Filled(data, "dailyDungeonString")) {
        SetDailyDungeon(SaveText::Text(data.at("dailyDungeonString")));
    } else {
        dailyDungeonCount = SettingInt("dailyDungeon_count");
        goldDungeonCount = SettingInt("goldDungeon_count");
        scrollDungeonCount = SettingInt("scrollDungeon_count");
        skillDungeonCount = 0;
    }
    dailyDungeonClear = intOr("dailyDungeonClear", 0);
    dungeonEventCount = intOr("dungeonEventCount", 0);
    patrolStartTime = dateOr("patrolStartTimeString", Player::ServerTime());
    savePatrolCount = intOr("savePatrolCount", 0);
    savePatrolScroll = intOr("savePatrolScroll", 0);
    savePatrolEquipment = intOr("savePatrolEquipment", 0);
    fastPatrolCount = Present(data, "fastPatrolCount") ? Int(data.at("fastPatrolCount")) : SettingInt("patrol_fastCount");
    fastPatrolAdsCount =
        Present(data, "fastPatrolAdsCount") ? Int(data.at("fastPatrolAdsCount")) : SettingInt("patrol_fastAdsCount");
    buyStaminaJewelCount =
        Present(data, "buyStaminaJewelCount") ? Int(data.at("buyStaminaJewelCount")) : SettingInt("stamina_buy_count");
    buyStaminaAdsCount =
        Present(data, "buyStaminaAdsCount") ? Int(data.at("buyStaminaAdsCount")) : SettingInt("stamina_ads_count");

    // Saved offers are kept as they are; a new roll happens only when there are none. That roll
    // needs the table store and throws without it.
    if (Filled(data, "shopDailyItemString")) {
        shopDailyItem = Cell::Split(SaveText::Text(data.at("shopDailyItemString")));
    } else {
        InitShopDailyItem();
    }
    if (Filled(data, "shopDailyBuyItemString")) {
        shopDailyBuyItem = Cell::SplitInts(SaveText::Text(data.at("shopDailyBuyItemString")));
    } else {
        InitShopDailyBuyItem();
    }
    // Read after InitShopDailyBuyItem, which sets this flag to true as a side effect; in the
    // opposite order that call would overwrite a saved false.
    shopDailyGoldOn = Present(data, "shopDailyGoldOn") ? SaveText::Flag(data.at("shopDailyGoldOn")) : true;

    if (Filled(data, "piggyBankLevel")) piggyBankLevel = Int(data.at("piggyBankLevel"));
    if (Filled(data, "piggyBankStack")) piggyBankStack = Int(data.at("piggyBankStack"));
    if (Filled(data, "piggyBankStartDateString")) {
        piggyBankStartDate = SaveText::Date(data.at("piggyBankStartDateString"));
        const engine::DateTime now = Player::ServerTime();
        // Holds only within the calendar month of the start date: a start on 3 May is on until the
        // end of May and off on 1 June. Comparing the year as well keeps May of an earlier year
        // from matching. MinValue counts as not started.
        piggyBankOn = piggyBankStartDate != engine::DateTime::MinValue() && piggyBankStartDate.Year() == now.Year() &&
                      piggyBankStartDate.Month() == now.Month();
    }
    // Falls back to an empty text so an earlier value does not linger. It has to be set before
    // SetPiggyBankBuyCheck, which takes no argument.
    piggyBankBuyCheckString = Filled(data, "piggyBankBuyString") ? SaveText::Text(data.at("piggyBankBuyString")) : "";
    SetPiggyBankBuyCheck();

    ReadPityCounts(data, "useRandomBoxCount1String", useRandomBoxCountDic1);
    ReadPityCounts(data, "useRandomBoxCount2String", useRandomBoxCountDic2);
    ReadPityCounts(data, "useRandomBoxCount3String", useRandomBoxCountDic3);
    buyFreeRandomBoxDate1 = Filled(data, "buyFreeRandomBoxDate1String")
                                ? SaveText::Date(data.at("buyFreeRandomBoxDate1String"))
                                : engine::DateTime::MinValue();
    buyFreeRandomBoxDate2 = Filled(data, "buyFreeRandomBoxDate2String")
                                ? SaveText::Date(data.at("buyFreeRandomBoxDate2String"))
                                : engine::DateTime::MinValue();
    infiniteModeDistance = Filled(data, "infiniteModeDistance") ? Int(data.at("infiniteModeDistance")) : 0;

    // Starts equal to the loaded level, so loading itself does not look like a level change.
    beforeLevel = level;
    // Uses the level read above, and throws if that level has no row in the table.
    maxExp = PlayerLevelExp(level);
}

// Sets the first-run values. It needs the settings and a table row for level 1, since
// PlayerLevelExp throws without that row.
void Player::InitPlayerData() {
    level = 1;
    exp = 0;
    stamina = SettingInt("stamina_max");
    maxStamina = stamina;
    lastLoginTime = engine::DateTime::MinValue();
    // Recovery is counted from the current server time; stamina already starts at its maximum.
    staminaRecoverStartTime = Player::ServerTime();
    attendanceType = 0;
    attendanceCheck = 0;
    attendanceStartTime = engine::DateTime::MinValue();
    maxExp = PlayerLevelExp(1);
    dailyDungeonCount = SettingInt("dailyDungeon_count");
    goldDungeonCount = SettingInt("goldDungeon_count");
    scrollDungeonCount = SettingInt("scrollDungeon_count");
    skillDungeonCount = 0;
    dailyDungeonClear = 0;
    buyStaminaJewelCount = SettingInt("stamina_buy_count");
    buyStaminaAdsCount = SettingInt("stamina_ads_count");
    buyFreeRandomBoxDate1 = engine::DateTime::MinValue();
    buyFreeRandomBoxDate2 = engine::DateTime::MinValue();
    useRandomBoxCountDic1.Clear();
    useRandomBoxCountDic2.Clear();
    useRandomBoxCountDic3.Clear();
}

// ---- Daily shop ----

namespace {

// Turns a missing row into an exception that names the uid, so callers can use the returned
// pointer without a null check.
std::shared_ptr<DailyShopProductData> DailyRow(const DBManager& store, const char* uid) {
    auto row = store.GetDailyProductData(uid);
    if (row == nullptr) throw std::out_of_range(std::string("daily shop row ") + uid + " is missing");
    return row;
}

// Bounds-checked access whose exception names the list. The negative test comes before the cast,
// which would turn -1 into a huge index. The reference points into the list, so the row that owns
// it must outlive its use.
template <typename T>
const T& Element(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range(std::string("daily shop ") + what + " list is too short");
    }
    return list[static_cast<std::size_t>(index)];
}

// The result is used directly as an index into kStoneKinds and the equipment list, so Range must
// leave its upper bound out.
int Draw(std::size_t count) { return engine::Random::Global().Range(0, static_cast<int>(count)); }

// The draw below uses a literal 6, so that number has to change along with this list.
const char* const kStoneKinds[] = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};

}  // namespace

// Rolls six offers: one from row 1, one each from rows 2 to 5, and one from row 6. Each is a text
// of five fields, type_key_rarity_count_last, where the last field is a price for row 1 and a
// discount for rows 2 to 5. The key must not contain an underscore, or the fields would shift.
void Player::InitShopDailyItem() {
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) throw std::logic_error("the daily shop roll needs the table store");

    // An old PlayerData without offers is read before SaveData3 sets the stage, so the stage may
    // still be 0 here: roll with the nearest stage that exists.
    int stage = nowStage;
    const int stageCount = store->GetStageNum();
    if (stage < 1 || stage > stageCount) {
        engine::Log::Warning("daily shop roll: stage {} out of 1..{}, clamped", stage, stageCount);
        // Stage 0 becomes 1, and stage 12 of 10 becomes 10. The inner max keeps the upper bound at
        // 1 or more even with an empty table, since std::clamp is undefined when the upper bound
        // is below the lower. The row lookup below then reports a missing stage.
        stage = std::clamp(stage, 1, std::max(1, stageCount));
    }
    const auto stageRow = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), stage);
    if (stageRow == nullptr) throw std::out_of_range("daily shop roll: no stage row " + std::to_string(stage));
    const int percent = Cell::ParseInt(SettingText("patrol_rewardPercent"));

    std::vector<std::string> offers;
    const auto row1 = DailyRow(*store, "1");
    offers.push_back("MONEY_jewel_NONE_" + std::to_string(Element(row1->num, 0, "num")) + "_" +
                     std::to_string(Element(row1->price, 0, "price")));

    // Pairs a shop row with its factor; at equal percent and drop number, row 3 offers about twice
    // as many stones as row 2.
    const std::pair<const char*, int> stoneOffers[] = {{"2", 16}, {"3", 32}};
    for (const auto& [uid, factor] : stoneOffers) {
        const auto row = DailyRow(*store, uid);
        const char* kind = kStoneKinds[Draw(6)];
        // With fewer than two discounts there is nothing to choose, so index 0 is taken without a
        // draw; an empty list then throws in Element.
        const int discountIndex = row->discount.size() < 2 ? 0 : Draw(row->discount.size());
        // The cast comes first so the whole product is computed in 64 bits. With percent 50 and
        // scrollDropNum 4, factor 16 gives 3200 and so 3 stones, while factor 32 gives 6400 and so
        // 6.
        const int64_t p = static_cast<int64_t>(percent) * stageRow->scrollDropNum * factor;
        // Integer division rounds down, and anything below 1000 still yields one stone, so an
        // offer never has a count of 0.
        const int64_t count = p > 999 ? p / 1000 : 1;
        offers.push_back(std::string("MATERIAL_") + kind + "_NONE_" + std::to_string(count) + "_" +
                         std::to_string(Element(row->discount, discountIndex, "discount")));
    }

    const auto normals = store->GetEquipmentNormalList();
    if (normals == nullptr || normals->empty()) throw std::out_of_range("daily shop roll: no normal equipment");
    // Each row draws on its own, so both offers can name the same piece of equipment, even with
    // the same rarity.
    for (const char* uid : {"4", "5"}) {
        const auto row = DailyRow(*store, uid);
        const auto& equipment = *(*normals)[static_cast<std::size_t>(Draw(normals->size()))];
        const std::string& product = Element(row->product, Draw(row->product.size()), "product");
        // The product cell holds a rarity as a number, and the offer carries its enum name
        // instead.
        const std::string rarity = EnumName(static_cast<ItemData::Rarity>(Cell::ParseInt(product)));
        const int discount = Element(row->discount, Draw(row->discount.size()), "discount");
        offers.push_back("EQUIPMENT_" + equipment.uid + "_" + rarity + "_1_" + std::to_string(discount));
    }

    const auto row6 = DailyRow(*store, "6");
    // One index serves both lists, so product and num must be parallel: the count belongs to the
    // product in the same position. A shorter num list throws in Element.
    const int productIndex = Draw(row6->product.size());
    const std::string& key = Element(row6->product, productIndex, "product");
    const int count = Element(row6->num, productIndex, "num");
    std::string type;
    std::string rarity = "NONE";
    // The key decides the type, and only the two key items also carry a rarity. A drawn "stamina"
    // with num 10 becomes "MONEY_stamina_NONE_10_25"; "rareKey" with num 1 becomes
    // "CONSUMABLE_rareKey_RARE_1_25".
    if (key == "stamina") {
        type = "MONEY";
    } else if (key == "rareKey") {
        type = "CONSUMABLE";
        rarity = "RARE";
    } else if (key == "heroKey") {
        type = "CONSUMABLE";
        rarity = "HERO";
    } else if (key == "abilityStone") {
        type = "MATERIAL";
    }
    offers.push_back(type + "_" + key + "_" + rarity + "_" + std::to_string(count) + "_25");
    // The member is replaced only once all six offers exist, so an exception during the roll
    // leaves the previous offers in place.
    shopDailyItem = std::move(offers);
}

// Holds one zero for each of the six offers InitShopDailyItem builds; if the number of offers
// changes, this length has to follow.
void Player::InitShopDailyBuyItem() {
    shopDailyBuyItem.assign(6, 0);
    shopDailyGoldOn = true;
}
