// The boss map's entrance: where the boss stands, which boss gets the tournament aura, the boss
// music, and a mid boss's fight starting with its entrance.
#include "ChainFixture.h"

#include "character/CharacterObject.h"
#include "client/PrefabManager.h"
#include "client/SoundManager.h"
#include "client/SpriteAnimation.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BossMapObj.h"
#include "run/BossTimer.h"
#include "run/MapLimitObj.h"
#include "run/RunLoadout.h"

namespace {

// Away from the origin on purpose: a boss root left at its default place cannot pass for one the
// boss has moved.
constexpr engine::Vector3 kBossRootPlace{3, -2, 0};

class BossMap : public runtest::ChainFixture {
protected:
    BossMap() {
        scene->objectRoot = engine::GameObject::Create("ObjectRoot");
        // The template's boss root starts elsewhere; the boss decides where it goes.
        scene->bossRoot = engine::GameObject::Create("BossRoot");
        auto* left = engine::GameObject::Create("Left", scene->objectRoot)->AddComponent<MapLimitObj>();
        left->location = MapLimitObj::Location::LEFT;
        scene->mapLimitObjs[static_cast<std::size_t>(MapLimitObj::Location::LEFT)] = left;
        // This second uid shares the test boss's index, so the one kind registered in LinkFight
        // builds both 305 and 20301, and the cases differ by uid alone.
        EnemyRow("20301", 100, 10)->index = kTestBossIndex;

        prefabs = engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
        prefabs->bossAuraPrefab = "Test/Aura";
        app.templates().Register("Test/Aura", [](engine::GameObject* parent) {
            auto* aura = engine::GameObject::Create("Aura", parent);
            aura->AddComponent<engine::SpriteRenderer>();
            aura->AddComponent<SpriteAnimation>()->sprites = {"aura_01", "aura_02"};
            return aura;
        });

        for (int i = 0; i < 11; ++i) clips[static_cast<std::size_t>(i)] = {"bgm" + std::to_string(i), 60, "BGM", i};
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        // The list is emptied first so that a clip's position in it equals its number in clips;
        // the tests compare the played music with &clips[2] and &clips[7].
        sound->sound_BGM.clear();
        for (const auto& clip : clips) sound->sound_BGM.push_back(&clip);

        ChainStage(1, "1/100", 5, "-", "-1", "305");
        Select(1, 1);
        timer = engine::GameObject::Create("BossTimer")->AddComponent<BossTimer>();
        character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
        character->Init();
        app.RunFrames(1);
        LinkFight();
    }
    // The sound manager holds pointers into clips. Destroying it in the destructor's body removes
    // it while clips still exists, since members are destroyed only after the body has run.
    ~BossMap() override { engine::GameObject::DestroyImmediate(sound->gameObject()); }

    // The run's links for a fight; a new run controller of a table case needs them again.
    void LinkFight() {
        run->bossTimerUI = timer;
        run->playerObj = character;
        run->enemyKinds.Register(EnemyKindRegistry::BossKind(kTestBossIndex), [](engine::GameObject* parent) {
            auto* object = engine::GameObject::Create("Golem", parent);
            auto* boss = object->AddComponent<EnemyObject>();
            boss->bossRootPosition = kBossRootPlace;
            boss->bodyObj = engine::GameObject::Create("Body", object);
            return object;
        });
    }

    // A boss map in the run's current slot, as the chain leaves it when the boss is entered.
    BossMapObj* CurrentBossMap(const std::string& bossUid, bool midBoss) {
        auto* root = app.templates().Instantiate(library->mapRootPrefab, stageRoot->gameObject());
        auto* map = root->AddComponent<BossMapObj>();
        map->Init();
        map->mapIndex = 1;
        map->SetMapData(MapManager::GetMapDataByTextAsset("801", runtest::MapFile().Text()));
        map->bossUid = bossUid;
        map->midBoss = midBoss;
        // Switched on by hand so that finding it off after the entrance proves the entrance did
        // it.
        map->endMapCheckObj->SetActive(true);
        run->mapObjects.push_back(map);
        // The count is taken after the push, so the map just added is the one in use, however many
        // a test has added before.
        run->mapUseNum = static_cast<int>(run->mapObjects.size());
        return map;
    }
    engine::GameObject* Aura(const BossMapObj& map) const {
        // The boss must already be in: its component is used without a check. A missing aura, in
        // contrast, is an ordinary result and comes back as null.
        const auto* boss = map.GetBossObj()->GetComponent<EnemyObject>();
        engine::Transform* aura = boss->bodyObj->transform().Find("Aura");
        return aura != nullptr ? aura->gameObject() : nullptr;
    }
    bool LeftLimitShown() const {
        return scene->mapLimitObjs[static_cast<std::size_t>(MapLimitObj::Location::LEFT)]->gameObject()->activeSelf();
    }
    // endTime is a point on the fixed clock, not a duration, so the time left shrinks only as
    // fixed steps pass.
    float TimeLeft() const { return timer->endTime - engine::Time::fixedTime(); }

