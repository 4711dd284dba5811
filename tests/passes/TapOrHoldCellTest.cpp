// The package screens' reward and item cells, pressed with the pointer in the sample lobby: a tap
// does the cell's own act, a press held 0.6 s only shows what the cell holds, and a press whose row
// was scrolled meanwhile does neither.
#include "lobby/TapOrHoldCell.h"

#include "engine/Input.h"
#include "engine/ui/UISystem.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageProductItem.h"
#include "shop/packages/AccruePackageRewardObj.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "tests/passes/PassFixture.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

enum class Cell { FIRSTBUY_EQUIPMENT, FIRSTBUY_GOLD, ACCRUED_SLOT, ACCRUED_STEP };

enum class Gesture {
    TAP,         // released after 0.1 s
    SHORT_HOLD,  // released after 0.5 s: still a tap
    HOLD,        // released after 0.7 s
    DRAGGED,     // the row scrolled during a 0.1 s press
};

struct Case {
    const char* name;
    Cell cell;
    Gesture gesture;
    bool acted;  // the cell's tap act ran
    bool shown;  // its information shows
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The cell under the pointer, what its tap does and what its hold shows, as a player sees them.
struct Target {
    TapOrHoldCell* cell = nullptr;
    engine::GameObject* row = nullptr;
    std::function<bool()> acted;
    std::function<bool()> shown;
};

class TapOrHoldCellTest : public passtest::PurchaseLobby, public ::testing::WithParamInterface<Case> {
protected:
    Target Find(Cell cell) {
        Player& player = *LoginManager::player;
        const bool firstBuy = cell == Cell::FIRSTBUY_EQUIPMENT || cell == Cell::FIRSTBUY_GOLD;
        if (firstBuy) player.firstCharge = 1;
        LobbyUI* lobby = Enter();
        if (lobby == nullptr) return {};
        if (firstBuy) {
            Tap(lobby->packageButtonObjs.at(0));
            FirstBuyPackageUI* popup = lobby->firstBuyPackagePopup;
            const auto details = [lobby] { return lobby->equipmentInfoObj->activeInHierarchy(); };
            // The first-buy cells' tap and hold both show the equipment's details.
            return {popup->rewardObjs[cell == Cell::FIRSTBUY_EQUIPMENT ? 0 : 1], nullptr, details, details};
        }
        player.accrueDailyPackage = 12;
        lobby->AccruePackageButtonClick();
        app->RunFrames(1);
        AccruePackageUI* screen = lobby->accruePackageUI;
        if (cell == Cell::ACCRUED_SLOT) {
            AccruePackageProduct* product = screen->dailyProductDic->at(2016);
            return {product->itemObjs[0], nullptr, [this] { return !store->purchases.empty(); },
                    [product] { return product->nameInfoObj->activeSelf(); }};
        }
        AccruePackageRewardObj* step = screen->dailyRewardDic.at("accrue_1");
        return {step, screen->rewardGrid,
                [lobby] {
                    const int* claimed = LoginManager::player->accrueDailyRewardGetDic.Find(5);
                    return claimed != nullptr && *claimed == 1 && lobby->getItemPopup->IsOpen();
                },
                [screen] { return screen->nameInfoObj->activeSelf(); }};
    }
    void Tap(engine::GameObject* object) {
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
};

TEST_P(TapOrHoldCellTest, ATapActsAHoldOnlyShowsAndADraggedPressDoesNeither) {
    const Case& c = GetParam();
    const Target target = Find(c.cell);
    ASSERT_NE(target.cell, nullptr);
    ASSERT_FALSE(target.acted());
    ASSERT_FALSE(target.shown());
    engine::Input::PressPointer(app->ui().WorldToScreen(target.cell->transform().position()));
    app->RunSeconds(c.gesture == Gesture::HOLD ? 0.7 : c.gesture == Gesture::SHORT_HOLD ? 0.5 : 0.1);
    EXPECT_EQ(target.cell->pressOn, c.gesture != Gesture::HOLD) << "the hold has fired";
    if (c.gesture == Gesture::DRAGGED) {
        ASSERT_NE(target.row, nullptr);
        engine::Transform& row = target.row->transform();
        row.SetPosition(row.position() + engine::Vector3{0.5f, 0, 0});
    }
    engine::Input::ReleasePointer();
    // Long enough for a hold left running to fire after the release.
    app->RunSeconds(1);
    EXPECT_EQ(target.acted(), c.acted);
    EXPECT_EQ(target.shown(), c.shown);
    EXPECT_FALSE(target.cell->pressOn);
}

const Case kCases[] = {
    {"FirstBuyEquipmentTapped", Cell::FIRSTBUY_EQUIPMENT, Gesture::TAP, true, true},
    {"FirstBuyEquipmentHeld", Cell::FIRSTBUY_EQUIPMENT, Gesture::HOLD, true, true},
    {"FirstBuyGoldTapped", Cell::FIRSTBUY_GOLD, Gesture::TAP, false, false},
    {"FirstBuyGoldHeld", Cell::FIRSTBUY_GOLD, Gesture::HOLD, false, false},
    {"AccruedSlotTapped", Cell::ACCRUED_SLOT, Gesture::TAP, true, false},
    {"AccruedSlotHeldJustUnderTheHold", Cell::ACCRUED_SLOT, Gesture::SHORT_HOLD, true, false},
    {"AccruedSlotHeld", Cell::ACCRUED_SLOT, Gesture::HOLD, false, true},
    {"AccruedStepTapped", Cell::ACCRUED_STEP, Gesture::TAP, true, false},
    {"AccruedStepHeld", Cell::ACCRUED_STEP, Gesture::HOLD, false, true},
    {"AccruedStepInADraggedRow", Cell::ACCRUED_STEP, Gesture::DRAGGED, false, false},
};

INSTANTIATE_TEST_SUITE_P(PackageCells, TapOrHoldCellTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
