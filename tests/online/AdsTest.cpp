/*
 * Follows a rewarded ad from the manager's request, through the primary or the fallback adapter,
 * to the payout in onReward, with local networks that the tests steer. Work reported by a network
 * passes through the Dispatcher and runs some frames later on the main thread, so a test asks for
 * an ad, runs the app and then reads what was paid. The devices, the Dispatcher and the time scale
 * are shared by the whole process, so their state is reset around the tests. Network settings have
 * to be made before Init starts the loading.
 */
#include "online/AdsManager.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "run/GameManager.h"
#include "run/RevivalPopup.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalFallbackAdNetwork.h"
#include "engine/devices/LocalPrimaryAdNetwork.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using AdsReward = AdsManager::AdsReward;

// The ad manager with both adapters on the local networks, started and with its ads loaded.
class AdsTest : public ::testing::Test {
protected:
    // The reset comes first because it decides which network objects exist: pointers fetched
    // earlier would refer to the old ones. Actions left in the Dispatcher by another test are
    // dropped before a manager can run them.
    AdsTest() {
        engine::Devices::Main().Reset();
        Dispatcher::instance().Clear();
        // Devices keeps ownership; the fixture holds plain pointers to set answers and read the
        // networks' records.
        primaryNet = dynamic_cast<engine::LocalPrimaryAdNetwork*>(engine::Devices::Main().primaryAds.get());
        fallbackNet = dynamic_cast<engine::LocalFallbackAdNetwork*>(engine::Devices::Main().fallbackAds.get());
        auto* object = engine::GameObject::Create("AdsManager");
        manager = object->AddComponent<AdsManager>();
        primary = object->AddComponent<PrimaryRewardedAds>();
        fallback = object->AddComponent<FallbackRewardedAds>();
        manager->primaryAds = primary;
        manager->fallbackAds = fallback;
        // Time scale and thread are noted at the moment of the payout, since a test reads them
        // later, when the scale may have changed again.
        manager->onReward = [this](AdsReward kind, int value) {
            paid.push_back({kind, value});
            scaleAtPayout = engine::Time::timeScale();
            payoutThread = std::this_thread::get_id();
        };
        manager->onShopAdsFail = [this] { ++shopFails; };
        // Lets the components start. Init is left to the test, which may first change how the
        // networks behave.
        app.RunFrames(2);
    }

    // Call it after setting ready, reward or the delivery mode, so that the first loads already
    // meet them. The 15 frames cover the initialisation and the answers to the loads.
    void InitAndLoad() {
        manager->Init();
        app.RunFrames(15);
    }

    struct Payout {
        AdsReward kind;
        int value;
        // Lets whole payout lists be compared, so kind, value, order and number are checked
        // together.
        bool operator==(const Payout&) const = default;
    };
    // Constructed before the constructor's body creates any game object, and destroyed after the
    // members below it.
    engine::Application app;
    engine::LocalPrimaryAdNetwork* primaryNet = nullptr;
    engine::LocalFallbackAdNetwork* fallbackNet = nullptr;
    AdsManager* manager = nullptr;
    PrimaryRewardedAds* primary = nullptr;
    FallbackRewardedAds* fallback = nullptr;
    std::vector<Payout> paid;
    int shopFails = 0;
    // -1 stands for no payout yet, as a frozen game has the valid scale 0.
    float scaleAtPayout = -1;
    std::thread::id payoutThread;
};

struct Ran {
    int id;
    int64_t frame;
    double at;
    std::thread::id thread;
};

TEST_F(AdsTest, DispatcherRunsForeignActionsOnTheMainThreadInOrderOneAFrame) {
    std::vector<Ran> ran;
    const double postedAt = engine::Time::unscaledTime();
    // The thread is joined before any frame runs, so all three actions are waiting when the first
    // drain starts.
    std::thread network([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is copied because the loop is over by the time the action runs; the vector
            // outlives the actions and is taken by reference.
            Dispatcher::instance().Invoke([&ran, i] {
                ran.push_back({i, engine::Time::frameCount(), engine::Time::unscaledTime(), std::this_thread::get_id()});
            });
        }
    });
    network.join();
    app.RunSeconds(1.0);
    // The checks below index the vector, so a wrong size has to end the test here.
    ASSERT_EQ(ran.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ran[i].id, i);
        EXPECT_EQ(ran[i].thread, std::this_thread::get_id());
        if (i > 0) {
            // Actions of one batch are spread over frames: if the first runs in frame 20, the
            // others run in 21 and 22.
            EXPECT_EQ(ran[i].frame, ran[i - 1].frame + 1);
        }
    }
    // A batch waits at least 0.1 seconds of unscaled time after it was posted.
    EXPECT_GE(ran[0].at - postedAt, 0.1);
    EXPECT_FALSE(manager->pendingOn);
}

