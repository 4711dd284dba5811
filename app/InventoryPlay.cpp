/*
 * Plays the lobby the way a player would: it taps the controls on the screen, then waits in polled
 * steps until the game's own state shows the result. A step returns false while it has to wait and
 * true when it is finished or its screen is gone. Acts starts the long round, where methods hand
 * control on through callbacks: skill book, equipment, level-up, fusing, abilities. Weapon and
 * SkillBook start shorter rounds that put one named item in its slot, redeeming a coupon first if
 * it isn't owned. Results are printed as JSON lines, mostly from values noted before a tap and
 * read again after it.
 */
#include "app/InventoryPlay.h"

#include "character/CharacterSkillData.h"
#include "data/DBManager.h"
#include "data/EnumNames.h"
#include "data/EquipmentData.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "equipment/AbilityData.h"
#include "equipment/AbilityUI.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/FuseAllResultPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/ItemObj.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ReforgeSelectedObj.h"
#include "equipment/SkillEquipPopup.h"
#include "equipment/SkillItemData.h"
#include "equipment/SkillItemObj.h"
#include "equipment/SkillItemUI.h"
#include "events/StartBonusUI.h"
#include "lobby/CouponUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "lobby/ModeUI.h"
#include "lobby/OptionUI.h"
#include "modes/HardModeUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopUI.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <memory>
#include <string_view>
#include <utility>

namespace {

using Item = std::shared_ptr<EquipmentData>;
constexpr int kSlots = InventoryUI::kSlots;
// The fuse popup's auto-fuse button in its ready look.
constexpr std::string_view kFuseAllReady = "common_box_101";
// The ability panel's purchase button in its enabled look.
constexpr std::string_view kAbilityEnabled = "common_box_102";
// The ability panel's price in the colour it shows when the coins fall short.
constexpr engine::Color kPriceShort{1, 0, 0, 1};
// One row of an inventory list's grid, by which the player drags it to a cell below the view.
constexpr float kGridRow = 160;
// Unscaled seconds for which Acts, Weapon and SkillBook leave the lobby alone before their first
// tap.
constexpr double kLookSeconds = 1.5;
// How long the coupon panel and the grant behind it are given to answer.
constexpr double kAnswerSeconds = 3;

// Null both when the lobby is gone and when it has no inventory panel. Steps ask again on each
// poll, so a lobby that closed in the meantime ends them.
InventoryUI* Inventory() { return LobbyUI::instance != nullptr ? LobbyUI::instance->inventoryUI : nullptr; }

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// The equipment popup is open on this item.
bool ShowsItem(const EquipmentPopup& popup, const EquipmentData& item) {
    // Matched by instanceId, since several owned items can share a uid. An active popup alone
    // isn't enough, as it may hold another item.
    return Shown(popup.gameObject()) && popup.equipData != nullptr && popup.equipData->instanceId == item.instanceId;
}

// Tells whether the button would react, not whether something lies over it; that is what TakesTap
// is for.
bool Pressable(const engine::UIButton* button) {
    return button != nullptr && button->gameObject()->activeInHierarchy() && button->interactable();
}

std::string Text(const engine::UILabel* label) { return label != nullptr ? label->text() : std::string(); }

// A number a label shows; -1 when it shows none ("-").
int Number(const engine::UILabel* label) {
    // The whole text has to be a number: "1200" gives 1200, while "1,200" stops at the comma and
    // gives -1. An empty text, a null label and a value too large for an int give -1 as well.
    const std::string text = Text(label);
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The stat the equipment popup shows for an item: attack for the weapon, glove and ring, else HP,
// each with what its levels add.
float Stat(const EquipmentData& item) {
    using Type = EquipmentData::EquipmentType;
    const bool attack = item.equipmentType == Type::WEAPON || item.equipmentType == Type::GLOVE ||
                        item.equipmentType == Type::RING;
    return attack ? item.GetEquipmentBaseAtk() : item.GetEquipmentBaseHP();
}

// The inventory, equip and levelUp lines share this shape, so an item can be followed from line to
// line by its instanceId.
nlohmann::json Describe(const EquipmentData& item) {
    return {{"instanceId", item.instanceId},
            {"uid", item.uid},
            {"rarity", EnumName(item.upgradeRarity)},
            {"level", item.level},
            {"stat", Stat(item)}};
}

// The owned item of a slot's list with the highest stat above the equipped one, if any: the
// lists hold the owned items that are not equipped, materials beside them.
Item Stronger(const InventoryUI& inventory, int slot) {
    const engine::UIReuseGrid* grid = inventory.itemListReuseGrids[static_cast<std::size_t>(slot)];
    const Player* player = LoginManager::player.get();
    if (grid == nullptr || player == nullptr) return nullptr;
    const Item worn = player->GetEquip(slot);
    Item best;
    // An empty slot starts at -1, so that even an item with stat 0 fills it. The comparison is
    // strict: with 50 worn and 40, 70, 70 in the list, the first 70 is returned, and a list of 50s
    // returns null.
    float beat = worn != nullptr ? Stat(*worn) : -1;
    for (const auto& record : grid->items()) {
        const auto* cell = dynamic_cast<const EquipmentCell*>(record.get());
        // Records of another type, records without an item and materials can't be worn, so they
        // are passed over.
        if (cell == nullptr || cell->equip == nullptr || cell->equip->material) continue;
        if (Stat(*cell->equip) > beat) {
            best = cell->equip;
            beat = Stat(*cell->equip);
        }
    }
    return best;
}

// A tap at the object's place lands on it, not on something over it.
bool TakesTap(const engine::GameObject* target) {
    // The raycast goes through the point that Tap would press. The hit is often a part of the
    // target, such as a label on a button, so it is accepted when it lies under the target in the
    // hierarchy.
    if (target == nullptr) return false;
    const engine::UISystem& ui = engine::Application::Current()->ui();
    const engine::GameObject* hit = ui.Raycast(ui.WorldToScreen(target->transform().position()));
    return hit != nullptr && hit->transform().IsChildOf(&target->transform());
}

// Null means that no active cell holds the item now, not that the list lacks it; Equip then
// scrolls on and asks again.
ItemObj* ShownCell(const engine::UIReuseGrid& grid, const std::string& instanceId) {
    for (engine::UIReuseCell* cell : grid.cells()) {
        auto* view = dynamic_cast<ItemObj*>(cell);
        if (view != nullptr && view->GetInstanceID() == instanceId && view->gameObject()->activeInHierarchy()) return view;
    }
    return nullptr;
}

// The owned item of this uid with the highest stat, if any.
Item Owned(const std::string& uid) {
    Item best;
    for (const auto& [instanceId, item] : LoginManager::equipDic) {
        // The null test of best stands before the comparison, so the first match is taken whatever
        // its stat and best isn't dereferenced while null. On a tie the earlier item stays.
        if (item != nullptr && item->uid == uid && (best == nullptr || Stat(*item) > Stat(*best))) best = item;
    }
    return best;
}

using Book = std::shared_ptr<SkillItemData>;

// The owned book of this uid of the best rarity, if any.
Book OwnedBook(const std::string& uid) {
    Book best;
    for (const auto& [instanceId, book] : LoginManager::skillItemDic) {
        // Comparing rarities with > relies on the enumerators running from worst to best;
        // BetterBooks relies on the same order.
        if (book != nullptr && book->uid == uid && (best == nullptr || book->rarity > best->rarity)) best = book;
    }
    return best;
}

// Needs a signed-in player. The number behind skillType doubles as the slot number.
bool InSlot(const SkillItemData& book) {
    const auto slotted = LoginManager::player->GetSkillItem(static_cast<int>(book.skillType));
    return slotted != nullptr && slotted->instanceId == book.instanceId;
}

// Per skill slot, the owned book of the best rarity when it beats the slot's own (or the slot is
// empty): what a player puts in.
std::vector<Book> BetterBooks() {
    std::vector<Book> better;
    for (int slot = 1; slot <= 3; ++slot) {
        const auto slotted = LoginManager::player->GetSkillItem(slot);
        Book best;
        for (const auto& [instanceId, book] : LoginManager::skillItemDic) {
            if (book == nullptr || static_cast<int>(book->skillType) != slot) continue;
            // An equal rarity isn't better, which also keeps the slotted book from being picked to
            // replace itself. With rarity 2 in the slot and 2, 3 and 4 owned, the 2 is skipped, 3
            // becomes best and 4 then takes its place.
            if (slotted != nullptr && book->rarity <= slotted->rarity) continue;
            if (best == nullptr || book->rarity > best->rarity) best = book;
        }
        if (best != nullptr) better.push_back(best);
    }
    return better;
}

// The skill a main-skill book sets (its row's kind), else the sub skill row's uid.
nlohmann::json DescribeBook(const SkillItemData& book) {
    nlohmann::json line{{"instanceId", book.instanceId}, {"uid", book.uid}, {"rarity", EnumName(book.rarity)}};
    const DBManager* store = DBManager::instance;
    if (book.skillType == SkillItemData::SkillType::MAINSKILL) {
        const auto row = store != nullptr ? store->GetCharacterSkillData(book.skillUid) : nullptr;
        // A missing store or row gives an empty name, so the key is present for main-skill books
        // either way.
        line["skill"] = row != nullptr ? EnumName(row->effect) : "";
    } else {
        line["subSkill"] = book.skillUid;
    }
    return line;
}

nlohmann::json Equipped(const Player& player) {
    nlohmann::json slots = nlohmann::json::object();
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Empty slots are left out. The slot number becomes a string because JSON object keys have
        // to be strings.
        if (const Item worn = player.GetEquip(slot)) slots[std::to_string(slot)] = Describe(*worn);
    }
    return slots;
}

}  // namespace

