// Random box draws: the ceiling counters, one and ten draws with their grants, the free boxes
// after an ad, and the steps of the box animation the shop keeps.
#include "shop/ShopUI.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "engine/Log.h"
#include "engine/ui/ShowParts.h"
#include "equipment/InventoryUI.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"
#include "shop/SBoxScheduleData.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopResultPopup.h"

#include <memory>

namespace {

// These limits are compared with >= after the draw has been counted, so the tenth draw since a
// reset is itself the one that gets the better catalog.
constexpr int kCeiling1 = 10;
constexpr int kCeiling2 = 50;
constexpr int kCeiling3 = 100;

// The event and bingo lists use one enum's number and the achievement and quest lists another's,
// so the two must not be swapped.
void ReportBoxes(int count) {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const int condition = static_cast<int>(EventAchievementData::ClearCondition::USERANDOMBOX);
    player->AddEventAchievement(condition, count);
    player->AddBingoAchievement(condition, count);
    player->AddAchievement(static_cast<int>(AchievementData::ClearCondition::USERANDOMBOX), count);
    player->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::USERANDOMBOX), count);
}

}  // namespace

// Builds an item for display only; nothing here adds it to the profile. Returns null for a uid
// without an equipment row, which callers take as nothing drawn.
std::shared_ptr<EquipmentData> ShopUI::DisplayEquipment(const std::string& uid, int rarity) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
    if (row == nullptr) return nullptr;
    auto item = std::make_shared<EquipmentData>();
    item->SetRarity(static_cast<ItemData::Rarity>(rarity));
    item->SetUpgradeRarityByRarity();
    item->SetData(*row);
    return item;
}

// Gives a schedule only when it is for this product's box and has at least four catalogs, because
// DrawOne reads entry 3 without checking again.
const SBoxScheduleData* ShopUI::SpecialScheduleFor(const ShopData& product) {
    const auto& schedule = LoginManager::sBoxScheduleData;
    if (schedule == nullptr || schedule->boxUid != product.itemId || schedule->catalogArray.size() < 4) return nullptr;
    return schedule.get();
}

// Counts the draw, picks a catalog by the highest ceiling reached, rolls an item and then resets
// the counters that a good result makes void. `item` stays null when nothing could be drawn, so
// callers test it first.
ShopUI::Drawn ShopUI::DrawOne(Player& player, const RandomBoxData& box, const SBoxScheduleData* special) {
    const std::string& b = box.uid;
    const std::size_t catalogs = box.randomCatalog.size();
    // A counter moves only if the box has the catalog it leads to, so a box with one catalog keeps
    // no counts.
    if (catalogs >= 2) player.AddUseRandomBoxCount1(b, 1);
    if (catalogs >= 3) player.AddUseRandomBoxCount2(b, 1);
    if (special != nullptr) player.AddUseRandomBoxCount3(b, 1);
    Drawn drawn;
    // The highest ceiling is tested first and only one is used per draw. If the 50 and the 10 are
    // due together, this draw uses the 50; the 10 stays due for the next draw unless the result
    // resets it below.
    if (special != nullptr && player.GetUseRandomBoxCount3(b) >= kCeiling3) {
        drawn.catalog = special->catalogArray[3];
        player.ResetUseRandomBoxCount3(b);
    } else if (catalogs >= 3 && player.GetUseRandomBoxCount2(b) >= kCeiling2) {
        drawn.catalog = box.randomCatalog[2];
        player.ResetUseRandomBoxCount2(b);
    } else if (catalogs >= 2 && player.GetUseRandomBoxCount1(b) >= kCeiling1) {
        drawn.catalog = box.randomCatalog[1];
        player.ResetUseRandomBoxCount1(b);
    } else if (catalogs >= 1) {
        drawn.catalog = box.randomCatalog[0];
    } else {
        engine::Log::Error("random box {} lists no catalog", b);
        return drawn;
    }
    const DBManager* store = DBManager::instance;
    const auto row = store != nullptr ? store->GetRandomBoxCatalogData_Probability(drawn.catalog) : nullptr;
    if (row == nullptr) return drawn;
    // Rolled on a copy so that the shared catalog row keeps its loaded values.
    RandomBoxCatalogData roll = RandomBoxCatalogData::CopyOf(*row);
    roll.SetRarityProbability();
    drawn.rarity = roll.GetRandomRarity();
    // Tells BuyRandomBox whether the drawn row is something it can have made; other categories are
    // only shown.
    drawn.equipment = EnumOrFirst<ShopData::Category>(row->category) == ShopData::Category::EQUIPMENT;
    drawn.item = DisplayEquipment(row->itemUid, drawn.rarity);
    // `store` cannot be null here, since the row that passed the check above came from it.
    const auto equipmentRow = store->GetEquipmentData(row->itemUid);
    // The result resets counters whether it came from a ceiling or by luck. An item of the special
    // catalog clears all three, a relic the lower two, and HERO or better only the first. A HERO
    // item on the eighth draw therefore starts the count to ten again.
    if (special != nullptr && store->CheckRandomBoxCatalogListItem(special->catalogArray[3], row->itemUid)) {
        player.ResetUseRandomBoxCount3(b);
        player.ResetUseRandomBoxCount2(b);
        player.ResetUseRandomBoxCount1(b);
    } else if (equipmentRow != nullptr && equipmentRow->relic) {
        player.ResetUseRandomBoxCount2(b);
        player.ResetUseRandomBoxCount1(b);
    } else if (drawn.rarity >= static_cast<int>(ItemData::Rarity::HERO)) {
        player.ResetUseRandomBoxCount1(b);
    }
    return drawn;
}

