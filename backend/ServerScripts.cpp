/*
 * Holds the server scripts and registers them by name with the back end. A script first checks the
 * exact set of keys, then reads typed values, confirms that the caller owns the items it touches,
 * and writes through the ScriptContext. Scripts that take lists check and write entry by entry, so
 * they rely on the back end rolling the transaction back when a refusal is thrown midway. The
 * tournament scripts pass their work to the backend's runner when there is one. All but SplitTest
 * answer JSON null.
 */
#include "backend/ServerScripts.h"

#include "backend/EmbeddedBackend.h"
#include "backend/ScriptContext.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <limits>
#include <set>

namespace backend {
namespace {

using nlohmann::json;
using Ctx = ScriptContext;

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Item rarities COMMON 1 to MYTH 6, upgrade sub-steps 0 to 3, change reasons 1 to 31.
constexpr std::int32_t kMinRarity = 1;
constexpr std::int32_t kMaxRarity = 6;
constexpr std::int32_t kMaxUpgrade = 3;
constexpr std::int32_t kMinCsType = 1;
constexpr std::int32_t kMaxCsType = 31;

std::int32_t Rarity(const json& args, const char* key) { return Ctx::Int(args, key, kMinRarity, kMaxRarity); }
// A stored whole number; anything else counts as 0.
std::int64_t StoredInt(const std::string& text) {
    std::int64_t value = 0;
    // The whole text must be one number. "12x" stops before the end, an empty text has no digits
    // and too large a number is out of range, so all three count as 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A level starts at 1 and has no cap of its own beyond what 32 bits hold.
std::int32_t Level(const json& args, const char* key) { return Ctx::Int(args, key, 1, kIntMax); }
std::int32_t Upgrade(const json& args, const char* key) { return Ctx::Int(args, key, 0, kMaxUpgrade); }

// Writes the three values as decimal text under separate keys, leaving other keys such as
// "additionalOption" alone. The item must already be known to be the caller's.
void StoreEquipment(Ctx& ctx, const std::string& id, std::int32_t rarity, std::int32_t level, std::int32_t upgrade) {
    ctx.SetItemData(id, "itemRarity", std::to_string(rarity));
    ctx.SetItemData(id, "itemLevel", std::to_string(level));
    ctx.SetItemData(id, "itemUpgrade", std::to_string(upgrade));
}

// A stackable upgrade material unit as the fuse names it: slot word, "UpgradeItem", a rarity
// letter, "_" and the unit's number ("ringUpgradeItemL_2"). It names no inventory instance.
bool IsMaterialUnit(const std::string& id) {
    static constexpr std::array<const char*, 6> kSlots = {"weapon", "armor", "glove", "boots", "ring", "necklace"};
    // The last underscore splits the name: in "ringUpgradeItemL_2" it stands at index 16, leaving
    // "2" as the number and "ringUpgradeItemL" as the key. A name that ends in the underscore has
    // no number and fails.
    const auto underscore = id.rfind('_');
    if (underscore == std::string::npos || underscore + 1 == id.size()) return false;
    for (size_t i = underscore + 1; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9') return false;
    }
    const std::string key = id.substr(0, underscore);
    // Six slots and three letters make 18 accepted keys. The comparison is exact, so different
    // capitals or extra characters do not match.
    for (const char* slot : kSlots) {
        for (const char letter : {'M', 'L', 'H'}) {
            if (key == fmt::format("{}UpgradeItem{}", slot, letter)) return true;
        }
    }
    return false;
}

// Deletes a consumed item of the caller, or accepts a material unit; refuses anything else.
void Consume(Ctx& ctx, const std::string& id, std::set<std::string>& consumed) {
    // An id met before is accepted again without a lookup. Its row is already gone, so a second
    // look would find no instance and refuse the batch as ItemNotFound.
    if (consumed.count(id)) return;
    // Real instances are tried before the material pattern, so an id that exists in the inventory
    // is judged by its owner even if it looks like a unit. A material unit deletes no row here.
    if (ctx.Owns(id)) {
        ctx.RemoveItem(id);
    } else if (ctx.InstanceExists(id)) {
        Ctx::Refuse(ErrorCode::ItemNotOwned, "an item instance does not belong to the caller");
    } else if (!IsMaterialUnit(id)) {
        Ctx::Refuse(ErrorCode::ItemNotFound, "no such item instance");
    }
    consumed.insert(id);
}

// csType and the optional jewel are checked for range and then dropped. What gets stored is the
// rarity, level and upgrade sent by the client.
json ItemCustomDataUpdateType(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"csType", "itemRarity", "itemLevel", "itemUpgrade", "ItemInstanceId"}, {"jewel"});
    if (args.contains("jewel")) Ctx::Int(args, "jewel", kIntMin, kIntMax);
    Ctx::Int(args, "csType", kMinCsType, kMaxCsType);
    const auto id = Ctx::Text(args, "ItemInstanceId", false);
    const auto rarity = Rarity(args, "itemRarity");
    const auto level = Level(args, "itemLevel");
    const auto upgrade = Upgrade(args, "itemUpgrade");
    ctx.ExpectOwned(id);
    StoreEquipment(ctx, id, rarity, level, upgrade);
    return nullptr;
}

json ItemListCustomDataUpdateType(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"csType", "listData"}, {"jewel"});
    if (args.contains("jewel")) Ctx::Int(args, "jewel", kIntMin, kIntMax);
    Ctx::Int(args, "csType", kMinCsType, kMaxCsType);
    // Entries are applied in list order, so an item listed twice keeps the values of its last
    // entry. A refusal at the third entry also undoes the first two.
    for (const auto& entry : Ctx::ListText(args, "listData")) {
        Ctx::ExpectKeys(entry, {"ItemInstanceId", "itemRarity", "itemLevel", "itemUpgrade"});
        const auto id = Ctx::Text(entry, "ItemInstanceId", false);
        const auto rarity = Rarity(entry, "itemRarity");
        const auto level = Level(entry, "itemLevel");
        const auto upgrade = Upgrade(entry, "itemUpgrade");
        ctx.ExpectOwned(id);
        StoreEquipment(ctx, id, rarity, level, upgrade);
    }
    return nullptr;
}

