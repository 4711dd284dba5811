// Packages and stage packages: their item lines granted by kind, their boxes drawn, their equipment
// made through the recorded grant chain, the result shown, the purchase counted and saved.
#include "shop/ShopUI.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/ShowParts.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "shop/PackageData.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"
#include "shop/ShopResultPopup.h"
#include "shop/StagePackageData.h"
#include "shop/StagePackageProduct.h"
#include "shop/packages/LobbyPackagePopup.h"

#include <algorithm>
#include <array>

namespace {

using CSType = ServerScriptManager::CSType;

// The order matters: the patrol draw uses an index here as the slot number minus one, so entry 0
// goes with slot 1 and entry 5 with slot 6.
constexpr std::array<const char*, 6> kStones = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};

// Returns null when the tables are not loaded, the same result type as for a lookup, so callers
// have one case to handle.
std::shared_ptr<const ItemData> InventoryRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

void ReportStones(Player& player, int count) {
    player.AddAchievement(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), count);
    player.AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), count);
}

// Both lists take the same event condition number, with the amount of gold as the count.
void ReportGold(Player& player, int gold) {
    const int condition = static_cast<int>(EventAchievementData::ClearCondition::GETGOLD);
    player.AddEventAchievement(condition, gold);
    player.AddBingoAchievement(condition, gold);
}

// Once `upgradeableCheck` is set the inventory check is skipped, so a package with many stone
// lines does not repeat it.
void GreenDot(LobbyUI* lobby) {
    if (!LoginManager::upgradeableCheck && lobby != nullptr) lobby->CheckInvenGreenDot(false);
}

// The change reason a package's equipment is made under.
CSType PackageReason(int shopUid) {
    // Product uids 2002 to 2006 map by position onto reasons 23 to 27 (2002 - 1979 = 23). The enum
    // has to keep those five values in the same order as the uids.
    if (shopUid >= 2002 && shopUid <= 2006) return static_cast<CSType>(shopUid - 1979);
    return CSType::shopPackage;
}

// Equipment after the store charged: it joins a record that has no order yet or waits for it.
void GrantPaidEquipment(std::vector<ConfirmPurchaseData> lines, CSType reason) {
    // The second argument is left empty here. With no script manager, nothing is started.
    if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->StartPurchase(std::move(lines), {}, reason);
}

}  // namespace

