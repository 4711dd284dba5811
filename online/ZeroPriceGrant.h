#pragma once
#include "online/ServerScriptManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {
struct ItemInstance;
struct StartPurchaseRequest;
struct StartPurchaseResult;
}
class ConfirmPurchaseData;
class EquipmentData;
class SkillItemData;

// What every copy of the zero-price grant shares: items come into being as a purchase from
// catalog "1" at price 0 in "FR", in three steps, and the confirmed instances are matched back to
// the item lines that asked for them.
class ZeroPriceGrant {
public:
    static constexpr const char* kCatalog = "1";
    static constexpr const char* kCurrency = "FR";

    static backend::StartPurchaseRequest StartRequest(const std::vector<ConfirmPurchaseData>& lines);
    // The provider of the first payment option in "FR"; empty when there is none.
    static std::string PickProvider(const backend::StartPurchaseResult& start);
    // Counts the first line of the item id down by one (dropping it once spent) and answers its
    // rarity; nothing when no line asks for the item.
    // Adds the line's count to the line of the same uid and rarity, else appends it.
    static void AddLine(std::vector<ConfirmPurchaseData>& lines, const ConfirmPurchaseData& line);
    static std::optional<int> TakeLine(std::vector<ConfirmPurchaseData>& lines, const std::string& itemId);
    // The owned equipment item of a confirmed instance: its row, the rarity, level 1, sub-step 0.
    // Nothing when the table store has no row of the item id.
    static std::shared_ptr<EquipmentData> MakeEquipment(const backend::ItemInstance& instance, int rarity);
    // The item classes of skill books: MAINSKILL, SUBSKILL1, SUBSKILL2.
    static bool IsSkillBookClass(const std::string& itemClass);
    // The owned skill book of a confirmed instance: its row and the rarity, no options. Nothing
    // when the table store has no row of the item id.
    static std::shared_ptr<SkillItemData> MakeSkillBook(const backend::ItemInstance& instance, int rarity);
    // The profile's four GETRARITYEQUIPMENT counters, raised to the rarity on the upgrade scale;
    // they keep the highest value reached.
    static void RaiseRarityCounters(int rarity);
    // A resumed grant's confirmation: each instance with a line is counted off it, raises the
    // counters, becomes an owned item and gets one data record (level 1, upgrade 0); instances
    // no line asks for are left alone. `madeOne` runs after each item made.
    static std::vector<ServerScriptManager::UpdateItemData> TakeInstances(
        std::vector<ConfirmPurchaseData>& lines, const std::vector<backend::ItemInstance>& instances,
        const std::function<void()>& madeOne = {});
    // A confirmation without instances (the order was confirmed before): the owned items still
    // without data are matched to lines with items left, counted off them (lines stay, at zero)
    // and get their data records.
    static std::vector<ServerScriptManager::UpdateItemData> RepairItemsWithoutData(
        std::vector<ConfirmPurchaseData>& lines);
    // Takes a completed grant's price from the profile: gold or jewels, nothing for other payments.
    static void TakePrice(int payment, int price);
};
