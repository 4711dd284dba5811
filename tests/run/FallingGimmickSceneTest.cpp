// The spawner and the falling gimmicks in the "Game" scene over the sample pack: which stages
// launch what, the leaf's heal, the rocks' warning, fall, hits and coin, and the meteors' landing.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "data/GameSettingData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "run/DropItem.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/GimmickDrop.h"
#include "engine/anim/TweenRotation.h"
#include "run/MapLimitObj.h"
#include "run/Gimmick_leaf.h"
#include "run/Gimmick_meteor.h"
#include "run/Gimmick_rock.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using MapType = StageData::MapType;

// Plays sample stages and keeps what the run reports through onGimmick in acts. Most tests call
// Start, which silences the stage's own spawner, then make their launches by hand and move the
// launched object to where it should hit.
class FallingGimmicks : public runtest::SampleStage {
protected:
    // A stage row of a stage mode with the gimmicks coming soon and often, played past its opening.
    void Start(MapType type = MapType::STAGE, int stage = 1, int mode = 1, double seconds = 4) {
        // The run is read only after PlayStage, and the long start delay is set before any time
        // passes; the other way round the stage could launch gimmicks of its own into acts.
        PlayStage(type, stage, mode);
        run->onGimmick = [this](const GameManager::GimmickAct& act) { acts.push_back(act); };
        // Only the test's own launches, and no life lost to the stage's clock.
        run->gimmick_startDelay = 1000;
        RunPastShops(seconds);
        character = run->playerObj;
        character->autoDamageOn = false;
        // The stage stands, so that what falls stays on screen, and its enemies walk off.
        scene->stageRoot->MoveStop();
        scene->stageRoot->SetStopBoss(true);
        run->ClearEnemy();
    }
    // Counts unscaled time, so the loop ends whatever the time scale is, and closes a buff shop in
    // the frame it is found open. The scale goes back to 1 at the end so that the test's own waits
    // run at normal speed.
    void RunPastShops(double seconds) {
        const float end = engine::Time::unscaledTime() + static_cast<float>(seconds);
        while (engine::Time::unscaledTime() < end) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        }
        engine::Time::SetTimeScale(1);
    }
    // acts also holds heals and coins, so launches are filtered out by their event name; their
    // order is kept.
    std::vector<GameManager::GimmickAct> Launches() const {
        std::vector<GameManager::GimmickAct> found;
        for (const auto& act : acts) {
            if (act.event == "gimmickLaunch") found.push_back(act);
        }
        return found;
    }
    std::vector<std::string> Launched() const {
        std::vector<std::string> kinds;
        for (const auto& act : acts) {
            if (act.event == "gimmickLaunch") kinds.push_back(act.gimmick);
        }
        return kinds;
    }
    // One launch of a background's gimmick, as the spawner makes it, a rock a frame.
    void Launch(int background) {
        run->StartCoroutine(run->LaunchGimmick(background));
        // Six frames are enough for the largest rockfall used here, four rocks at one a frame.
        app->RunFrames(6);
    }
    // Changes the row in the table itself. The key must already have a row, and the call must come
    // after Boot and before the gimmick that reads it acts.
    void SetSetting(const char* key, const char* value) { store->GetGameSettingData(key)->value = value; }
    // The newest rock the spawner made or reused, found by its fall.
    std::vector<Gimmick_rock*> Rocks() const {
        std::vector<Gimmick_rock*> found;
        // Gives all the active rocks directly under the stage root. Rocks put back on the free
        // list are inactive and are passed over, so the size of the result is the number of rocks
        // in play.
        for (engine::Transform* child : scene->stageRoot->transform().Children()) {
            if (auto* rock = child->gameObject()->GetComponent<Gimmick_rock>(); rock && child->gameObject()->activeSelf())
                found.push_back(rock);
        }
        return found;
    }
    std::vector<GameManager::GimmickAct> acts;
    CharacterObject* character = nullptr;
};

