// The "Game" scene built from its template over the sample pack, played headless on the virtual
// clock.
#include "RunFixture.h"
#include "SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "client/ClientComponentTypes.h"
#include "client/PrefabManager.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/content/Templates.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameScene.h"
#include "run/GameSceneManager.h"
#include "run/MapData.h"
#include "run/MapDecoObj.h"
#include "run/MapEnemySensor.h"
#include "run/MapLimitObj.h"
#include "run/MapManager.h"
#include "run/MapObject.h"
#include "run/RunLayers.h"
#include "run/DistanceUI.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"
#include "run/MinimapObj.h"
#include "engine/ui/UILabel.h"
#include "run/RevivalPopup.h"
#include "run/StageData.h"
#include "run/StageRoot.h"
#include "run/UnitObject.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using runtest::SampleStage;

TEST_F(SampleStage, TheSceneTemplateLinksEveryRoot) {
    Play(1);
    EXPECT_NE(scene->uiRoot, nullptr);
    EXPECT_NE(scene->gameUI, nullptr);
    EXPECT_NE(scene->objectRoot, nullptr);
    EXPECT_NE(scene->enemyRoot, nullptr);
    EXPECT_NE(scene->bossRoot, nullptr);
    EXPECT_NE(scene->bossMoveRoot, nullptr);
    EXPECT_NE(scene->mapEffectRoot, nullptr);
    EXPECT_NE(scene->blackOutObj, nullptr);
    EXPECT_NE(run->mainCamara, nullptr);
    EXPECT_NE(run->runLoadout, nullptr);
    EXPECT_NE(PrefabManager::instance, nullptr);
    ASSERT_NE(run->mapEnemySensor, nullptr);
    EXPECT_FALSE(run->mapEnemySensor->gameObject()->activeSelf()) << "shown only while the map-wide skill runs";
    ASSERT_NE(RevivalPopup::instance, nullptr);
    EXPECT_EQ(RevivalPopup::instance->gameObject()->transform().parent(), &scene->uiRoot->transform());
    EXPECT_NE(run->bossTimerUI, nullptr);
    EXPECT_EQ(run->bossTimerUI, scene->gameUI->bossTimer);
    ASSERT_NE(scene->stageRoot, nullptr);
    for (std::size_t i = 0; i < scene->mapLimitObjs.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(scene->mapLimitObjs[i], nullptr);
        EXPECT_EQ(scene->mapLimitObjs[i]->location, static_cast<MapLimitObj::Location>(i));
        EXPECT_NE(scene->mapLimitObjs[i]->spriteObj, nullptr);
    }
}

TEST_F(SampleStage, ChapterStageOpensOnItsStartMapAndScrolls) {
    Play(1);
    ASSERT_NE(run->stageData, nullptr);
    EXPECT_EQ(run->stage, 1);
    ASSERT_FALSE(run->mapObjects.empty());
    const MapObject* start = run->mapObjects.front();
    EXPECT_EQ(start->mapName, run->stageData->startMap);
    EXPECT_FALSE(start->blockObjectList.empty());
    EXPECT_EQ(start->transform().parent(), &scene->stageRoot->transform());
    SetCharacterAside();
    const float x = scene->stageRoot->transform().localPosition().x;
    app->RunSeconds(3);
    EXPECT_TRUE(scene->stageRoot->moveOn);
    // 10 units a second from 0.1 s on.
    EXPECT_NEAR(scene->stageRoot->transform().localPosition().x, x - 29, 0.5f);
}

