// The "Game" scene's start-up: the run controller's creation and Init, the scene root's start-up
// sequence, the opening of the stage by its kind, the play-area limits and the music.
#include "GameSceneFixture.h"

#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Templates.h"
#include "engine/render/Screen.h"
#include "lobby/TutorialObj.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "online/LoadingSceneController.h"
#include "run/BackgroungLoop.h"
#include "run/MapObject.h"
#include "RunFixture.h"

#include <gtest/gtest.h>

namespace {

using Type = StageData::MapType;

// The controller reads the measured frame rate and the stage mode as it is created: both values
// are checked right after AddComponent, with no call to Init. The limit of 40 belongs to the
// faster side, so 39.9 gives a target of 30 and 40 gives 60. Of the modes tried, 6 shortens the
// boss timer from 120 to 30.
TEST(RunController, FrameRateAndBossTimerAtCreation) {
    struct Case {
        const char* name;
        float measuredFps;
        int mode;
        int fps;
        float bossTimer;
    } const cases[] = {
        {"just under 40 plays at 30", 39.9f, 1, 30, 120},
        {"40 plays at 60", 40, 1, 60, 120},
        {"tournament boss timer", 60, 6, 60, 30},
        {"infinite mode boss timer", 60, 5, 60, 120},
    };
    engine::Application app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both statics have to be in place before AddComponent below, since nothing is read again
        // between creation and the checks.
        LoginManager::checkFps = c.measuredFps;
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        auto* object = engine::GameObject::Create("GameManager");
        auto* run = object->AddComponent<GameManager>();
        EXPECT_EQ(engine::Time::targetFrameRate(), c.fps);
        EXPECT_FLOAT_EQ(run->bossTimer, c.bossTimer);
        // Destroyed at once, so the next case creates its controller without the previous one
        // still alive.
        engine::GameObject::DestroyImmediate(object);
    }
    // These are static members that outlive the case; left alone, mode 5 from the last row would
    // carry over into whatever runs next in the process.
    LoginManager::checkFps = 0;
    LoginManager::stageMode = StageMode::CHAPTER;
}

class GameScene : public runtest::GameSceneFixture {};

// Init is given its settings as text. A pair is split at the slash, and some pairs are also
// divided by 1000: the box delay "5000/12500" becomes 5 and 12.5, and the rock range "-2000/3500"
// becomes -2 and 3.5. The box height "1.5/-2.25" and the rock count "2/4" are taken as written, so
// a setting's unit depends on its key.
TEST_F(GameScene, InitReadsTheRunSettingsAndResetsTheRun) {
    Setting("mode_infinite_windField", "5");
    Setting("stageLevelMaxExp", "30");
    Setting("stageLevelAddExp", "7");
    Setting("bonusBoxRandomY", "1.5/-2.25");
    Setting("bonusBoxDelay", "5000/12500");
    Setting("gimmick_rock_randomX", "-2000/3500");
    Setting("gimmick_rock_randomNum", "2/4");
    Setting("gimmick_startDelay", "2.5");
    // These four fields are dirtied first; the zeros expected after Init then prove a reset and
    // not just a fresh object's defaults.
    run->gold = 40;
    run->sp = 120;
    run->scroll[3] = 2;
    run->revivalCount = 1;
    run->Init();
    EXPECT_EQ(run->infiniteWindFieldMax, 5);
    EXPECT_EQ(run->maxExp, 30);
    EXPECT_EQ(run->levelAddExp, 7);
    EXPECT_EQ(run->bonusBoxRandomY, (std::array<float, 2>{1.5f, -2.25f}));
    EXPECT_EQ(run->bonusBoxDelay, (std::array<float, 2>{5, 12.5f}));
    EXPECT_EQ(run->gimmick_rock_randomX, (std::array<float, 2>{-2, 3.5f}));
    EXPECT_EQ(run->gimmick_rock_randomNum, (std::array<int, 2>{2, 4}));
    EXPECT_FLOAT_EQ(run->gimmick_startDelay, 2.5f);
    EXPECT_EQ(run->gold, 0);
    EXPECT_EQ(run->sp, engine::Decimal(0));
    EXPECT_EQ(run->scroll, (std::array<int, 6>{}));
    EXPECT_EQ(run->revivalCount, 0);
    EXPECT_TRUE(run->gamePlaying);
    // No setting for this one is written above, so 10 is what Init leaves without any help from
    // the test.
    EXPECT_EQ(run->maxGold, 10);
}

