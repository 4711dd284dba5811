// The driver's player on the sample pack's chapter stages, in the "Game" scene built from its
// template, on the virtual clock: through the screens' buttons alone the run reaches its end, the
// revival offer is answered, and the result screen leads out of the scene.
#include "app/AutoPlay.h"
#include "app/MapAheadView.h"
#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "run/GameUI.h"
#include "tests/run/SampleEquipment.h"
#include "tests/run/SampleStageFixture.h"

#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalFallbackAdNetwork.h"
#include "engine/devices/LocalPrimaryAdNetwork.h"
#include "online/AdsManager.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "enemies/TreasureGoblinEnemyObj.h"
#include "lobby/LobbyUI.h"
#include "online/LoadingSceneController.h"
#include "run/GimmickDrop.h"
#include "run/RevivalPopup.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

class DriverRun : public runtest::SampleStage {
protected:
    DriverRun() {
        // Where the result screen's confirm leads.
        engine::SceneManager::Register("Loading", [] {});
        engine::SceneManager::Register("Lobby", [] {});
    }
    ~DriverRun() override {
        player.reset();
        engine::Time::SetTimeScale(1);
    }

    // Chapter stage n as the lobby starts it, on a seed (7 unless told), with the driver's player
    // at the buttons.
    void PlayWithTheDriver(int chapterStage, std::uint64_t seed = 7) {
        Prepare(seed);
        Play(chapterStage);
        StartTheDriver();
    }
    void Prepare(std::uint64_t seed = 7) {
        engine::Random::Global().Seed(seed);
        chained.clear();
        ended.reset();
        taps.clear();
        onMapChained = [this](const std::string& name, int) { chained.push_back(name); };
    }
    void StartTheDriver() {
        run->onRunEnd = [this](const GameManager::RunResult& result) { ended = result; };
        // The equipment grant answers at once, as the back end would a moment later.
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        player = std::make_unique<AutoPlay>();
        player->onTap = [this](const char* screen, const char* button, int) {
            taps.push_back(std::string(screen) + "/" + button);
        };
        player->Start();
    }

    // Frames until the result has led out of the scene (which takes the run with it), or the game
    // time is up.
    void RunToTheEnd(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && !(ended && GameManager::instance == nullptr)) app->RunFrames(1);
    }

    // A fresh engine from the start, as a new run of the main job has.
    void Restart() {
        player.reset();
        Boot();
        engine::Time::SetTimeScale(1);
    }

    std::unique_ptr<AutoPlay> player;
    std::vector<std::string> chained;
    std::vector<std::string> taps;
    std::optional<GameManager::RunResult> ended;
};

TEST_F(DriverRun, AChapterStageIsPlayedToItsEndAndTheResultLeadsOut) {
    PlayWithTheDriver(1);
    RunToTheEnd(120);
    ASSERT_TRUE(ended.has_value()) << chained.size() << " maps chained, the run did not end";
    EXPECT_TRUE(ended->win);
    // The whole chain, up to the stage's end map.
    ASSERT_FALSE(chained.empty());
    EXPECT_EQ(chained.front(), "100");
    EXPECT_EQ(chained.back(), "101");
    EXPECT_GT(player->jumpTaps, 0);
    ASSERT_GE(taps.size(), 2u);
    EXPECT_EQ(taps[taps.size() - 2], "result/skip");
    EXPECT_EQ(taps.back(), "result/lobby");
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "Loading");
}

