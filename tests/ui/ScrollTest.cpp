/*
 * Drives a clipped vertical scroll view and a cell-recycling grid with simulated pointer input,
 * then checks positions, bindings and callbacks. The scroll view moves the list object itself and
 * shifts the panel's clip offset the other way, so the two numbers are read together. One fixture
 * builds the bare list with its stop counter, and a second one puts a grid with counting cells
 * into it. Rows or records have to be added before a drag, since the drag components sit on them.
 */
#include "UIFixture.h"

#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"

#include <map>

using engine::Action;
using engine::GameObject;
using engine::UIPanel;
using engine::UIScrollView;
using engine::Vector3;

namespace {

// A vertical list 400 x 300 at the canvas centre.
class Scrolling : public uitest::UITest {
protected:
    Scrolling() {
        // The list stays at its parent's origin, so its local position is the scroll distance
        // itself.
        list = Object("List", Object("Screen"));
        panel = list->AddComponent<UIPanel>();
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0}, {400, 300});
        view = list->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        view->onStoppedMoving.Add(Action([this] { ++stops; }));
    }
    // Ten rows of 100, the first with its top edge at the view's top.
    void AddRows() {
        for (int i = 0; i < 10; ++i) {
            // Row i is centred at 100 - 100 * i, so row 0 covers y 150 to 50 and row 9 ends at
            // -850. That is 1000 of content in a view of 300, which leaves 700 to scroll.
            auto* row = Sprite("Row" + std::to_string(i), list, {0, 100.0f - 100.0f * static_cast<float>(i), 0}, 400, 100);
            row->gameObject()->AddComponent<engine::UIDragScrollView>();
        }
    }
    float scrolled() const { return list->transform().localPosition().y; }
    // Content and clip move by opposite amounts: at a scroll of 700 the clip offset is -700. A sum
    // other than 0 means the visible window has drifted.
    void ExpectClipStaysOnScreen() {
        EXPECT_NEAR(list->transform().localPosition().y + panel->clipOffset().y, 0, 0.01);
        EXPECT_NEAR(list->transform().localPosition().x + panel->clipOffset().x, 0, 0.01);
    }

    GameObject* list;
    UIPanel* panel;
    UIScrollView* view;
    int stops = 0;
};

TEST_F(Scrolling, ADragMovesTheContentUnderAFixedClipThenTheMomentumDiesOut) {
    AddRows();
    Drag({0, 0, 0}, {0, 200, 0}, 4);
    EXPECT_GE(scrolled(), 200);
    ExpectClipStaysOnScreen();
    EXPECT_GT(view->currentMomentum().y, 0) << "a quick throw keeps moving";
    EXPECT_EQ(stops, 0);

    const float atRelease = scrolled();
    app.RunUntil([&] { return !view->isMoving(); }, 5);
    EXPECT_GT(scrolled(), atRelease);
    EXPECT_LE(scrolled(), 700.01) << "never past the last row";
    ExpectClipStaysOnScreen();
    // The extra frames give a second stop callback the time to show up, so the count of 1 covers
    // more than the first moment of rest.
    app.RunFrames(3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(view->currentMomentum().y, 0);

    // The rows that left the view are clipped: not shown and not hit.
    const auto* first = list->transform().Find("Row0")->gameObject()->GetComponent<engine::UISprite>();
    // Row 0 has its lower edge at y 50, so a scroll of 200 or more lifts it to at least 250,
    // beyond the view's top at 150.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(ui().DumpTree(list).find("Row0"), std::string::npos);
}

TEST_F(Scrolling, PastTheEdgeTheSpringBringsItBackAndItStopsOnce) {
    AddRows();
    Drag({0, 0, 0}, {0, -200, 0}, 4);  // pulling the first row down, away from the top
    EXPECT_LT(scrolled(), -50);
    EXPECT_GT(scrolled(), -200) << "the pull past the edge is damped";
    app.RunSeconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    ExpectClipStaysOnScreen();
    EXPECT_EQ(stops, 1);
}

TEST_F(Scrolling, DragAmountsPutTheContentEdgesAtTheViewEdges) {
    AddRows();
    view->SetDragAmount(0, 1);
    EXPECT_NEAR(scrolled(), 700, 0.01);
    EXPECT_NEAR(panel->clipOffset().y, -700, 0.01);
    view->SetDragAmount(0, 0.5f);
    EXPECT_NEAR(scrolled(), 350, 0.01);
    view->ResetPosition();
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_NEAR(list->transform().localPosition().x, 0, 0.01) << "a vertical view never moves across";
}

TEST_F(Scrolling, ADisabledViewTakesNoDrag) {
    AddRows();
    view->SetEnabled(false);
    Drag({0, 0, 0}, {0, 200, 0}, 4);
    EXPECT_EQ(scrolled(), 0);
    view->SetEnabled(true);
    Drag({0, 0, 0}, {0, 100, 0}, 2);
    EXPECT_GT(scrolled(), 0);
}

TEST_F(Scrolling, AContentObjectHiddenMidDragLetsGoOfTheView) {
    AddRows();
    auto* row = list->transform().Find("Row1")->gameObject();
    // The canvas centre lies on row 1, which covers y 50 to -50, so that row is the one that holds
    // the press.
    engine::Input::PressPointer(PixelOf({0, 0, 0}));
    app.Frame();
    engine::Input::MovePointer(PixelOf({0, 60, 0}));
    app.Frame();
    EXPECT_TRUE(view->isDragging());
    row->SetActive(false);  // as a recycled cell may be
    // Read before the next frame runs: hiding the row has to end the drag at once.
    EXPECT_FALSE(view->isDragging());
    engine::Input::MovePointer(PixelOf({0, 120, 0}));
    app.Frame();
    engine::Input::ReleasePointer();
    app.RunSeconds(3);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(stops, 1);
    ExpectClipStaysOnScreen();
}

// A row view that counts its bindings.
class RowCell : public engine::UIReuseCell {
public:
    struct Row : engine::UIReuseCellData {
        explicit Row(int n) : number(n) {}
        int number;
    };
    // The cast is unchecked, so a grid with these cells may hold Row records only. The label is
    // looked up on each call, which lets the factory add it after this component.
    void UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) override {
        ++binds;
        GetComponentInChildren<engine::UILabel>()->SetText(std::to_string(static_cast<const Row&>(*data).number));
    }
    int binds = 0;
};

