// The buff-shop stop a map places: where the character takes over from the opening, and the shop
// that holds the run until it closes.
#include "StageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/GameUI.h"
#include "run/MapData.h"
#include "run/MapObject.h"
#include "run/StageItemShopObject.h"

#include <gtest/gtest.h>

namespace {

// Builds the parts of a run that a stop works with: the screen, a character still in its opening,
// a map with its data, and the stop as that map's child. GetItem stands for the touch; it changes
// the character's flags and, depending on the stage mode, opens the shop. An open shop pauses the
// run and sets the global time scale to 0, and UIOff undoes both, so the shop is closed before the
// next case is set up.
class BuffShopStop : public runtest::StageFixture {
protected:
    BuffShopStop() {
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
        character->opening = true;
        character->reward = true;
        run->playerObj = character;
        map = engine::GameObject::Create("Map")->AddComponent<MapObj>();
        map->mapData = std::make_shared<MapData>();
        shop = engine::GameObject::Create("ShopItem", map->gameObject())->AddComponent<StageItemShopObject>();
        shop->boxCollider2D = shop->gameObject()->AddComponent<engine::BoxCollider2D>();
        shop->mapObject = map;
        app.RunFrames(1);
    }
    // The time scale outlives the fixture, so a test that stops with the shop open would otherwise
    // freeze the next one.
    ~BuffShopStop() override { engine::Time::SetTimeScale(1); }

    // The null check covers a screen whose shop has not been made yet.
    bool ShopOpen() const { return screen->buffShopUI != nullptr && screen->buffShopUI->IsOpen(); }

    GameUI* screen = nullptr;
    CharacterObject* character = nullptr;
    MapObject* map = nullptr;
    StageItemShopObject* shop = nullptr;
};

TEST_F(BuffShopStop, TouchByStageModeAndMap) {
    struct Case {
        const char* name;
        int mode;
        bool startMap;
        MapData::MapType mapType;
        bool control;      // the character took over
        bool rewardKept;   // the character's reward flag stays set
        bool shopOpen;
        bool asShop;       // opened as a shop
        bool rewardOn;     // the multi-reward screen
    };
    // In these cases the start map flag alone hands over control, and the reward flag stays set
    // only on NONE maps. The mode decides about the shop: mode 2 opens none, mode 3 opens the
    // multi-reward form, and modes 1 and 5 open it as a shop.
    const Case cases[] = {
        {"chapter start map", 1, true, MapData::MapType::START, true, false, true, true, false},
        {"chapter reward map", 1, false, MapData::MapType::REWARD, false, false, true, true, false},
        {"chapter ordinary map", 1, false, MapData::MapType::NONE, false, true, true, true, false},
        {"gold dungeon start map", 2, true, MapData::MapType::START, true, false, false, false, false},
        {"gold dungeon other map", 2, false, MapData::MapType::NONE, false, true, false, false, false},
        {"scroll dungeon start map", 3, true, MapData::MapType::START, true, false, true, false, true},
        {"infinite reward map", 5, false, MapData::MapType::REWARD, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        map->startMap = c.startMap;
        map->mapData->mapType = c.mapType;
        // A touch changes these flags, so each case puts them back; the collider is restored at
        // the end of the loop.
        character->opening = true;
        character->control = false;
        character->reward = true;
        run->rewardOn = false;
        run->pause = false;

        shop->GetItem();

        EXPECT_EQ(character->control, c.control);
        // The opening ends exactly when control begins, so the two flags are opposites after the
        // touch.
        EXPECT_EQ(character->opening, !c.control);
        EXPECT_EQ(character->reward, c.rewardKept);
        EXPECT_EQ(ShopOpen(), c.shopOpen);
        EXPECT_EQ(run->pause, c.shopOpen);
        EXPECT_EQ(engine::Time::timeScale(), c.shopOpen ? 0.0f : 1.0f);
        EXPECT_EQ(run->rewardOn, c.rewardOn);
        // How the shop was opened is read only when it is open, since a closed one may be missing
        // or still hold the value of an earlier case.
        if (c.shopOpen) {
            EXPECT_EQ(screen->buffShopUI->shopOn, c.asShop);
        }
        // Touched once: visible where it is, out of reach of the character's body.
        EXPECT_FALSE(shop->boxCollider2D->enabled());
        EXPECT_TRUE(shop->gameObject()->activeSelf());
        EXPECT_EQ(shop->gameObject()->parent(), map->gameObject());

        if (ShopOpen()) screen->buffShopUI->UIOff();
        EXPECT_FALSE(run->pause);
        EXPECT_FALSE(run->rewardOn);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // A map that places the stop again can have it touched again.
        shop->gameObject()->SetActive(false);
        // Switching the object off and on is what turns the collider back on. The next case needs
        // this too, or its check that the touch disables the collider would prove nothing.
        shop->gameObject()->SetActive(true);
        EXPECT_TRUE(shop->boxCollider2D->enabled());
    }
}

TEST_F(BuffShopStop, ClosingResumesTheRunOnceThenRunsTheCloseAction) {
    int closed = 0;
    run->RewardShopOn(0, engine::Action([&closed] { ++closed; }));
    ASSERT_TRUE(ShopOpen());
    EXPECT_TRUE(run->pause);
    // The open shop holds one entry in the back key's list, and closing has to take it out again.
    EXPECT_EQ(screen->escActionList.size(), 1);

    // The back key and the close button in one frame: one resume, one close action.
    screen->escActionList.RunFirst();
    // The shop is already closed here, so this second close must change nothing: the action count
    // stays at 1.
    screen->buffShopUI->UIOff();
    EXPECT_FALSE(ShopOpen());
    EXPECT_FALSE(run->pause);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->escActionList.size(), 0);

    // A close action that opens the shop again leaves it open with its own action.
    int reopened = 0;
    // The outer action runs during the close and opens the shop with a new action. The close must
    // be finished with its own state before it runs the action, or it would wipe out the new
    // opening.
    run->RewardShopOn(0, engine::Action([this, &reopened] {
        run->RewardShopOn(0, engine::Action([&reopened] { ++reopened; }));
    }));
    screen->buffShopUI->UIOff();
    EXPECT_TRUE(ShopOpen());
    EXPECT_TRUE(run->pause);
    // The second close runs the inner action once, which shows it was neither lost nor run early.
    screen->buffShopUI->UIOff();
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(reopened, 1);
}

TEST_F(BuffShopStop, InfiniteShopMovesTheBackgroundSetOnPastTheFirstChapter) {
    LoginManager::stageMode = StageMode::INFINITE;
    struct Case {
        int clearChapter;
        int before;
        int after;
    };
    // With no chapter cleared the index stays at 3; after the first it moves on by one, from 3 to
    // 4, and past 5 it wraps to 0.
    for (const Case& c : {Case{0, 3, 3}, Case{1, 3, 4}, Case{2, 5, 0}}) {
        SCOPED_TRACE(c.clearChapter);
        run->clearChapter = c.clearChapter;
        run->infiniteBGIndex = c.before;
        run->RewardShopOn(0, {});
        EXPECT_EQ(run->infiniteBGIndex, c.after);
        // Closes the shop so that the next case is a fresh opening.
        screen->buffShopUI->UIOff();
    }
}

}  // namespace