// A reward stop opens the buff shop only when the run can buy a level there. The sample maps'
// orbs never add up to a level on stage 1, so the run is given one after its first stop.
TEST_F(DriverRun, AStopOpensTheShopOnlyWhenTheRunCanLevelUp) {
    PlayWithTheDriver(1);
    std::vector<bool> stops;
    run->onRewardStop = [&](const std::string& map, bool shopOpened) {
        EXPECT_EQ(map, "900");
        stops.push_back(shopOpened);
        if (stops.size() == 1) run->AddExp(run->LevelExp());
    };
    RunToTheEnd(120);
    ASSERT_TRUE(ended.has_value());
    EXPECT_TRUE(ended->win);
    ASSERT_GE(stops.size(), 3u);
    EXPECT_FALSE(stops[0]) << "short of a level";
    EXPECT_TRUE(stops[1]) << "a level to buy";
    // One pick a shop: no level is left to buy after it.
    const auto picks = std::count_if(taps.begin(), taps.end(), [](const std::string& tap) { return tap.rfind("buffShop/offer", 0) == 0; });
    EXPECT_EQ(picks, 1 + std::count(stops.begin(), stops.end(), true)) << "the start map's shop and each opened stop";
}

TEST_F(DriverRun, TheSameSeedPlaysTheSameRun) {
    struct Trace {
        std::vector<std::string> maps;
        int jumps = 0;
        float progress = 0;
    };
    std::vector<Trace> traces;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass > 0) Restart();
        PlayWithTheDriver(3);
        // Through the stage's swordman fight to the run's end.
        RunToTheEnd(150);
        ASSERT_TRUE(ended.has_value());
        traces.push_back({chained, player->jumpTaps, ended->mapProgress});
    }
    EXPECT_EQ(traces[0].maps, traces[1].maps);
    EXPECT_EQ(traces[0].jumps, traces[1].jumps);
    EXPECT_FLOAT_EQ(traces[0].progress, traces[1].progress);
}