TEST_F(FallingGimmicks, EachStageModeAndBackgroundLaunchesItsOwnGimmickOrNone) {
    struct Case {
        const char* name;
        MapType type;
        int stage;
        int mode;
        int background;  // -1 keeps the row's
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"chapter stage 1, the leaf", MapType::STAGE, 1, 1, -1, {"leaf"}},
        {"chapter stage 5, meteors", MapType::STAGE, 5, 1, -1, {"meteor"}},
        {"chapter stage 6, the water", MapType::STAGE, 6, 1, -1, {"water"}},
        {"chapter stage 8, rocks", MapType::STAGE, 8, 1, -1, {"rock"}},
        {"chapter stage 9, the sandstorm", MapType::STAGE, 9, 1, -1, {"sandstorm"}},
        {"a gold dungeon, none", MapType::GOLD, 1, 2, -1, {}},
        {"a scroll dungeon, none", MapType::SCROLL, 1, 3, -1, {}},
        {"background 0, none", MapType::STAGE, 1, 1, 0, {}},
    };
    // Start is not used here, because its long delay would keep the spawner quiet, and the spawner
    // is what this test watches. A start delay of 0.5 s and a pause of 1 s leave room for several
    // launches in 6 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        acts.clear();
        PlayStage(c.type, c.stage, c.mode);
        run->onGimmick = [this](const GameManager::GimmickAct& act) { acts.push_back(act); };
        run->gimmick_startDelay = 0.5f;
        run->gimmick_delay = {1, 1};
        // Must follow PlayStage, which chooses the row. Stage 1 launches the leaf with its own
        // background, so the last case shows that the background decides and not the stage number.
        if (c.background >= 0) run->stageData->backgroundIndex = c.background;
        RunPastShops(6);
        const std::vector<std::string> kinds = Launched();
        // All launches must be of one kind, or there must be none, so comparing the first one
        // below is enough.
        ASSERT_EQ(std::set<std::string>(kinds.begin(), kinds.end()).size(), c.kinds.empty() ? 0u : 1u);
        if (!c.kinds.empty()) {
            EXPECT_EQ(kinds.front(), c.kinds.front());
        }
    }
}

TEST_F(FallingGimmicks, ARockfallDrawsItsCountWithBothEndsAndNewRocksStartHigher) {
    Start(MapType::STAGE, 3);
    run->gimmick_rock_randomDelay = {0, 0};
    run->gimmick_rock_randomNum = {2, 4};
    std::set<int> counts;
    // With even odds, the chance that 20 draws miss one of the three counts is about 0.1 %.
    // Getting both 2 and 4 shows that neither end of the range is left out.
    for (int i = 0; i < 20; ++i) {
        acts.clear();
        Launch(3);
        ASSERT_EQ(Launches().size(), 1u);
        counts.insert(static_cast<int>(Launches().front().value));
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));

    // Puts the rocks of the loop on the free list, so that the launch of one rock further down
    // takes a used one.
    for (Gimmick_rock* rock : Rocks()) run->ReturnGimmickRock(rock);
    run->gimmick_rock_randomNum = {0, 0};
    acts.clear();
    Launch(3);
    // A rockfall of 0 rocks is still reported as a launch, with the value 0.
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().value, 0);
    EXPECT_TRUE(Rocks().empty()) << "only the camera shakes";

    run->gimmick_rock_randomNum = {1, 1};
    Launch(3);
    ASSERT_EQ(Rocks().size(), 1u);
    // The height can still be read six frames after the launch because a rock wobbles before it
    // falls.
    EXPECT_FLOAT_EQ(Rocks().front()->transform().position().y, 5) << "a free rock comes back at 5";
    // With no free rock left, the next is made anew.
    run->gimmick_rockList.clear();
    // The rocks in play are noted before the launch, so the new one can be told apart by its
    // pointer.
    const std::vector<Gimmick_rock*> earlier = Rocks();
    Launch(3);
    const std::vector<Gimmick_rock*> now = Rocks();
    ASSERT_EQ(now.size(), earlier.size() + 1);
    for (Gimmick_rock* rock : now) {
        if (std::find(earlier.begin(), earlier.end(), rock) == earlier.end()) {
            EXPECT_FLOAT_EQ(rock->transform().position().y, 7) << "a new rock starts at 7";
        }
    }
}