TEST_F(SampleStage, MapsChainAsTheStageScrollsAndOldMapsGoBackToThePools) {
    std::vector<std::pair<std::string, int>> chained;
    onMapChained = [&](const std::string& name, int slot) { chained.emplace_back(name, slot); };
    Play(2);
    RunWithTriggersAt(-5.5f, 40);
    ASSERT_GE(chained.size(), 5u);
    EXPECT_EQ(chained.front(), (std::pair<std::string, int>{run->stageData->startMap, 0}));
    // Each slot in turn; a reward map shares the slot of the map before it.
    for (std::size_t i = 1; i < chained.size(); ++i) {
        SCOPED_TRACE(i);
        const int step = chained[i].second - chained[i - 1].second;
        EXPECT_TRUE(step == 0 || step == 1);
        EXPECT_NE(library->GetMap(chained[i].first), nullptr);
    }
    // The stage ends on its end map once its slots are used.
    EXPECT_EQ(chained.back().first, run->stageData->endMap);
    EXPECT_EQ(chained.back().second, run->mapNum);
    // Only the newest maps stay in the scene; the older ones gave their blocks back and went.
    const auto& maps = run->mapObjects;
    EXPECT_EQ(maps.front(), nullptr);
    EXPECT_TRUE(maps.back()->gameObject()->activeSelf());
    EXPECT_FALSE(maps.back()->blockObjectList.empty());
    std::size_t pooled = 0;
    for (int type = 0; type <= static_cast<int>(BlockData::BlockType::CLEARBLOCK); ++type) {
        pooled += run->blockSaveListDic.Count(static_cast<BlockData::BlockType>(type));
    }
    EXPECT_GT(pooled, 0u);
}

// A long infinite run plays its maps again: a released ordinary map waits under its map name (every
// root of a random-map stage is called "MapRoot_") and comes back as the same root, with the one set
// of decorations it was built with, and the chain goes on through it.
TEST_F(SampleStage, AMapPlayedAgainComesBackOnTheRootItWasReleasedWith) {
    struct Placed {
        std::string name;
        engine::Handle<engine::GameObject> root;
    };
    std::vector<Placed> placed;
    onMapChained = [&](const std::string& name, int slot) {
        if (name == "900") return;
        placed.push_back({name, engine::Handle<engine::GameObject>(run->mapObjects.at(static_cast<std::size_t>(slot))->gameObject())});
    };
    PlayStage(StageData::MapType::INFINITE, 1, 5);
    ASSERT_TRUE(run->stageData->randomMap);
    // The sample pack has no decoration pictures yet: its maps' decorations take a plain template.
    app->templates().Register("Test/Decoration", [](engine::GameObject* parent) { return engine::GameObject::Create("Decoration", parent); });
    PrefabManager::instance->mapObjectPrefabs.assign(8, "Test/Decoration");
    RunWithTriggersAt(-5.5f, 120);
    std::size_t reused = 0;
    std::size_t firstReuse = 0;
    std::set<const engine::GameObject*> roots;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i].name);
        roots.insert(placed[i].root.Get());
        for (std::size_t k = 0; k < i; ++k) {
            if (placed[k].root.Get() == nullptr || placed[k].root.Get() != placed[i].root.Get()) continue;
            EXPECT_EQ(placed[k].name, placed[i].name) << "a root comes back only for its own map";
            EXPECT_GE(i - k, 3u) << "only a released map is played again";
            if (reused++ == 0) firstReuse = i;
            break;
        }
    }
    EXPECT_GT(reused, 3u);
    EXPECT_GT(placed.size(), firstReuse + 3) << "the chain goes on through a map played again";
    EXPECT_LT(roots.size(), placed.size() - reused + 1);
    // Live and waiting roots alike hold their decorations once.
    std::size_t waiting = 0;
    for (const engine::GameObject* root : roots) {
        if (root == nullptr) continue;
        const auto* map = root->GetComponent<MapObj>();
        ASSERT_NE(map, nullptr);
        SCOPED_TRACE(map->mapName);
        EXPECT_EQ(root->name, "MapRoot_");
        const auto& rows = map->mapData->mapDecoObjDataList;
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(root->GetComponentsInChildren<MapDecoObj>(true).size(), rows->size());
        waiting += !root->activeSelf();
    }
    EXPECT_GT(waiting, 0u);
}