    PrefabManager* prefabs = nullptr;
    SoundManager* sound = nullptr;
    // Sized once, here, because the sound manager keeps the addresses of its elements; growing it
    // later would leave those pointers dangling.
    std::vector<engine::AudioClip> clips = std::vector<engine::AudioClip>(11);
    BossTimer* timer = nullptr;
    CharacterObject* character = nullptr;
};

TEST_F(BossMap, TheEntranceStandsTheBossWhereItAsksAndStartsAMidBossFight) {
    struct Case {
        const char* name;
        int mode;
        const char* uid;
        bool midBossMap;
        bool midBoss;
        bool aura;
        engine::Vector3 auraPlace;
    };
    const Case cases[] = {
        {"chapter final boss", 1, "305", false, false, false, {}},
        {"chapter mid boss", 1, "305", true, true, false, {}},
        {"infinite mode: every boss is a mid boss", 5, "305", false, true, false, {}},
        {"tournament final boss 20301: its aura above the body", 6, "20301", false, false, true, {0, 1.5f, 0}},
        {"tournament final boss: its aura at the body", 6, "305", false, false, true, {0, 0, 0}},
        {"tournament mid boss: no aura", 6, "305", true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        LinkFight();
        // From here to the pitch, each thing the entrance should change is put in the opposite
        // state: limit shown, root detached, timer off, other music at pitch 1.2. Otherwise the
        // previous case's entrance could satisfy this one's checks.
        scene->mapLimitObjs[static_cast<std::size_t>(MapLimitObj::Location::LEFT)]->gameObject()->SetActive(true);
        scene->bossRoot->transform().SetParent(nullptr);
        timer->TimerOff();
        sound->SoundPlay(SoundManager::SoundType::BGM, 1, true);
        sound->SetBgmPitch(1.2f);
        Select(1, 1);
        // The mode is static and outlives a run, so each case writes its own and inherits none
        // from the row before.
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        BossMapObj* map = CurrentBossMap(c.uid, c.midBossMap);

        run->BossAppear();

        engine::GameObject* boss = map->GetBossObj();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(run->bossObj, boss->GetComponent<EnemyObject>());
        EXPECT_EQ(boss->GetComponent<EnemyObject>()->GetEnemyUid(), c.uid);
        // In the infinite mode row the map is handed over with midBoss false and must come back
        // true: the entrance writes the flag to the map as well as to the boss.
        EXPECT_EQ(map->midBoss, c.midBoss);
        EXPECT_EQ(boss->GetComponent<EnemyObject>()->midBoss, c.midBoss);
        EXPECT_EQ(boss->transform().parent(), &scene->bossRoot->transform());
        EXPECT_EQ(scene->bossRoot->transform().parent(), &scene->objectRoot->transform());
        EXPECT_EQ(scene->bossRoot->transform().localPosition(), kBossRootPlace);
        // Under the root at x 3, a mid boss begins 7 to the left, at x -4 within the object root,
        // while a final boss begins exactly on the root.
        EXPECT_EQ(boss->transform().localPosition(), c.midBoss ? (engine::Vector3{-7, 0, 0}) : engine::Vector3{});
        EXPECT_EQ(boss->transform().localScale(), (engine::Vector3{1, 1, 1}));
        EXPECT_FALSE(LeftLimitShown()) << "enemies stay in play at the left edge during the fight";
        EXPECT_FALSE(map->endMapCheckObj->activeSelf());
        EXPECT_EQ(sound->GetPlayedBGM(), &clips[2]);
        EXPECT_FLOAT_EQ(sound->bgmAudio->pitch, 1);
        // A mid boss fights at once; a final boss starts its own fight when its entrance ends.
        EXPECT_EQ(boss->GetComponent<EnemyObject>()->bossAppear, c.midBoss);
        EXPECT_EQ(timer->timerOn, c.midBoss);
        EXPECT_EQ(run->moveBoss, c.midBoss);
        engine::GameObject* aura = Aura(*map);
        ASSERT_EQ(aura != nullptr, c.aura);
        if (c.aura) {
            EXPECT_EQ(aura->transform().localPosition(), c.auraPlace);
            EXPECT_EQ(aura->transform().localScale(), (engine::Vector3{1.2f, 0.8f, 1}));
            EXPECT_FALSE(aura->GetComponent<SpriteAnimation>()->loopAnimationRoutine.IsNone()) << "the aura loops";
        }
        // The boss root is shared by all cases, so this boss has to go before the next one is hung
        // there.
        engine::GameObject::DestroyImmediate(boss);
    }
}

TEST_F(BossMap, BossMusicAlreadyPlayingIsNeitherRestartedNorRetuned) {
    sound->SoundPlay(SoundManager::SoundType::BGM, 2, true);
    // Five seconds in, a restart would show as a playing time back near 0. No frame runs between
    // reading the time and the entrance, so the two times must be equal.
    app.RunSeconds(5);
    const float played = sound->bgmAudio->time();
    // The same pitch of 1.2 is reset to 1 when the entrance changes the music; here clip 2 is
    // already playing and the pitch has to stay.
    sound->SetBgmPitch(1.2f);
    CurrentBossMap("305", false);
    run->BossAppear();
    EXPECT_FLOAT_EQ(sound->bgmAudio->time(), played);
    EXPECT_FLOAT_EQ(sound->bgmAudio->pitch, 1.2f);
}

TEST_F(BossMap, ABossKindNobodyBuildsLeavesThePlayAreaAndTheScrollAsTheyAre) {
    // The new run gets its timer and character by hand instead of through LinkFight, which would
    // also register the boss kind. With no builder for it, the entrance yields no boss.
    NewRun();
    run->bossTimerUI = timer;
    run->playerObj = character;
    BossMapObj* map = CurrentBossMap("305", true);
    run->EnterBossMap();
    EXPECT_EQ(map->GetBossObj(), nullptr);
    EXPECT_EQ(run->bossObj, nullptr);
    EXPECT_TRUE(LeftLimitShown());
    EXPECT_FALSE(run->GetBossOn());
    EXPECT_FALSE(timer->timerOn);
    EXPECT_TRUE(stageRoot->moveOn);
    // The approach took the character's hand; without a fight it is given back.
    EXPECT_FALSE(character->bossOn);
    EXPECT_TRUE(character->control);
    EXPECT_TRUE(character->run);
}

TEST_F(BossMap, ReachingTheBossPlaceStartsAFightOnlyWhileItsBossIsNotIn) {
    auto* loadout = run->gameObject()->AddComponent<RunLoadout>();
    CurrentBossMap("305", true);
    loadout->BossStageReady();
    EXPECT_EQ(run->bossObj, nullptr) << "no boss fight was entered";

    run->EnterBossMap();
    ASSERT_NE(run->bossObj, nullptr);
    // The wait separates a fight under way from a fresh one: 110 s are left here, where a
    // restarted timer would show about 120.
    app.RunSeconds(10);
    const float left = TimeLeft();
    EXPECT_NEAR(left, 110, 0.1f);
    // Standing at the boss place asks every step; the fight under way goes on.
    loadout->BossStageReady();
    // No step runs between the two readings, so even a small difference would mean the timer was
    // touched. The count after it shows that no second boss was hung under the root.
    EXPECT_FLOAT_EQ(TimeLeft(), left);
    EXPECT_EQ(scene->bossRoot->GetComponentsInChildren<EnemyObject>().size(), 1u);
}

TEST_F(BossMap, AfterAMidBossTheStageMusicComesBack) {
    auto row = store->GetStageData(1);
    row->backgroundIndex = 3;
    CurrentBossMap("305", true);
    run->EnterBossMap();
    // Checked before the boss is cleared, so the change to clip 7 is known to start from the boss
    // music.
    ASSERT_EQ(sound->GetPlayedBGM(), &clips[2]);
    run->ClearBoss(true, 1);
    EXPECT_EQ(sound->GetPlayedBGM(), &clips[7]);
    EXPECT_TRUE(sound->bgmAudio->loop);
    EXPECT_FALSE(timer->timerOn);
}

}  // namespace