// Opening a playable stage lays exactly one map straight away, while the scroll waits for a short
// delay. The controller's list of maps, the stage root's width and the chained callback must all
// agree on that first map.
TEST_F(GameScene, StartUpLaysTheStartMapAndScrollsAfterTheDelay) {
    PlayableStage(11, Type::STAGE);
    std::vector<std::pair<std::string, int>> chained;
    // Hooked up before Open because the start map is chained during the opening itself; a later
    // hook would miss slot 0.
    run->onMapChained = [&](const std::string& name, int slot) { chained.emplace_back(name, slot); };
    Open(11, 1);
    EXPECT_EQ(run->gameSceneManager, scene);
    EXPECT_EQ(scene->playerRoot->transform().localPosition(), (engine::Vector3{-5.5f, 0, 0}));
    ASSERT_EQ(run->mapObjects.size(), 1u);
    const MapObject* start = run->mapObjects[0];
    EXPECT_TRUE(start->GetStartMap());
    EXPECT_EQ(start->transform().parent(), &scene->stageRoot->transform());
    EXPECT_EQ(start->transform().localPosition(), (engine::Vector3{-12.2f, 0, 0}));
    EXPECT_FLOAT_EQ(run->mapWidth, 32);
    EXPECT_EQ(run->mapUseNum, 1);
    EXPECT_EQ(run->chapterMapWidth, (std::vector<float>{25}));
    // The next map begins where this one ends: the start map sits at -12.2 and is 32 wide, so
    // -12.2 + 32 = 19.8.
    EXPECT_FLOAT_EQ(run->nextMapStartPosition.x, 19.8f);
    EXPECT_FLOAT_EQ(scene->stageRoot->mapWidth, 32);
    EXPECT_EQ(chained, (std::vector<std::pair<std::string, int>>{{"100", 0}}));

    // The two waits bracket the delay: still at rest after 0.05 seconds, moving by 0.15. The map
    // is already laid by then, so only the movement is held back.
    EXPECT_FALSE(scene->stageRoot->moveOn);
    app.RunSeconds(0.05);
    EXPECT_FALSE(scene->stageRoot->moveOn);
    app.RunSeconds(0.1);
    EXPECT_TRUE(scene->stageRoot->moveOn);
    // Taken once the scroll is running, so the distance below covers one full second: about 10
    // units to the left, with half a unit of slack for frame steps.
    const float x = scene->stageRoot->transform().localPosition().x;
    app.RunSeconds(1);
    EXPECT_NEAR(scene->stageRoot->transform().localPosition().x, x - 10, 0.5f);
}

// A gold stage opens paused while a runner crosses the screen. The crossing ends the pause first,
// and only after a further short delay does the scroll start, so the two flags change at different
// moments and are checked apart.
TEST_F(GameScene, GoldStageIsPausedUntilItsRunnerHasCrossed) {
    PlayableStage(201, Type::GOLD);
    LoginManager::player = std::make_shared<Player>();
    app.templates().Register("Test/Runner", [](engine::GameObject* parent) {
        return engine::GameObject::Create("Runner", parent);
    });
    // The opening takes its runner from index 17, so the list needs at least 18 entries; the
    // others stay empty.
    prefabs->enemyCharacterPrefabs.assign(18, "");
    prefabs->enemyCharacterPrefabs[17] = "Test/Runner";
    Open(201, 2);
    EXPECT_TRUE(run->pause);
    ASSERT_EQ(scene->enemyRoot->transform().childCount(), 1);
    engine::GameObject* runner = scene->enemyRoot->transform().GetChild(0)->gameObject();
    // A handle and not the raw pointer, because the opening destroys the runner and the last check
    // must be able to ask whether it still exists.
    const engine::Handle<engine::GameObject> alive(runner);
    EXPECT_EQ(runner->name, "GoldOpeningGoblin");
    EXPECT_FLOAT_EQ(runner->transform().position().x, -15);
    // 30 units a second from x -15 to x 15.
    app.RunSeconds(0.9);
    EXPECT_TRUE(run->pause);
    // The crossing takes 30 / 30 = 1 second. At 0.9 the run is still paused, at 1.05 the pause is
    // over but the scroll is at rest, and by 1.17 the start delay has passed too.
    app.RunSeconds(0.15);
    EXPECT_FALSE(run->pause);
    EXPECT_FALSE(scene->stageRoot->moveOn);
    app.RunSeconds(0.12);
    EXPECT_TRUE(scene->stageRoot->moveOn);
    EXPECT_FALSE(alive);
}

