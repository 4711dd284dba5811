// The editor's scene objects: the grid, block drawing, markers and the remembered cell.
#include "EditorFixture.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/mapeditor/MapEditorBlockData.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorPointObj.h"
#include "tools/mapeditor/MapEditorSpriteManager.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

namespace {

using editortest::EditorFixture;
using engine::Vector2;
using engine::Vector3;
using MapType = MapEditorMapRootObj::MapType;

// The tests work on the live scene: they create objects through the editor, change their fields,
// and call the object's own Set method, which carries the fields over to transforms and sprites.
// Setting a field alone moves nothing.
class SceneObjectsTest : public EditorFixture {
protected:
    // CreateMap keeps a root that is already open, so a test that needs a fresh one calls
    // DeleteMap first.
    MapEditorMapRootObj& Open() {
        editor->CreateMap();
        return Root();
    }
};

// Compares x and y only. A difference in z goes unnoticed, which is why the expected values can be
// written with two numbers.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(SceneObjectsTest, TheSceneHoldsTheControllerWithTheContentsTemplates) {
    EXPECT_EQ(editor->blockPrefab, "MapEditor/Block");
    auto* sprites = engine::GameObject::Find("SpriteManager")->GetComponent<MapEditorSpriteManager>();
    ASSERT_NE(sprites, nullptr);
    EXPECT_FALSE(sprites->bgSprites.empty());
    EXPECT_EQ(editor->MapRoot(), nullptr) << "no map is open at first";
    MapEditorMapRootObj& root = Open();
    ExpectNear(root.transform().localPosition(), {-9, 0});
    // The remembered cell of a new map is (1, 1), and the new block below is placed there.
    EXPECT_FLOAT_EQ(root.beforeSaveX, 1);
    EXPECT_FLOAT_EQ(root.beforeSaveY, 1);
    // A new block shows what its template holds.
    MapEditorBlockObj* block = editor->CreateBlock(nullptr);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->blockType, BlockData::BlockType::WALL);
    EXPECT_FLOAT_EQ(block->width, 3);
    ASSERT_NE(block->midSprite, nullptr);
    // A cell is 0.8 wide and high. Cell x=1 gives 1 * 0.8 = 0.8, and floor 1 gives 1 * 0.8 - 5.8 =
    // -5. The positions in the later tests follow the same rule: x=12, floor 3 gives 9.6 and 2.4 -
    // 5.8 = -3.4.
    ExpectNear(block->transform().localPosition(), {0.8f, -5});
}

// There is at most one map root. A second CreateMap keeps it along with its contents, and
// DeleteMap destroys it together with everything placed on it.
TEST_F(SceneObjectsTest, CreateMapMakesOneRootAndDeleteMapClosesIt) {
    editor->CreateMap();
    MapEditorMapRootObj* first = editor->MapRoot();
    editor->CreateMap();
    EXPECT_EQ(editor->MapRoot(), first);
    MapEditorBlockObj* block = editor->CreateBlock(nullptr);
    // The handle turns false when its object is destroyed, so it can still be asked after
    // DeleteMap, when the raw pointer may no longer be used.
    const engine::Handle<MapEditorBlockObj> placed(block);
    editor->DeleteMap();
    EXPECT_EQ(editor->MapRoot(), nullptr);
    EXPECT_FALSE(placed) << "the map root takes what was placed with it";
    // Without an open map there is no root to hold a new object, so each create call returns null
    // and leaves nothing behind.
    EXPECT_EQ(editor->CreateBlock(nullptr), nullptr);
    EXPECT_EQ(editor->CreateEnemy(nullptr), nullptr);
    EXPECT_EQ(editor->CreateItem(nullptr), nullptr);
    EXPECT_EQ(editor->CreateTutorialPoint(nullptr), nullptr);
    EXPECT_EQ(editor->CreateMapObj(nullptr), nullptr);
    // Closing when nothing is open must simply do nothing.
    editor->DeleteMap();
}