// A line is the same only if both uid and rarity match: adding one sword of rarity 3 to a line of
// 2 gives 3, while rarity 4 starts a new line. First-seen order is kept.
void ShopUI::MergeLine(std::vector<ConfirmPurchaseData>& lines, const ConfirmPurchaseData& line) {
    for (ConfirmPurchaseData& have : lines) {
        if (have.uid == line.uid && have.rarity == line.rarity) {
            have.num += line.num;
            return;
        }
    }
    lines.push_back(line);
}

// Passes the request on to LoginManager with the payment as a plain number; `ended` is handed over
// unchanged and reports whether the grant was confirmed.
void ShopUI::StartPurchase(ServerScriptManager::CSType csType, std::vector<ConfirmPurchaseData> lines,
                           ShopData::Payment payment, int price, std::function<void(bool confirmed)> ended) {
    LoginManager::StartPurchase(csType, std::move(lines), static_cast<int>(payment), price, std::move(ended));
}

// Creates the animation on first use and then reuses it, changing only the icon.
void ShopUI::RandomBoxOn(const std::string& boxIcon) {
    if (randomBoxEffect == nullptr) {
        auto& templates = engine::Application::Current()->templates();
        engine::GameObject* object = templates.Contains(RandomBoxAnimation::kTemplate)
                                         ? templates.Instantiate(RandomBoxAnimation::kTemplate, Root())
                                         : engine::GameObject::Create("RandomBoxAnimation", Root());
        object->transform().SetLocalPosition({0, 0, 0});
        object->transform().SetLocalScale(engine::Vector3::One());
        randomBoxEffect = object->GetComponent<RandomBoxAnimation>();
        // The template may lack the component, and the empty fallback object always does, so it is
        // added here.
        if (randomBoxEffect == nullptr) randomBoxEffect = object->AddComponent<RandomBoxAnimation>();
        randomBoxEffect->SetShopUI(this);
    }
    randomBoxEffect->SetBoxIcon(boxIcon);
}

// The common way out of a failed draw. It may run before anything was started, so each step checks
// that its target exists and the plain resets do no harm when repeated.
void ShopUI::BuyBoxFail() {
    randomBoxLock = false;
    randomBoxItemNum = 0;
    randomboxGetItemList.clear();
    // A failed ten-draw's items were never made: its popup closes without showing them.
    if (shopResultPopup != nullptr && shopResultPopup->IsOpen()) {
        shopResultPopup->itemCount = 0;
        shopResultPopup->effectOn = false;
        shopResultPopup->UIOff();
    }
    // The animation may be waiting on a box that will never be opened, so it is closed along with
    // the popup.
    if (randomBoxEffect != nullptr && randomBoxEffect->IsShowing()) randomBoxEffect->UIOff();
    if (lobbyUI != nullptr) lobbyUI->escapeLock = false;
    BlockOff();
}