// Here time alone never starts the stage within the wait: two seconds, far longer than the usual
// delay, leave the scroll at rest. GameStartAfterPopup then starts the scroll and the gimmick
// routine within the call, with no frame run in between.
TEST_F(GameScene, DailyDungeonStartsWhenItsPopupCloses) {
    PlayableStage(501, Type::DAILY);
    LoginManager::player = std::make_shared<Player>();
    Open(501, 4);
    app.RunSeconds(2);
    EXPECT_FALSE(scene->stageRoot->moveOn);
    scene->GameStartAfterPopup();
    EXPECT_TRUE(scene->stageRoot->moveOn);
    EXPECT_FALSE(scene->mapGimmickRoutine.IsNone());
}

// The scroll starts on both stages; only the gimmick routine differs. Checking moveOn first shows
// that 1003 has really started, so its missing routine is not simply a stage still waiting for its
// delay.
TEST_F(GameScene, MapGimmicksRunExceptOnStage1003) {
    struct Case {
        int uid;
        bool gimmicks;
    } const cases[] = {{1003, false}, {1004, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        PlayableStage(c.uid, Type::STAGE);
        Open(c.uid, 1);
        app.RunSeconds(0.2);
        EXPECT_TRUE(scene->stageRoot->moveOn);
        EXPECT_EQ(scene->mapGimmickRoutine.IsNone(), !c.gimmicks);
        // The run controller is shared by the cases but the scene is not: the old one is removed
        // so that the next Open starts from its own scene.
        engine::GameObject::DestroyImmediate(scene->gameObject());
    }
}

// No row is registered for 999. The opening then logs, asks for the lobby and stops before laying
// a map, and the scroll must not start later either.
TEST_F(GameScene, AStageWithNoRowLeadsBackToTheLobby) {
    runtest::LogCapture logs;
    // Both values are set to something other than the expected result, so a leftover "Lobby" or an
    // untouched time scale of 1 cannot make the checks pass.
    LoadingSceneController::nextScene.clear();
    engine::Time::SetTimeScale(0.5f);
    Open(999, 1);
    EXPECT_TRUE(logs.Contains("stage 999 has no stage row"));
    EXPECT_EQ(LoadingSceneController::nextScene, "Lobby");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(run->mapObjects.empty());
    // Half a second is well past the normal start delay, so a start that was still scheduled would
    // show up here.
    app.RunSeconds(0.5);
    EXPECT_FALSE(scene->stageRoot->moveOn);
}

// A missing start map is milder than a missing row: it is logged and no map is laid, yet the
// scroll still starts after the usual delay. Code that runs later therefore cannot count on
// mapObjects having an entry.
TEST_F(GameScene, AStageWithoutAStartMapStillOpens) {
    runtest::LogCapture logs;
    auto row = Stage(12, Type::STAGE, 12, "1/30/70");
    row->startMap = "missing";
    Open(12, 1);
    EXPECT_TRUE(logs.Contains("has no start map missing"));
    EXPECT_TRUE(run->mapObjects.empty());
    app.RunSeconds(0.2);
    EXPECT_TRUE(scene->stageRoot->moveOn);
}

// Stands in for a real tutorial and keeps a record: how often Init ran, and each trigger in the
// order it came. It answers false to every trigger.
class RecordingTutorial : public TutorialObj {
public:
    void Init() override { ++inits; }
    bool CheckTutorial(TutoCheck trigger) override {
        checks.push_back(trigger);
        return false;
    }
    int inits = 0;
    std::vector<TutoCheck> checks;
};

// The tutorial is created when it has not been cleared, or when a retry is asked for even though
// it has. The saved entry is looked up under the same "stage_1" key that tutorialName holds, so
// the two strings have to match.
TEST_F(GameScene, StageTutorialRunsUntilClearedOrWhenRetried) {
    struct Case {
        const char* name;
        bool cleared;
        bool retry;
        bool runs;
    } const cases[] = {
        {"not cleared", false, false, true},
        {"cleared", true, false, false},
        {"cleared and retried", true, true, true},
    };
    app.templates().Register("Tutorial/Stage1", [](engine::GameObject* parent) {
        auto* object = engine::GameObject::Create("Tutorial", parent);
        object->AddComponent<RecordingTutorial>();
        return object;
    });
    PlayableStage(101, Type::TUTORIAL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->tutorialClearDic.Set("stage_1", Player::TutorialClear{1, c.cleared});
        LoginManager::tutorialName = "stage_1";
        LoginManager::tutorialRetry = c.retry;
        // The run outlives each scene. Without this, the "cleared" case, which creates no
        // tutorial, would still find the pointer from the case before it.
        run->tutorialObj = nullptr;
        Open(101, 1);
        auto* tutorial = dynamic_cast<RecordingTutorial*>(run->tutorialObj);
        ASSERT_EQ(tutorial != nullptr, c.runs);
        if (tutorial != nullptr) {
            EXPECT_EQ(tutorial->transform().parent(), &scene->uiRoot->transform());
            EXPECT_EQ(tutorial->tutorialName, TutorialManager::TutorialList::stage_1);
            EXPECT_EQ(tutorial->inits, 1);
            // Exactly one START during the opening; comparing the whole list also catches a
            // repeated or an extra trigger.
            EXPECT_EQ(tutorial->checks, (std::vector<TutorialObj::TutoCheck>{TutorialObj::TutoCheck::START}));
        }
        engine::GameObject::DestroyImmediate(scene->gameObject());
    }
    LoginManager::tutorialName.clear();
    LoginManager::tutorialRetry = false;
}

// The stage's backgroundIndex picks the prefab, here entry 2. The prefab holds four loops while
// the stage root has three layers, so Loop0 to Loop2 fill them in child order and Loop3 gets no
// layer.
TEST_F(GameScene, StageBackgroundFillsTheStageRootsLayers) {
    app.templates().Register("Test/Background", [](engine::GameObject* parent) {
        auto* object = engine::GameObject::Create("Background", parent);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject::Create("Loop" + std::to_string(i), object)->AddComponent<BackgroungLoop>();
        }
        return object;
    });
    prefabs->stageBGPrefabs = {"", "", "Test/Background"};
    PlayableStage(13, Type::STAGE)->backgroundIndex = 2;
    Open(13, 1);
    const auto& layers = scene->stageRoot->backgroungLoops;
    ASSERT_EQ(layers.size(), 3u);
    ASSERT_NE(layers[2], nullptr);
    EXPECT_EQ(layers[2]->gameObject()->name, "Loop2");
    EXPECT_EQ(layers[0]->transform().parent()->localPosition(), (engine::Vector3{-15, 0, 0}));
    app.RunSeconds(0.2);
    // The layers are set in motion along with the stage, after the start delay, and not when the
    // background is created.
    EXPECT_TRUE(layers[1]->moveOn);
}