// Sends the tap to a point on the screen, not to the object, so whatever lies on top there
// receives it. A null target is ignored, which lets callers pass the result of a child lookup
// straight in.
void InventoryPlay::Tap(engine::GameObject* target) {
    if (target == nullptr) return;
    const engine::Vector3 at = target->transform().position();
    engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
}

void InventoryPlay::Tapped(const char* screen, const char* button, engine::GameObject* target) {
    // The listener hears of the tap before it is sent, and also when the target is null and no tap
    // follows.
    if (onTap) onTap(screen, button);
    Tap(target);
}

void InventoryPlay::WaitClosed(std::function<bool()> open, std::function<void()> next) {
    then([open = std::move(open), next = std::move(next)] {
        // This test comes before open() because the callbacks passed in hold raw pointers to the
        // lobby's panels. When the lobby is gone, next is dropped and the chain ends here.
        if (LobbyUI::instance == nullptr) return true;
        if (open()) return false;
        next();
        return true;
    });
}

// True means that a draw is still on the screen, whether or not this call tapped anything. The
// caller then leaves the shop's own close button alone and asks again on the next poll.
bool InventoryPlay::ShopDrawLeftOpen() {
    const LobbyUI* lobby = LobbyUI::instance;
    ShopUI* shop = lobby != nullptr ? lobby->shopUI : nullptr;
    if (shop == nullptr || !shop->IsOpen()) return false;
    if (RandomBoxAnimation* box = shop->randomBoxEffect; box != nullptr && box->IsShowing()) {
        // While the effect runs the box isn't tapped, but the answer is still true, so the step
        // keeps waiting.
        if (!box->effectOn) Tapped("randomBox", "box", box->boxButton);
        return true;
    }
    if (ShopResultPopup* result = shop->shopResultPopup; result != nullptr && result->IsOpen()) {
        if (!result->effectOn) Tapped("shopResult", "confirm", result->confirmButtonObj);
        return true;
    }
    return false;
}