TEST_F(SceneObjectsTest, BlockDrawing) {
    // Positions and sizes are in the block's own space, where the first cell is centred on 0 and
    // reaches from -0.4 to 0.4. When laidOut is false the last three fields are not looked at.
    struct Case {
        const char* name;
        float width;
        bool leftOn, rightOn;
        BlockData::BlockType type;
        engine::Color tint;
        bool laidOut;
        Vector3 mid;
        Vector2 midSize;
        Vector3 right;
    };
    // An edge takes one cell of 0.8 and the middle fills the rest. With width 3 and a left edge,
    // the middle is (3 - 1) * 0.8 = 1.6 wide, runs from 0.4 to 2.0 and so has its centre at 1.2.
    // With both edges on, the right one is centred on the last cell, (width - 1) * 0.8.
    const Case cases[] = {
        // The middle has width 0: both edges show, the right one at 0.8.
        {"width 2, both edges", 2, true, true, BlockData::BlockType::TRAP, {0, 0, 1, 1}, true, {0.4f, 0}, {0, 0.8f}, {0.8f, 0}},
        {"width 3, left edge only", 3, true, false, BlockData::BlockType::BREAK, {0, 1, 0, 1}, true, {1.2f, 0}, {1.6f, 0.8f}, {}},
        // Narrower than its edges: the tint changes, nothing else.
        {"width 1, both edges", 1, true, true, BlockData::BlockType::WALL, {1, 0, 0, 1}, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new map, and with it a block that still has the template's layout.
        editor->DeleteMap();
        Open();
        MapEditorBlockObj* block = editor->CreateBlock(nullptr);
        ASSERT_NE(block, nullptr);
        // Taken before any field changes, so the too narrow case can show that SetBlock left the
        // template's layout as it was.
        const Vector3 midBefore = block->midSprite->transform().localPosition();
        const Vector2 sizeBefore = block->midSprite->size;
        block->width = c.width;
        block->height = 1;
        block->leftOn = c.leftOn;
        block->rightOn = c.rightOn;
        block->blockType = c.type;
        block->SetBlock();
        // Checked ahead of the early exit because the tint is set even when the block is too
        // narrow to lay out.
        EXPECT_EQ(block->midSprite->color, c.tint);
        if (!c.laidOut) {
            ExpectNear(block->midSprite->transform().localPosition(), midBefore);
            EXPECT_EQ(block->midSprite->size, sizeBefore);
            continue;
        }
        ExpectNear(block->midSprite->transform().localPosition(), c.mid);
        EXPECT_NEAR(block->midSprite->size.x, c.midSize.x, 1e-5f);
        EXPECT_NEAR(block->midSprite->size.y, c.midSize.y, 1e-5f);
        EXPECT_EQ(block->leftSprite->gameObject()->activeSelf(), c.leftOn);
        EXPECT_EQ(block->rightSprite->gameObject()->activeSelf(), c.rightOn);
        // A hidden right edge has no position to check; its case leaves the field empty.
        if (c.rightOn) ExpectNear(block->rightSprite->transform().localPosition(), c.right);
    }
}

TEST_F(SceneObjectsTest, ATallBlockHangsDownFromItsCell) {
    Open();
    MapEditorBlockObj* block = editor->CreateBlock(nullptr);
    block->width = 2;
    block->height = 3;
    block->leftOn = false;
    block->rightOn = false;
    block->blockType = BlockData::BlockType::CLEARBLOCK;
    const engine::Color before = block->midSprite->color;
    block->SetBlock();
    EXPECT_EQ(block->midSprite->color, before) << "CLEARBLOCK keeps the tint";
    ExpectNear(block->midSprite->transform().localPosition(), {0.4f, -0.8f});
    EXPECT_NEAR(block->midSprite->size.y, 2.4f, 1e-5f);
    EXPECT_FALSE(block->leftSprite->gameObject()->activeSelf());
}

// The root keeps the last cell that SetPosition was called with, in beforeSaveX and beforeSaveY,
// and new objects start there. Blocks, enemies and decorations share that one cell; a tutorial
// point reads its x but does not write it.
TEST_F(SceneObjectsTest, NewObjectsStartAtTheRememberedCell) {
    MapEditorMapRootObj& root = Open();
    MapEditorBlockObj* first = editor->CreateBlock(nullptr);
    first->spriteIndex = 4;
    // SetPosition also makes this block's spriteIndex the one the next new block starts with. The
    // enemy placed in between does not disturb it.
    first->SetPosition();
    MapEditorEnemyObj* enemy = editor->CreateEnemy(nullptr);
    enemy->xPosition = 12;
    enemy->floor = 3;
    enemy->SetPosition();
    ExpectNear(enemy->transform().localPosition(), {9.6f, -3.4f});

    // A tutorial point there sits on the base line and leaves the remembered cell alone.
    MapEditorTutorialPointObj* point = editor->CreateTutorialPoint(nullptr);
    ExpectNear(point->transform().localPosition(), {9.6f, 0});
    point->xPosition = 20;
    point->SetPosition();
    // Still the enemy's 12, not the 20 the tutorial point was just moved to.
    EXPECT_FLOAT_EQ(root.beforeSaveX, 12);

    MapEditorBlockObj* block = editor->CreateBlock(nullptr);
    EXPECT_FLOAT_EQ(block->xPosition, 12);
    EXPECT_FLOAT_EQ(block->floor, 3);
    EXPECT_EQ(block->spriteIndex, 4) << "the last placed block's picture";
    ExpectNear(block->transform().localPosition(), {9.6f, -3.4f});
    MapEditorItemObj* item = editor->CreateItem(nullptr);
    ExpectNear(item->transform().localPosition(), {9.6f, -3.4f});
    MapEditorMapObj* deco = editor->CreateMapObj(nullptr);
    deco->xPosition = 2;
    deco->floor = 1;
    deco->SetPosition();
    // x is 2 * 0.8 = 1.6 and floor 1 is at -5. The decoration's SetPosition has also moved the
    // remembered cell from 12 to 2.
    ExpectNear(deco->transform().localPosition(), {1.6f, -5});
    EXPECT_FLOAT_EQ(root.beforeSaveX, 2);
}

TEST_F(SceneObjectsTest, EnemyScaleShowsOnItsSprite) {
    struct Case {
        float scaleX, scaleY;
        Vector3 scale;
        float y;
    };
    // A scale of 0 or below shows as 1. Above that, the sprite is raised by 0.4 for each unit of
    // scaleY over 1, half the height it gains, so its lower end stays in place: scale 2 gives 0.4
    // and scale 1.5 gives 0.2.
    const Case cases[] = {{0, 0, {1, 1, 1}, 0}, {1, 2, {1, 2, 1}, 0.4f}, {-1, 1.5f, {1, 1.5f, 1}, 0.2f}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleY);
        MapEditorEnemyObj* enemy = editor->CreateEnemy(nullptr);
        ASSERT_NE(enemy->spriteObj, nullptr);
        enemy->enemyScaleX = c.scaleX;
        enemy->enemyScaleY = c.scaleY;
        enemy->SetSize();
        // An exact comparison that includes z, which stays 1 for every case, unlike the ExpectNear
        // below it.
        EXPECT_EQ(enemy->spriteObj->transform().localScale(), c.scale);
        ExpectNear(enemy->spriteObj->transform().localPosition(), {0, c.y});
    }
}