// The character's body at its place on screen, held there, so only the stage moves.
CharacterObject* PlaceCharacterBody(engine::GameObject* parent, engine::Vector3 at) {
    auto* object = engine::GameObject::Create("Player", parent, false);
    object->tag = "Player";
    object->layer = runlayers::kCharacter;
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetConstraints(engine::Rigidbody2D::Constraints::FreezeAll);
    object->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1.6f});
    auto* character = object->AddComponent<CharacterObject>();
    object->transform().SetPosition(at);
    object->SetActive(true);
    return character;
}

TEST_F(SampleStage, TheCharacterReachingNextMapTriggersChainsTheMaps) {
    std::vector<int> slots;
    onMapChained = [&](const std::string&, int slot) { slots.push_back(slot); };
    Play(3);
    SetCharacterAside();
    run->playerObj = PlaceCharacterBody(scene->playerRoot, {-5.5f, 0, 0});
    app->RunSeconds(8);
    ASSERT_GE(slots.size(), 3u);
    EXPECT_EQ(slots.front(), 0);
    EXPECT_EQ(run->mapUseNum, slots.back() + 1);
    // A trigger the character passed has hidden itself; the newest map's waits ahead of it.
    EXPECT_FALSE(run->mapObjects[run->mapObjects.size() - 2]->nextMapCheckObj->activeSelf());
    EXPECT_GT(run->mapObjects.back()->nextMapCheckObj->transform().position().x, -5.5f);
}

TEST_F(SampleStage, ACharacterIgnoringCheckPointsChainsNothing) {
    std::vector<int> slots;
    onMapChained = [&](const std::string&, int slot) { slots.push_back(slot); };
    Play(3);
    SetCharacterAside();
    run->playerObj = PlaceCharacterBody(scene->playerRoot, {-5.5f, 0, 0});
    run->playerObj->ignoreCheckPoint = true;
    app->RunSeconds(10);
    EXPECT_EQ(slots, (std::vector<int>{0}));
}

// "-", "-1" and an empty boss cell all mean no boss, for the chain, the result, the character's
// knock-back count and the profile's next stage alike.
TEST_F(SampleStage, TheBossCellDecidesEveryRuleOfTheStage) {
    struct Case {
        int stage;
        bool boss;
    };
    const Case cases[] = {{1, false}, {3, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Boot();
        LoginManager::player->nowStage = c.stage;
        Play(c.stage);
        const int maps = run->stageData->mapNum;
        EXPECT_EQ(run->StageHasBoss(), c.boss);
        ASSERT_NE(run->playerObj, nullptr);
        EXPECT_EQ(run->playerObj->addKnockBackMaxMap, maps + (c.boss ? 1 : 0));

        // Every map cleared: the profile moves on only once the boss is beaten too.
        LoginManager::player->ClearChapter(c.stage, maps);
        EXPECT_EQ(LoginManager::player->checkNextStage, !c.boss);

        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        std::optional<GameManager::RunResult> result;
        run->onRunEnd = [&](const GameManager::RunResult& r) { result = r; };
        run->clearChapter = maps;
        run->GameEnd(true);
        // The start map's shop may still open on the way; it is closed again.
        for (int i = 0; i < 300 && !result; ++i) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        }
        ASSERT_TRUE(result.has_value());
        const float slots = static_cast<float>(run->mapNum + (c.boss ? 1 : 0));
        EXPECT_FLOAT_EQ(result->mapProgress, static_cast<float>(maps + (c.boss ? 1 : 0)) / slots);
        engine::Time::SetTimeScale(1);
    }
}