// Sends at most one tap per poll and returns false after it, so the next poll judges the screens
// as the tap left them. The step is finished only when a poll finds nothing left open or no lobby.
InventoryPlay::Step InventoryPlay::CloseLeftOpen() {
    return [this] {
        const LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr) return true;
        if (InventoryUI* inventory = Inventory()) {
            // The fuse popup is opened from the inventory, so it is closed first.
            if (ReforgePopup* fuse = inventory->reforgePopup; fuse != nullptr && fuse->IsOpen()) {
                Tapped("fuse", "close", engine::FindChild(fuse->ui, "CloseButton"));
                return false;
            }
            if (inventory->IsOpen()) {
                Tapped("inventory", "close", inventory->clostButtonObj);
                return false;
            }
        }
        if (ShopDrawLeftOpen()) return false;
        // The first-death tutorial leaves the shop open on the box its key opened, the tournament
        // tutorial the mode panel, the hard mode tutorial the hard stage panel; the start bonus panel
        // the entry opened may stand over any of them.
        const std::pair<const char*, LobbyPanel*> panels[] = {{"shop", lobby->shopUI},
                                                              {"mode", lobby->modeUI},
                                                              {"hardMode", lobby->hardStageUI},
                                                              {"startBonus", lobby->startBonusUI}};
        const char* under = nullptr;
        engine::GameObject* underClose = nullptr;
        for (const auto& [screen, panel] : panels) {
            if (panel == nullptr || !panel->IsOpen()) continue;
            engine::GameObject* close = engine::FindChild(panel->ui, "CloseButton");
            // A panel whose close button is covered is passed over for now. With the shop open
            // under the start bonus panel, the shop's button fails this test, startBonus is closed
            // in this poll and the shop in a later one.
            if (TakesTap(close)) {
                Tapped(screen, "close", close);
                return false;
            }
            // Keeps the first covered panel in the order of the list, for the case that none of
            // the open ones can be tapped cleanly.
            if (under == nullptr) {
                under = screen;
                underClose = close;
            }
        }
        // None shows its close button uncovered: tapped all the same, the step gives up in time.
        if (under == nullptr) return true;
        Tapped(under, "close", underClose);
        return false;
    };
}

InventoryPlay::Step InventoryPlay::Acts() {
    // The player looks at the lobby a moment first: a change in the second of the lobby's own save
    // would be taken for that save at the next sign-in.
    return [this, from = -1.0]() mutable {
        const LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr || LoginManager::player == nullptr) return true;
        // The -1 means that the clock hasn't started. The wait therefore runs from the first poll
        // that finds a lobby and a player, not from the moment the step was made; the lambda is
        // mutable so that it can keep this start.
        if (from < 0) from = engine::Time::unscaledTime();
        if (engine::Time::unscaledTime() - from < kLookSeconds) return false;
        // The book is bought before the inventory opens, so that BetterBooks can find it when the
        // round gets to the book slots.
        BuyBook([this] { OpenInventory(); });
        return true;
    };
}

void InventoryPlay::OpenInventory() {
    const LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr) return;
    // Without a usable inventory the round skips equipping, level-up and fusing, and goes straight
    // to the abilities.
    if (!Pressable(lobby->itemButton) || Inventory() == nullptr) {
        Ability();
        return;
    }
    Tapped("lobby", "inventory", lobby->itemButton->gameObject());
    then([this] {
        const InventoryUI* inventory = Inventory();
        if (inventory == nullptr) return true;
        if (!inventory->IsOpen()) return false;
        OnInventoryOpen();
        return true;
    });
}

// Buys at most one main-skill book, for gold, and only when none is owned. Having nothing to buy
// and being refused both lead on to next, so the round doesn't depend on the purchase.
void InventoryPlay::BuyBook(std::function<void()> next) {
    const LobbyUI* lobby = LobbyUI::instance;
    ShopUI* shop = lobby != nullptr ? lobby->shopUI : nullptr;
    bool owned = false;
    for (const auto& [instanceId, book] : LoginManager::skillItemDic) {
        owned = owned || (book != nullptr && book->skillType == SkillItemData::SkillType::MAINSKILL);
    }
    // bookBought stops a second purchase by the same object even while the owned list shows no
    // main-skill book. The shop button is also tested for being covered, since a tap there would
    // land on something else.
    if (bookBought || owned || shop == nullptr || !Pressable(lobby->shopButton) || !TakesTap(lobby->shopButton->gameObject())) {
        next();
        return;
    }
    Tapped("lobby", "shop", lobby->shopButton->gameObject());
    then([this, shop, next] {
        if (LobbyUI::instance == nullptr) return true;
        if (!shop->IsOpen()) return false;
        engine::GameObject* tab = engine::FindChild(shop->gameObject(), "UI/Tabs/SkillBookTabButton");
        // A tab that is missing or covered can't be opened; the shop is closed again so that the
        // lobby's buttons are free for next.
        if (!TakesTap(tab)) {
            CloseShop(next);
            return true;
        }
        Tapped("shop", "skillBooks", tab);
        then([this, shop, next] {
            if (LobbyUI::instance == nullptr) return true;
            // The cells are read right below, so the step waits both for the tab's flag and for
            // its list to be visible.
            if (!shop->setSkillBookTab || !Shown(shop->skillBookListRoot)) return false;
            // What each cell shows: the book's name (a main skill's), its gold price. The cheapest
            // leaves the most gold for the weapon's level-up.
            const long long gold = LoginManager::player->GetGold();
            ShopProductObj* pick = nullptr;
            int price = 0;
            const engine::Transform& grid = shop->skillBookListGrid->transform();
            for (int i = 0; i < grid.childCount(); ++i) {
                auto* cell = grid.GetChild(i)->gameObject()->GetComponent<ShopProductObj>();
                const auto* book = cell != nullptr ? dynamic_cast<const SkillItemData*>(cell->itemData.get()) : nullptr;
                const int shown = cell != nullptr ? Number(cell->priceLabel) : -1;
                // A cell counts if it holds a main-skill book, shows a plain number within the
                // player's gold, is paid in gold and can be tapped. With 1000 gold and prices of
                // 1500, 900 and 600, the first is dropped, 900 is picked and 600 then replaces it.
                if (book == nullptr || book->skillType != SkillItemData::SkillType::MAINSKILL || shown < 0 || shown > gold ||
                    cell->shopData.payment != ShopData::Payment::GOLD || !TakesTap(cell->gameObject())) {
                    continue;
                }
                if (pick == nullptr || shown < price) {
                    pick = cell;
                    price = shown;
                }
            }
            if (pick == nullptr) {
                CloseShop(next);
                return true;
            }
            // Cleared before the tap, so that a text found in the next step was set after this
            // purchase began and not by an earlier one.
            shop->lastTextPopup.clear();
            Tapped("shop", "book", pick->gameObject());
            // The gold goes once the back end made the book; the block lifts once its data is stored.
            then([this, shop, pick, gold, price, next, from = engine::Time::unscaledTime()] {
                LobbyUI* shown = LobbyUI::instance;
                if (shown == nullptr) return true;
                // The amount comes from the balance and not from the label: 1000 before and 400
                // now give 600.
                const long long paid = gold - LoginManager::player->GetGold();
                // A message from the shop counts as a refusal, and so does silence for longer than
                // kAnswerSeconds.
                const bool refused = !shop->lastTextPopup.empty() || engine::Time::unscaledTime() - from > kAnswerSeconds;
                // Two things are awaited: an outcome, and the end of the block. Going on while
                // blockObj is still set would tap the close button behind the block.
                if ((paid <= 0 && !refused) || shown->blockObj) return false;
                bookBought = paid > 0;
                nlohmann::json line{{"event", "shopBuy"},
                                    {"list", "skillBook"},
                                    {"product", pick->shopData.uid},
                                    {"item", pick->shopData.itemId},
                                    {"price", price},
                                    {"result", bookBought ? "bought" : "refused"},
                                    {"gold", paid}};
                // The message is added only when there is one, so a refused line without it stands
                // for an answer that didn't come in time.
                if (!shop->lastTextPopup.empty()) line["message"] = shop->lastTextPopup;
                print(line);
                CloseShop(next);
                return true;
            });
            return true;
        });
        return true;
    });
}