TEST_F(DriverRun, TheRevivalOfferIsTakenWhenItCanBeElseGivenUp) {
    struct Case {
        const char* name;
        int jewels;
        bool adRemoval;
        std::vector<std::string> taps;
        bool revived;
    };
    // The price is the sample settings' 50 jewels; no ad network is set up, so a plain ad never pays.
    const std::vector<Case> cases{
        {"the jewels pay", 50, false, {"revival/jewel"}, true},
        {"ad removal revives by the ad button", 0, true, {"revival/ad"}, true},
        {"no jewels and no ad: given up", 49, false, {"revival/ad", "revival/ad", "revival/ad", "revival/close"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LoginManager::player->jewel = c.jewels;
        LoginManager::player->removeAdsOn = c.adRemoval;
        PlayWithTheDriver(1);
        app->RunSeconds(1);
        KillTheCharacter();
        // The offer comes 1.5 s after the death; an ad that does not show is tried three times, a
        // second apart, and the offer given up a second after the last.
        app->RunSeconds(5.6);
        std::vector<std::string> revivalTaps;
        for (const std::string& tap : taps) {
            if (tap.rfind("revival/", 0) == 0) revivalTaps.push_back(tap);
        }
        EXPECT_EQ(revivalTaps, c.taps);
        EXPECT_FALSE(RevivalPopup::instance->ui->activeSelf());
        EXPECT_EQ(run->revivalCount, c.revived ? 1 : 0);
        EXPECT_EQ(run->clear, !c.revived) << "a refused offer loses the run";
        EXPECT_EQ(player->revivalRefused, !c.revived);
    }
}

// With no jewels the driver watches the ad, and the ad's payout revives the run: whether the
// lobby loaded the ads before the run or the run's first ask loads them. With no ad to show, the
// offer is given up after a few tries.
TEST_F(DriverRun, WithNoJewelsTheAdRevivesTheRun) {
    struct Case {
        const char* name;
        bool loadedBefore;  // the lobby's entry loaded the ads
        bool fills;         // the networks have an ad to show
        bool revived;
    };
    const Case cases[] = {
        {"the lobby loaded the ads", true, true, true},
        {"the run's ask loads them", false, true, true},
        {"no ad to show: given up", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Devices::Main().Reset();
        Dispatcher::instance().Clear();
        auto* primaryNet = dynamic_cast<engine::LocalPrimaryAdNetwork*>(engine::Devices::Main().primaryAds.get());
        auto* fallbackNet = dynamic_cast<engine::LocalFallbackAdNetwork*>(engine::Devices::Main().fallbackAds.get());
        primaryNet->ready = c.fills;
        fallbackNet->ready = c.fills;
        // The ad service as the start scene keeps it across scenes.
        auto* object = engine::GameObject::Create("AdsManager");
        engine::GameObject::DontDestroyOnLoad(object);
        auto* ads = object->AddComponent<AdsManager>();
        ads->primaryAds = object->AddComponent<PrimaryRewardedAds>();
        ads->fallbackAds = object->AddComponent<FallbackRewardedAds>();
        app->RunFrames(2);
        if (c.loadedBefore) {
            ads->Init();
            app->RunFrames(15);
        }
        LoginManager::player->jewel = 0;
        PlayWithTheDriver(1);
        std::vector<std::string> revivals;
        player->onRevival = [&revivals](const char* way, bool revived) {
            revivals.push_back(std::string(way) + (revived ? "/revived" : "/lost"));
        };
        app->RunSeconds(1);
        KillTheCharacter();
        app->RunSeconds(1.6);
        ASSERT_TRUE(RevivalPopup::instance->ui->activeSelf());
        // The run's clock stands while the offer is open: real seconds pass for the ad.
        for (int i = 0; i < 60 * 8 && RevivalPopup::instance->ui->activeSelf(); ++i) app->RunFrames(1);
        EXPECT_FALSE(RevivalPopup::instance->ui->activeSelf());
        EXPECT_EQ(run->revivalCount, c.revived ? 1 : 0);
        EXPECT_EQ(run->clear, !c.revived);
        EXPECT_EQ(player->revivalTaken, c.revived);
        EXPECT_EQ(LoginManager::player->jewel, 0);
        EXPECT_EQ(revivals, std::vector<std::string>{c.revived ? "ad/revived" : "ad/lost"});
        if (c.revived) {
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            app->RunSeconds(3);
            EXPECT_FALSE(run->stop) << "the run goes on";
            EXPECT_GT(run->playerObj->GetLife(), engine::Decimal(0));
        }
        engine::GameObject::DestroyImmediate(object);
    }
    engine::Devices::Main().Reset();
}

// A shop visit whose offers neither level an owned buff nor build a recipe is rerolled once, when
// the shop shows its reroll, and an offer of the new deal is then taken.
TEST_F(DriverRun, AShopWithNothingToBuildOnIsRerolledOnceAVisit) {
    struct Case {
        const char* name;
        int rerolls;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"a reroll left", 2, {"buffShop/reroll", "buffShop/offer"}},
        {"none left", 0, {"buffShop/offer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PlayWithTheDriver(1);
        BuffShopUI* shop = GameUI::instance->buffShopUI;
        ASSERT_NE(shop, nullptr);
        shop->abilityResetMaxCount = shop->abilityResetCount = c.rerolls;
        // The start map's shop opens on its own and the run moves on once a pick is made.
        app->RunSeconds(4);
        std::vector<std::string> shopTaps;
        for (const std::string& tap : taps) {
            if (tap.rfind("buffShop/", 0) != 0) continue;
            // Which offer does not matter here.
            shopTaps.push_back(tap.rfind("buffShop/offer", 0) == 0 ? "buffShop/offer" : tap);
        }
        ASSERT_GE(shopTaps.size(), c.taps.size());
        shopTaps.resize(c.taps.size());
        EXPECT_EQ(shopTaps, c.taps);
        EXPECT_EQ(shop->abilityResetCount, c.rerolls > 0 ? c.rerolls - 1 : 0);
    }
}

// The swordman's duel shows timing rings; the driver taps each as it shrinks, off by its hand's
// error, so over the fight some rings are hit and some missed, and each is told once.
// The swordman draws its duel at random among its patterns, and may fall before it does: the
// stage is played on seeds until a run shows the rings.
TEST_F(DriverRun, TheDuelsRingsAreTappedAndSomeHitAndSomeMiss) {
    std::vector<int> numbers;
    int hits = 0;
    int misses = 0;
    for (const std::uint64_t seed : {7u, 1u, 2u}) {
        Restart();
        PlayWithTheDriver(3, seed);
        player->onDuel = [&](int ring, bool hit) {
            numbers.push_back(ring);
            (hit ? hits : misses) += 1;
        };
        RunToTheEnd(300);
        ASSERT_TRUE(ended.has_value());
        if (!numbers.empty()) break;
    }
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, 0);
    // Two rings can stand at once, so a later one may be told first.
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1) << "each ring once";
}

// With a sword equipped the guard button answers: over a few stages the driver's guard taps, timed
// by its own hand and held for the guard's length, meet hits, each told as one of the three
// results: some in the parry window, some later in the held guard, some too late; each stage is
// still won.
TEST_F(DriverRun, TheGuardTapsMeetHitsAndSomeComeTooLate) {
    std::map<std::string, int> results;
    int taps = 0;
    for (const int stage : {1, 4, 5, 7, 9}) {
        SCOPED_TRACE(stage);
        Restart();
        // Every stage at stage 4's strength: the pack's curve has a new account lose the later
        // ones, and what is asked here is the guard taps, not the curve.
        const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), stage);
        const auto fourth = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), 4);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(fourth, nullptr);
        row->stageAtk = fourth->stageAtk;
        row->stageHp = fourth->stageHp;
        runtest::Equip(EquipmentSlotType::WEAPON, ItemData::Rarity::COMMON, {});
        PlayWithTheDriver(stage);
        run->onGuard = [&results](const std::string& result, const std::string&) { ++results[result]; };
        RunToTheEnd(300);
        ASSERT_TRUE(ended.has_value());
        EXPECT_TRUE(ended->win);
        taps += player->guardTaps;
    }
    EXPECT_GT(taps, 0);
    EXPECT_GT(results["parried"], 0);
    EXPECT_GT(results["guarded"], 0) << "of " << taps << " taps";
    EXPECT_GT(results["failed"], 0);
    for (const auto& [result, count] : results) {
        EXPECT_TRUE(result == "parried" || result == "guarded" || result == "failed") << result;
    }
}