// Applies money, stones and items to the profile at once, but only rolls the boxes: their
// equipment is added to `grant` for the caller to have made. What was received is collected in
// `packageGetItemDic`, and the jewels added are returned so that the caller can record them.
int ShopUI::GrantPackageItems(const std::vector<ConfirmPurchaseData>& items, std::vector<ConfirmPurchaseData>& grant,
                              int leastPatrolGold) {
    Player* player = LoginManager::player.get();
    const DBManager* store = DBManager::instance;
    if (player == nullptr || store == nullptr) return 0;
    int jewels = 0;
    for (const ConfirmPurchaseData& line : items) {
        const auto row = store->GetInvenItemData(line.uid);
        // A line whose uid has no inventory row is skipped, and the rest of the package is still
        // granted.
        if (row == nullptr) continue;
        const std::string& uid = line.uid;
        switch (row->GetItemType()) {
            case ItemData::ItemType::MATERIAL: {
                const EquipmentSlotType stone = ItemData::UpgradeStoneUidToEquipmentType(uid);
                // Uids that map to an equipment slot are upgrade stones and are handled first; the
                // other two material uids are matched by name.
                if (stone != EquipmentSlotType::NONE) {
                    player->GetUpgradeStone(static_cast<int>(stone), line.num);
                    ReportStones(*player, line.num);
                    GreenDot(lobbyUI);
                } else if (uid == "abilityStone") {
                    player->AddItem(uid, line.num);
                } else if (uid == "randomUp_patrol") {
                    // The patrol yield can be 0 for a new player, so at least one stone is drawn.
                    const int n = std::max(player->GetPatrolRandomUpStonePerHour(line.num), 1);
                    std::array<int, 6> drawn{};
                    // Tallies the draws by kind so that each kind is granted and listed once.
                    // Draws of 0, 0 and 4 give two weaponUp for slot 1 and one ringUp for slot 5.
                    for (int i = 0; i < n; ++i) ++drawn[static_cast<std::size_t>(engine::Random::Global().Range(0, 6))];
                    for (std::size_t k = 0; k < drawn.size(); ++k) {
                        if (drawn[k] <= 0) continue;
                        player->GetUpgradeStone(static_cast<int>(k) + 1, drawn[k]);
                        ReportStones(*player, drawn[k]);
                        ShopResultPopup::Add(packageGetItemDic, InventoryRow(kStones[k]), drawn[k]);
                        PlaySound(87);
                    }
                    GreenDot(lobbyUI);
                    // The drawn stones are already listed under their own rows, so this skips the
                    // shared Add at the end, which would list the randomUp_patrol line as well.
                    continue;
                }
                break;
            }
            case ItemData::ItemType::MONEY:
                if (uid == "gold") {
                    player->AddGold(line.num);
                    ReportGold(*player, line.num);
                } else if (uid == "jewel") {
                    LoginManager::AddJewel(line.num);
                    // Summed over all lines, since a package may hold more than one jewel line and
                    // the caller records a single total.
                    jewels += line.num;
                } else if (uid == "stamina") {
                    player->AddStamina(line.num);
                    if (lobbyUI != nullptr && lobbyUI->playerInfoUI != nullptr) lobbyUI->playerInfoUI->SetStaminaLabel();
                } else if (uid == "gold_patrol") {
                    // The hourly yield is raised to the given floor before it is multiplied: 500
                    // an hour with a floor of 800 and a line of 2 grants 1600.
                    const int gold = std::max(player->GetPatrolGoldPerHour(), leastPatrolGold) * line.num;
                    player->AddGold(gold);
                    ReportGold(*player, gold);
                    // If plain gold is already listed, the patrol gold goes under the gold row
                    // too; otherwise it keeps its own row. Only entries added so far are seen, so
                    // the order of the package's lines decides.
                    const bool hasGold = std::any_of(packageGetItemDic.begin(), packageGetItemDic.end(),
                                                     [](const auto& entry) { return entry.first->uid == "gold"; });
                    ShopResultPopup::Add(packageGetItemDic, hasGold ? InventoryRow("gold") : row, gold);
                    continue;
                }
                break;
            case ItemData::ItemType::RANDOMBOX: {
                const auto box = store->GetRandomBoxData(uid);
                // The draw below reads catalog 0, so a box without any catalog must be left out
                // here.
                if (box == nullptr || box->randomCatalog.empty()) {
                    engine::Log::Error("package box {} has no catalog", uid);
                    continue;
                }
                for (int i = 0; i < line.num; ++i) {
                    // Package boxes draw from the first catalog only and do not move the ceiling
                    // counters that DrawOne keeps.
                    const auto picked = store->GetRandomBoxCatalogData_Probability(box->randomCatalog[0]);
                    if (picked == nullptr) continue;
                    // The rarity is rolled on a copy, so the table's own row stays as it was
                    // loaded.
                    RandomBoxCatalogData roll = RandomBoxCatalogData::CopyOf(*picked);
                    roll.SetRarityProbability();
                    const int rarity = roll.GetRandomRarity();
                    // Equal uid and rarity are merged for the grant: two equal draws become one
                    // line of 2, while the result list below shows two entries.
                    MergeLine(grant, {picked->itemUid, 1, rarity});
                    // Each drawn item is its own entry, even beside an equal one.
                    if (auto shown = DisplayEquipment(picked->itemUid, rarity)) packageGetItemDic.emplace_back(shown, 1);
                }
                continue;
            }
            case ItemData::ItemType::CONSUMABLE:
                // Only the sound is special for these three keys; every consumable is added the
                // same way.
                if (uid == "rareKey" || uid == "heroKey" || uid == "sRankKey") PlaySound(151);
                player->AddItem(uid, line.num);
                break;
            default:
                break;
        }
        // Reached only through `break`. Cases that list their own results use `continue`, so that
        // nothing is shown twice.
        ShopResultPopup::Add(packageGetItemDic, row, line.num);
    }
    return jewels;
}