void InventoryPlay::CloseShop(std::function<void()> next) {
    ShopUI* shop = LobbyUI::instance != nullptr ? LobbyUI::instance->shopUI : nullptr;
    // With the shop gone next isn't called, and the round ends here.
    if (shop == nullptr) return;
    Tapped("shop", "close", engine::FindChild(shop->gameObject(), "UI/CloseButton"));
    WaitClosed([shop] { return shop->IsOpen(); }, std::move(next));
}

// Prints the state before the round changes anything in the inventory, then starts with the first
// slot. Needs a signed-in player.
void InventoryPlay::OnInventoryOpen() {
    const Player& player = *LoginManager::player;
    // Every owned item with its rarity and level, so a later play shows what fuses and level-ups kept.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [instanceId, item] : LoginManager::equipDic) {
        if (item != nullptr) items.push_back(Describe(*item));
    }
    print({{"event", "inventory"},
           {"equipped", Equipped(player)},
           {"owned", LoginManager::equipDic.Count()},
           {"items", std::move(items)},
           {"gold", player.GetGold()}});
    EquipSlot(1);
}

// Walks the slots by calling itself: at once when a slot has nothing better, otherwise from
// Equip's callback. The next slot is therefore judged after the popup of the one before has
// closed, with the lists as that change left them.
void InventoryPlay::EquipSlot(int slot) {
    if (slot > kSlots) {
        // The books are chosen here, after the purchase. The level-up follows the last slot, so
        // that gold and stones go into the weapon now worn and not into one just replaced.
        EquipBooks(BetterBooks(), [this] { LevelUpWeapon(); });
        return;
    }
    InventoryUI* inventory = Inventory();
    const Item better = inventory != nullptr ? Stronger(*inventory, slot) : nullptr;
    if (better == nullptr) {
        EquipSlot(slot + 1);
        return;
    }
    Equip(slot, better, [this, slot] { EquipSlot(slot + 1); });
}

// Goes through tab, cell and popup, one step for each. next runs when the tab can't be pressed or
// when the popup has closed; if the inventory or a part it needs is missing midway, the steps end
// without it.
void InventoryPlay::Equip(int slot, Item item, std::function<void()> next) {
    InventoryUI* inventory = Inventory();
    engine::UIButton* tab = inventory != nullptr ? inventory->invenTabButtons[static_cast<std::size_t>(slot)] : nullptr;
    if (!Pressable(tab)) {
        next();
        return;
    }
    // The name is a temporary string that dies at the end of this statement, so onTap has to use
    // the pointer during the call and must not keep it.
    Tapped("inventory", ("tab" + std::to_string(slot)).c_str(), tab->gameObject());
    // The cell, once the tab shows its list; a cell below the view is dragged up into it.
    then([this, slot, item, next] {
        InventoryUI* shown = Inventory();
        engine::UIReuseGrid* grid = shown != nullptr ? shown->itemListReuseGrids[static_cast<std::size_t>(slot)] : nullptr;
        // A missing grid ends the step, while a grid that isn't active yet keeps it waiting.
        if (grid == nullptr || !grid->gameObject()->activeInHierarchy()) return grid == nullptr;
        ItemObj* cell = ShownCell(*grid, item->instanceId);

        if (cell == nullptr) {
            // Cells show, but not this one's: it is further down.
            engine::UIScrollView* view = grid->scrollView();
            // Moves one row per poll and searches again on the next one, so the cells can be
            // refilled in between. While the grid has no cells yet there is nothing to scroll
            // past, and the view stays put.
            if (view != nullptr && !grid->cells().empty()) view->MoveRelative({0, kGridRow, 0});
            return false;
        }
        Tapped("inventory", "item", cell->gameObject());
        then([this, slot, item, next] {
            InventoryUI* open = Inventory();
            EquipmentPopup* popup = open != nullptr ? open->equipmentPopup : nullptr;
            if (popup == nullptr) return true;
            // Waits for this very item, so that the equip button isn't pressed for one the popup
            // showed before.
            if (!ShowsItem(*popup, *item)) return false;
            // Read before the equip button is tapped; afterwards the slot would already hold the
            // new item and the replaced id would be lost.
            const Item worn = LoginManager::player->GetEquip(slot);
            print({{"event", "equip"},
                   {"slot", slot},
                   {"item", Describe(*item)},
                   {"shownStat", Text(engine::FindChildComponent<engine::UILabel>(popup->gameObject(), "Stat/Label"))},
                   {"replaced", worn != nullptr ? worn->instanceId : ""}});
            Tapped("equipment", "equip", engine::FindChild(popup->gameObject(), "EquipButton"));
            // The popup's disappearance after the tap is what lets the round go on.
            WaitClosed([popup] { return Shown(popup->gameObject()); }, next);
            return true;
        });
        return true;
    });
}

