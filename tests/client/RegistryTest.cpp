/*
 * Fills the template, atlas and sprite registries with small made-up lists and checks what their
 * lookups return, above all at the edges. An index outside a list gives an empty name, an empty
 * optional, a zero or the first entry, depending on the lookup, so callers can pass unchecked
 * numbers. The lists are plain public fields read at call time, so a test sets them after creating
 * the component. The registries are also checked for what happens to a second copy and for the
 * scene they live in.
 */
#include "ClientFixture.h"

#include "client/AtlasManager.h"
#include "client/PrefabManager.h"
#include "client/SpriteManager.h"

#include <string>

using engine::GameObject;
using engine::Vector3;
using Sprite = SpriteManager::Sprite;

namespace {

class RegistryTest : public clienttest::ClientTest {};

TEST_F(RegistryTest, TemplateLookupsAnswerNothingOutsideTheirListsAndBuffIndexZero) {
    PrefabManager* p = GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
    p->uiPrefabs = {"UI/Lobby", "UI/Shop"};
    // Entry 0 of the three buff and effect lists is filled on purpose: the lookups must refuse
    // index 0 even when a name stands there. The enemy list has no such rule and returns its entry
    // 0.
    p->stageBuffPrefabs = {"Buff/Zero", "Buff/One"};
    p->equipmentBuffPrefabs = {"EquipBuff/Zero", "EquipBuff/One"};
    p->dailyEffectPrefabs = {"Daily/Zero", "Daily/One"};
    p->enemyCharacterPrefabs = {"Enemy/0", "Enemy/1"};
    struct Case {
        const char* name;
        std::string got;
        std::string expected;
    };
    // The lookups run while this table is built, so the lists above must be filled first. With two
    // UI names, the lobby and shop kinds fall inside the list and the inventory kind past its end.
    const Case cases[] = {
        {"lobby kind", p->GetUIPrefab(PrefabManager::UI::LOBBY), "UI/Lobby"},
        {"shop kind", p->GetUIPrefab(PrefabManager::UI::SHOP), "UI/Shop"},
        {"kind past the list", p->GetUIPrefab(PrefabManager::UI::INVENTORY), ""},
        {"negative kind", p->GetUIPrefab(-1), ""},
        {"stage buff 0 is no effect", p->GetStageBuffPrefab(0), ""},
        {"stage buff 1", p->GetStageBuffPrefab(1), "Buff/One"},
        {"stage buff past the end", p->GetStageBuffPrefab(2), ""},
        {"equipment buff 0", p->GetEquipmentBuffPrefab(0), ""},
        {"equipment buff negative", p->GetEquipmentBuffPrefab(-3), ""},
        {"daily effect 1", p->GetDailyEffectPrefabs(1), "Daily/One"},
        {"daily effect 0", p->GetDailyEffectPrefabs(0), ""},
        {"enemy 0 is a template", p->GetEnemyCharacterPrefab(0), "Enemy/0"},
        {"enemy past the end", p->GetEnemyCharacterPrefab(2), ""},
        {"empty list", p->GetWeaponPrefab(0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    // The result of a failed lookup can go straight into Create, which answers with null, so
    // callers need one check at the end.
    EXPECT_EQ(PrefabManager::Create(p->GetStageBuffPrefab(0), nullptr), nullptr);
}

TEST_F(RegistryTest, PerSceneRegistriesKeepTheFirstAndTheAtlasHolderSurvivesScenes) {
    PrefabManager* first = GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
    GameObject* later = GameObject::Create("PrefabManager2");
    later->AddComponent<PrefabManager>();
    // The second registry destroys its own game object while being added, and the static instance
    // keeps pointing to the first.
    EXPECT_TRUE(later->IsDestroyed());
    EXPECT_EQ(PrefabManager::instance, first);
    // The template registry stays in its scene and goes with it, while the atlas holder moves
    // itself to the scene that is kept across loads.
    EXPECT_NE(first->gameObject()->SceneName(), "DontDestroyOnLoad");
    AtlasManager* atlases = GameObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    EXPECT_EQ(atlases->gameObject()->SceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(atlases->GetIconAtlas(), "Icon");
}

TEST_F(RegistryTest, TileSetsFollowTheBlockStylesAndTrapsRepeatTheirTopRow) {
    SpriteManager* s = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    // Builds n sprites named by prefix and index, so tiles("tl", 2) gives tl0 and tl1. A name in a
    // result then tells both which table and which style it came from.
    const auto tiles = [](const char* prefix, int n) {
        SpriteManager::Sprites out;
        for (int i = 0; i < n; ++i) out.push_back({"Map", std::string(prefix) + std::to_string(i)});
        return out;
    };
    s->topLeftSprite = tiles("tl", 2);
    s->topMidSprite = tiles("tm", 2);
    s->topRightSprite = tiles("tr", 2);
    s->bottomLeftSprite = tiles("bl", 2);
    s->bottomMidSprite = tiles("bm", 2);
    s->bottomRightSprite = tiles("br", 2);
    s->wallSprite = tiles("wall", 3);  // one style more than the blocks
    s->trapTopLeftSprite = tiles("ttl", 1);
    s->trapTopMidSprite = tiles("ttm", 1);
    s->trapTopRightSprite = tiles("ttr", 1);

    auto block = s->GetBlockSprites(1);
    // The lookup returns an optional, so the test has to stop here before it is dereferenced if
    // the style was not found.
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)[0].name, "tl1");
    // The six tiles run left to right, top row first: 0 to 2 are the top, 3 to 5 the bottom. Index
    // 4 is therefore the bottom middle one.
    EXPECT_EQ((*block)[4].name, "bm1");
    EXPECT_EQ((*block)[5].name, "br1");
    EXPECT_FALSE(s->GetBlockSprites(2));
    auto wall = s->GetWallSprites(1);
    ASSERT_TRUE(wall);
    // A wall uses one sprite per style and repeats it in all its places.
    for (const Sprite& t : *wall) EXPECT_EQ(t.name, "wall1");
    EXPECT_FALSE(s->GetWallSprites(2));  // the wall table holds it, the blocks do not
    auto trap = s->GetTrapSprites(0);
    ASSERT_TRUE(trap);
    // Traps have tables for the top row only, so places 3, 4 and 5 repeat 0, 1 and 2.
    EXPECT_EQ((*trap)[3], (*trap)[0]);
    EXPECT_EQ((*trap)[4].name, "ttm0");
    EXPECT_EQ((*trap)[5], (*trap)[2]);
    EXPECT_FALSE(s->GetTrapSprites(1));
}

TEST_F(RegistryTest, BackgroundsFallBackToTheFirstAndPreviewsToNothing) {
    SpriteManager* s = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    s->mapBGSprite2 = {{"Map", "bg2_0"}, {"Map", "bg2_1"}};
    s->enemySprite = {{"Enemy", "slime"}};
    s->enemyWidth = {180};
    s->enemyPosition = {{0, 12, 0}};
    EXPECT_EQ(s->GetMapBGSprite2Sprites(1)->name, "bg2_1");
    // With two backgrounds, 9 and -1 are both outside the list and give entry 0, so a map with an
    // unknown number still has a background.
    EXPECT_EQ(s->GetMapBGSprite2Sprites(9)->name, "bg2_0");
    EXPECT_EQ(s->GetMapBGSprite2Sprites(-1)->name, "bg2_0");
    EXPECT_FALSE(s->GetMapBGSprite1Sprites(0));  // an empty layer has no first sprite
    EXPECT_EQ(s->GetEnemySprites(0)->name, "slime");
    // Previews do not fall back as backgrounds do: a missing enemy gives no sprite and a width of
    // 0, and a missing position gives the zero vector.
    EXPECT_FALSE(s->GetEnemySprites(1));
    EXPECT_EQ(s->GetEnemyWidth(0), 180);
    EXPECT_EQ(s->GetEnemyWidth(1), 0);
    EXPECT_EQ(s->GetEnemyPosition(0), (Vector3{0, 12, 0}));
    EXPECT_EQ(s->GetBossSubPosition(3), (Vector3{0, 0, 0}));
    EXPECT_FALSE(s->GetItemSprites(0));
}

TEST(RarityFrameTest, EachRarityHasItsFrameAndOthersTheBrownOne) {
    // Ranks 2 to 6 have frames of their own. The table also covers 0 and 1, and one value on
    // either side of the range, which share the brown frame.
    const std::pair<int, const char*> cases[] = {
        {0, "equipment_frame_brown"}, {1, "equipment_frame_brown"}, {2, "equipment_frame_green"},
        {3, "equipment_frame_blue"},  {4, "equipment_frame_purple"}, {5, "equipment_frame_yellow"},
        {6, "equipment_frame_red"},   {7, "equipment_frame_brown"}, {-1, "equipment_frame_brown"},
    };
    for (const auto& [rarity, name] : cases) {
        SCOPED_TRACE(rarity);
        EXPECT_EQ(SpriteManager::GetRarityBgName(rarity), name);
    }
}

}  // namespace
