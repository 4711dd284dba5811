/*
 * Builds a small run for the screen tests: content, a database with plain stage buffs, a run
 * controller and a character that counts its inputs. The screen itself waits for MakeScreen(), so
 * a test can attach further parts to the scene first. After that call, Part() and Button() find
 * pieces of the screen by path, and BackKey() drives its panels through real input frames. The
 * resource root and the logged-in player are static state that outlives a test, so TearDown()
 * restores the one and drops the other.
 */
#pragma once
#include "tests/engine/EngineFixture.h"
#include "tests/run/PlainStageBuffs.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/ui/UIButton.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/PauseUI.h"

#include <filesystem>
#include <string>

namespace runtest {

// The character as the screen sees it: its taps, skills and dashes, counted.
class TapCounter : public CharacterObject {
public:
    int attacks = 0, jumps = 0, guards = 0, skills = 0;
    // lastDashCount stays at -1 until a dash is accepted.
    int dashes = 0, dashStops = 0, lastDashCount = -1;
    // A dash refused as by the character's cool-down.
    bool refuseDash = false;
    void InputAttack() override { ++attacks; }
    void InputJump() override { ++jumps; }
    void InputGuard() override { ++guards; }
    void ActiveSkill() override { ++skills; }
    bool DashStart(int dashCount) override {
        // Returning before the counters means dashes and lastDashCount describe accepted dashes
        // only.
        if (refuseDash) return false;
        ++dashes;
        lastDashCount = dashCount;
        return true;
    }
    void DashStop() override { ++dashStops; }
};

// A run controller, a character and the screen built from the sample pack's template.
class GameUITest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        app.content().LoadFolder("Content");
        AddPlainStageBuffs(*engine::GameObject::Create("DBManager")->AddComponent<DBManager>());
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        run->gamePlaying = true;
        player = engine::GameObject::Create("Player")->AddComponent<TapCounter>();
        run->playerObj = player;
    }
    void TearDown() override {
        LoginManager::player.reset();
        engine::Resources::SetRoot(savedRoot);
    }

    GameUI* MakeScreen() {
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        return screen;
    }
    // The path is relative to the screen's Panel. MakeScreen() must have run; a path that is not
    // found gives null, which Button() passes on.
    engine::GameObject* Part(const std::string& path) const {
        engine::Transform* found = screen->transform().Find("Panel/" + path);
        return found ? found->gameObject() : nullptr;
    }
    engine::UIButton* Button(const std::string& path) const {
        engine::GameObject* object = Part(path);
        return object ? object->GetComponent<engine::UIButton>() : nullptr;
    }
    void BackKey() {
        engine::Input::TapKey(engine::KeyCode::Escape);
        app.RunFrames(2);  // down in the first, up in the second
    }
    bool PauseOpen() const { return screen->pauseUI && screen->pauseUI->IsOpen(); }

    std::filesystem::path savedRoot;
    GameManager* run = nullptr;
    TapCounter* player = nullptr;
    GameUI* screen = nullptr;
};

}  // namespace runtest