TEST_F(AdsTest, ActionsAddedDuringADrainRunInTheNextDrainAfterTheBatch) {
    std::vector<int> order;
    Dispatcher::instance().Invoke([&] { order.push_back(1); });
    Dispatcher::instance().Invoke([&] { order.push_back(2); });
    // Stops inside the delay: the batch of 1 and 2 is pending but has not started, which is the
    // moment at which 3 must be added.
    ASSERT_TRUE(app.RunUntil([&] { return manager->pendingOn; }, 1.0));
    std::thread late([&] { Dispatcher::instance().Invoke([&] { order.push_back(3); }); });
    late.join();
    // Shorter than the 0.1 second delay, so nothing may have run yet.
    app.RunSeconds(0.05);
    EXPECT_TRUE(order.empty()) << "the batch waits its delay";
    app.RunSeconds(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdsTest, DispatcherDrainsWhileTheTimeScaleIsZero) {
    // Scaled time stands still from here on, so the delay before a drain must be counted in
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    bool ran = false;
    Dispatcher::instance().Invoke([&] { ran = true; });
    app.RunSeconds(0.5);
    EXPECT_TRUE(ran) << "a revival payout runs while its popup holds the time scale at 0";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AdsTest, AThrowingActionHoldsBackNeitherItsBatchNorLaterDrains) {
    std::vector<int> order;
    // Placed first, so that the second action can run only if the drain goes on after the
    // exception.
    Dispatcher::instance().Invoke([] { throw std::runtime_error("payout failed"); });
    Dispatcher::instance().Invoke([&] { order.push_back(2); });
    app.RunSeconds(0.5);
    Dispatcher::instance().Invoke([&] { order.push_back(3); });
    app.RunSeconds(0.5);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    // The pending mark must fall even though an action threw; the third action shows that a later
    // drain still starts.
    EXPECT_FALSE(manager->pendingOn);
}

TEST_F(AdsTest, ThePrimaryServesWhenItHasAnAdAndTheFallbackAfterItIsSpent) {
    InitAndLoad();
    manager->StaminaAd();
    app.RunSeconds(0.5);
    EXPECT_EQ(paid, (std::vector<Payout>{{AdsReward::STAMINA, 0}}));
    EXPECT_TRUE(fallbackNet->shown.empty());
    EXPECT_FALSE(manager->adsOn);

    // The stamina ad has just been used up, so the second request finds the primary without one.
    // It is served by the fallback and adds a single load, for that kind.
    const size_t loadsBefore = primaryNet->loads.size();
    manager->StaminaAd();
    app.RunSeconds(0.5);
    EXPECT_EQ(fallbackNet->shown, (std::vector<std::string>{"Stamina"}));
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_EQ(primaryNet->loads.size(), loadsBefore + 1) << "the primary reloads the kind it lacks";
}

TEST_F(AdsTest, WithoutAPrimaryAdTheFallbackIsAskedAndThePrimaryLoadsEveryKind) {
    // Set before loading, so the primary ends its first round without an ad of any kind.
    primaryNet->ready = false;
    InitAndLoad();
    const size_t loadsBefore = primaryNet->loads.size();
    manager->StaminaAd();
    app.RunSeconds(0.5);
    EXPECT_EQ(fallbackNet->shown, (std::vector<std::string>{"Stamina"}));
    // Here one request starts a full round of nine loads, against the single one when just the
    // asked kind was spent.
    EXPECT_EQ(primaryNet->loads.size(), loadsBefore + 9);
}

TEST_F(AdsTest, PrimaryRewardTextsDecideThePayout) {
    struct Case {
        const char* name;
        AdsReward kind;
        const char* type;
        size_t payouts;
        int shopFails;
    };
    // The text "NONE" is the one that withholds the payout, and for gold the shop is told as well.
    // Any other text pays, whether it names a kind or not.
    const Case cases[] = {
        {"stamina NONE pays nothing", AdsReward::STAMINA, "NONE", 0, 0},
        {"gold NONE tells the shop", AdsReward::GOLD, "NONE", 0, 1},
        {"a text naming no kind pays", AdsReward::STAMINA, "Reward", 1, 0},
        {"a kind's name pays", AdsReward::JEWEL, "GOLD", 1, 0},
    };
    InitAndLoad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paid.clear();
        shopFails = 0;
        primaryNet->reward = {c.type, 1};
        // Showing an ad spends it, and stamina is asked for twice in this table, so a case starts
        // from a newly loaded set.
        primary->CreateAndLoadRewardedAd();
        app.RunFrames(15);
        // Without a primary ad the manager would turn to the fallback, and its payout would say
        // nothing about the reward text.
        ASSERT_TRUE(primary->HasAd(c.kind));
        if (c.kind == AdsReward::STAMINA) manager->StaminaAd();
        if (c.kind == AdsReward::GOLD) manager->GoldAd();
        if (c.kind == AdsReward::JEWEL) manager->JewelAd();
        app.RunSeconds(0.5);
        EXPECT_EQ(paid.size(), c.payouts);
        EXPECT_EQ(shopFails, c.shopFails);
    }
}