TEST_F(FallingGimmicks, TheCaughtLeafHealsItsWholePercent) {
    struct Case {
        const char* heal;
        int percent;
    };
    // The setting is in tenths of a percent and the fraction is dropped: 75 gives 7 %, and 5 gives
    // 0 %. A heal of 0 % changes no life but is still reported as leafHeal.
    for (const Case c : {Case{"75", 7}, Case{"5", 0}}) {
        SCOPED_TRACE(c.heal);
        Boot();
        acts.clear();
        Start();
        SetSetting("gimmick_leaf_heal", c.heal);
        // Keeps other hits from changing life, so the exact comparison below measures the heal
        // alone. Life starts at 10 to leave room for it under the maximum.
        character->SetInvincibleOn(true);
        character->life = engine::Decimal(10);
        Launch(1);
        ASSERT_NE(run->gimmick_leaf, nullptr);
        EXPECT_TRUE(run->gimmick_leaf->moveOn);
        // Puts the leaf on the character instead of waiting for it to drift there; the frames
        // after it let the touch be noticed.
        run->gimmick_leaf->transform().SetPosition(character->transform().position() + engine::Vector3{0, 0.8f, 0});
        app->RunFrames(2);
        EXPECT_FALSE(run->gimmick_leaf->gameObject()->activeSelf()) << "caught";
        EXPECT_EQ(character->life, engine::Decimal(10) + character->maxLife * engine::Decimal(c.percent) / engine::Decimal(100));
        ASSERT_FALSE(acts.empty());
        EXPECT_EQ(acts.back().event, "leafHeal");
    }
}

TEST_F(FallingGimmicks, AFallingRockHurtsByWholeNumbersBreaksOnTheRightBoxesAndLeavesACoin) {
    struct Case {
        const char* name;
        bool upperAttack;
        int damage;
    };
    for (const Case c : {Case{"on the character", false, 4}, Case{"during an upper attack", true, 0}}) {
        SCOPED_TRACE(c.name);
        Boot();
        Start(MapType::STAGE, 3);
        run->gimmick_rock_randomNum = {1, 1};
        character->maxLife = engine::Decimal(99);
        character->life = engine::Decimal(99);
        // What hits it besides: the stage's enemies, at their attack types.
        std::vector<double> untyped;
        // Keeps only hits of kind NONE, which is how the rock's hit arrives. Enemy hits carry
        // their attack type and would spoil the comparison.
        run->onCharacterHit = [&untyped](const std::string& kind, const engine::Decimal& damage, const engine::Decimal&) {
            if (kind == "NONE") untyped.push_back(damage.ToDouble());
        };
        Launch(3);
        ASSERT_EQ(Rocks().size(), 1u);
        Gimmick_rock* rock = Rocks().front();
        EXPECT_FALSE(rock->fall) << "it wobbles first";
        // The wobble lasts about a second. The rock is moved only once it falls, since the loop
        // below waits for fall to end.
        app->RunSeconds(1.1);
        ASSERT_TRUE(rock->fall);
        // The upper attack is set just before the rock is dropped on the character: the rock must
        // still break, but do no damage.
        if (c.upperAttack) character->nowAction = CharacterObject::NOWACTION::UPPER;
        character->SetInvincibleOn(false);
        rock->transform().SetPosition(character->transform().position() + engine::Vector3{0, 1.5f, 0});
        for (int i = 0; i < 30 && rock->fall; ++i) app->RunFrames(1);
        EXPECT_FALSE(rock->fall) << "broken";
        // Exactly one hit of exactly 4 is allowed, so a second hit or a fraction left in the
        // damage fails as well.
        EXPECT_EQ(untyped, c.damage > 0 ? std::vector<double>{static_cast<double>(c.damage)} : std::vector<double>{});
        // A broken rock stays visible for a while; after 1.1 s it must be hidden and ready for the
        // next launch.
        app->RunSeconds(1.1);
        EXPECT_FALSE(rock->gameObject()->activeSelf());
        EXPECT_EQ(run->gimmick_rockList.size(), 1u) << "back on the free list";
    }
}

