/*
 * Loads UI templates from JSON text and checks what Instantiate makes of them. The first test
 * builds a shop screen, fills its grid, compares the whole tree dump and then taps the button and
 * the toggle. The second feeds in wrong component data and counts the logged errors. Both take the
 * same path: a document goes into the app's content, and objects are then built from it by
 * template key.
 */
#include "UIFixture.h"

#include "engine/content/Templates.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"

using engine::GameObject;

namespace {

class UITemplates : public uitest::UITest {};

TEST_F(UITemplates, AScreenBuiltFromContentShowsAndTakesThePointer) {
    // Buy has no size and so takes the one from the atlas, while Auto sets its own. The grid sits
    // at y 50 under a clip 200 high, which puts the top of its first row at the clip's top edge of
    // 100.
    ASSERT_TRUE(app.content().LoadDocument("ui_test", R"({"templates": {
      "UI/TestShop": {
        "name": "ShopUI",
        "components": [{"type": "UIPanel", "depth": 20}],
        "children": [
          {"name": "Title", "position": [0, 400],
           "components": [{"type": "UILabel", "font": "Main", "fontSize": 32, "text": "[ffcc00]Shop[-]", "bold": true}]},
          {"name": "Buy", "position": [0, -300],
           "components": [
             {"type": "UISprite", "atlas": "UI", "sprite": "common_btn_yellow"},
             {"type": "UIButton", "normalSprite": "common_btn_yellow", "disabledSprite": "common_btn_gray"}],
           "children": [{"name": "Price", "components": [{"type": "UILabel", "font": "Number", "text": "1,200"}]}]},
          {"name": "Auto",
           "position": [-500, -300],
           "components": [{"type": "UISprite", "atlas": "UI", "sprite": "toggle_check", "size": [60, 60]},
                          {"type": "UIToggle", "group": 0, "value": true, "activeSprite": "Check"}],
           "children": [{"name": "Check", "components": [{"type": "UISprite", "atlas": "UI", "sprite": "toggle_check", "depth": 1}]}]},
          {"name": "List", "components": [
             {"type": "UIPanel", "depth": 21, "clipping": "SoftClip", "clipRegion": [0, 0, 400, 200]},
             {"type": "UIScrollView", "movement": "Vertical"}],
           "children": [{"name": "Grid", "position": [-150, 50],
                         "components": [{"type": "UIReuseGrid", "cellWidth": 100, "cellHeight": 100, "columns": 4,
                                         "cellTemplate": "UI/TestCell"}]}]}
        ]
      },
      "UI/TestCell": {
        "name": "Cell",
        "components": [{"type": "UISprite", "atlas": "Icon", "sprite": "icon_ring_5001"}, {"type": "UIDragScrollView"},
                       {"type": "UIReuseCell"}]
      }
    }})"));
    GameObject* shop = app.templates().Instantiate("UI/TestShop");
    ASSERT_NE(shop, nullptr);
    for (const auto& l : logs) EXPECT_NE(l.type, engine::LogType::ERROR) << l.text;

    // Below a UI root, positions are design points.
    auto* buy = shop->transform().Find("Buy")->gameObject();
    EXPECT_EQ(buy->transform().position(), (engine::Vector3{0, -300, 0}));
    EXPECT_EQ(buy->GetComponent<engine::UISprite>()->width(), 260) << "native size from the atlas";
    const auto* title = shop->transform().Find("Title")->gameObject()->GetComponent<engine::UILabel>();
    // The colour marks [ffcc00] and [-] take no width; only the four letters count, at 19 each.
    EXPECT_EQ(title->width(), 4 * 19);  // S h o p at the default advance, bold
    auto* toggle = shop->transform().Find("Auto")->gameObject()->GetComponent<engine::UIToggle>();
    EXPECT_TRUE(toggle->value());