TEST_F(AdsTest, APrimaryRewardFromAnotherThreadIsWrittenAndPaidOnTheMainThread) {
    // The reward callback now comes from a thread of the network's own, so the adapter has to hand
    // it over before touching its fields.
    primaryNet->rewardDelivery.SetMode(engine::CallbackDelivery::Mode::OTHER_THREAD);
    primaryNet->reward = {"REVIVAL", 2.6};
    InitAndLoad();
    bool restored = false;
    manager->onRestoreRevivalTimeScale = [&] {
        restored = true;
        engine::Time::SetTimeScale(1.0f);
    };
    engine::Time::SetTimeScale(0.0f);  // the revival popup froze the run
    manager->RevivalAd();
    // Waits for the network's thread without running a frame: the reward has been reported, but
    // its action is still queued.
    primaryNet->rewardDelivery.WaitForThreads();
    EXPECT_EQ(primary->rewardType, 0) << "nothing is written off the main thread";
    app.RunSeconds(0.5);
    EXPECT_TRUE(restored);
    EXPECT_EQ(paid, (std::vector<Payout>{{AdsReward::REVIVAL, 0}}));
    EXPECT_EQ(payoutThread, std::this_thread::get_id());
    EXPECT_EQ(primary->rewardType, static_cast<int>(AdsReward::REVIVAL));
    // The amount 2.6 is rounded to 3, not cut to 2. It is kept on the adapter and does not become
    // the paid value, which is 0.
    EXPECT_EQ(primary->rewardAmount, 3);
}

TEST_F(AdsTest, TheFallbackPlaysTheSharedPlacementsOfTheDungeons) {
    primaryNet->ready = false;
    InitAndLoad();
    manager->GoldDungeonAd();
    app.RunSeconds(0.5);
    // The gold dungeon plays the placement "Revival" yet is paid as GoldDungeon, so the payout
    // must follow the request and not the placement's name.
    EXPECT_EQ(fallbackNet->shown, (std::vector<std::string>{"Revival"}));
    EXPECT_EQ(paid, (std::vector<Payout>{{AdsReward::GoldDungeon, 0}}));
}

TEST_F(AdsTest, AFallbackRevivalRestoresTheTimeScaleBeforeItsHandler) {
    primaryNet->ready = false;
    InitAndLoad();
    engine::Time::SetTimeScale(0.0f);
    manager->RevivalAd();
    app.RunSeconds(0.5);
    ASSERT_EQ(paid.size(), 1u);
    // Compares the scale seen inside the handler: a restore that came after the payout would leave
    // 0 here.
    EXPECT_EQ(scaleAtPayout, 1.0f);
}

TEST_F(AdsTest, AFallbackCompletionForAnEarlierPlacementPaysNothing) {
    primaryNet->ready = false;
    InitAndLoad();
    manager->StaminaAd();
    // The stamina ad is already showing with its completion outstanding. The network and the
    // adapter's own load mark are both turned off, so the patrol request finds nothing to show.
    fallbackNet->ready = false;
    fallback->adsLoad["FastPatrol"] = false;
    manager->PatrolAD();  // asked before the stamina ad completes, and has no ad
    app.RunSeconds(0.5);
    // The patrol request has replaced the stamina one, so the late stamina completion no longer
    // matches, and the patrol ad never played.
    EXPECT_TRUE(paid.empty());
}

TEST_F(AdsTest, GoldWithoutAnyAdTellsTheShopAndThenTheFallbackPays) {
    primaryNet->ready = false;
    InitAndLoad();
    manager->GoldAd();
    // Checked before any frame runs: the shop is told within the GoldAd call itself, and the
    // fallback's payout follows later.
    EXPECT_EQ(shopFails, 1);
    app.RunSeconds(0.5);
    EXPECT_EQ(paid, (std::vector<Payout>{{AdsReward::GOLD, 0}}));
}