// Opens the book screen once for the whole list and closes it before next runs. With an empty
// list, or a button that can't be tapped, next runs at once and the screen isn't opened.
void InventoryPlay::EquipBooks(std::vector<Book> books, std::function<void()> next) {
    InventoryUI* inventory = Inventory();
    SkillItemUI* screen = inventory != nullptr ? inventory->skillItemUI : nullptr;
    engine::GameObject* button = inventory != nullptr ? engine::FindChild(inventory->ui, "SkillButton") : nullptr;
    if (books.empty() || screen == nullptr || !TakesTap(button)) {
        next();
        return;
    }
    Tapped("inventory", "skillBooks", button);
    then([this, screen, books = std::move(books), next = std::move(next)] {
        if (Inventory() == nullptr) return true;
        if (!Shown(screen->gameObject())) return false;
        // The callback runs after the last book, so the screen is closed once and not between two
        // books.
        EquipBookAt(books, 0, [this, screen, next] {
            Tapped("skillBooks", "close", engine::FindChild(screen->gameObject(), "CloseButton"));
            WaitClosed([screen] { return Shown(screen->gameObject()); }, next);
        });
        return true;
    });
}

// Handles the book at one index and calls itself for the next from the callback. For two books it
// runs with at 0, 1 and 2, and the last call, past the end, hands over to next.
void InventoryPlay::EquipBookAt(std::vector<Book> books, std::size_t at, std::function<void()> next) {
    InventoryUI* inventory = Inventory();
    SkillItemUI* screen = inventory != nullptr ? inventory->skillItemUI : nullptr;
    if (at >= books.size() || screen == nullptr) {
        next();
        return;
    }
    const Book book = books[at];
    const auto after = [this, books, at, next] { EquipBookAt(books, at + 1, next); };
    SkillItemObj* cell = screen->CellOf(book->instanceId);
    // There is no scrolling here, unlike in Equip: a book whose cell is absent or covered is left
    // out and the following one is tried.
    if (cell == nullptr || !TakesTap(cell->gameObject())) {
        after();
        return;
    }
    Tapped("skillBooks", "book", cell->gameObject());
    then([this, screen, book, after] {
        if (Inventory() == nullptr) return true;
        SkillEquipPopup* popup = screen->skillEquipPopup;
        if (popup == nullptr) return true;
        // Compares the shared pointers, so the popup has to hold this same object and not merely a
        // book with the same id.
        if (!Shown(popup->gameObject()) || popup->skillItemData != book) return false;
        const auto slotted = LoginManager::player->GetSkillItem(static_cast<int>(book->skillType));
        print({{"event", "skillBook"},
               {"slot", static_cast<int>(book->skillType)},
               {"book", DescribeBook(*book)},
               {"replaced", slotted != nullptr ? slotted->instanceId : ""}});
        Tapped("skillBook", "equip", popup->equipButton);
        WaitClosed([popup] { return Shown(popup->gameObject()); }, after);
        return true;
    });
}

// Raises the weapon by one level at most. Whether it can be paid for or not, the round goes on to
// Fuse.
void InventoryPlay::LevelUpWeapon() {
    InventoryUI* inventory = Inventory();
    const Item weapon = LoginManager::player->GetEquip(1);
    EquipmentPopup* popup = inventory != nullptr ? inventory->equipmentPopup : nullptr;
    // This array counts from 0, so entry 0 is slot 1; the tabs and lists used in Equip are indexed
    // by the slot number itself.
    CharacterEquipObj* slot = inventory != nullptr ? inventory->characterEquipObjs[0] : nullptr;
    if (weapon == nullptr || popup == nullptr || slot == nullptr || !InventoryUI::ItemUpUnlocked()) {
        Fuse();
        return;
    }
    Tapped("inventory", "slot1", slot->gameObject());
    then([this, popup, weapon] {
        if (Inventory() == nullptr) return true;
        if (!ShowsItem(*popup, *weapon)) return false;
        engine::GameObject* root = popup->gameObject();
        const int gold = Number(engine::FindChildComponent<engine::UILabel>(root, "Cost/Gold"));
        const int stones = Number(engine::FindChildComponent<engine::UILabel>(root, "Cost/Stone"));
        const Player& player = *LoginManager::player;
        // The tests for >= 0 are needed because Number gives -1 for a label without a number, and
        // any balance would cover a price of -1. With costs of 500 gold and 3 stones, a player
        // with 800 gold and 2 stones fails on the stones.
        const bool affordable = gold >= 0 && stones >= 0 && player.GetGold() >= gold && player.GetUpgradeStone(1) >= stones;
        // Shared by both outcomes: the popup has to be gone before Fuse looks for its button in
        // the inventory.
        const auto close = [this, popup] {
            Tapped("equipment", "close", engine::FindChild(popup->gameObject(), "CloseButton"));
            WaitClosed([popup] { return Shown(popup->gameObject()); }, [this] { Fuse(); });
        };
        if (!affordable || !Shown(popup->upgradeButton)) {
            close();
            return true;
        }
        const Item levelled = popup->equipData;
        // Level, gold and stones are copied as numbers before the tap, because the item and the
        // player are live objects that the upgrade changes. If the gold falls from 1000 to 700,
        // the line reports 300.
        const int level = levelled->level;
        const long long goldBefore = player.GetGold();
        const int stonesBefore = player.GetUpgradeStone(1);
        Tapped("equipment", "levelUp", popup->upgradeButton);
        then([this, levelled, level, goldBefore, stonesBefore, close] {
            if (Inventory() == nullptr) return true;
            // The item's level moving away from the noted one is the sign that the upgrade went
            // through; until then the step waits.
            if (levelled->level == level) return false;
            const Player& paid = *LoginManager::player;
            print({{"event", "levelUp"},
                   {"slot", 1},
                   {"item", Describe(*levelled)},
                   {"from", level},
                   {"gold", goldBefore - paid.GetGold()},
                   {"stones", stonesBefore - paid.GetUpgradeStone(1)}});
            close();
            return true;
        });
        return true;
    });
}