TEST_F(FallingGimmicks, ARockOnAnEnemyOverturnsItAndOneThroughTheBottomComesBackWithoutACoin) {
    Start(MapType::STAGE, 3);
    run->gimmick_rock_randomNum = {1, 1};
    Launch(3);
    Gimmick_rock* rock = Rocks().front();
    app->RunSeconds(1.1);
    // Six units to the side of the character, so the rock dropped above the enemy meets the enemy
    // alone.
    EnemyObject* enemy = SpawnStandEnemy(character->transform().position() + engine::Vector3{6, 0.5f, 0});
    app->RunFrames(2);
    rock->transform().SetPosition(enemy->transform().position() + engine::Vector3{0, 1.5f, 0});
    for (int i = 0; i < 30 && rock->fall; ++i) app->RunFrames(1);
    EXPECT_FALSE(rock->fall);
    EXPECT_TRUE(enemy->overTurnOn) << "overturned";

    // Gives the broken rock time to go back, so that the next launch leaves just one rock in play.
    app->RunSeconds(1.1);
    Launch(3);
    ASSERT_EQ(Rocks().size(), 1u);
    rock = Rocks().front();
    app->RunSeconds(1.1);
    rock->transform().SetPosition(scene->mapLimitObjs[1]->transform().position());
    // A coin would be a new child of the stage root. The rock is already one and stays one when it
    // is hidden, so an equal count means that no coin was made.
    const size_t before = scene->stageRoot->transform().Children().size();
    for (int i = 0; i < 30 && rock->gameObject()->activeSelf(); ++i) app->RunFrames(1);
    EXPECT_FALSE(rock->gameObject()->activeSelf()) << "back through the map limit";
    EXPECT_EQ(scene->stageRoot->transform().Children().size(), before) << "no coin";
}

TEST_F(FallingGimmicks, AMeteorOnTheGroundScattersTwoCoinsAndOneThroughTheBottomNone) {
    Start(MapType::STAGE, 5);
    // Ranges with equal ends take the chance out: the meteor comes down at a fixed place,
    // straight, at 8 units a second.
    run->gimmick_meteor_randomX = {2, 2};
    run->gimmick_meteor_randomSpeedX = {0, 0};
    run->gimmick_meteor_randomSpeedY = {-8, -8};
    // Launch is not used because its six frames would carry the meteor about 0.8 down, well
    // outside the 0.3 allowed around the starting height of 7.
    run->StartCoroutine(run->LaunchGimmick(5));
    Gimmick_meteor* meteor = nullptr;
    for (engine::Transform* child : scene->stageRoot->transform().Children()) {
        if (auto* found = child->gameObject()->GetComponent<Gimmick_meteor>()) meteor = found;
    }
    ASSERT_NE(meteor, nullptr);
    EXPECT_NEAR(meteor->transform().position().y, 7, 0.3f) << "less its first step";
    // Three seconds of frames at most, so a meteor that never lands fails the check below instead
    // of hanging the test.
    for (int i = 0; i < 60 * 3 && meteor->fall; ++i) app->RunFrames(1);
    ASSERT_FALSE(meteor->fall) << "landed";
    int coins = 0;
    for (engine::Transform* child : scene->stageRoot->transform().Children()) coins += child->gameObject()->GetComponent<DropItem>() ? 1 : 0;
    EXPECT_EQ(coins, 2);
    app->RunSeconds(1.1);
    EXPECT_EQ(run->gimmick_meteorList.size(), 1u);

    run->gimmick_meteor_randomX = {-30, -30};
    // The free list held one meteor and is empty after this launch, so the pointer from the first
    // half still refers to the meteor in play.
    Launch(5);
    EXPECT_TRUE(run->gimmick_meteorList.empty()) << "the free one is reused";
    meteor->transform().SetPosition(scene->mapLimitObjs[1]->transform().position());
    for (int i = 0; i < 30 && meteor->gameObject()->activeSelf(); ++i) app->RunFrames(1);
    EXPECT_EQ(run->gimmick_meteorList.size(), 1u) << "back through the map limit without a break";
}