// Puts a grid of four columns into the scrolling list. The cells fill its width of 400, with
// centres at x -150, -50, 50 and 150, and the first row's top edge meets the view's top at 150.
class Recycling : public Scrolling {
protected:
    Recycling() {
        auto* gridObject = Object("Grid", list, {-150, 100, 0});
        grid = gridObject->AddComponent<engine::UIReuseGrid>();
        grid->SetColumnCount(4);
        // Comparing made with the pool size tells new cells from reused ones, so the factory
        // counts each cell it builds.
        grid->cellFactory = [this](GameObject* parent) {
            auto* cell = Sprite("Cell", parent, {}, 100, 100)->gameObject();
            cell->AddComponent<engine::UIDragScrollView>();
            cell->AddComponent<RowCell>();
            Label("Number", cell, "");
            ++made;
            return cell;
        };
    }
    void Fill(int n) {
        // Records are appended, so number equals index only when the grid was empty before the
        // call.
        for (int i = 0; i < n; ++i) grid->AddItem(std::make_shared<RowCell::Row>(i));
        grid->UpdateAllCellData();
    }
    // Record index shown by each active cell.
    std::map<int, int> Shown() const {
        // Hidden cells are skipped, as they may still carry an old number. Keying by Index merges
        // duplicates, so a size of 16 proves 16 different records, and an active cell with an
        // empty label makes stoi throw.
        std::map<int, int> out;
        for (engine::UIReuseCell* c : grid->cells()) {
            if (c->gameObject()->activeSelf()) {
                out[c->Index] = std::stoi(c->GetComponentInChildren<engine::UILabel>()->text());
            }
        }
        return out;
    }
    engine::UIReuseGrid* grid;
    int made = 0;
};

