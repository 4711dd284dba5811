/*
 * Builds a small "Game" scene by hand so that tests can run the scene root without its template.
 * The constructor fills in settings, PlayableStage adds a stage row with a start map, and Open
 * selects the row, builds the objects and runs one frame. The row must exist before Open is called
 * with its uid.
 */
#pragma once
#include "StageFixture.h"

#include "client/PrefabManager.h"
#include "engine/GameObject.h"
#include "run/GameSceneManager.h"
#include "run/MapLimitObj.h"
#include "run/StageRoot.h"

#include <string>

namespace runtest {

// A "Game" scene laid out as its template lays it out, around the fixture's run controller and
// tables; the scene root's start step runs on the first frame after Open.
class GameSceneFixture : public StageFixture {
protected:
    GameSceneFixture() {
        prefabs = engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
        // Plain numbers are set to 0 here and low/high pairs to 0/0 below, so every one of these
        // keys has a row by the time a scene opens.
        for (const char* key : {"mode_infinite_windField", "mode_infinite_skip", "mode_infinite_skillNum",
                                "stageLevelAddExp", "stageLevelMaxExp", "maxBonusBox", "bonusBoxGetMax",
                                "bonusBoxChance", "gimmick_delayDecrease"}) {
            Setting(key, "0");
        }
        for (const char* key : {"bonusBoxRandomY", "bonusBoxDelay", "gimmick_delay", "gimmick_delayLimit",
                                "gimmick_rock_randomX", "gimmick_rock_randomDelay", "gimmick_rock_randomNum",
                                "gimmick_water_randomX", "gimmick_meteor_randomX", "gimmick_meteor_randomSpeedX",
                                "gimmick_meteor_randomSpeedY"}) {
            Setting(key, "0/0");
        }
        Setting("gimmick_startDelay", "0");
        Setting("gimmick_delayDecreaseSection", "10");
        Setting("map_type_count", "5");
    }

    // A chapter-like stage whose start map "100" is in the library.
    std::shared_ptr<StageData> PlayableStage(int uid, StageData::MapType type) {
        auto row = Stage(uid, type, 1, "1/30/70");
        row->startMap = "100";
        // The map is added only once, so several stages in one test can share it.
        if (!library->GetMap("100")) Maps(0, {"100"});
        return row;
    }

    // The stage and mode are chosen before the scene exists, and every root is linked before the
    // frame at the end, because that frame runs the start step.
    GameSceneManager* Open(int uid, int mode) {
        engine::SettingsStore::Main().SetInt("selectStage", uid);
        LoginManager::stageMode = static_cast<StageMode>(mode);
        auto* root = engine::GameObject::Create("GameScene");
        scene = root->AddComponent<GameSceneManager>();
        scene->uiRoot = engine::GameObject::Create("UIRoot", root);
        scene->objectRoot = engine::GameObject::Create("ObjectRoot", root);
        scene->stageRoot = engine::GameObject::Create("StageRoot", scene->objectRoot)->AddComponent<StageRoot>();
        // Three background slots without pictures.
        scene->stageRoot->backgroungLoops.assign(3, nullptr);
        scene->playerRoot = engine::GameObject::Create("PlayerRoot", scene->objectRoot);
        scene->enemyRoot = engine::GameObject::Create("EnemyRoot", scene->objectRoot);
        // The index doubles as the limit's Location and as its place in mapLimitObjs, so the two
        // must stay in step.
        for (int i = 0; i < 4; ++i) {
            auto* object = engine::GameObject::Create("Limit" + std::to_string(i), scene->objectRoot);
            auto* limit = object->AddComponent<MapLimitObj>();
            limit->location = static_cast<MapLimitObj::Location>(i);
            limit->spriteObj = engine::GameObject::Create("Sprite", object);
            object->transform().SetLocalPosition({-10.1f, 0, 0});
            scene->mapLimitObjs[static_cast<std::size_t>(i)] = limit;
        }
        app.RunFrames(1);
        return scene;
    }

    PrefabManager* prefabs = nullptr;
    GameSceneManager* scene = nullptr;
};

}  // namespace runtest