// Each infinite level sets the character's damage per second from its row, a tenth of the
// row's whole number; whether the damage runs is left as it was.
TEST_F(SampleStage, AnInfiniteLevelSetsTheCharactersDamagePerSecond) {
    PlayStage(StageData::MapType::INFINITE, 1, 5);
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    ASSERT_NE(run->infiniteModeData, nullptr);
    ASSERT_GE(run->infiniteModeData->size(), 3u);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "damage running" : "damage off");
        character->autoDamageOn = on;
        const int level = run->infiniteLevel;
        run->ResetStage();
        ASSERT_EQ(run->infiniteLevel, level + 1);
        const int tenths = (*run->infiniteModeData)[static_cast<size_t>(level)]->autoDamage;
        EXPECT_FLOAT_EQ(character->autoDamage, static_cast<float>(tenths) / 10);
        EXPECT_EQ(character->autoDamageOn, on);
    }
    EXPECT_FLOAT_EQ(character->autoDamage, 1.6f) << "the sample's third level: 16";
}

// The distance meter raises its level as the run reaches each level's first map, and the run's
// end scores the distance by the meter's table: what the meter last showed.
TEST_F(SampleStage, TheInfiniteRunsDistanceIsTheMetersAtItsEnd) {
    PlayStage(StageData::MapType::INFINITE, 1, 5);
    GameInfoUI* info = GameUI::instance->gameInfoUI;
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->distanceUI->gameObject()->activeInHierarchy());
    EXPECT_FALSE(info->minimapObj->gameObject()->activeInHierarchy()) << "the meter stands in for the minimap";
    SetCharacterAside();
    run->playerObj = PlaceCharacterBody(scene->playerRoot, {-5.5f, 0, 0});
    const int firstLevelChapters = (*run->infiniteModeData)[0]->mapNum + 1;
    for (int i = 0; i < 60 * 120 && run->clearChapter < firstLevelChapters; ++i) {
        app->RunFrames(1);
        if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
    }
    ASSERT_GE(run->clearChapter, firstLevelChapters) << "the run got into the second level";
    app->RunSeconds(0.5);
    EXPECT_EQ(info->distanceUI->level, 1);
    const int shown = info->distanceUI->distance;
    EXPECT_GT(shown, 1000);
    EXPECT_EQ(info->distanceLabel->text(), std::to_string(shown) + "M");
    run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
    std::optional<GameManager::RunResult> result;
    run->onRunEnd = [&](const GameManager::RunResult& r) { result = r; };
    run->GameEnd(false);
    EXPECT_EQ(run->infiniteModeDistance, shown);
    for (int i = 0; i < 300 && !result; ++i) app->RunFrames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->distance, shown);
    EXPECT_EQ(LoginManager::player->infiniteModeDistance, shown);
    engine::Time::SetTimeScale(1);
}

// A draw that lands on a category with no maps falls back on the first category that has some;
// a random choice there still refuses the recent maps and is remembered.
TEST_F(SampleStage, AFallbackForAnEmptyCategoryKeepsTheRepeatRule) {
    (*library->mapDataCategoryDic)[5].clear();
    const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), 2);
    ASSERT_NE(row, nullptr);
    row->randomMap = true;
    row->fixedMap = false;
    row->mapList = {"1", "0", "0", "0", "0", "100"};  // every draw lands on the emptied category
    const auto& fallbacks = (*library->mapDataCategoryDic)[1];
    ASSERT_EQ(fallbacks.size(), 4u);
    std::vector<std::string> drawn;
    onMapChained = [&](const std::string& name, int slot) {
        if (slot >= 1 && name != "900" && name != run->stageData->endMap) drawn.push_back(name);
    };
    Play(2);
    ASSERT_EQ(run->mapRepeatRimit, 3);
    RunWithTriggersAt(-5.5f, 40);
    ASSERT_EQ(drawn.size(), 5u) << "one map for each slot";
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].front(), '2') << "category 1 stands in";
        for (std::size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) EXPECT_NE(drawn[i], drawn[k]) << "seen " << i - k << " maps ago";
    }
    EXPECT_EQ(run->mapNameList, std::vector<std::string>(drawn.end() - 3, drawn.end()));
}

}  // namespace