// A flying enemy ahead over a way that asks for no jump is met in the air: the driver jumps at it,
// and the sword's first jump is its rising attack.
TEST_F(DriverRun, AFlyingEnemyAheadIsJumpedAtWithTheRisingAttack) {
    runtest::Equip(EquipmentSlotType::WEAPON, ItemData::Rarity::COMMON, {});
    PlayWithTheDriver(1);
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    // Once the run is under way, where nothing ahead asks for a jump, a bomber comes in flying.
    MapAheadView view(scene->stageRoot->gameObject());
    const auto clearAhead = [&] {
        const float x = character->transform().position().x;
        const MapAheadView::Ahead ahead = view.Look(x, 10);
        return character->control && !character->opening && !ahead.gap && !ahead.block;
    };
    const double end = engine::Time::time() + 30;
    while (engine::Time::time() < end && !clearAhead()) app->RunFrames(1);
    ASSERT_TRUE(clearAhead());
    const int before = player->airAttackTaps;
    const engine::Vector3 at = character->transform().position();
    ASSERT_NE(SpawnSampleEnemy(*run, "201", {at.x + 6, at.y + 4, 0}), nullptr);
    bool rising = false;
    for (int f = 0; f < 120 && !rising; ++f) {
        app->RunFrames(1);
        rising = character->m_Anim->GetCurrentAnimatorStateInfo(0).IsName("JumpUpperAttack");
    }
    EXPECT_GT(player->airAttackTaps, before);
    EXPECT_TRUE(rising);
}