json ItemCustomDataUpdate(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"itemRarity", "ItemInstanceId"}, {"itemLevel", "itemUpgrade"});
    const auto id = Ctx::Text(args, "ItemInstanceId", false);
    const auto rarity = Rarity(args, "itemRarity");
    // One optional key makes the other required: with itemLevel alone, reading itemUpgrade refuses
    // the call, so half a set is not stored.
    const bool full = args.contains("itemLevel") || args.contains("itemUpgrade");
    // Equipment sends all three values; a skill book only its rarity.
    const auto level = full ? Level(args, "itemLevel") : 0;
    // The 0 that stands in when the pair is absent is not stored, because the branch below then
    // writes the rarity alone.
    const auto upgrade = full ? Upgrade(args, "itemUpgrade") : 0;
    ctx.ExpectOwned(id);
    if (full) StoreEquipment(ctx, id, rarity, level, upgrade);
    else ctx.SetItemData(id, "itemRarity", std::to_string(rarity));
    return nullptr;
}

json SkillBookCustomDataUpdate(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"itemRarity", "additionalOption", "ItemInstanceId"});
    const auto id = Ctx::Text(args, "ItemInstanceId", false);
    const auto rarity = Rarity(args, "itemRarity");
    // An empty text is allowed here because it is how a caller clears the options. A missing key
    // is still refused by ExpectKeys.
    const auto options = Ctx::Text(args, "additionalOption", true);
    ctx.ExpectOwned(id);
    ctx.SetItemData(id, "itemRarity", std::to_string(rarity));
    // A book without options carries no "additionalOption" key.
    if (options.empty()) ctx.RemoveItemData(id, "additionalOption");
    else ctx.SetItemData(id, "additionalOption", options);
    return nullptr;
}

json ReforgeItem(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"mainRarity", "mainUpgrade", "mainItemInstanceId", "sub1ItemInstanceId", "sub2ItemInstanceId"});
    const auto rarity = Rarity(args, "mainRarity");
    const auto upgrade = Upgrade(args, "mainUpgrade");
    const auto main = Ctx::Text(args, "mainItemInstanceId", false);
    const auto sub1 = Ctx::Text(args, "sub1ItemInstanceId", false);
    const auto sub2 = Ctx::Text(args, "sub2ItemInstanceId", true);  // empty when one item is consumed
    // These comparisons come before any write. Without them, naming the main item as consumed
    // would delete the very item that is then given the new rarity.
    if (sub1 == main || sub2 == main) Ctx::Refuse(ErrorCode::InvalidParams, "the main item cannot consume itself");
    // sub1 cannot be empty, so an empty sub2 does not trip this check.
    if (sub1 == sub2) Ctx::Refuse(ErrorCode::InvalidParams, "the two consumed items are the same");
    // The main item has to be a real instance of the caller, while the consumed ones may also be
    // material units, which Consume accepts.
    ctx.ExpectOwned(main);
    std::set<std::string> consumed;
    Consume(ctx, sub1, consumed);
    if (!sub2.empty()) Consume(ctx, sub2, consumed);
    // The main item's level is not sent and keeps its stored value.
    ctx.SetItemData(main, "itemRarity", std::to_string(rarity));
    ctx.SetItemData(main, "itemUpgrade", std::to_string(upgrade));
    return nullptr;
}