    auto* grid = shop->transform().Find("List/Grid")->gameObject()->GetComponent<engine::UIReuseGrid>();
    // The cell template uses the plain UIReuseCell, so records without a payload are enough.
    for (int i = 0; i < 30; ++i) grid->AddItem(std::make_shared<engine::UIReuseCellData>());
    grid->UpdateAllCellData();
    app.Frame();
    EXPECT_EQ(grid->cells().size(), 12u);  // 2 rows in view, one more, 4 a row
    // Checked a second time because the grid has built cells from UI/TestCell by now, and trouble
    // with that template would be logged along the way.
    for (const auto& l : logs) EXPECT_NE(l.type, engine::LogType::ERROR) << l.text;

    // The dump lists eight cells though the pool holds twelve: the third row begins at the clip's
    // lower edge, y -100, and is left out as not visible. The title appears without its colour
    // marks.
    EXPECT_EQ(ui().DumpTree(shop),
              "ShopUI [panel depth=20]\n"
              "ShopUI/Title [label] \"Shop\"\n"
              "ShopUI/Buy [sprite] \"common_btn_yellow\" [button]\n"
              "ShopUI/Buy/Price [label] \"1,200\"\n"
              "ShopUI/Auto [sprite] \"toggle_check\" [toggle] on\n"
              "ShopUI/Auto/Check [sprite] \"toggle_check\"\n"
              "ShopUI/List [panel depth=21 clip=400x200 offset=(0,0)] [scroll view]\n"
              "ShopUI/List/Grid [reuse grid] 30 items\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n"
              "ShopUI/List/Grid/Cell [sprite] \"icon_ring_5001\"\n");

    int bought = 0;
    auto* button = buy->GetComponent<engine::UIButton>();
    button->onClick.Add(engine::Action([&] { ++bought; }));
    Tap(buy);
    EXPECT_EQ(bought, 1);
    // Disabling swaps in the template's disabledSprite at once, without a frame in between, and
    // the next tap must leave the counter at 1.
    button->SetInteractable(false);
    EXPECT_EQ(buy->GetComponent<engine::UISprite>()->spriteName(), "common_btn_gray");
    Tap(buy);
    EXPECT_EQ(bought, 1);
    Tap(toggle->gameObject());
    EXPECT_FALSE(toggle->value());
    // The check mark stays in the tree and is hidden through its alpha, so Find still reaches it.
    EXPECT_EQ(shop->transform().Find("Auto/Check")->gameObject()->GetComponent<engine::UISprite>()->alpha(), 0);
}

TEST_F(UITemplates, BadUIDataIsReportedAndLeftOut) {
    // The label's text is a number, no child is called Nowhere, and Plain exists but has no widget
    // to act as a foreground. None of this makes loading the document fail.
    ASSERT_TRUE(app.content().LoadDocument("ui_bad", R"({"templates": {
      "UI/Bad": {"components": [
        {"type": "UIPanel", "clipping": "Sideways"},
        {"type": "UILabel", "text": 5},
        {"type": "UIToggle", "activeSprite": "Nowhere"},
        {"type": "UIProgressBar", "foreground": "Plain"},
        {"type": "UISprite", "sprite": "white"}
      ], "children": [{"name": "Plain"}]}
    }})"));
    GameObject* bad = app.templates().Instantiate("UI/Bad");
    ASSERT_NE(bad, nullptr);
    // The panel, the label and the toggle are refused with one error each. The progress bar gives
    // the fourth: it is kept, with an empty foreground link.
    EXPECT_EQ(CountLogs(engine::LogType::ERROR), 4);  // three refused, one link left out
    EXPECT_EQ(bad->GetComponent<engine::UIPanel>(), nullptr);
    ASSERT_NE(bad->GetComponent<engine::UIProgressBar>(), nullptr);
    EXPECT_EQ(bad->GetComponent<engine::UIProgressBar>()->foregroundWidget(), nullptr);
    EXPECT_NE(bad->GetComponent<engine::UISprite>(), nullptr);
}

}  // namespace