TEST_F(Recycling, AFewCellsShowALongListAndAreReusedAsItScrolls) {
    Fill(50);  // 13 rows of 4
    app.Frame();
    EXPECT_EQ(grid->poolSize(), 16);  // 3 rows in view, one more
    EXPECT_EQ(made, 16);
    std::map<int, int> shown = Shown();
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.begin()->first, 0);
    EXPECT_EQ(shown.rbegin()->first, 15);
    for (auto [index, number] : shown) EXPECT_EQ(index, number);
    std::map<const RowCell*, int> bindsBefore;
    // Remembers which cell showed which index before the scroll, because a cell's own Index
    // changes when it is reused.
    std::map<int, const RowCell*> cellOf;
    for (engine::UIReuseCell* c : grid->cells()) {
        bindsBefore[static_cast<RowCell*>(c)] = static_cast<RowCell*>(c)->binds;
        cellOf[c->Index] = static_cast<RowCell*>(c);
    }

    view->MoveRelative({0, 250, 0});  // rows 0 and 1 leave the top
    app.Frame();
    shown = Shown();
    EXPECT_EQ(shown.begin()->first, 8);
    EXPECT_EQ(shown.rbegin()->first, 23);
    for (auto [index, number] : shown) EXPECT_EQ(index, number);
    // Rows still in view kept their cells untouched; the cells of the rows that left took the new rows.
    for (int i = 8; i < 16; ++i) EXPECT_EQ(cellOf[i]->binds, bindsBefore[cellOf[i]]) << i;
    // The cells of records 0 to 7 now show 16 to 23 after one binding each; a higher count would
    // mean needless rebinding.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cellOf[i]->binds, bindsBefore[cellOf[i]] + 1) << i;

    // The scroll view knows the whole list: it can go to its very end, still with 16 cells.
    view->SetDragAmount(0, 1);
    EXPECT_NEAR(scrolled(), 1300 - 300, 0.01);
    app.Frame();
    shown = Shown();
    EXPECT_EQ(shown.rbegin()->first, 49);
    EXPECT_EQ(made, 16);
    const std::string dump = ui().DumpTree(list);
    EXPECT_NE(dump.find("[label] \"49\""), std::string::npos);
    EXPECT_EQ(dump.find("[label] \"0\""), std::string::npos);

    grid->ResetPosition();
    app.Frame();
    EXPECT_EQ(Shown().begin()->first, 0);
}

TEST_F(Recycling, ClearingRefillingAndNewColumnsRebindTheCells) {
    Fill(50);
    app.Frame();
    grid->ClearItem();
    app.Frame();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(ui().DumpTree(list).find("[label]"), std::string::npos);

    Fill(3);
    // No frame runs between Fill and this check, so UpdateAllCellData has to bind and show the
    // cells itself.
    EXPECT_EQ(Shown(), (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(made, 16);

    grid->ClearItem();
    Fill(12);
    grid->SetColumnCount(5);  // 3 rows of 5 and 4 rows fit the pool
    app.Frame();
    const auto shown = Shown();
    EXPECT_EQ(shown.size(), 12u);
    for (const engine::UIReuseCell* c : grid->cells()) {
        // Index 7 in five columns is 7 / 5 = 1 down and 7 % 5 = 2 across, at 100 a step.
        if (c->Index == 7) {
            EXPECT_EQ(c->transform().localPosition(), (Vector3{200, -100, 0}));  // row 1, place 2
        }
    }
}

TEST_F(Recycling, ReplacedRecordsRebindEachShownCellOnceAndHideOnlyTheRest) {
    Fill(50);
    app.Frame();
    std::map<const RowCell*, int> bindsBefore;
    for (engine::UIReuseCell* c : grid->cells()) bindsBefore[static_cast<RowCell*>(c)] = static_cast<RowCell*>(c)->binds;
    std::vector<std::shared_ptr<engine::UIReuseCellData>> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(std::make_shared<RowCell::Row>(100 + i));
    // SetItems swaps the records and leaves the cells as they are until Refresh, so they do not
    // hide and reappear in between.
    grid->SetItems(rows);
    EXPECT_EQ(Shown().size(), 16u) << "nothing hides before the refresh";
    grid->Refresh();
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 10u);
    for (auto [index, number] : shown) EXPECT_EQ(number, 100 + index);
    for (engine::UIReuseCell* c : grid->cells()) {
        const auto* row = static_cast<RowCell*>(c);
        // The ten cells in use gain one binding and the six that get hidden gain none.
        EXPECT_EQ(row->binds, bindsBefore[row] + (c->gameObject()->activeSelf() ? 1 : 0));
    }
    EXPECT_EQ(made, 16);
}

TEST_F(Recycling, ADragOnTheCellsScrollsTheList) {
    Fill(50);
    app.Frame();
    Drag({0, 0, 0}, {0, 120, 0}, 3);
    EXPECT_GE(scrolled(), 120);
    app.RunUntil([&] { return !view->isMoving(); }, 5);
    EXPECT_EQ(stops, 1);
    ExpectClipStaysOnScreen();
    EXPECT_EQ(made, 16);
}

}  // namespace
