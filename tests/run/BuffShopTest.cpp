// The buff shop's side of the run: its layout for two or three offers, its own pause, and the
// infinite mode's new level that opens behind a cover while the background and the tiles change.
#include "StageFixture.h"

#include "buffs/BuffShopUI.h"
#include "client/SpriteManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/DailyDungeonEffectData.h"
#include "run/BackgroungLoop.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/MapObject.h"
#include "run/PauseUI.h"
#include "run/RewardMapObj.h"
#include "run/RunLoadout.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Opens the shop through the run and reads back what the screen and the stage show. The base
// fixture loads the real content, so the shop has its own panels and offer places; the derived
// fixture adds background layers, maps and a reward map for the level change. RewardShopOn and
// RewardOn open the shop and UIOff closes it, with the run's pause and the time scale following
// along. Tests that open it more than once close it in between.
class BuffShop : public runtest::StageFixture {
protected:
    // The root is saved before the body replaces it, because it is global and other tests rely on
    // the old one.
    BuffShop() : savedRoot(engine::Resources::Root()) {
        // Has to come before the content is loaded and the screen is made, since both may look up
        // resources under this root.
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        app.content().LoadFolder("Content");
        run->runLoadout = run->gameObject()->AddComponent<RunLoadout>();
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        app.RunFrames(1);
        shop = screen->BuffShop();
    }
    ~BuffShop() override {
        engine::Time::SetTimeScale(1);
        engine::Resources::SetRoot(savedRoot);
    }

    // Where the offer places stand, x for a shown place and "-" for a hidden one.
    std::vector<std::string> Offers() const {
        // Positions are turned into text so that a hidden place can sit in the same list. Both
        // sides of a comparison use the same conversion, so -269.5 reads as -269.500000 in each.
        std::vector<std::string> places;
        for (engine::GameObject* button : shop->rewardBuffButtons) {
            places.push_back(button->activeSelf() ? std::to_string(button->transform().localPosition().x) : "-");
        }
        return places;
    }
    static std::vector<std::string> Places(std::initializer_list<float> xs, bool thirdHidden) {
        std::vector<std::string> places;
        for (float x : xs) places.push_back(std::to_string(x));
        if (thirdHidden) places.emplace_back("-");
        return places;
    }

    std::filesystem::path savedRoot;
    GameUI* screen = nullptr;
    BuffShopUI* shop = nullptr;
};

TEST_F(BuffShop, DealsLayOutThreeOffersOrTwoInARunHeldToTwo) {
    // Three offers stand 539 apart around the middle. Two keep that distance, so each moves half
    // of it, 269.5, to its side.
    const auto three = Places({-539, 0, 539}, false);
    const auto two = Places({-269.5f, 269.5f}, true);

    run->RewardShopOn(0, {});
    EXPECT_EQ(Offers(), three);
    shop->UIOff();

    // The daily dungeon's two-offer effect lays the shop out as the run starts, and every deal
    // of the run keeps to it.
    DailyDungeonEffectData binaryChoice;
    binaryChoice.effect = DailyDungeonEffectData::Effect::BINARYCHOICE;
    run->runLoadout->AddDailyDungenEffect(binaryChoice);
    // Checked before a shop is opened: adding the effect changes the layout at once.
    EXPECT_EQ(Offers(), two);
    run->RewardShopOn(0, {});
    EXPECT_EQ(Offers(), two);
    shop->UIOff();
    // The free deal comes in by another call, and it must keep to two offers as well.
    run->RewardOn(true, {});
    EXPECT_EQ(Offers(), two);
    shop->UIOff();

    shop->SetBuffNum(3);
    // Going back to three must both move the first two places and show the third again.
    EXPECT_EQ(Offers(), three);
}

