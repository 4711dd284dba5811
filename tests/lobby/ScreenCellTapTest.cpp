// The lists of cells of the lobby's screens in the sample lobby: the cell a player taps takes the
// pointer at its place, not a background or a frame over it.
#include "data/EquipmentData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISystem.h"
#include "equipment/InventoryUI.h"
#include "equipment/ItemObj.h"
#include "events/AchievementObj.h"
#include "events/AchievementUI.h"
#include "events/AttendanceItemObj.h"
#include "events/AttendanceUI.h"
#include "events/PostObj.h"
#include "events/PostUI.h"
#include "shop/RandomBoxItemInfoObj.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopRandomBoxItemListPopup.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/passes/PassLadderUI.h"
#include "shop/passes/PassRewardObj.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassUI.h"
#include "shop/passes/StagePassUI.h"
#include "tests/passes/PassFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace {

// Fixture for the tap test. The constructor gives the login manager one owned sword and an enabled
// inventory before the lobby is entered, so the lists have something to show. The helpers reduce a
// screen's list to its first shown cell, turn that cell into the object to tap, and ask the UI
// what the pointer meets at that object's position.
class ScreenCells : public passtest::SeasonLobby {
protected:
    ScreenCells() {
        auto sword = std::make_shared<EquipmentData>();
        // Without a row for sword1 only SetData is skipped; the identity and rarity below are
        // still set by hand.
        if (const auto row = DBManager::instance->GetEquipmentData("sword1")) sword->SetData(*row);
        sword->uid = "sword1";
        sword->instanceId = "sword-a";
        sword->rarity = ItemData::Rarity::COMMON;
        // Derived from rarity, so rarity has to be assigned first.
        sword->upgradeRarity = EquipmentData::BaseUpgradeRarity(sword->rarity);
        sword->SetStat();
        // The dictionary is keyed by the instance id, not by the uid that names the kind of sword.
        LoginManager::equipDic.Set(sword->instanceId, sword);
        LoginManager::soltInventory = true;
        LoginManager::ReadTitleNews();
        app->RunFrames(3);
    }
    ~ScreenCells() override {
        // These are statics that outlive the fixture, so whatever stays in them would show up in
        // the next test of the same process.
        LoginManager::postList.clear();
        LoginManager::invenPostList.Clear();
        LoginManager::soltInventory = false;
    }
    // What the pointer finds at an object's place.
    engine::GameObject* HitAt(const engine::GameObject* object) const {
        // Only one point is probed, the object's transform position turned into screen
        // coordinates. Something that covers another part of the cell goes unnoticed.
        return app->ui().Raycast(app->ui().WorldToScreen(object->transform().position()));
    }
    template <typename Cell>
    static engine::GameObject* Place(Cell* cell) {
        // Null passes through, so an empty list ends as the test's "no cell shows" and not as a
        // crash.
        return cell != nullptr ? cell->gameObject() : nullptr;
    }
    template <typename Cell>
    static engine::GameObject* Part(Cell* cell, engine::GameObject* Cell::*part) {
        // The caller names a field by member pointer, such as
        // &ShopRandomBoxProductObj::oneButtonObj, and gets that object out of the found cell. This
        // suits cells where a button inside is tapped and not the whole cell.
        return cell != nullptr ? cell->*part : nullptr;
    }
    template <typename Cell>
    static Cell* FirstShown(const std::vector<Cell*>& cells) {
        for (Cell* cell : cells) {
            // Null entries are allowed in the list and passed over, as are cells that are inactive
            // in the hierarchy.
            if (cell != nullptr && cell->gameObject()->activeInHierarchy()) return cell;
        }
        return nullptr;
    }
    template <typename Map>
    static auto FirstShownOf(const Map& cells) {
        // The element type is taken from the map's value type with const and reference stripped,
        // so the vector holds plain cell pointers. The begin() inside decltype is not evaluated,
        // which keeps an empty map valid. The map's own iteration order decides which cell counts
        // as first.
        std::vector<std::remove_cvref_t<decltype(cells.begin()->second)>> list;
        for (const auto& [key, cell] : cells) list.push_back(cell);
        return FirstShown(list);
    }
};