TEST_F(SceneObjectsTest, TheBackgroundFollowsTheMapsSize) {
    struct Case {
        float width, height;
        float y;
    };
    // The heights 3 and 4 put the centre at -0.2 and 0.2, half a cell apart, yet 13.5 is also at
    // 0.2: y does not simply grow with the height.
    const Case cases[] = {{10, 3, -0.2f}, {10, 4, 0.2f}, {40, 13.5f, 0.2f}};
    MapEditorMapRootObj& root = Open();
    ASSERT_NE(root.bgSprite, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        root.width = c.width;
        root.height = c.height;
        root.SetSize();
        // The first column is centred on 0, so the middle of the map is half its width less half a
        // cell: width 10 gives 4 - 0.4 = 3.6.
        ExpectNear(root.bgSprite->transform().localPosition(), {c.width * 0.4f - 0.4f, c.y});
        EXPECT_NEAR(root.bgSprite->size.y, c.height * 0.8f, 1e-5f);
    }
    // A copy of the size, not a reference, so it still holds the old value after the next SetSize.
    const Vector2 kept = root.bgSprite->size;
    root.height = 0;
    root.SetSize();
    EXPECT_EQ(root.bgSprite->size, kept) << "a map without a size leaves the view";
}

TEST_F(SceneObjectsTest, MarkersByMapType) {
    struct Case {
        MapType type;
        bool check, end;
    };
    // BOSS is the one type with both markers and REWARD the listed type with neither. The cast -1
    // is no member of the enum and must give no marker either.
    const Case cases[] = {{MapType::NONE, true, false},  {MapType::START, true, false}, {MapType::END, false, true},
                          {MapType::BOSS, true, true},   {MapType::REWARD, false, false},
                          {static_cast<MapType>(-1), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Closing the map takes the previous case's markers with it, so each type is judged by
        // what its own SetPoint makes.
        editor->DeleteMap();
        MapEditorMapRootObj& root = Open();
        root.mapType = c.type;
        root.checkPointX = 8;
        root.endPointX = 30;
        root.SetPoint();
        EXPECT_EQ(static_cast<bool>(root.checkPoint), c.check);
        EXPECT_EQ(static_cast<bool>(root.endPoint), c.end);
        // Marker positions are already local units, not cells: 8 stays 8 and is not multiplied by
        // 0.8.
        if (c.check) ExpectNear(root.checkPoint->transform().localPosition(), {8, 0});
        if (c.end) ExpectNear(root.endPoint->transform().localPosition(), {30, 0});
    }
    // A marker is made once; a deleted one counts as none and can be made again.
    MapEditorMapRootObj& root = Root();
    // The map left open by the loop had the type -1 and no markers, so this SetPoint makes both of
    // them.
    root.mapType = MapType::BOSS;
    root.SetPoint();
    MapEditorPointObj* check = root.checkPoint.Get();
    root.SetPoint();
    // The same pointer shows that a second SetPoint kept the marker and did not replace it.
    EXPECT_EQ(root.checkPoint.Get(), check);
    check->DeletePoint();
    EXPECT_FALSE(root.checkPoint);
    root.CreateCheckPoint();
    EXPECT_TRUE(root.checkPoint);
}

// Each remove command has to take the object out of the root's matching list as well as out of the
// scene; an entry left behind would still count as part of the map.
TEST_F(SceneObjectsTest, RemoveCommandsTakeObjectsOffTheirLists) {
    MapEditorMapRootObj& root = Open();
    MapEditorBlockObj* block = editor->CreateBlock(nullptr);
    editor->CreateBlock(nullptr);
    MapEditorItemObj* item = editor->CreateItem(nullptr);
    MapEditorEnemyObj* enemy = editor->CreateEnemy(nullptr);
    MapEditorMapObj* deco = editor->CreateMapObj(nullptr);
    MapEditorTutorialPointObj* point = editor->CreateTutorialPoint(nullptr);
    // CreateBlock has already put this block on the list, so adding it again must change nothing.
    root.AddBlockList(block);
    EXPECT_EQ(root.blockList.size(), 2u) << "a list holds an object once";
    block->RemoveBlock();
    // The item's command is called RemoveEnemy like the enemy's, but it empties itemList and not
    // enemyList.
    item->RemoveEnemy();
    enemy->RemoveEnemy();
    deco->RemoveObj();
    point->DeletePoint();
    EXPECT_EQ(root.blockList.size(), 1u);
    EXPECT_TRUE(root.itemList.empty());
    EXPECT_TRUE(root.enemyList.empty());
    EXPECT_TRUE(root.mapObjList.empty());
    EXPECT_TRUE(root.tutorialPointList.empty());
    // Taking off what is not there is no fault.
    root.RemoveItemList(nullptr);
    root.RemoveBlockList(root.blockList[0].Get());
    root.RemoveBlockList(nullptr);
    EXPECT_TRUE(root.blockList.empty());
}

// A record carries both a cell and a local position, and the two disagree here on purpose. Cell
// x=5, floor 2 would be at 4 and -4.2, but the block must stand at the recorded 1.25 and -2.
TEST_F(SceneObjectsTest, SetDataPlacesByTheRecordsLocalPosition) {
    Open();
    MapEditorBlockData data;
    data.blockType = BlockData::BlockType::EDGE;
    data.width = 4;
    data.height = 1;
    data.leftOn = true;
    data.rightOn = true;
    data.xPosition = 5;
    data.floor = 2;
    data.localX = 1.25f;
    data.localY = -2;
    MapEditorBlockObj* block = editor->CreateBlock(&data);
    ExpectNear(block->transform().localPosition(), {1.25f, -2});
    EXPECT_EQ(block->midSprite->color, (engine::Color{1, 1, 1, 1}));
    // The last of four cells: (4 - 1) * 0.8 = 2.4.
    ExpectNear(block->rightSprite->transform().localPosition(), {2.4f, 0});
    EXPECT_FLOAT_EQ(Root().beforeSaveX, 1) << "a record does not move the remembered cell";
}

}  // namespace