// Runs the game's automatic fuse if its button is ready, then leaves the inventory. Each way out
// that still has the inventory leads on to Ability.
void InventoryPlay::Fuse() {
    InventoryUI* inventory = Inventory();
    ReforgePopup* popup = inventory != nullptr ? inventory->reforgePopup : nullptr;
    if (popup == nullptr || !Shown(inventory->fuseButtonObj)) {
        CloseInventory([this] { Ability(); });
        return;
    }
    Tapped("inventory", "fuse", inventory->fuseButtonObj);
    then([this, popup] {
        if (Inventory() == nullptr) return true;
        if (!popup->IsOpen()) return false;
        // Closes from the inside out: the fuse popup first, then the inventory, and only then on
        // to the abilities, whose button is in the lobby.
        const auto close = [this, popup] {
            Tapped("fuse", "close", engine::FindChild(popup->ui, "CloseButton"));
            WaitClosed([popup] { return popup->IsOpen(); }, [this] { CloseInventory([this] { Ability(); }); });
        };
        // Readiness is read from the button's sprite; with any other sprite the popup is closed
        // without fusing.
        if (popup->autoFuseButton == nullptr || popup->autoFuseButton->spriteName() != kFuseAllReady) {
            close();
            return true;
        }
        Tapped("fuse", "autoFuse", popup->autoFuseButton->gameObject());
        // The show plays, then the result opens; its confirm shows once the back end has the fuses.
        then([this, popup, close] {
            if (Inventory() == nullptr) return true;
            FuseAllResultPopup* result = popup->fuseAllResultPopup;
            if (result == nullptr) return true;
            if (!result->IsOpen() || !Shown(result->confirmButtonObj)) return false;
            for (const ReforgeAll::Fuse& fuse : popup->fuseAll.fuses) {
                // The new rarity is the enumerator after the old one, so a from numbered 2 is
                // printed with the name of 3. This needs consecutive numbers, and a rarity above
                // the one that was fused.
                print({{"event", "fuse"},
                       {"main", fuse.main},
                       {"uid", fuse.uid},
                       {"from", EnumName(fuse.from)},
                       {"to", EnumName(static_cast<EquipmentData::UpgradeRarity>(static_cast<int>(fuse.from) + 1))},
                       {"consumed", fuse.consumed}});
            }
            nlohmann::json cells = nlohmann::json::array();
            for (const ReforgeSelectedObj* card : result->resultItemList) {
                // The list can hold cards that aren't on show; those are no part of this result.
                if (card == nullptr || !Shown(card->gameObject())) continue;
                nlohmann::json cell{{"icon", card->iconSprite != nullptr ? card->iconSprite->spriteName() : ""}};
                // A card with an item is described by id and rarity. A card without one has only
                // its label to go by, so the text is printed as the count.
                if (const Item& item = card->selectedEquipmentData) {
                    cell["instanceId"] = item->instanceId;
                    cell["rarity"] = EnumName(item->upgradeRarity);
                } else {
                    cell["count"] = Text(card->numLabel);
                }
                cells.push_back(std::move(cell));
            }
            // Read before the confirm button is tapped, while the cards still show the result. The
            // line carries the same event name as the single fuses, but has result in place of
            // main and uid.
            print({{"event", "fuse"}, {"result", cells}, {"owned", LoginManager::equipDic.Count()}});
            Tapped("fuse", "resultConfirm", result->confirmButtonObj);
            WaitClosed([result] { return result->IsOpen(); }, close);
            return true;
        });
        return true;
    });
}

void InventoryPlay::CloseInventory(std::function<void()> next) {
    InventoryUI* inventory = Inventory();
    // When the inventory is gone next isn't called, and the round ends here.
    if (inventory == nullptr) return;
    Tapped("inventory", "close", inventory->clostButtonObj);
    WaitClosed([inventory] { return inventory->IsOpen(); }, std::move(next));
}