// A draw of ten is made as one recorded purchase; any other `num` takes the single path through
// BuyEquipment. In both, the box opens only after the grant is confirmed.
void ShopUI::BuyRandomBox(const ShopData& shopData, int num, ShopData::Payment payment, int resultPrice) {
    Player* player = LoginManager::player.get();
    const auto box = DBManager::instance != nullptr ? DBManager::instance->GetRandomBoxData(shopData.itemId) : nullptr;
    if (player == nullptr || box == nullptr) {
        engine::Log::Error("box product {} draws nothing: no profile or no box row", shopData.uid);
        return BuyBoxFail();
    }
    buyEquipment = true;
    RandomBoxOn(shopData.icon);
    // BoxOpenEffectEnd and BoxSkip read these two later to tell a ten-draw from a single one and
    // to know which box is next.
    randomBoxItemNum = num;
    randomBoxOpenCount = 0;
    const SBoxScheduleData* special = SpecialScheduleFor(shopData);
    // Boxes opened with keys take them once the boxes are had.
    const std::string keyUid = payment != ShopData::Payment::FREE ? "" : special != nullptr ? special->key : box->keyId;
    const engine::Handle<ShopUI> self(this);
    const int shopUid = shopData.uid;
    if (num == 10) {
        // The counters move and the price is asked for only once the record is free.
        LoginManager::AskPurchase(
            [self, box, special, payment, resultPrice, shopUid, keyUid] {
                ShopUI* shop = self.Get();
                Player* owner = LoginManager::player.get();
                // Nothing has been drawn or counted yet, so handing the record back is enough.
                if (shop == nullptr || owner == nullptr) return LoginManager::RecordedGrantEnded();
                shop->randomboxGetItemList.clear();
                std::vector<ConfirmPurchaseData> lines;
                for (int i = 0; i < 10; ++i) {
                    const Drawn drawn = DrawOne(*owner, *box, special);
                    // A draw without an item is left out, so the list may hold fewer than ten;
                    // BoxOpenEffectEnd checks the list's size for this reason.
                    if (drawn.item == nullptr) continue;
                    shop->randomboxGetItemList.push_back(drawn.item);
                    // The display list keeps each draw in order while the purchase gets merged
                    // lines, so two equal draws are two boxes but one line of 2.
                    MergeLine(lines, {drawn.item->uid, 1, drawn.rarity});
                }
                if (lines.empty()) {
                    shop->BuyBoxFail();
                    return LoginManager::RecordedGrantEnded();
                }
                // Shows the first item, which exists because `lines` is not empty.
                // BoxOpenEffectEnd goes on from index 1.
                if (shop->randomBoxEffect != nullptr) {
                    shop->randomBoxEffect->SetBox(std::static_pointer_cast<const EquipmentData>(shop->randomboxGetItemList[0]), 0);
                }
                // The popup is filled before the purchase is confirmed; if that fails, BuyBoxFail
                // empties and closes it.
                if (shop->shopResultPopup != nullptr) {
                    shop->shopResultPopup->Init(shop->randomboxGetItemList);
                    engine::Show(shop->shopResultPopup->confirmButtonObj, true);
                    shop->shopResultPopup->UIOn();
                }
                ReportBoxes(10);
                if (!keyUid.empty()) owner->UseItem(keyUid, 10);
                shop->buyItemNum = 0;
                shop->StartPurchase(ServerScriptManager::CSType::randomBox, lines, payment, resultPrice,
                                    [self, lines, shopUid](bool confirmed) {
                                        ShopUI* done = self.Get();
                                        if (!confirmed) {
                                            if (done != nullptr) done->BuyBoxFail();
                                            return;
                                        }
                                        // Called before the shop is tested, so a confirmed draw is
                                        // reported even if the shop has closed meanwhile.
                                        if (onRandomBoxDraw) onRandomBoxDraw(shopUid, lines);
                                        if (done == nullptr) return;
                                        done->randomBoxLock = false;
                                        done->BlockOff();
                                        // The box opens and the skip button appears only now, so
                                        // the player does not see items that might still be
                                        // refused.
                                        if (RandomBoxAnimation* animation = done->randomBoxEffect) {
                                            animation->BoxOpen();
                                            engine::Show(animation->skipButton, true);
                                        }
                                    });
                // Runs as soon as the request is handed over, without waiting for the
                // confirmation.
                shop->AfterDraw();
            },
            [self] {
                if (ShopUI* shop = self.Get()) {
                    shop->ShowTextPopup("message_checkNetwork");
                    shop->BuyBoxFail();
                }
            });
        return;
    }
    // The single draw moves the ceiling counters here, ahead of the purchase.
    const Drawn drawn = DrawOne(*player, *box, special);
    if (drawn.item == nullptr) return BuyBoxFail();
    // Lifts the block for the path that buys nothing; for equipment, PurchaseOne sets it again.
    BlockOff();
    if (randomBoxEffect != nullptr) randomBoxEffect->SetBox(drawn.item, drawn.rarity);
    if (!drawn.equipment) {
        // A row of another kind grants nothing; the box opens on it all the same.
        if (!keyUid.empty()) player->UseItem(keyUid, 1);
        randomBoxLock = false;
        AfterDraw();
        return;
    }
    // The row is there because DisplayEquipment built the drawn item from it, so it is used below
    // without a null check.
    const auto row = DBManager::instance->GetEquipmentData(drawn.item->uid);
    const int rarity = drawn.rarity;
    // Asks for the item free at price 0; the real cost is taken in the callback by kind of
    // payment. BuyEquipment calls it just before its last save, so the cost is part of that save.
    BuyEquipment(*row, 0, rarity, true, [self, shopUid, payment, resultPrice, rarity, keyUid, uid = drawn.item->uid](bool granted) {
        ShopUI* shop = self.Get();
        if (!granted) {
            // Nothing was made: nothing is taken, the free box keeps its day.
            if (shop != nullptr) shop->BuyBoxFail();
            return;
        }
        Player* owner = LoginManager::player.get();
        if (owner != nullptr) {
            // The free box is marked used with the server's time: product 102 has its own date and
            // any other uid sets the first one.
            if (payment == ShopData::Payment::ADS) {
                (shopUid == 102 ? owner->buyFreeRandomBoxDate2 : owner->buyFreeRandomBoxDate1) = Player::ServerTime();
            } else if (payment == ShopData::Payment::JEWEL) {
                LoginManager::UseJewel(resultPrice);
            } else if (payment == ShopData::Payment::GOLD) {
                LoginManager::UseGold(resultPrice);
            } else if (!keyUid.empty()) {
                // `keyUid` is filled only for payment FREE, so this branch never takes a key on
                // top of jewels or gold.
                owner->UseItem(keyUid, 1);
            }
            ReportBoxes(1);
        }
        // Reported with a single line, in the same form as the ten-draw, and before the test for a
        // closed shop.
        if (onRandomBoxDraw) onRandomBoxDraw(shopUid, {{uid, 1, rarity}});
        if (shop == nullptr) return;
        shop->randomBoxLock = false;
        if (shop->lobbyUI != nullptr) shop->lobbyUI->CheckShopRedDot();
        shop->RefreshRandomBoxTabData();
        if (shop->randomBoxEffect != nullptr) shop->randomBoxEffect->BoxOpen();
    });
    // Does not wait for BuyEquipment's answer; the callback refreshes the tab again once the
    // payment is taken.
    AfterDraw();
}