// The skill button is pressed whenever its glow shows a press would start the skill: each tap
// starts one, and a finished skill is soon started again (later only while a jump is in sight or
// in the air).
TEST_F(DriverRun, TheSkillButtonIsPressedWheneverItGlows) {
    PlayWithTheDriver(1);
    std::vector<double> uses;
    std::vector<double> ends;
    run->onSkillUse = [&uses](const std::string& kind) {
        if (kind == "CONTINUOUSSLASH") uses.push_back(engine::Time::time());
    };
    run->onSkillEnd = [&ends](const std::string& kind) {
        if (kind == "CONTINUOUSSLASH") ends.push_back(engine::Time::time());
    };
    RunToTheEnd(120);
    ASSERT_TRUE(ended.has_value());
    ASSERT_GT(uses.size(), 5u);
    EXPECT_EQ(player->skillTaps, static_cast<int>(uses.size())) << "a tap on the glowing button starts the skill";
    int soon = 0;
    for (const double end : ends) {
        const auto next = std::upper_bound(uses.begin(), uses.end(), end);
        if (next != uses.end() && *next - end < 0.5) ++soon;
    }
    EXPECT_GT(soon * 2, static_cast<int>(ends.size())) << soon << " of " << ends.size() << " started again within half a second";
}

// An account's first lost run: once the result has played out, the result screen places the
// first-death tutorial on the in-run screen, where the driver reads each of its pages, and the
// result then leads out.
TEST_F(DriverRun, TheFirstLostRunsDeathTutorialIsReadOnTheResultScreen) {
    LoginManager::player->firstDead = 0;
    LoginManager::player->jewel = 0;
    PlayWithTheDriver(1);
    app->RunSeconds(1);
    KillTheCharacter();
    RunToTheEnd(60);
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(ended->win);
    const auto read = std::find(taps.begin(), taps.end(), "tutorial/page0");
    ASSERT_NE(read, taps.end()) << "the first-death tutorial's pages were not tapped";
    EXPECT_LT(std::find(taps.begin(), taps.end(), "result/skip"), read);
    EXPECT_EQ(std::vector<std::string>(read, taps.end()),
              (std::vector<std::string>{"tutorial/page0", "tutorial/page1", "tutorial/page2"}));
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "Loading");
}

// The gold dungeon as the lobby starts it: the driver chases its maps' enemies to the goblin of its
// end map, whose chest ends the run as a win and pays the stage row's chest gold, the chest's own
// coins paying nothing however many are picked up.
TEST_F(DriverRun, TheGoldDungeonEndsAtTheGoblinsChestWhichPaysTheRowsGold) {
    // The gold read on the chest's frame is to be the chest's alone: on seed 3 no enemy's coin comes
    // in on that frame.
    Prepare(3);
    ASSERT_TRUE(LobbyUI::StartGoldDungeon()) << LobbyUI::lastRefusal;
    EXPECT_EQ(LoginManager::stageMode, StageMode::GOLDDUNGEON);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    // The loading screen (a stand-in here) comes first, then the "Game" scene it loads.
    app->RunFrames(1);
    PlayChosen();
    ASSERT_EQ(run->GetStageData()->mapType, StageData::MapType::GOLD);
    StartTheDriver();
    // The dungeon's maps first: their enemies pay their coins before the goblin comes.
    int goblins = 0;
    run->onEnemySpawned = [&](const EnemyObject& enemy) { goblins += dynamic_cast<const TreasureGoblinEnemyObj*>(&enemy) != nullptr; };
    int paidKills = 0;
    run->onEnemyKilled = [&](const EnemyObject&, const std::array<int, 4>& drops) { paidKills += drops[2] > 0; };
    GoblinTresureObj* chest = nullptr;
    int goldBefore = 0;
    int goldAtTheChest = -1;
    const double end = engine::Time::time() + 120;
    while (engine::Time::time() < end && !ended) {
        goldBefore = run->gold;
        app->RunFrames(1);
        if (GameManager::instance == nullptr) break;
        for (EnemyObject* enemy : run->enemyList) {
            if (auto* goblin = dynamic_cast<TreasureGoblinEnemyObj*>(enemy); goblin != nullptr) chest = goblin->goblinTresureObj;
        }
        if (chest != nullptr && chest->playerGet && goldAtTheChest < 0) {
            goldAtTheChest = run->gold;
            EXPECT_GT(paidKills, 3) << "the dungeon's enemies dropped coins";
            EXPECT_EQ(goldAtTheChest - goldBefore, run->GetStageData()->bossGold);
        }
    }
    ASSERT_TRUE(ended.has_value()) << chained.size() << " maps chained, the run did not end";
    EXPECT_TRUE(ended->win);
    ASSERT_NE(chest, nullptr) << "the end map places the goblin";
    EXPECT_TRUE(chest->playerGet);
    EXPECT_EQ(chained.back(), "102");
    EXPECT_EQ(goblins, 1) << "the end map's";
    EXPECT_EQ(run->gold, goldAtTheChest) << "the chest's coins pay nothing";
}

}  // namespace