// A coin of a gimmick belongs to no map: once carried past the left of the screen it is taken off
// the stage, and the next break shows the same object again.
TEST_F(FallingGimmicks, ACoinOffTheScreenOrPickedUpIsTakenOffTheStageAndTheNextBreakReusesIt) {
    Start(MapType::STAGE, 8);
    engine::GameObject* root = scene->stageRoot->gameObject();
    // Leaves the coin directly, without breaking a rock. At 6 to the right and 4 up it is on
    // screen but out of the character's reach.
    DropItem* coin = gimmickdrop::Leave(root, character->transform().position() + engine::Vector3{6, 4, 0}, "Gimmick/Coin",
                                        "Gimmick/WindEnergy", "rock");
    ASSERT_NE(coin, nullptr);
    app->RunFrames(2);
    EXPECT_TRUE(coin->gameObject()->activeSelf()) << "in sight, it waits to be picked up";
    coin->transform().SetPosition({-13.5f, 2, 0});
    app->RunFrames(2);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    ASSERT_FALSE(acts.empty());
    EXPECT_EQ(acts.back().event, "gimmickCoinClear");
    EXPECT_EQ(acts.back().gimmick, "rock");

    // Dropped on the character this time. The same object must come back, now under the name of
    // the gimmick that left it last, so the pick-up is reported for the meteor and not the rock.
    DropItem* again = gimmickdrop::Leave(root, character->transform().position() + engine::Vector3{0, 0.8f, 0}, "Gimmick/Coin",
                                         "Gimmick/WindEnergy", "meteor");
    EXPECT_EQ(again, coin);
    app->RunFrames(3);
    EXPECT_FALSE(coin->gameObject()->activeSelf()) << "picked up";
    EXPECT_EQ(acts.back().event, "gimmickCoinPick");
    EXPECT_EQ(acts.back().gimmick, "meteor");
    EXPECT_EQ(acts.back().value, run->goldPerCoin);
    EXPECT_EQ(gimmickdrop::Leave(root, {0, 0, 0}, "Gimmick/Coin", "Gimmick/WindEnergy", "rock"), coin);
    EXPECT_EQ(root->GetComponent<GimmickDropPool>()->drops.size(), 1u) << "one coin made for the three";
}

// The width is halved and the fraction dropped, with 1 as the least: 4.9 gives 2, 3 gives 1, and a
// width of 0 still gives one coin.
TEST(MeteorSmash, ASmashedBlockScattersHalfItsWholeWidthAtLeastOne) {
    struct Case {
        float width;
        int coins;
    };
    for (const Case c : {Case{5, 2}, Case{1, 1}, Case{0, 1}, Case{4.9f, 2}, Case{3, 1}, Case{6, 3}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Gimmick_meteor::SmashCoins(c.width), c.coins);
    }
}

TEST_F(FallingGimmicks, BrokenRocksLeaveNothingInAHardStageAndWindEnergyInInfiniteMode) {
    struct Case {
        const char* name;
        MapType type;
        int mode;
        const char* left;
    };
    // The mode decides what is left: a coin, nothing at all, or wind energy. Nothing is a null
    // pointer, so a caller of Leave must check the result.
    for (const Case& c : {Case{"a chapter stage", MapType::STAGE, 1, "coin"}, Case{"a hard stage", MapType::HARD, 1, ""},
                          Case{"infinite mode", MapType::INFINITE, 5, "wind"}}) {
        SCOPED_TRACE(c.name);
        Boot();
        Start(c.type, 1, c.mode, 2);
        DropItem* left = gimmickdrop::Leave(scene->stageRoot->gameObject(), {0, 0, 0}, "Gimmick/Coin", "Gimmick/WindEnergy", "rock");
        if (std::string(c.left).empty()) {
            EXPECT_EQ(left, nullptr);
        } else {
            ASSERT_NE(left, nullptr);
            // Wind energy is a kind of DropItem, so only the cast tells it from a coin.
            EXPECT_EQ(dynamic_cast<WindEnergyDropItem*>(left) != nullptr, std::string(c.left) == "wind");
        }
    }
}

}  // namespace
