// The TournamentTier, EquipmentSaveData and RetryRandomBoxData save strings, and the save strings'
// quoted forms.
#include "data/Cell.h"
#include "data/EquipmentData.h"
#include "profile/Player.h"
#include "profile/SaveText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

using SaveText::Json;

namespace {

// Flattens the rewards into one run of numbers, five per reward in the order season, week, tier,
// rank, getReward. Nothing marks where a reward ends, so ReadRewards depends on this order and
// count. Rewards 3,1,2,5,0 and 3,2,2,1,1 become 3_1_2_5_0_3_2_2_1_1.
std::string RewardsText(const std::vector<Player::TournamentRewardData>& rewards) {
    std::vector<int> numbers;
    for (const auto& r : rewards) numbers.insert(numbers.end(), {r.season, r.week, r.tier, r.rank, r.getReward});
    return SaveText::JoinInts(numbers, '_');
}

// The inverse of RewardsText. Empty text gives an empty list before any splitting is tried.
std::vector<Player::TournamentRewardData> ReadRewards(const std::string& text) {
    std::vector<Player::TournamentRewardData> rewards;
    if (text.empty()) return rewards;
    const auto numbers = Cell::SplitInts(text, '_');
    // A leftover number would shift later values into the wrong member, so the whole text is
    // refused: 12 numbers leave two over and throw.
    if (numbers.size() % 5 != 0) throw std::invalid_argument("tournament rewards '" + text + "' are not groups of five");
    for (std::size_t i = 0; i < numbers.size(); i += 5) {
        rewards.push_back({numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3], numbers[i + 4]});
    }
    return rewards;
}

// Item lines as "uid_rarity_count" groups joined by "_".
std::string LinesText(const std::vector<ConfirmPurchaseData>& lines) {
    std::string text;
    for (const auto& line : lines) {
        // The uid goes in unescaped, so it must hold no '_', which ReadLines splits on, and no
        // '/', which parts the fields of the grant record around this text.
        if (!text.empty()) text += '_';
        text += line.uid + '_' + std::to_string(line.rarity) + '_' + std::to_string(line.num);
    }
    return text;
}

