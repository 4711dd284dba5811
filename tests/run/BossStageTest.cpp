// The chapter stages of the sample pack that name a boss, played by the driver's player as the main
// job plays them: the stage's own boss makes its entrance at the stage's end and fights.
#include "SampleStageFixture.h"

#include "app/AutoPlay.h"
#include "bosses/SkeletonDefenderBossObj.h"
#include "character/PlayerZero.h"
#include "character/PlayerZero2.h"
#include "character/WeaponObj.h"
#include "data/EquipmentData.h"
#include "data/ItemData.h"
#include "enemies/EnemyObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class BossStage : public runtest::SampleStage {
protected:
    struct Act {
        std::string boss;
        std::string act;
        bool midBoss = false;
    };

    BossStage() {
        // Where the result screen's confirm leads.
        engine::SceneManager::Register("Loading", [] {});
        engine::SceneManager::Register("Lobby", [] {});
    }
    ~BossStage() override {
        player.reset();
        engine::Time::SetTimeScale(1);
    }

    // Chapter stage n on the main job's own seed with the driver at the buttons, until the named
    // boss has drawn its first pattern or the run ends.
    void PlayToItsBoss(int chapterStage, const std::string& boss, double seconds) {
        engine::Random::Global().Seed(1);
        Play(chapterStage);
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        run->onRunEnd = [this](const GameManager::RunResult& result) { ended = result; };
        run->onBossAct = [this](const EnemyObject& b, const char* className, const char* act, int) {
            acts.push_back({className, act, b.midBoss});
        };
        player = std::make_unique<AutoPlay>();
        player->Start();
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && !ended && GameManager::instance != nullptr && !(Drew(boss) && untilDrawn)) {
            app->RunFrames(1);
        }
    }
    bool Drew(const std::string& boss) const {
        for (const Act& a : acts) {
            if (a.boss == boss && a.act == "pattern" && !a.midBoss) return true;
        }
        return false;
    }
    bool Met(const std::string& boss) const {
        for (const Act& a : acts) {
            if (a.boss == boss && a.act == "boss" && !a.midBoss) return true;
        }
        return false;
    }

    struct StageBoss {
        int stage;
        const char* boss;
    };
    // A new boot, with nothing seen yet, plays the stage to its boss. From stage 5 on the pack asks
    // more of the account than the test's new one has; `firstChapterStrength` plays the stage's
    // maps and boss with stage 4's scaling instead, so the boss's own fight is what is tried.
    void PlayAfresh(const StageBoss& c, bool firstChapterStrength = false) {
        Boot();
        acts.clear();
        ended.reset();
        if (firstChapterStrength) AtFirstChapterStrength(c.stage);
        PlayToItsBoss(c.stage, c.boss, 300);
    }
    void AtFirstChapterStrength(int chapterStage) {
        const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), chapterStage);
        const auto fourth = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), 4);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(fourth, nullptr);
        row->stageAtk = fourth->stageAtk;
        row->stageHp = fourth->stageHp;
    }

    // Set: the play stops at the boss's first pattern; else it goes on to the run's end.
    bool untilDrawn = true;
    std::unique_ptr<AutoPlay> player;
    std::vector<Act> acts;
    std::optional<GameManager::RunResult> ended;
};

TEST_F(BossStage, EachStageNamingABossMeetsItAtItsEnd) {
    const StageBoss cases[] = {{3, "SwordmanBossObj"}, {4, "SlimeBoss"},
                               {5, "DragonBoss"},      {7, "RavenBoss"},
                               {8, "MageBossObj"},     {9, "SkeletonDefenderBossObj"},
                               {10, "PrototypeBossObj3"}};
    for (const StageBoss& c : cases) {
        SCOPED_TRACE(c.stage);
        PlayAfresh(c, c.stage >= 5);
        std::string seen;
        for (const Act& a : acts) seen += a.boss + " " + a.act + "; ";
        EXPECT_TRUE(Met(c.boss)) << (ended ? "the run ended first" : "no entrance in time") << ": " << seen;
        EXPECT_TRUE(Drew(c.boss)) << "and it fights";
    }
}