// The gimmick stages as the driver plays them, the stage scrolling under the falling gimmicks: a
// leaf heals the character; each rock and meteor comes down on screen, or (over a pit) leaves
// through a map limit; each coin it leaves is picked up, cleared once off the screen, or still in
// sight as the run ends; the water stops the character's run.
TEST_F(DriverRun, EachGimmickStageReportsWhatBecomesOfItsLaunches) {
    struct Case {
        const char* name;
        int stage;
        std::set<std::string> onScreen;  // the lines of a launch that came down in sight
        bool eachLaunchEnds;
    };
    const Case cases[] = {
        {"stage 2, the leaf", 2, {"leafHeal"}, false},
        {"stage 5, meteors", 5, {"meteorLand", "meteorSmash"}, true},
        {"stage 8, rocks", 8, {"rockHit", "rockBreak"}, true},
        {"stage 6, the water", 6, {"waterStop"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PlayWithTheDriver(c.stage);
        std::vector<GameManager::GimmickAct> acts;
        run->onGimmick = [&acts](const GameManager::GimmickAct& act) { acts.push_back(act); };
        const double end = engine::Time::time() + 150;
        while (engine::Time::time() < end && !ended) app->RunFrames(1);
        ASSERT_TRUE(ended.has_value());
        double launched = 0;
        int inSight = 0;
        int lost = 0;
        double coinsLeft = 0;
        int coinsGone = 0;
        for (const GameManager::GimmickAct& act : acts) {
            if (act.event == "gimmickLaunch") launched += act.value;
            if (c.onScreen.count(act.event)) ++inSight;
            if (act.event == "rockLost" || act.event == "meteorLost") ++lost;
            if (act.event == "rockHit" || act.event == "rockBreak") ++coinsLeft;
            if (act.event == "meteorLand" || act.event == "meteorSmash") coinsLeft += act.value;
            if (act.event == "gimmickCoinPick" || act.event == "gimmickCoinClear") ++coinsGone;
        }
        ASSERT_GT(launched, 0);
        EXPECT_GT(inSight, lost);
        if (c.eachLaunchEnds) {
            EXPECT_EQ(inSight + lost, launched);
        }
        int coinsShown = 0;
        if (const auto* pool = scene->stageRoot->GetComponent<GimmickDropPool>()) {
            for (const GimmickDropPool::Drop& drop : pool->drops) {
                if (!drop.item->gameObject()->activeSelf()) continue;
                ++coinsShown;
                EXPECT_GT(drop.item->transform().position().x, -13) << "a coin off the screen stays shown";
            }
        }
        EXPECT_EQ(coinsGone + coinsShown, coinsLeft);
    }
}