// A tournament combines two rows: the opened row 601 supplies the stage, but attack and clear gold
// come from the chapter stage the player has reached, row 3. So 105 is expected and not the 1 in
// row 601. The background follows the week's map and not the row's index 5.
TEST_F(GameScene, TournamentPlaysTheChapterStageOnTheWeeksMap) {
    auto chapter = Stage(3, Type::STAGE, 3, "1/30/70");
    chapter->stageAtk = 105;
    chapter->clearGold = 500;
    auto row = PlayableStage(601, Type::TOURNAMENT);
    row->stageAtk = 1;
    row->backgroundIndex = 5;
    LoginManager::player = std::make_shared<Player>();
    LoginManager::player->nowStage = 3;
    auto tournament = std::make_shared<TournamentData>();
    tournament->map = {4, 2};
    LoginManager::nowTournament = tournament;
    LoginManager::nowTournamentSeason = std::make_shared<NowTournamentSeason>();
    // Weeks count from 1 while the map list counts from 0, so week 2 picks the second entry of {4,
    // 2}, which is 2.
    LoginManager::nowTournamentSeason->week = 2;
    app.templates().Register("Test/Background2", [](engine::GameObject* parent) {
        return engine::GameObject::Create("Background2", parent);
    });
    prefabs->stageBGPrefabs = {"", "", "Test/Background2", "", "", ""};
    Open(601, 6);
    EXPECT_EQ(run->stageAtk, 105);  // unscaled
    EXPECT_EQ(run->clearGold, 500);
    EXPECT_EQ(run->tournamentBGIndex, 2);
    ASSERT_EQ(run->mapObjects.size(), 1u);
    EXPECT_EQ(run->mapObjects[0]->mapBG, 2);
    EXPECT_NE(scene->objectRoot->transform().Find("Background2"), nullptr);
    LoginManager::nowTournament.reset();
    LoginManager::nowTournamentSeason.reset();
}