json ReforgeAllItem(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"upData", "removeData"});
    // Both lists are parsed before the first write, so a malformed removeData is refused before
    // any fuse is applied.
    const json up = Ctx::ListText(args, "upData");
    const json remove = Ctx::ListText(args, "removeData");
    // Fuses first: an item fused in this batch may also be consumed by a later fuse of it.
    for (const auto& entry : up) {
        Ctx::ExpectKeys(entry, {"mainRarity", "mainItemInstanceId"});
        const auto rarity = Rarity(entry, "mainRarity");
        const auto id = Ctx::Text(entry, "mainItemInstanceId", false);
        ctx.ExpectOwned(id);
        // An entry sent again after the item went further up must not take it back down.
        const auto stored = ctx.ItemData(id, "itemRarity");
        // With "4" stored, an entry asking for 3 or 4 is skipped and one asking for 5 is written.
        // An item without a rarity takes the entry's value, and a stored text that is no number
        // counts as 0, so it is overwritten too.
        if (stored.has_value() && StoredInt(*stored) >= rarity) continue;
        ctx.SetItemData(id, "itemRarity", std::to_string(rarity));
    }
    // One set serves the whole list, so a material unit or item named by several entries is
    // accepted once and then passed over.
    std::set<std::string> consumed;
    for (const auto& entry : remove) {
        Ctx::ExpectKeys(entry, {"removeItemInstanceId"});
        Consume(ctx, Ctx::Text(entry, "removeItemInstanceId", false), consumed);
    }
    return nullptr;
}

json ResetItem(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"addGold", "itemRarity", "itemLevel", "itemUpgrade", "ItemInstanceId", "playerData"});
    // The gold amount and the two playerData texts are checked for type but not stored. The script
    // changes just the item's three values.
    Ctx::Int(args, "addGold", kIntMin, kIntMax);
    const auto id = Ctx::Text(args, "ItemInstanceId", false);
    const auto rarity = Rarity(args, "itemRarity");
    const auto level = Level(args, "itemLevel");
    const auto upgrade = Upgrade(args, "itemUpgrade");
    // args is const, where indexing a key that is absent is undefined in this JSON library.
    // ExpectKeys above has already made sure playerData is there.
    const auto& playerData = args["playerData"];
    Ctx::ExpectKeys(playerData, {"Equipment", "UpgradeStone"});
    Ctx::Text(playerData, "Equipment", true);
    Ctx::Text(playerData, "UpgradeStone", true);
    ctx.ExpectOwned(id);
    StoreEquipment(ctx, id, rarity, level, upgrade);
    return nullptr;
}

json TransferItem(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"mainItemInstanceId", "targetItemInstanceId", "mainUpgrade", "targetLevel", "targetUpgrade"});
    const auto source = Ctx::Text(args, "mainItemInstanceId", false);
    const auto target = Ctx::Text(args, "targetItemInstanceId", false);
    const auto mainUpgrade = Upgrade(args, "mainUpgrade");
    const auto targetLevel = Level(args, "targetLevel");
    const auto targetUpgrade = Upgrade(args, "targetUpgrade");
    // With the same item on both sides, the target's writes would overwrite the source's, so the
    // call is refused.
    if (source == target) Ctx::Refuse(ErrorCode::InvalidParams, "an item cannot transfer to itself");
    // Both owners are confirmed before the first write. The source's rarity and the target's
    // rarity are left as they are.
    ctx.ExpectOwned(source);
    ctx.ExpectOwned(target);
    ctx.SetItemData(source, "itemUpgrade", std::to_string(mainUpgrade));
    // The client drops the source back to level 1; without this its old level returns at sign-in.
    ctx.SetItemData(source, "itemLevel", "1");
    ctx.SetItemData(target, "itemLevel", std::to_string(targetLevel));
    ctx.SetItemData(target, "itemUpgrade", std::to_string(targetUpgrade));
    return nullptr;
}

json RemoveItem(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"ItemInstanceId"});
    const auto id = Ctx::Text(args, "ItemInstanceId", false);
    // The delete matches no row for a foreign or unknown id and would pass in silence, so the
    // refusal has to come from here. Material units are refused too, unlike in Consume.
    ctx.ExpectOwned(id);
    ctx.RemoveItem(id);
    return nullptr;
}

json RemoveItems(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"removeData"});
    std::set<std::string> removed;
    for (const auto& entry : Ctx::ListText(args, "removeData")) {
        Ctx::ExpectKeys(entry, {"removeItemInstanceId"});
        const auto id = Ctx::Text(entry, "removeItemInstanceId", false);
        // After the first removal the caller no longer owns the id, so a repeated entry would be
        // refused by ExpectOwned and undo the whole list. Skipping it lets the list name an item
        // twice.
        if (removed.count(id)) continue;
        ctx.ExpectOwned(id);
        ctx.RemoveItem(id);
        removed.insert(id);
    }
    return nullptr;
}