// A network that reports a completion twice, as a flaky network may.
class TwiceCompletingNetwork : public engine::LocalFallbackAdNetwork {
public:
    // The placement is copied into a string because the delivery may run after the caller's view
    // has ended. Both completions go out in one delivery, so no frame passes between them.
    void Show(std::string_view placement, ShowListener listener) override {
        shown.emplace_back(placement);
        const std::string name(placement);
        delivery.Deliver([listener, name] {
            listener.onComplete(name, Completion::COMPLETED);
            listener.onComplete(name, Completion::COMPLETED);
        });
    }
};

TEST(AdsFallback, ADuplicateCompletionPaysOnce) {
    engine::Application app;
    engine::Devices::Main().Reset();
    Dispatcher::instance().Clear();
    // Must follow the reset, which would replace it, and precede the adapter, so that the adapter
    // starts on this network. That order is why the test does not use the fixture.
    engine::Devices::Main().fallbackAds = std::make_unique<TwiceCompletingNetwork>();
    auto* object = engine::GameObject::Create("AdsManager");
    auto* manager = object->AddComponent<AdsManager>();
    auto* fallback = object->AddComponent<FallbackRewardedAds>();
    // No primary adapter is set, so the box request has to be served by the fallback.
    manager->fallbackAds = fallback;
    std::vector<std::pair<AdsReward, int>> paid;
    manager->onReward = [&](AdsReward kind, int value) { paid.emplace_back(kind, value); };
    app.RunFrames(2);
    manager->Init();
    app.RunFrames(3);
    // The argument travels through the ad to the payout: 101 comes back as the value, where the
    // other requests pay 0.
    manager->BoxAd(101);
    app.RunSeconds(1.0);
    EXPECT_EQ(paid, (std::vector<std::pair<AdsReward, int>>{{AdsReward::RANDOMBOX, 101}}));
    // Once paid, the adapter holds no reward, so the second completion finds nothing left to pay.
    EXPECT_EQ(fallback->reward, AdsReward::NONE);
    // The devices outlive the test, so the network that completes twice is removed from them.
    engine::Devices::Main().Reset();
}

TEST(AdsPrimary, InitBeforeThePrimaryFinishedItsStartLoadsOnceItFinishes) {
    engine::Application app;
    engine::Devices::Main().Reset();
    auto* primaryNet = dynamic_cast<engine::LocalPrimaryAdNetwork*>(engine::Devices::Main().primaryAds.get());
    auto* object = engine::GameObject::Create("AdsManager");
    auto* manager = object->AddComponent<AdsManager>();
    auto* primary = object->AddComponent<PrimaryRewardedAds>();
    manager->primaryAds = primary;
    app.RunFrames(1);  // started, the initialisation not answered yet
    ASSERT_FALSE(primary->initFinish);
    // Too early to load: Init just leaves the firstCreate mark, and the nine loads follow when the
    // network answers its initialisation.
    manager->Init();
    EXPECT_TRUE(primary->firstCreate);
    EXPECT_TRUE(primaryNet->loads.empty());
    app.RunFrames(15);
    EXPECT_EQ(primaryNet->loads.size(), 9u);
}

}  // namespace

namespace {

TEST_F(AdsTest, ARevivalAdGivesBackTheRunsOwnTimeScaleAndRevives) {
    struct Case {
        const char* name;
        bool primaryReady;
    };
    const Case cases[] = {{"the primary network", true}, {"the fallback network", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        primaryNet->ready = c.primaryReady;
        primaryNet->reward = {"REVIVAL", 1};
        InitAndLoad();
        auto* popup = engine::GameObject::Create("RevivalPopup")->AddComponent<RevivalPopup>();
        auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // A scale other than 1 shows that the run's own value is given back; restoring a fixed 1
        // would fail the check.
        engine::Time::SetTimeScale(0.5f);  // the run was in slow motion
        // Opening the popup freezes the run, so the scale goes from 0.5 to 0 and must be back at
        // 0.5 after the ad.
        popup->TimerOn();
        ASSERT_EQ(engine::Time::timeScale(), 0.0f);
        manager->RevivalAd();
        app.RunSeconds(0.5);
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        EXPECT_EQ(run->revivalCount, 1);
        EXPECT_FALSE(popup->open);
        EXPECT_TRUE(popup->revived);
        // The next network gets a popup and a run of its own, so revivalCount is again expected to
        // be 1, not 2.
        engine::GameObject::DestroyImmediate(popup->gameObject());
        engine::GameObject::DestroyImmediate(run->gameObject());
        engine::Time::SetTimeScale(1.0f);
        paid.clear();
    }
}

}  // namespace