// The fights the driver wins with a new account: the boss dies and the run ends as a win; on the
// first chapter's stages at the pack's values, on the later ones at the first chapter's strength.
TEST_F(BossStage, TheDriverBeatsTheChapterBosses) {
    const StageBoss cases[] = {{3, "SwordmanBossObj"}, {4, "SlimeBoss"}, {5, "DragonBoss"}, {9, "SkeletonDefenderBossObj"},
                                {10, "PrototypeBossObj3"}};
    untilDrawn = false;
    for (const StageBoss& c : cases) {
        SCOPED_TRACE(c.stage);
        PlayAfresh(c, c.stage >= 5);
        ASSERT_TRUE(ended.has_value());
        EXPECT_TRUE(ended->win);
        EXPECT_TRUE(std::any_of(acts.begin(), acts.end(), [&](const Act& a) { return a.boss == c.boss && a.act == "death"; }));
    }
}

// The weapon and combo movesets under the driver's taps: with the sword an account carries from
// its equipment tutorial on, and the weapon moveset also with none (a new account's first stages),
// the run goes on to the stage's boss, which fights.
TEST_F(BossStage, TheWeaponAndComboMovesetsCarryTheDriversRunToTheBoss) {
    struct Case {
        const char* moveset;
        bool sword;
        bool (*carries)(CharacterObject*);
    };
    const auto weapon = [](CharacterObject* c) { return dynamic_cast<PlayerZero2*>(c) != nullptr; };
    const auto combo = [](CharacterObject* c) { return dynamic_cast<PlayerZero*>(c) != nullptr; };
    const Case cases[] = {{"Player/Zero2", true, weapon}, {"Player/Zero2", false, weapon}, {"Player/Zero", true, combo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moveset) + (c.sword ? " with the sword" : " with no weapon"));
        Boot();
        acts.clear();
        ended.reset();
        characterTemplate = c.moveset;
        if (c.sword) {
            auto sword = std::make_shared<EquipmentData>();
            sword->SetData(*store->GetEquipmentData("sword1"));
            LoginManager::player->SetEquip(static_cast<int>(EquipmentSlotType::WEAPON), sword);
        }
        PlayToItsBoss(3, "SwordmanBossObj", 200);
        EXPECT_TRUE(c.carries(run->playerObj)) << "the run made the template's class";
        EXPECT_TRUE(Met("SwordmanBossObj")) << (ended ? "the run ended first" : "no entrance in time");
        EXPECT_TRUE(Drew("SwordmanBossObj")) << "and it fights";
    }
}

// Standing at its place through the fight, the character swings as it does on the way: each
// tap's clip plays through and switches the swing's box on, and the attack button's taps wear the
// skeleton's guard down to a knock-out.
TEST_F(BossStage, TappedSwingsPlayThroughAndBreakTheSkeletonsGuard) {
    AtFirstChapterStrength(9);
    PlayToItsBoss(9, "SkeletonDefenderBossObj", 300);
    auto* boss = dynamic_cast<SkeletonDefenderBossObj*>(run->bossObj);
    ASSERT_NE(boss, nullptr);
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character->weaponObj, nullptr);
    // The driver's hands off: only the taps below swing.
    player.reset();
    if (GameUI::instance->autoAttackOn) GameUI::instance->AutoAttackClick();
    const double end = engine::Time::time() + 30;
    while (!boss->defence && engine::Time::time() < end && !ended) app->RunFrames(1);
    ASSERT_TRUE(boss->defence) << "a leap lands and the guard goes up";

    int swingBoxes = 0;
    for (int tap = 0; tap < 8 && !boss->groggy; ++tap) {
        GameUI::instance->AttackButtonClick();
        GameUI::instance->AttackButtonRelease();
        bool boxOn = false;
        for (int frame = 0; frame < 11; ++frame) {
            app->RunFrames(1);
            for (const AttackEffectObject* box : character->weaponObj->atkEffectList) boxOn = boxOn || box->gameObject()->activeSelf();
        }
        swingBoxes += boxOn ? 1 : 0;
    }
    EXPECT_GT(swingBoxes, 0) << "no swing played on to its box";
    EXPECT_TRUE(boss->groggy);
}

}  // namespace