void ShopUI::AfterDraw() {
    RefreshRandomBoxTabData();
    if (lobbyUI != nullptr && InventoryUI::instance != nullptr) InventoryUI::instance->DelayedInitList();
}

// `boxUid` names a shop row, not a box row. The draw goes in as ADS at price 0, so the callback
// sets the free-box date and takes no currency.
void ShopUI::BuyBoxAdsSuccess(int boxUid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(boxUid) : nullptr;
    // A missing row still ends through BuyBoxFail, so the lock and the block do not stay on.
    if (row == nullptr) return BuyBoxFail();
    BuyRandomBox(*row, 1, ShopData::Payment::ADS, 0);
    if (lobbyUI != nullptr) lobbyUI->CheckShopRedDot();
    ReportShopPurchase(1);
}

// Called after each opened box. In a ten-draw it sets up the next item until the list is used up,
// then closes; a single draw closes at once.
void ShopUI::BoxOpenEffectEnd() {
    if (randomBoxEffect == nullptr) return;
    if (randomBoxItemNum == 10) {
        ++randomBoxOpenCount;
        // Both limits are needed because the list can be short. With 8 items, counts 1 to 7 show
        // items 1 to 7, and count 8 ends the run.
        if (randomBoxOpenCount < 10 && randomBoxOpenCount < static_cast<int>(randomboxGetItemList.size())) {
            // The opened box is put away before the next item is set, and only then does
            // BoxAppearEnd carry the new box on.
            randomBoxEffect->BoxOff();
            randomBoxEffect->SetBox(
                std::static_pointer_cast<const EquipmentData>(randomboxGetItemList[static_cast<std::size_t>(randomBoxOpenCount)]), 0);
            randomBoxEffect->BoxAppearEnd();
            return;
        }
        randomboxGetItemList.clear();
        // Back to 0, so a late call to this method or to BoxSkip finds no draw running and does
        // nothing.
        randomBoxItemNum = 0;
        randomBoxEffect->UIOff();
        PlaySound(150);
        return;
    }
    if (randomBoxItemNum == 1) {
        randomBoxItemNum = 0;
        randomBoxEffect->UIOff();
    }
}

// Works only during a ten-draw. It drops the remaining boxes from the display; the grant is not
// affected, since it was already asked for.
void ShopUI::BoxSkip() {
    if (randomBoxItemNum != 10 || randomBoxEffect == nullptr) return;
    randomboxGetItemList.clear();
    randomBoxItemNum = 0;
    randomBoxEffect->UIOff();
    PlaySound(150);
}