// With a mode outside the known ones the row's values are not copied, so attack stays 0 although
// the row says 90. Laying the start map does not depend on the mode and still happens.
TEST_F(GameScene, AnUnknownStageModeCopiesNoValues) {
    PlayableStage(16, Type::STAGE)->stageAtk = 90;
    Open(16, 7);
    EXPECT_EQ(run->stageAtk, 0);
    EXPECT_EQ(run->goldPerCoin, 0);
    EXPECT_EQ(run->mapObjects.size(), 1u);
}

// Two limits keep a fixed place, index 0 at y 9 and index 2 at x -10.1, while the other two follow
// the visible size. At 1920 by 1080, index 1 lies at -(1080 + 600) / 200 = -8.4 and index 3 at
// (1920 + 200) / 200 = 10.6; at 4:3 the latter drops to 8.2. The tall screen's 1080 pixels count
// as 1920 wide, which makes its height 1920 * 1920 / 1080 = 3413.33.
TEST_F(GameScene, PlayAreaLimitsFollowTheScreen) {
    struct Case {
        const char* name;
        int w, h;
        float visibleWidth, visibleHeight;
    } const cases[] = {
        {"16:9", 1920, 1080, 1920, 1080},
        {"4:3", 1440, 1080, 1440, 1080},
        {"tall", 1080, 1920, 1920, 3413.3333f},
    };
    // A stage without a row is enough, because only the scene's own objects are needed here. The
    // same holds for the player root case below.
    Open(999, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.w, c.h);
        scene->SetMapLimit();
        const auto& limits = scene->mapLimitObjs;
        EXPECT_EQ(limits[0]->transform().localPosition(), (engine::Vector3{0, 9, 0}));
        EXPECT_NEAR(limits[1]->transform().localPosition().y, -(c.visibleHeight + 600) / 200, 1e-3f);
        EXPECT_NEAR(limits[3]->transform().localPosition().x, (c.visibleWidth + 200) / 200, 1e-3f);
        EXPECT_FLOAT_EQ(limits[2]->transform().localPosition().x, -10.1f);
        EXPECT_NEAR(limits[0]->spriteObj->transform().localScale().x, (c.visibleWidth + 400) / 100, 1e-3f);
        EXPECT_NEAR(limits[1]->spriteObj->transform().localScale().x, (c.visibleWidth + 2800) / 100, 1e-3f);
        EXPECT_NEAR(limits[2]->spriteObj->transform().localScale().y, (c.visibleHeight + 500) / 100 + 0.5f, 1e-3f);
        EXPECT_NEAR(limits[3]->spriteObj->transform().localScale().y, c.visibleHeight / 100, 1e-3f);
    }
    // The resolution is global to the engine, so the tall size must not be left behind.
    engine::Screen::SetResolution(1920, 1080);
}

// The root moves from x -5.5 to -4 and back, while the character, its child, keeps its world
// position. Its local offset therefore has to take up the opposite 1.5 units each time; moving the
// root alone would drag the character along.
TEST_F(GameScene, PlayerRootMovesAndTheCharacterKeepsItsPlace) {
    Open(999, 1);
    auto* character = engine::GameObject::Create("Player", scene->playerRoot);
    scene->playerObj = character->AddComponent<CharacterObject>();
    character->transform().SetPosition({-5, -2, 0});
    scene->SetPlayerRootBossDashPosition();
    EXPECT_EQ(scene->playerRoot->transform().localPosition(), (engine::Vector3{-4, 0, 0}));
    EXPECT_EQ(character->transform().position(), (engine::Vector3{-5, -2, 0}));
    scene->SetPlayerRootBasePosition();
    EXPECT_EQ(scene->playerRoot->transform().localPosition(), (engine::Vector3{-5.5f, 0, 0}));
    EXPECT_EQ(character->transform().position(), (engine::Vector3{-5, -2, 0}));
}