// The last leg of the long round, which is why closing the screen passes an empty callback. Learns
// one level at most.
void InventoryPlay::Ability() {
    const LobbyUI* lobby = LobbyUI::instance;
    AbilityUI* screen = lobby != nullptr ? lobby->abilityUI : nullptr;
    if (screen == nullptr || !Pressable(lobby->abilityButton)) return;
    Tapped("lobby", "ability", lobby->abilityButton->gameObject());
    then([this, screen] {
        if (LobbyUI::instance == nullptr) return true;
        if (!screen->IsOpen()) return false;
        const auto close = [this, screen] {
            Tapped("ability", "close", engine::FindChild(screen->ui, "CloseButton"));
            WaitClosed([screen] { return screen->IsOpen(); }, [] {});
        };
        // The next level's button wears a dot when the coins allow it.
        AbilityButton* offered = nullptr;
        // The first list has precedence over the rare one, and within a list the first button with
        // a dot wins: once offered is set, the null test keeps later buttons from replacing it.
        for (const auto* list : {&screen->abilityButtonList, &screen->abilityRareButtonList}) {
            for (AbilityButton* button : *list) {
                if (offered == nullptr && button != nullptr && (Shown(button->greenDot) || Shown(button->redDot))) {
                    offered = button;
                }
            }
        }
        if (offered == nullptr || offered->abilityData == nullptr) {
            close();
            return true;
        }
        Tapped("ability", "level", offered->gameObject());
        then([this, screen, offered, close] {
            if (LobbyUI::instance == nullptr) return true;
            AbilityInfoUI* info = screen->abilityInfoUI;
            if (info == nullptr) return true;
            // The panel may still show another ability, so the step waits until its data is the
            // very object of the tapped button.
            if (!Shown(info->gameObject()) || info->data != offered->abilityData) return false;
            // The price shows red when the coins fall short: a dot lit at the screen's last
            // refresh may be older than what the inventory spent since.
            const bool shortOfCoins = info->priceLabel != nullptr && info->priceLabel->color() == kPriceShort;
            // The signs have to agree: a button that reacts, its enabled sprite and a price that
            // isn't red. If one is missing, the screen is closed without a purchase.
            if (!Pressable(info->upgradeButton) || info->upgradeButtonSprite == nullptr ||
                info->upgradeButtonSprite->spriteName() != kAbilityEnabled || shortOfCoins) {
                close();
                return true;
            }
            // Holds the row by shared pointer, so the line printed later names the level bought
            // even if the panel has moved on to another one.
            const std::shared_ptr<AbilityData> row = info->data;
            const Player& player = *LoginManager::player;
            const long long gold = player.GetGold();
            const std::string price = Text(info->priceLabel);
            const int learned = screen->nowUpgrade;
            const int specials = screen->specialLevel;
            Tapped("ability", "buy", info->upgradeButton->gameObject());
            then([this, screen, row, gold, price, learned, specials, close] {
                if (LobbyUI::instance == nullptr) return true;
                // A purchase can move either counter, so a change in one of the two is enough.
                // Watching only one would leave the step waiting after a purchase that moved the
                // other.
                if (screen->nowUpgrade == learned && screen->specialLevel == specials) return false;
                // learned is the count from before the purchase and price is the label's text from
                // that moment, while gold is the actual fall in the balance.
                print({{"event", "ability"},
                       {"name", row->name},
                       {"level", row->level},
                       {"order", row->order},
                       {"special", row->order == 0},
                       {"learned", learned},
                       {"price", price},
                       {"gold", gold - LoginManager::player->GetGold()}});
                close();
                return true;
            });
            return true;
        });
        return true;
    });
}