// Waits for AskPurchase before it charges, so `charge` is not run when the request is turned down.
// An empty `charge` means there is nothing to pay.
void ShopUI::BuyPackage(const ShopData& shopData, std::function<bool()> charge) {
    const engine::Handle<ShopUI> self(this);
    LoginManager::AskPurchase(
        [self, shopData, charge = std::move(charge)] {
            ShopUI* shop = self.Get();
            // The shop is tested first, so a closed shop is never charged for. Either way out has
            // to hand the record back with RecordedGrantEnded, since no purchase will be started
            // to finish it.
            if (shop == nullptr || (charge && !charge())) {
                if (shop != nullptr) shop->BlockOff();
                return LoginManager::RecordedGrantEnded();
            }
            shop->GrantPackage(shopData, false);
        },
        [self] {
            if (ShopUI* shop = self.Get()) {
                shop->ShowTextPopup("message_checkNetwork");
                shop->BlockOff();
            }
        });
}

// `paid` chooses how equipment is made: true sends it straight to the script manager, false uses
// the record that BuyPackage asked for. On the false path each exit must either start the purchase
// or end the record.
void ShopUI::GrantPackage(const ShopData& shopData, bool paid) {
    Player* player = LoginManager::player.get();
    const auto package = DBManager::instance != nullptr ? DBManager::instance->GetPackageData(shopData.itemId) : nullptr;
    if (player == nullptr || package == nullptr) {
        engine::Log::Error("package product {} names no package row", shopData.uid);
        BlockOff();
        if (!paid) LoginManager::RecordedGrantEnded();
        return;
    }
    // The list is a member and still holds the previous package's result.
    packageGetItemDic.clear();
    std::vector<ConfirmPurchaseData> grant;
    // Read before GrantPackageItems, which adds the jewels; read later, the record would start
    // from the wrong balance.
    const int before = player->GetJewel();
    const int jewels = GrantPackageItems(package->GetItemUidList(), grant);
    // Without equipment lines the result is complete and can be shown now. Otherwise those lines
    // join whatever the boxes drew.
    if (package->GetEquipmentUidList().empty()) {
        if (lobbyPackagePopup != nullptr) lobbyPackagePopup->UIOff();
        // Uids 2040 to 2044 show their result even while the shop is closed; other packages show
        // it only when it is open.
        if ((shopData.uid >= 2040 && shopData.uid <= 2044) || IsOpen()) {
            if (shopResultPopup != nullptr) {
                shopResultPopup->Init(packageGetItemDic);
                shopResultPopup->SetTitle(MultiString::Text(shopData.name));
                engine::Show(shopResultPopup->confirmButtonObj, true);
                shopResultPopup->UIOn();
                shopResultPopup->ShowEffect();
            }
        }
    } else {
        for (const ConfirmPurchaseData& line : package->GetEquipmentUidList()) MergeLine(grant, line);
    }
    // Nothing to make means no purchase will end the record, so the unpaid path ends it here.
    if (grant.empty()) {
        if (!paid) LoginManager::RecordedGrantEnded();
    } else {
        if (lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);
        buyItemNum = 0;
        if (paid) {
            GrantPaidEquipment(grant, PackageReason(shopData.uid));
        } else {
            // Payment NONE and price 0, because `charge` has already dealt with the cost.
            StartPurchase(PackageReason(shopData.uid), grant, ShopData::Payment::NONE, 0);
        }
    }
    // Start and end balance are recorded as a pair: 300 jewels before and lines of 50 and 30 give
    // 300 and 380. Packages without jewels record nothing.
    if (jewels > 0 && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->RecordBuyJewel(shopData.uid, before, before + jewels);
    }
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    player->AddShopPackageBuy(std::to_string(shopData.uid), 1);
    PlaySound(152);
    if (IsOpen()) RefreshPackageTab();
    // Lifts the block without waiting for the equipment, whose grant goes on by itself.
    BlockOff();
    // The save comes last so that the items, the jewels and the purchase count are all in the
    // profile by then.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

// ---- Stage packages ----

void ShopUI::CheckStagePackage() { RefreshStagePackage(); }

// Rebuilds the offers from the tables and the profile each time, so it can be called after any
// change to either. Without a profile or rows the list is empty and the section is hidden.
void ShopUI::RefreshStagePackage() {
    stagePackageDic.clear();
    std::vector<StagePackageData> offers;
    const Player* player = LoginManager::player.get();
    const auto rows = DBManager::instance != nullptr ? DBManager::instance->GetStagePackageTypeDic(1) : nullptr;
    if (player != nullptr && rows != nullptr) {
        for (const auto& [stage, row] : *rows) {
            const int* bought = player->buyStagePackageDic.Find(stage);
            // A stage is offered only once the player is past it: at stage 6, stage 5 qualifies
            // and 6 does not. A stored value of 0 counts as not bought.
            if (stage >= player->nowStage || (bought != nullptr && *bought != 0)) continue;
            stagePackageDic.emplace(stage, *row);
            offers.push_back(*row);
        }
    }
    if (stagePackageProduct != nullptr) stagePackageProduct->Init(offers);
    engine::Show(stagePackageRoot, !offers.empty());
    // The normal packages move down 540 to make room for the stage offers, and back to 0 when
    // there are none.
    if (normalPackageRoot != nullptr) normalPackageRoot->transform().SetLocalPosition({0, offers.empty() ? 0.0f : -540.0f, 0});
}

// Works like GrantPackage on the paid path: it asks for no record and so has none to end, and
// equipment always goes through GrantPaidEquipment.
void ShopUI::BuyStagePackage(const ShopData& shopData) {
    Player* player = LoginManager::player.get();
    const auto package = DBManager::instance != nullptr ? DBManager::instance->GetStagePackageData(shopData.itemId) : nullptr;
    if (player == nullptr || package == nullptr) {
        engine::Log::Error("stage package product {} names no stage package row", shopData.uid);
        return BlockOff();
    }
    packageGetItemDic.clear();
    std::vector<ConfirmPurchaseData> grant;
    const int before = player->GetJewel();
    const int jewels = GrantPackageItems(package->itemUidListDic, grant);
    if (package->equipmentUidListDic.empty()) {
        if (lobbyPackagePopup != nullptr) lobbyPackagePopup->UIOff();
        if (IsOpen() && shopResultPopup != nullptr) {
            shopResultPopup->Init(packageGetItemDic);
            // The number in the title comes from the product uid, so 5012 shows as 12.
            shopResultPopup->SetTitle(MultiString::Text("word_shop_stagePackage") + std::to_string(shopData.uid - 5000));
            engine::Show(shopResultPopup->confirmButtonObj, true);
            shopResultPopup->UIOn();
            shopResultPopup->ShowEffect();
        }
    } else {
        // Box draws and fixed equipment share one list, so equal uid and rarity are sent as one
        // line.
        for (const ConfirmPurchaseData& line : package->equipmentUidListDic) MergeLine(grant, line);
    }
    if (!grant.empty()) {
        if (lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);
        buyItemNum = 0;
        GrantPaidEquipment(grant, CSType::stagePackage);
    }
    if (jewels > 0 && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->RecordBuyJewel(shopData.uid, before, before + jewels);
    }
    // Marks the package's stage as bought before the refresh, which reads that mark to drop the
    // offer.
    if (shopData.uid >= 5001 && shopData.uid <= 5999) {
        player->buyStagePackageDic.Set(package->stage, 1);
        RefreshStagePackage();
    }
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    player->AddShopPackageBuy(std::to_string(shopData.uid), 1);
    PlaySound(152);
    if (IsOpen()) RefreshPackageTab();
    BlockOff();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}