TEST_F(BuffShop, ItsOwnPauseShowsThePausePanelAndLeavesTheRunStopped) {
    ASSERT_NE(screen->pauseUI, nullptr);
    run->RewardShopOn(0, {});
    EXPECT_FALSE(shop->pauseButtonObj->activeSelf()) << "the run's first deal has no pause";
    shop->UIOff();
    run->RewardShopOn(0, {});
    EXPECT_TRUE(shop->pauseButtonObj->activeSelf());

    // The screen's own pause is refused while the shop is open.
    screen->PauseButtonClick();
    EXPECT_FALSE(screen->pauseUI->IsOpen());
    // The refused click must also leave the pause alone, or the run would move on behind the open
    // shop.
    EXPECT_TRUE(run->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    shop->PauseButtonClick();
    EXPECT_TRUE(screen->pauseUI->IsOpen());
    // This flag marks a pause made from the shop. Closing the panel then returns to the shop with
    // the run still stopped, as the next checks show.
    EXPECT_TRUE(screen->pauseUI->buffPause);
    screen->pauseUI->PauseUIOff();
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_TRUE(run->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    shop->UIOff();
    // Only closing the shop itself lets the run go on.
    EXPECT_FALSE(run->pause);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Adds what a new level changes: two background layers, four maps and the last reward map, all
// starting from known pictures and styles.
class InfiniteShop : public BuffShop {
protected:
    InfiniteShop() {
        auto* sprites = engine::GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
        // Each picture's name ends in its index, so a sprite called far4 proves that set 4 was
        // chosen.
        for (int i = 0; i < 6; ++i) sprites->mapBGSprite2.push_back({"Backgrounds", "far" + std::to_string(i)});
        auto* sceneObject = engine::GameObject::Create("GameScene", nullptr, false);
        auto* scene = sceneObject->AddComponent<GameSceneManager>();
        scene->stageRoot = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        run->gameSceneManager = scene;
        // The layer of depth 2 becomes index 0 and the one of depth 0 becomes index 1. The tests
        // look them up by these positions, so the order matters.
        for (int depth : {2, 0}) {
            auto* layer = engine::GameObject::Create("Layer", scene->stageRoot->gameObject())->AddComponent<BackgroungLoop>();
            layer->bgDepth = depth;
            auto* piece = engine::GameObject::Create("Piece", layer->gameObject())->AddComponent<engine::SpriteRenderer>();
            piece->sprite = "start";
            layer->loopObjSprite = {piece};
            scene->stageRoot->backgroungLoops.push_back(layer);
        }
        for (int i = 0; i < 4; ++i) run->mapObjects.push_back(engine::GameObject::Create("Map")->AddComponent<MapObj>());
        run->lastRewardMapObject = engine::GameObject::Create("Reward")->AddComponent<RewardMapObj>();
        app.RunFrames(1);
    }
    std::string Picture(std::size_t layer) const {
        return run->TheStageRoot()->backgroungLoops[layer]->loopObjSprite[0]->sprite;
    }
    // Lists the maps in chain order with the reward map last, which is the order of the expected
    // lists.
    std::vector<int> MapStyles() const {
        std::vector<int> styles;
        for (const MapObject* map : run->mapObjects) styles.push_back(map->mapBG);
        styles.push_back(run->lastRewardMapObject->mapBG);
        return styles;
    }
};

TEST_F(InfiniteShop, ANewLevelsShopOpensBehindTheCoverThatChangesTheBackground) {
    struct Case {
        const char* name;
        int mode;
        int clearChapter;
        bool freeDeal;
        bool covered;  // opens only once the cover is down
        std::string picture;
        std::vector<int> mapStyles;
    };
    // The cover appears only when three things hold together: infinite mode, a chapter already
    // cleared, and a deal that is not free. Each of the first three cases breaks one of them.
    const Case cases[] = {
        {"chapter stage", 1, 2, false, false, "start", {0, 0, 0, 0, 0}},
        {"infinite, first level", 5, 0, false, false, "start", {0, 0, 0, 0, 0}},
        {"infinite, a free deal", 5, 2, true, false, "start", {0, 0, 0, 0, 0}},
        // The shop moves the background set on from 3 to 4; the map chain stands at chapter 3.
        {"infinite, a new level", 5, 2, false, true, "far4", {0, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        run->clearChapter = c.clearChapter;
        run->infiniteBGIndex = 3;
        run->chapter = 3;
        for (MapObject* map : run->mapObjects) map->mapBG = 0;
        run->lastRewardMapObject->mapBG = 0;
        // Only layer 0 needs resetting, since layer 1 is expected to keep its picture throughout.
        run->TheStageRoot()->backgroungLoops[0]->loopObjSprite[0]->sprite = "start";

        if (c.freeDeal) {
            run->RewardOn(true, {});
        } else {
            run->RewardShopOn(0, {});
        }
        // Read right after opening, before a frame runs: a covered shop is still hidden and its
        // cover is up, while the others show at once.
        EXPECT_EQ(shop->ui->activeSelf(), !c.covered);
        EXPECT_EQ(shop->fadeOutObj->activeSelf(), c.covered);
        // Behind its cover the shop already holds the run: the screen's pause cannot resume it.
        screen->PauseButtonClick();
        EXPECT_TRUE(run->pause);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Waits just past the fade, by which time the picture and the tiles have changed and the
        // shop is visible in each case.
        app.RunSeconds(BuffShopUI::kFadeSeconds + 0.1);
        EXPECT_TRUE(shop->ui->activeSelf());
        EXPECT_EQ(Picture(0), c.picture);
        EXPECT_EQ(Picture(1), "start") << "a layer of no depth keeps its pictures";
        EXPECT_EQ(MapStyles(), c.mapStyles);

        shop->UIOff();
        // Closing takes the cover down too; left up, it would hide the run that goes on.
        EXPECT_FALSE(shop->fadeOutObj->activeSelf());
        EXPECT_FALSE(run->pause);
    }
}

TEST_F(InfiniteShop, TheRecentMapsFromTwoChaptersBackTakeTheLevelsTiles) {
    struct Case {
        int chapter;
        std::vector<int> mapStyles;  // the four maps, then the last reward map
    };
    // The first map to change is at index chapter minus 2, held at 0. Chapter 1 changes all four,
    // chapter 3 starts at index 1, and chapter 6 gives index 4, past the last map, so only the
    // reward map changes.
    for (const Case& c : {Case{1, {5, 5, 5, 5, 5}}, Case{3, {0, 5, 5, 5, 5}}, Case{6, {0, 0, 0, 0, 5}}}) {
        SCOPED_TRACE(c.chapter);
        for (MapObject* map : run->mapObjects) map->mapBG = 0;
        run->lastRewardMapObject->mapBG = 0;
        run->chapter = c.chapter;
        run->infiniteBGIndex = 5;
        // Called directly without a shop, so the background index stays at the 5 set above and
        // becomes the style of the changed maps.
        run->ChangeMapBlock();
        EXPECT_EQ(MapStyles(), c.mapStyles);
    }
}

}  // namespace