std::string InventoryPlay::CouponCode(const std::string& uid) {
    std::string code = uid;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can have. A uid of "sword_1" becomes the code "SWORD_1".
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

nlohmann::json InventoryPlay::Cells(const RewardListPopup& popup) {
    nlohmann::json cells = nlohmann::json::array();
    // itemCount says how many cells are in use and the list's size bounds it: with 3 in use out of
    // 10, three are listed; with 12 claimed out of 10, ten. The cells in that range must not be
    // null.
    for (int i = 0; i < popup.itemCount && i < static_cast<int>(popup.getItemList.size()); ++i) {
        const GetItemListObj* cell = popup.getItemList[static_cast<std::size_t>(i)];
        cells.push_back({{"icon", cell->iconSprite != nullptr ? cell->iconSprite->spriteName() : ""},
                         {"count", Text(cell->quantityLabel)}});
    }
    return cells;
}

InventoryPlay::Step InventoryPlay::Weapon(std::string uid) {
    return [this, uid = std::move(uid), from = -1.0]() mutable {
        if (LobbyUI::instance == nullptr || LoginManager::player == nullptr) return true;
        if (from < 0) from = engine::Time::unscaledTime();
        if (engine::Time::unscaledTime() - from < kLookSeconds) return false;
        if (Owned(uid) == nullptr) {
            // Ownership is awaited between the coupon and the equipping. The callbacks run long
            // after this step has returned, so each one carries its own copy of the uid.
            RedeemCoupon(uid, [this, uid] { AwaitOwned([uid] { return Owned(uid) != nullptr; }, [this, uid] { EquipWeapon(uid); }); });
        } else {
            EquipWeapon(uid);
        }
        return true;
    };
}

InventoryPlay::Step InventoryPlay::SkillBook(std::string uid) {
    return [this, uid = std::move(uid), from = -1.0]() mutable {
        if (LobbyUI::instance == nullptr || LoginManager::player == nullptr) return true;
        if (from < 0) from = engine::Time::unscaledTime();
        if (engine::Time::unscaledTime() - from < kLookSeconds) return false;
        // Looks the book up when it runs and not when it is made, since on the coupon's path the
        // book isn't owned at this point.
        const auto equip = [this, uid] {
            const Book book = OwnedBook(uid);
            const LobbyUI* lobby = LobbyUI::instance;
            // Ends without a tap when the book still isn't there, is already in its slot, or the
            // inventory can't be reached.
            if (book == nullptr || InSlot(*book) || lobby == nullptr || !Pressable(lobby->itemButton) || Inventory() == nullptr) return;
            Tapped("lobby", "inventory", lobby->itemButton->gameObject());
            then([this, book] {
                const InventoryUI* inventory = Inventory();
                if (inventory == nullptr) return true;
                if (!inventory->IsOpen()) return false;
                // EquipBooks doesn't compare rarities, so the book asked for goes in even over a
                // better one. BetterBooks makes that choice for the long round alone.
                EquipBooks({book}, [this] { CloseInventory([] {}); });
                return true;
            });
        };
        if (OwnedBook(uid) == nullptr) {
            RedeemCoupon(uid, [this, uid, equip] { AwaitOwned([uid] { return OwnedBook(uid) != nullptr; }, equip); });
        } else {
            equip();
        }
        return true;
    };
}

// Goes through settings and coupon panel to the confirmation, then closes them in reverse order
// and calls next. Needs a live lobby, which the calling steps have just tested for.
void InventoryPlay::RedeemCoupon(const std::string& uid, std::function<void()> next) {
    LobbyUI* lobby = LobbyUI::instance;
    OptionUI* settings = lobby->optionUI;
    engine::GameObject* entry = engine::FindChild(lobby->gameObject(), "OptionButton");
    const std::string code = CouponCode(uid);
    if (settings == nullptr || settings->couponUI == nullptr || settings->couponButtonObj == nullptr || !TakesTap(entry)) {
        // Without the panel there is no way to get the item, so the line is printed and next isn't
        // called.
        print({{"event", "coupon"}, {"code", code}, {"result", "noPanel"}});
        return;
    }
    Tapped("lobby", "settings", entry);
    then([this, next, code, settings] {
        if (LobbyUI::instance == nullptr) return true;
        if (!settings->IsOpen()) return false;
        Tapped("settings", "coupon", settings->couponButtonObj);
        then([this, next, code, settings, typed = false]() mutable {
            CouponUI* panel = settings->couponUI;
            if (LobbyUI::instance == nullptr) return true;
            if (!panel->IsOpen() || panel->input == nullptr) return false;
            // The field is pressed, then the code typed into it; it is confirmed once it shows it.
            if (!std::exchange(typed, true)) {
                Tapped("coupon", "input", panel->input->gameObject());
                // The text follows two frames after the press, so that the field can take the
                // press first. The code is captured by value because this step will have returned
                // by then.
                engine::MainThreadQueue::Main().PostAfterFrames(2, [code] { engine::Input::TypeText(code); });
                return false;
            }
            // Confirming earlier could send an empty or partly typed code.
            if (panel->input->value() != code) return false;
            LobbyUI& shown = *LobbyUI::instance;
            shown.lastTextPopup.clear();
            Tapped("coupon", "confirm", engine::FindChild(panel->ui, "ConfirmButton"));
            // grantsShown is noted as a number, so a grant shown for this code can be told from
            // earlier ones by the counter having moved.
            then([this, next, code, settings, grants = shown.grantsShown, from = engine::Time::unscaledTime()] {
                LobbyUI* answered = LobbyUI::instance;
                if (answered == nullptr) return true;
                GetItemPopup* received = answered->getItemPopup;
                // The confirm button has to be visible too, because the popup is closed by tapping
                // it.
                const bool paid = answered->grantsShown != grants && received != nullptr && received->IsOpen() &&
                                  Shown(received->confirmButtonObj);
                const bool refused = !answered->lastTextPopup.empty() || engine::Time::unscaledTime() - from > kAnswerSeconds;
                if (!paid && !refused) return false;
                // If a new grant and a message are both there, the result is paid and the message
                // is added beside it.
                nlohmann::json line{{"event", "coupon"}, {"code", code}, {"result", paid ? "paid" : "refused"}};
                // The cells are read before the popup is confirmed, while they still show this
                // grant.
                if (paid) line["items"] = Cells(*received);
                if (!answered->lastTextPopup.empty()) line["message"] = answered->lastTextPopup;
                print(line);
                const auto close = [this, next, settings] {
                    CouponUI* panel = settings->couponUI;
                    Tapped("coupon", "close", engine::FindChild(panel->ui, "CloseButton"));
                    WaitClosed([panel] { return panel->IsOpen(); }, [this, next, settings] {
                        Tapped("settings", "close", settings->closeButton != nullptr ? settings->closeButton->gameObject() : nullptr);
                        WaitClosed([settings] { return settings->IsOpen(); }, next);
                    });
                };
                // A refusal has no grant popup to confirm, so the panels are closed directly. next
                // still runs afterwards: AwaitOwned then waits out its time, and the equip step
                // finds nothing to put in unless the item has arrived after all.
                if (!paid) {
                    close();
                    return true;
                }
                Tapped("lobby", "itemsReceivedConfirm", received->confirmButtonObj);
                WaitClosed([received] { return received->IsOpen(); }, close);
                return true;
            });
            return true;
        });
        return true;
    });
}

// The grant keeps the coupon's item on the back end before the inventory lists it.
void InventoryPlay::AwaitOwned(std::function<bool()> owned, std::function<void()> next) {
    then([owned = std::move(owned), next = std::move(next), from = engine::Time::unscaledTime()] {
        if (LobbyUI::instance == nullptr) return true;
        // Running out of time also leads on to next, so what next does has to look the item up
        // again and cope with its absence.
        if (!owned() && engine::Time::unscaledTime() - from <= kAnswerSeconds) return false;
        next();
        return true;
    });
}

// Needs a live lobby and player, which the steps leading here have tested.
void InventoryPlay::EquipWeapon(const std::string& uid) {
    const LobbyUI* lobby = LobbyUI::instance;
    const Item weapon = Owned(uid);
    const Item worn = LoginManager::player->GetEquip(1);
    // Compares uids and not instances: if a copy of the named weapon is already worn, a stronger
    // copy isn't swapped in.
    if (weapon == nullptr || (worn != nullptr && worn->uid == uid)) return;
    if (!Pressable(lobby->itemButton) || Inventory() == nullptr) return;
    Tapped("lobby", "inventory", lobby->itemButton->gameObject());
    then([this, weapon] {
        InventoryUI* inventory = Inventory();
        if (inventory == nullptr) return true;
        if (!inventory->IsOpen()) return false;
        // Equip doesn't compare stats, so the named weapon goes into slot 1 even when the worn one
        // is stronger.
        Equip(1, weapon, [this] { CloseInventory([] {}); });
        return true;
    });
}