// The record scripts only check their arguments; the call itself is the record.
json RecordBuyJewel(Ctx&, const json& args) {
    Ctx::ExpectKeys(args, {"key", "beforeJewel", "afterJewel"});
    for (const char* key : {"key", "beforeJewel", "afterJewel"}) Ctx::Int(args, key, kIntMin, kIntMax);
    return nullptr;
}

json RecordGetTournamentReward(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"rewardString"});
    const auto rewards = Ctx::Text(args, "rewardString", true);
    // Without a runner the call still succeeds once its argument has been checked. An empty reward
    // text is passed on as it is.
    if (auto* runner = ctx.Backend().Runner()) runner->MarkPaid(ctx.Backend(), ctx.PlayerId(), rewards);
    return nullptr;
}

json RecordOverLeaderBoard(Ctx&, const json& args) {
    Ctx::ExpectKeys(args, {"statisticName", "score"});
    Ctx::Text(args, "statisticName", false);
    Ctx::Int(args, "score", kIntMin, kIntMax);
    return nullptr;
}

json RecordSeasonPassBuyResetUser(Ctx&, const json& args) {
    Ctx::ExpectKeys(args, {"buyPass"});
    Ctx::Int(args, "buyPass", kIntMin, kIntMax);
    return nullptr;
}

json ChangeTournamentTier(Ctx& ctx, const json& args) {
    // Empty lists of keys still demand an object, so {} is accepted while null or {"a":1} is
    // refused.
    Ctx::ExpectKeys(args, {});
    if (auto* runner = ctx.Backend().Runner()) runner->ChangeTier(ctx.Backend());
    return nullptr;
}

json AddTierPlayer(Ctx& ctx, const json& args) {
    Ctx::ExpectKeys(args, {"leaderboardName", "playerIds"});
    const auto leaderboard = Ctx::Text(args, "leaderboardName", false);
    std::vector<std::string> ids;
    for (const auto& id : Ctx::ListText(args, "playerIds")) {
        // All ids are collected and checked before the runner is called, so one that is not a text
        // stops the batch before the runner sees any of it. An empty array gives it an empty list.
        if (!id.is_string()) Ctx::Refuse(ErrorCode::InvalidParams, "a player id is not a text");
        ids.push_back(id.get<std::string>());
    }
    if (auto* runner = ctx.Backend().Runner()) runner->AddTierPlayers(ctx.Backend(), leaderboard, ids);
    return nullptr;
}

json SplitTest(Ctx&, const json& args) {
    Ctx::ExpectKeys(args, {"testString"});
    const auto text = Ctx::Text(args, "testString", true);
    json parts = json::array();
    size_t start = 0;
    while (true) {
        const auto slash = text.find('/', start);
        // Empty parts are kept: "a//b/" gives "a", "", "b", "", and an empty text gives one empty
        // part. The last part has no slash after it and runs to the end of the text.
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

}  // namespace

// The text in each call is the name the script is registered under. It need not match the
// function's name, so renaming a function leaves callers unaffected, while changing the text does
// not.
void ServerScripts::RegisterAll(EmbeddedBackend& backend) {
    backend.RegisterScript("itemCustomDataUpdate_type", ItemCustomDataUpdateType);
    backend.RegisterScript("itemListCustomDataUpdate_type", ItemListCustomDataUpdateType);
    backend.RegisterScript("itemCustomDataUpdate", ItemCustomDataUpdate);
    backend.RegisterScript("skillBookCustomDataUpdate", SkillBookCustomDataUpdate);
    backend.RegisterScript("reforgeItem", ReforgeItem);
    backend.RegisterScript("reforgeAllItem", ReforgeAllItem);
    backend.RegisterScript("resetItem", ResetItem);
    backend.RegisterScript("transferItem", TransferItem);
    backend.RegisterScript("removeItem", RemoveItem);
    backend.RegisterScript("removeItems", RemoveItems);
    backend.RegisterScript("recordBuyJewel", RecordBuyJewel);
    backend.RegisterScript("recordGetTournamentReward", RecordGetTournamentReward);
    backend.RegisterScript("recordOverLeaderBoard", RecordOverLeaderBoard);
    backend.RegisterScript("recordSeasonPassBuyResetUser", RecordSeasonPassBuyResetUser);
    backend.RegisterScript("changeTounamentTier", ChangeTournamentTier, true);
    backend.RegisterScript("addTierPlayer", AddTierPlayer, true);
    backend.RegisterScript("splitTest", SplitTest, true);
}

}  // namespace backend