std::vector<ConfirmPurchaseData> ReadLines(const std::string& text) {
    std::vector<ConfirmPurchaseData> lines;
    if (text.empty()) return lines;
    const auto items = Cell::Split(text, '_');
    // Checked before the loop, which reads items[i + 1] and items[i + 2] without a bounds test of
    // its own.
    if (items.size() % 3 != 0) throw std::invalid_argument("grant record item lines are not groups of three");
    for (std::size_t i = 0; i < items.size(); i += 3) {
        ConfirmPurchaseData line;
        line.uid = items[i];
        line.rarity = Cell::ParseInt(items[i + 1]);
        line.num = Cell::ParseInt(items[i + 2]);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

// ---- TournamentTier ----

std::string Player::GetTournamentTierNewString() {
    // SetTournamentTierInfo reads these fields by position: the date is 0, the six numbers below
    // are 1 to 6, scores 7, rewards 8, the earlier reward season 9 and its rewards 10. A new field
    // belongs at the end, or the older ones move. Fields are parted by '/' and list values by '_',
    // so a whole list stays one field.
    std::string text = SaveText::DateText(tournamentSaveDate);
    for (const int value : {tournamentSeason, tournamentTier, tournamentTierIndex, tournamentMinRank,
                            tournamentGroupCount, tournamentSeed}) {
        text += '/' + std::to_string(value);
    }
    text += '/' + SaveText::JoinInts(tournamentScoreList, '_');
    text += '/' + RewardsText(tournamentReward);
    text += '/' + std::to_string(tournamentBeforeRewardSeason);
    text += '/' + RewardsText(tournamentBeforeReward);
    // Keeps the text in tournamentTierString as well as returning it.
    return tournamentTierString = text;
}

// Fills the tournament members from tournamentTierJsonString. Missing and empty fields are treated
// alike and fall back to defaults, so a shorter string still loads: one with seven fields gives no
// scores, no rewards and an earlier reward season of 0.
void Player::SetTournamentTierInfo() {
    const auto fields = Cell::Split(tournamentTierJsonString);
    // An index past the end yields an empty string, which lets the code below ask for any field
    // without checking the count.
    auto field = [&](std::size_t i) -> std::string { return i < fields.size() ? fields[i] : std::string(); };
    // The fallback covers empty text alone; other text goes to ParseInt, whatever it holds.
    auto intField = [&](std::size_t i, int fallback) { return field(i).empty() ? fallback : Cell::ParseInt(field(i)); };

    tournamentSaveDate = field(0).empty() ? engine::DateTime::MinValue() : SaveText::ParseDate(field(0));
    tournamentSeason = intField(1, -1);
    tournamentTier = intField(2, -1);
    tournamentTierIndex = intField(3, -1);
    tournamentMinRank = intField(4, -1);
    tournamentGroupCount = intField(5, -1);
    tournamentSeed = intField(6, -1);

    tournamentScoreList.clear();
    // The total is not stored in the string but summed again from the scores, so it has to start
    // from zero here.
    tournamentLastSaveScore = 0;
    if (!field(7).empty()) {
        const auto scores = Cell::SplitInts(field(7), '_');
        // At most five scores are kept, and the total covers just those: 10_20_30 gives 60, while
        // in a list of seven the last two are neither stored nor added.
        for (std::size_t i = 0; i < scores.size() && i < 5; ++i) {
            tournamentScoreList.push_back(scores[i]);
            tournamentLastSaveScore += scores[i];
        }
    }
    tournamentRewardString = field(8);
    tournamentReward = ReadRewards(tournamentRewardString);
    tournamentBeforeRewardSeason = intField(9, 0);
    tournamentBeforeRewardString = field(10);
    tournamentBeforeReward = ReadRewards(tournamentBeforeRewardString);
}

// Uses the same defaults that SetTournamentTierInfo gives to missing fields: -1 for the six
// numbers, MinValue for the date and 0 for the earlier reward season.
void Player::InitTournamentTierData() {
    tournamentSeason = tournamentTier = tournamentTierIndex = tournamentMinRank = tournamentGroupCount =
        tournamentSeed = -1;
    tournamentSaveDate = engine::DateTime::MinValue();
    tournamentScoreList.clear();
    tournamentRewardString.clear();
    tournamentBeforeRewardString.clear();
    tournamentBeforeRewardSeason = 0;
    tournamentReward.clear();
    tournamentBeforeReward.clear();
}

// ---- EquipmentSaveData ----

std::string Player::GetFuseSaveDataNewString() {
    // Ids and rarities alternate in this list, so items a and b of rarity 3 and 4 give a/3/b/4.
    // The removed list below holds bare ids, with no rarity between them.
    std::string up;
    for (const auto& [id, entry] : fuseDataDic) {
        if (!up.empty()) up += '/';
        up += entry.instanceId + '/' + std::to_string(entry.rarity);
    }
    std::string removed;
    for (const auto& [id, entry] : removeDataDic) {
        if (!removed.empty()) removed += '/';
        removed += entry.instanceId;
    }
    return fuseSaveDataString = SaveText::ObjectText(saveMemos.fuse)
        .String("upListString", up)
        .String("removeListString", removed)
        .Close();
}

// Writes four pieces per item, in the order id, rarity, level, upgrade, which SetUpgradeSaveData
// reads back by position. Item a at rarity 3, level 12 and upgrade 1 becomes a/3/12/1.
std::string Player::GetUpgradeSaveDataNewString() {
    std::string list;
    for (const auto& [id, e] : upgradeDataDic) {
        if (!list.empty()) list += '/';
        list += e.instanceId + '/' + std::to_string(e.rarity) + '/' + std::to_string(e.level) + '/' +
                std::to_string(e.upgrade);
    }
    return upgradeSaveDataString = SaveText::ObjectText(saveMemos.upgrade)
        .String("equipListString", list)
        .Close();
}

// Asks the five memos in turn and returns the first match, or nullptr when none of them knows the
// text, so callers need a fallback. The fuse and upgrade memos are not among those asked.
const std::string* Player::QuotedSaveString(std::string_view text) const {
    for (const SaveText::StringMemo* memo : {&saveMemos.playerData, &saveMemos.saveData1, &saveMemos.saveData2,
                                             &saveMemos.saveData3, &saveMemos.equipment}) {
        if (const std::string* quoted = memo->Quoted(text)) return quoted;
    }
    return nullptr;
}

std::string Player::GetEquipmentSaveDataNewString() {
    // The two inner strings are rebuilt on the way, so one call also refreshes fuseSaveDataString
    // and upgradeSaveDataString. They are nested as text inside the outer object, which is why
    // loading parses twice.
    return equipmentSaveDataString = SaveText::ObjectText(saveMemos.equipment)
        .String("fuseSaveDataString", GetFuseSaveDataNewString())
        .String("upgradeSaveDataString", GetUpgradeSaveDataNewString())
        .Close();
}

// Unwraps the outer object, then hands over to the two inner readers. These take their input from
// members, not parameters, so both JsonString members must be assigned before the calls at the
// end.
void Player::SetEquipmentSaveData() {
    const Json data = SaveText::ParseObject(equipmentSaveDataJsonString);
    // The Set test comes first because at() throws on a missing key. The empty string used instead
    // makes SetFuseSaveData return at once.
    fuseSaveDataJsonString =
        SaveText::Set(data, "fuseSaveDataString") ? SaveText::Text(data.at("fuseSaveDataString")) : "";
    upgradeSaveDataJsonString =
        SaveText::Set(data, "upgradeSaveDataString") ? SaveText::Text(data.at("upgradeSaveDataString")) : "";
    SetFuseSaveData();
    SetUpgradeSaveData();
}

// Adds the saved entries to fuseDataDic and removeDataDic without clearing either first.
void Player::SetFuseSaveData() {
    if (fuseSaveDataJsonString.empty()) return;
    const Json data = SaveText::ParseObject(fuseSaveDataJsonString);
    if (SaveText::Filled(data, "upListString")) {
        const auto pieces = Cell::Split(SaveText::Text(data.at("upListString")));
        // An odd count means an id has lost its rarity, and the loop would then read past the end
        // at pieces[i + 1].
        if (pieces.size() % 2 != 0) throw std::invalid_argument("fuse list has an item without a rarity");
        for (std::size_t i = 0; i < pieces.size(); i += 2) {
            fuseDataDic.TryAdd(pieces[i], FuseEquipmentData{pieces[i], Cell::ParseInt(pieces[i + 1])});
        }
    }
    if (SaveText::Filled(data, "removeListString")) {
        for (const auto& id : Cell::Split(SaveText::Text(data.at("removeListString")))) {
            // The saved list carries no rarity for removed items, so 0 fills the member, as it
            // does in AddRemoveItemList.
            removeDataDic.TryAdd(id, FuseEquipmentData{id, 0});
        }
    }
}

void Player::SetUpgradeSaveData() {
    if (upgradeSaveDataJsonString.empty()) return;
    const Json data = SaveText::ParseObject(upgradeSaveDataJsonString);
    if (!SaveText::Filled(data, "equipListString")) return;
    const auto pieces = Cell::Split(SaveText::Text(data.at("equipListString")));
    // With 4 pieces per item, 8 pieces load two items, while 7 throw before the dictionary is
    // touched.
    if (pieces.size() % 4 != 0) throw std::invalid_argument("upgrade list is not groups of four");
    for (std::size_t i = 0; i < pieces.size(); i += 4) {
        upgradeDataDic.TryAdd(pieces[i], UpgradeEquipmentData{pieces[i], Cell::ParseInt(pieces[i + 1]),
                                                              Cell::ParseInt(pieces[i + 2]),
                                                              Cell::ParseInt(pieces[i + 3])});
    }
}

namespace {

// An item fused again before its entry went up keeps one entry, at its newest rarity.
void AddFused(OrderedDic<std::string, Player::FuseEquipmentData>& list, const EquipmentData& item) {
    const int rarity = static_cast<int>(item.rarity);
    if (Player::FuseEquipmentData* entry = list.Find(item.instanceId)) {
        // The higher rarity wins whatever the order of calls: an entry at 4 stays at 4 when the
        // same id comes in at 3.
        entry->rarity = std::max(entry->rarity, rarity);
    } else {
        list.TryAdd(item.instanceId, Player::FuseEquipmentData{item.instanceId, rarity});
    }
}

}  // namespace

// These entries go into the save through GetFuseSaveDataNewString, which does not write the
// nowFuseDataDic entries gathered by AddNowFuseItemList.
void Player::AddFuseItemList(const std::vector<std::shared_ptr<EquipmentData>>& items) {
    for (const auto& item : items) AddFused(fuseDataDic, *item);
}

void Player::AddNowFuseItemList(const std::vector<std::shared_ptr<EquipmentData>>& items) {
    for (const auto& item : items) AddFused(nowFuseDataDic, *item);
}

void Player::AddRemoveItemList(const std::vector<std::shared_ptr<EquipmentData>>& items) {
    for (const auto& item : items) removeDataDic.TryAdd(item->instanceId, FuseEquipmentData{item->instanceId, 0});
}

// Copies the item's rarity, level and upgrade as they stand at the call, so a later change to the
// item needs another call to reach the save.
void Player::AddUpgradeItemList(const EquipmentData& item) {
    upgradeDataDic.Set(item.instanceId, UpgradeEquipmentData{item.instanceId, static_cast<int>(item.rarity),
                                                             item.level, item.upgrade});
}

// ---- RetryRandomBoxData ----

std::string Player::GetRetryRandomBoxDataNewString() {
    // A record without item lines counts as no record, the same rule SetRetryRandomBoxDataByString
    // applies on loading.
    const bool hasRecord = retryRandomBoxData != nullptr && !retryRandomBoxData->itemsList.empty();
    if (!hasRecord && heldGrantLines.empty()) return retryRandomBoxDataString = "";
    // When just held lines exist, this default record fills the first nine fields, so the held
    // lines still land in the tenth.
    const RetryRandomBoxData none;
    const auto& r = hasRecord ? *retryRandomBoxData : none;
    auto flag = [](bool on) { return on ? "True" : "False"; };
    std::string text = r.playerId + '/' + LinesText(r.itemsList) + '/' + r.orderId + '/' + r.ProviderName + '/' +
                       std::to_string(r.payment) + '/' + std::to_string(r.price) + '/' + flag(r.startPurchaseCheck) +
                       '/' + flag(r.payForPurchaseCheck) + '/' + flag(r.confirmPurchaseCheck);
    // Held lines ride in a tenth field, so a record without them keeps the nine fields of older saves.
    if (!heldGrantLines.empty()) text += '/' + LinesText(heldGrantLines);
    return retryRandomBoxDataString = std::move(text);
}

void Player::SetRetryRandomBoxData() {
    if (retryRandomBoxDataJsonString.empty()) {
        retryRandomBoxDataString.clear();
        return;
    }
    retryRandomBoxDataString = retryRandomBoxDataJsonString;
    SetRetryRandomBoxDataByString();
}

void Player::SetRetryRandomBoxDataByString() {
    if (retryRandomBoxDataString.empty()) return;
    const auto fields = Cell::Split(retryRandomBoxDataString);
    // Nine fields mean no held lines and ten mean there are some; another count is refused before
    // any field is read by index.
    if (fields.size() != 9 && fields.size() != 10) throw std::invalid_argument("grant record is not nine or ten fields");
    // The record and the held lines are built in locals and moved into the members at the very
    // end. If a number or an item list fails to parse, retryRandomBoxData and heldGrantLines keep
    // what they had.
    auto record = std::make_shared<RetryRandomBoxData>();
    record->playerId = fields[0];
    record->itemsList = ReadLines(fields[1]);
    std::vector<ConfirmPurchaseData> held = fields.size() == 10 ? ReadLines(fields[9]) : std::vector<ConfirmPurchaseData>{};
    record->orderId = fields[2];
    record->ProviderName = fields[3];
    record->payment = Cell::ParseInt(fields[4]);
    record->price = Cell::ParseInt(fields[5]);
    record->startPurchaseCheck = Cell::ParseFlag(fields[6]);
    record->payForPurchaseCheck = Cell::ParseFlag(fields[7]);
    record->confirmPurchaseCheck = Cell::ParseFlag(fields[8]);
    // Only held lines: no record is pending.
    if (record->itemsList.empty()) record.reset();
    // After the reset above this stores a null pointer, which GetRetryRandomBoxDataNewString takes
    // as no record.
    retryRandomBoxData = std::move(record);
    heldGrantLines = std::move(held);
}