// Only two modes look past the mode itself: a chapter stage goes by its background, a tournament
// by the week's map. Within those, values without a track of their own, such as background 6 or
// map 1, fall back to track 1. An unknown mode gives -1, which callers must not use as an index.
TEST_F(GameScene, MusicTrackByStageMode) {
    struct Case {
        const char* name;
        int mode;
        int background;
        int tournamentMap;
        int track;
    } const cases[] = {
        {"chapter background 1", 1, 1, 0, 1},     {"chapter background 3", 1, 3, 0, 7},
        {"chapter background 5", 1, 5, 0, 9},     {"chapter background 6", 1, 6, 0, 1},
        {"gold dungeon", 2, 0, 0, 4},             {"scroll dungeon", 3, 0, 0, 5},
        {"daily dungeon", 4, 0, 0, 3},            {"infinite mode", 5, 0, 0, 10},
        {"tournament map 2", 6, 0, 2, 6},         {"tournament map 1", 6, 0, 1, 1},
        {"no such mode", 7, 0, 0, -1},
    };
    auto row = Stage(14, Type::STAGE, 14, "1/30/70");
    auto tournament = std::make_shared<TournamentData>();
    LoginManager::nowTournament = tournament;
    LoginManager::nowTournamentSeason = std::make_shared<NowTournamentSeason>();
    LoginManager::nowTournamentSeason->week = 1;
    // StageMusicTrack is static and finds its row through this saved stage number, so no scene has
    // to be opened.
    engine::SettingsStore::Main().SetInt("selectStage", 14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->backgroundIndex = c.background;
        tournament->map = {c.tournamentMap};
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        EXPECT_EQ(GameSceneManager::StageMusicTrack(), c.track);
    }
    LoginManager::nowTournament.reset();
    LoginManager::nowTournamentSeason.reset();
}

// Asking for the track that is already playing keeps its position but puts the pitch back to 1.
// Changing the mode changes the track, and only then does the clip change.
TEST_F(GameScene, MusicOfTheTrackPlayingDoesNotRestart) {
    std::vector<engine::AudioClip> clips(11);
    for (int i = 0; i < 11; ++i) clips[static_cast<std::size_t>(i)] = {"bgm" + std::to_string(i), 60, "BGM", i};
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->sound_BGM.clear();
    // The manager keeps pointers into `clips`, so that vector must not grow after this. Eleven
    // entries cover the highest track number, 10.
    for (const auto& clip : clips) sound->sound_BGM.push_back(&clip);
    PlayableStage(15, Type::STAGE)->backgroundIndex = 3;
    LoginManager::stageMode = StageMode::CHAPTER;
    engine::SettingsStore::Main().SetInt("selectStage", 15);
    GameSceneManager::PlayStageMusic();
    EXPECT_EQ(sound->GetPlayedBGM(), &clips[7]);
    EXPECT_TRUE(sound->bgmAudio->isPlaying());
    app.RunSeconds(10);
    // Ten seconds into a 60 second clip, a restart would show as a time of 0, which equals nothing
    // recorded here.
    const float played = sound->bgmAudio->time();
    sound->SetBgmPitch(1.5f);
    GameSceneManager::PlayStageMusic();
    EXPECT_FLOAT_EQ(sound->bgmAudio->time(), played);
    EXPECT_FLOAT_EQ(sound->bgmAudio->pitch, 1);
    LoginManager::stageMode = StageMode::GOLDDUNGEON;
    GameSceneManager::PlayStageMusic();
    EXPECT_EQ(sound->GetPlayedBGM(), &clips[4]);
    EXPECT_TRUE(sound->bgmAudio->loop);
    // Removed while `clips` is still alive, since the manager's list and its current clip point
    // into it.
    engine::GameObject::DestroyImmediate(sound->gameObject());
}

}  // namespace
