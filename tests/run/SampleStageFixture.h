#pragma once
#include "client/ClientComponentTypes.h"
#include "client/PrefabManager.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "tests/run/SampleStandEnemy.h"
#include "data/MultiString.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/content/Templates.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameScene.h"
#include "run/GameSceneManager.h"
#include "run/MapManager.h"
#include "run/MapObject.h"
#include "run/StageData.h"
#include "run/UnitObject.h"
#include "tests/data/ShownTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtest {

// A hit visual shows: one of the slots' slash pictures is shown, playing "FX_Comm_Hit_02".
inline bool HitVisualShown(const std::vector<engine::GameObject*>& slash, const std::vector<engine::Animator*>& animator) {
    for (size_t i = 0; i < slash.size() && i < animator.size(); ++i) {
        if (slash[i] && slash[i]->activeSelf() && animator[i] && animator[i]->GetCurrentAnimatorStateInfo(0).IsName("FX_Comm_Hit_02"))
            return true;
    }
    return false;
}

// The "Game" scene built from its template over the sample pack's tables and maps.
class SampleStage : public ::testing::Test {
protected:
    SampleStage() : previous(SetSampleRoot()) {
        Boot();
        MultiString::RecordMisses(true);
    }
    // A fresh engine with the tables and maps loaded and a new profile, as a new start of the game,
    // except that it has met every enemy kind, map gimmick and the heart already: no
    // first-appearance card holds the run's time. The cards' own tests start from a profile new
    // to them (NewToEverything).
    void Boot() {
        app.reset();
        // Every boot draws as a fresh process does, so a test plays the same run whether ctest
        // runs it alone or the suite runs it after others.
        engine::Random::Global().Seed(1);
        app = std::make_unique<engine::Application>();
        RegisterClientComponentTypes(app->templates().componentTypes());
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->LoadAllTables();
        // The text table as the start scene makes it once the tables are in.
        texts.reset();
        texts = std::make_unique<MultiString>();
        library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        library->LoadMapTextResource();
        LoginManager::player = std::make_shared<Player>();
        for (const auto& [uid, row] : *store->enemyDic) LoginManager::player->SetEnemyFirstAppear(uid);
        for (const char* gimmick : {"0", "1", "2", "3", "4", "5", "heart"}) LoginManager::player->SetGimmickFirstAppear(gimmick);
        // As a loaded profile starts.
        LoginManager::player->SetNowStage(1);
    }
    // Before Play: a profile that has met nothing yet.
    void NewToEverything() { LoginManager::player = std::make_shared<Player>(); }
    // Every text the scene looked up has its row in the sample table, and no label on screen shows
    // a text code in place of its text.
    void TearDown() override {
        EXPECT_THAT(MultiString::Misses(), ::testing::IsEmpty()) << "text codes without a row in the sample table";
        MultiString::RecordMisses(false);
        if (app != nullptr) {
            EXPECT_THAT(datatest::LabelsShowingCodes(app->roots()), ::testing::IsEmpty());
        }
    }
    ~SampleStage() override {
        texts.reset();
        LoginManager::player.reset();
        LoginManager::stageMode = StageMode::CHAPTER;
        app.reset();
        engine::Resources::SetRoot(previous);
    }
    static std::filesystem::path SetSampleRoot() {
        auto root = engine::Resources::Root();
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        return root;
    }
    void Play(int chapterStage, StageData::MapType mapType = StageData::MapType::STAGE) {
        PlayStage(mapType, chapterStage, 1);
    }
    // A stage row of any kind, in a stage mode, as the lobby would start it.
    void PlayStage(StageData::MapType type, int stageNumber, int stageMode) {
        const auto row = store->GetStageData(static_cast<int>(type), stageNumber);
        ASSERT_NE(row, nullptr);
        engine::SettingsStore::Main().SetInt("selectStage", row->uid);
        LoginManager::stageMode = static_cast<StageMode>(stageMode);
        PlayChosen();
    }
    // The run the lobby chose (its "selectStage" setting and stage mode), as the "Game" scene
    // starts it.
    void PlayChosen() {
        ASSERT_TRUE(BuildGameScene());
        // The run creates whatever class the chosen character template carries.
        if (!characterTemplate.empty()) {
            ASSERT_NE(PrefabManager::instance, nullptr);
            auto& templates = PrefabManager::instance->playerCharacterPrefabs;
            templates.assign(templates.size(), characterTemplate);
        }
        if (!noWeaponTemplate.empty()) {
            ASSERT_NE(PrefabManager::instance, nullptr);
            ASSERT_FALSE(PrefabManager::instance->weaponPrefabs.empty());
            PrefabManager::instance->weaponPrefabs[0] = noWeaponTemplate;
        }
        run = GameManager::instance;
        ASSERT_NE(run, nullptr);
        run->onMapChained = onMapChained;
        app->RunFrames(1);
        scene = run->gameSceneManager;
        ASSERT_NE(scene, nullptr);
    }

    // The character dies to a hit far beyond its life.
    void KillTheCharacter() {
        CharacterObject* character = run->playerObj;
        ASSERT_NE(character, nullptr);
        character->SetInvincibleOn(false);
        character->CharacterDamaged(nullptr, character->maxLife * engine::Decimal(10), false,
                                    AttackEffectObject::AttackType::TRAP, false, false);
        ASSERT_EQ(character->GetLife(), engine::Decimal(0));
    }

    // Without taps the character stops the scroll at the first wall; scroll tests play without it.
    void SetCharacterAside() {
        if (run->playerObj != nullptr) run->playerObj->gameObject()->SetActive(false);
    }

    // Stands in for the character's sensors at its base place on screen: every next-map trigger
    // is armed, and each frame tested against the character's x.
    void RunWithTriggersAt(float characterX, double seconds) {
        SetCharacterAside();
        const double end = engine::Time::ToSeconds(engine::Time::UnscaledTicks()) + seconds;
        while (engine::Time::ToSeconds(engine::Time::UnscaledTicks()) < end) {
            app->RunFrames(1);
            const auto maps = run->mapObjects;
            for (MapObject* map : maps) {
                if (map == nullptr || map->nextMapCheckObj == nullptr || !map->nextMapCheckObj->activeInHierarchy()) continue;
                auto* trigger = map->nextMapCheckObj->GetComponent<NextMapCheckObj>();
                if (!trigger->checkPositionOn) trigger->CharacterNear(false);
                trigger->CheckPosition(characterX);
            }
        }
    }

    // A stand enemy of the sample rows (row "100") at a world position, in play.
    EnemyObject* SpawnStandEnemy(engine::Vector3 at) { return SpawnSampleStand(*run, at); }

    std::function<void(const std::string&, int)> onMapChained;
    // In place of the scene's own character template, when set before Play.
    std::string characterTemplate;
    // The class that answers the attack and jump taps with its own swing and jump: no sample row
    // plays it, and the tests written for its moves name it.
    static constexpr const char* kOwnSwingCharacter = "Player/0";
    // In place of the scene's scheme for a character with no weapon equipped, when set before Play:
    // "Weapon/Bare" answers no tap, so a moveset plays with its own moves alone.
    std::string noWeaponTemplate;
    std::filesystem::path previous;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<MultiString> texts;
    DBManager* store = nullptr;
    MapManager* library = nullptr;
    GameManager* run = nullptr;
    GameSceneManager* scene = nullptr;
};

}  // namespace runtest