// Runs one table of screens through the same steps: open, find a cell, probe its position, close.
// The checks in the loop are non-fatal, so one bad screen does not hide the results of the ones
// after it.
TEST_F(ScreenCells, EachScreensCellTakesAPointerTapAtItsPlace) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ShopUI* shop = lobby->shopUI;
    // Opens the shop and then a tab, with a frame after each click so the screen is updated before
    // the next step. The cases below use tab 0 for boxes, 1 for daily products, 2 for packages, 3
    // for jewels and 4 for gold.
    const auto shopTab = [this, lobby, shop](int tab) {
        lobby->ShopButtonClick();
        app->RunFrames(1);
        shop->tabButtons[static_cast<std::size_t>(tab)]->OnClick();
        app->RunFrames(1);
    };
    // The cell is given as a function because it is looked up only after open has run; a pointer
    // taken while the table is built would be read before the screen was opened.
    struct Case {
        const char* screen;
        std::function<void()> open;
        // The object the player taps, the cell's own or its button.
        std::function<engine::GameObject*()> cell;
        std::function<void()> close;
    };
    // The lambdas capture the locals by reference, which holds because the table is used up inside
    // this test body.
    const Case cases[] = {
        {"shop gold", [&] { shopTab(4); }, [&] { return Place(FirstShown(shop->goldProductObjList)); },
         [&] { shop->UIOff(); }},
        {"shop daily", [&] { shopTab(1); }, [&] { return Place(FirstShown(shop->dailyProductObjList)); },
         [&] { shop->UIOff(); }},
        {"shop jewel", [&] { shopTab(3); }, [&] { return Place(FirstShown(shop->jewelProductObjList)); },
         [&] { shop->UIOff(); }},
        {"shop package", [&] { shopTab(2); }, [&] { return Place(FirstShownOf(shop->packageProductObjDic)); },
         [&] { shop->UIOff(); }},
        {"shop box", [&] { shopTab(0); },
         [&] { return Part(FirstShown(shop->randomboxProductObjs), &ShopRandomBoxProductObj::oneButtonObj); },
         [&] { shop->UIOff(); }},
        {"shop box items",
         [&] {
             shopTab(0);
             // The item list is reached through the first box's info button, so this case opens
             // two layers, the shop and the popup over it.
             shop->randomboxProductObjs[0]->InfoButtonClick();
             app->RunFrames(1);
         },
         [&] { return Place(FirstShown(shop->shopRandomBoxItemListPopup->itemList)); },
         [&] {
             // Closed in reverse order of opening, the popup before the shop beneath it.
             shop->shopRandomBoxItemListPopup->UIOff();
             shop->UIOff();
         }},
        {"inventory",
         [&] {
             LoginManager::inventoryRefresh = true;
             lobby->InventoryButtonClick();
             app->RunFrames(2);
         },
         [&] {
             std::vector<ItemObj*> cells;
             // The grid hands out its cells as the base type. A cell of another kind becomes null
             // in the cast, and FirstShown skips it.
             for (engine::UIReuseCell* cell : lobby->inventoryUI->itemListReuseGrids[0]->cells()) {
                 cells.push_back(dynamic_cast<ItemObj*>(cell));
             }
             return Place(FirstShown(cells));
         },
         [&] { lobby->inventoryUI->UIOff(); }},
        {"mail",
         [&] {
             lobby->PostButtonClick();
             app->RunFrames(2);
         },
         [&] { return Place(FirstShown(lobby->postUI->postList)); }, [&] { lobby->postUI->UIOff(); }},
        {"accrued packages",
         [&] {
             lobby->AccruePackageButtonClick();
             app->RunFrames(1);
         },
         [&] { return Part(FirstShownOf(*lobby->accruePackageUI->dailyProductDic), &AccruePackageProduct::buyButton); },
         [&] { lobby->accruePackageUI->UIOff(); }},
        {"season pass",
         [&] {
             lobby->SeasonPassButtonClick();
             app->RunFrames(2);
         },
         [&] { return Part(FirstShownOf(lobby->seasonPassUI->seasonPassFreeItemObjDic), &SeasonPassItemObj::getButton); },
         [&] { lobby->seasonPassUI->UIOff(); }},
        {"stage pass",
         [&] {
             // Opened directly on the pass root and not through a lobby button; the cell then
             // comes from the first list of the stage pass's first tab.
             lobby->passRootUI->UIOn();
             app->RunFrames(1);
         },
         [&] { return Part(FirstShownOf(lobby->passRootUI->stagePassUI->tabs[0].cells[0]), &PassRewardObj::getButton); },
         [&] { lobby->passRootUI->UIOff(); }},
        {"quests",
         [&] {
             lobby->AchievementButtonClick();
             app->RunFrames(1);
         },
         [&] { return Part(FirstShownOf(lobby->achievementUI->dailyObjDic), &AchievementObj::getButtonObj); },
         [&] { lobby->achievementUI->UIOff(); }},
        {"attendance",
         [&] {
             lobby->AttendanceButtonClick();
             app->RunFrames(1);
         },
         [&] {
             AttendanceUI* calendar = lobby->attendanceUI;
             // The calendar keeps its day cells in a fixed array and in a list. Both are joined,
             // array first, so a shown day from either one will do.
             std::vector<AttendanceItemObj*> days(std::begin(calendar->attendanceItemObjs),
                                                  std::end(calendar->attendanceItemObjs));
             days.insert(days.end(), calendar->attendanceItemObjList.begin(), calendar->attendanceItemObjList.end());
             return Place(FirstShown(days));
         },
         [&] { lobby->attendanceUI->UIOff(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        engine::GameObject* cell = c.cell();
        // A screen without a shown cell is a failure, not a skip. It is still closed here, because
        // continue jumps over the close at the end of the loop and the screen would lie over the
        // next case.
        if (cell == nullptr) {
            ADD_FAILURE() << "no cell shows";
            c.close();
            continue;
        }
        const engine::GameObject* hit = HitAt(cell);
        // The hit may be a part inside the cell, such as a label or an icon, so descent from the
        // cell is what counts. A background or frame outside the cell fails this, and the message
        // names the object that took the pointer.
        EXPECT_TRUE(hit != nullptr && hit->transform().IsChildOf(&cell->transform()))
            << "the pointer finds " << (hit != nullptr ? hit->name : std::string("nothing"));
        c.close();
        app->RunFrames(1);
    }
}

}  // namespace
