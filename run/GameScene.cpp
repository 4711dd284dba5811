#include "run/GameScene.h"

#include "buffs/BuffTemplates.h"
#include "character/AppearCheckSensor.h"
#include "character/CharacterTemplates.h"
#include "character/ScreenTargetSensor.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyParts.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "lobby/tutorials/TutorialTemplates.h"
#include "modes/DailyEffectTemplates.h"
#include "run/BackgroundTemplates.h"
#include "run/CircleTimerButton.h"
#include "run/EnemyItemTemplates.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/MapEnemySensor.h"
#include "run/MapLimitObj.h"
#include "run/RevivalPopup.h"
#include "run/RunLayers.h"
#include "run/RunLoadout.h"
#include "run/StageRoot.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

// The stage root holds this many background layers for the stage background to fill.
constexpr std::size_t kBackgroundLayers = 3;

engine::GameObject* Part(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    if (found == nullptr) engine::Log::Error("The Game scene template has no {}", path);
    return found;
}

void Link(engine::GameObject* root) {
    engine::GameObject* runObject = Part(root, "GameManager");
    auto* run = (runObject != nullptr ? runObject : root)->AddComponent<GameManager>();
    (runObject != nullptr ? runObject : root)->AddComponent<RunLoadout>();
    auto* scene = root->AddComponent<GameSceneManager>();
    // The scene's template lists are content of their own, so that content can name its templates
    // without code.
    if (auto* prefabs = Part(root, "PrefabManager")) PrefabManager::AddFromContent(prefabs, "Game/PrefabManager");
    if (auto* sprites = Part(root, "SpriteManager")) PrefabManager::AddSceneComponent(sprites, "Game/SpriteManager");
    if (auto* camera = Part(root, "MainCamera")) run->mainCamara = camera->AddComponent<engine::Camera>();
    if (auto* camera = Part(root, "UICamera")) run->uiCamara = camera->AddComponent<engine::Camera>();
    scene->uiRoot = Part(root, "UIRoot");
    if (auto* screen = Part(root, "UIRoot/GameUI")) scene->gameUI = screen->AddComponent<GameUI>();
    if (auto* popup = Part(root, "UIRoot/RevivalPopup")) popup->AddComponent<RevivalPopup>();
    scene->objectRoot = Part(root, "ObjectRoot");
    if (auto* stage = Part(root, "ObjectRoot/StageRoot")) {
        scene->stageRoot = stage->AddComponent<StageRoot>();
        scene->stageRoot->backgroungLoops.assign(kBackgroundLayers, nullptr);
    }
    scene->playerRoot = Part(root, "ObjectRoot/PlayerRoot");
    scene->enemyRoot = Part(root, "ObjectRoot/StageRoot/EnemyRoot");
    scene->bossRoot = Part(root, "ObjectRoot/BossRoot");
    scene->bossMoveRoot = Part(root, "ObjectRoot/BossMoveRoot");
    scene->mapEffectRoot = Part(root, "ObjectRoot/MapEffectRoot");
    scene->blackOutObj = Part(root, "BlackOut");
    if (auto* sensor = Part(root, "ObjectRoot/ScreenTargetSensor")) run->screenTargetSensor = sensor->AddComponent<ScreenTargetSensor>();
    if (auto* sensor = Part(root, "ObjectRoot/AppearCheckSensor")) sensor->AddComponent<AppearCheckSensor>();
    if (auto* sensor = Part(root, "ObjectRoot/MapEnemySensor")) {
        run->mapEnemySensor = sensor->AddComponent<MapEnemySensor>();
        sensor->SetActive(false);
    }
    // The screen's watchers look for enemies, gimmicks and map potions: the character passes them.
    for (const int layer : {runlayers::kCharacter, runlayers::kCharacterAttack, runlayers::kDecoy}) {
        engine::Physics2D::IgnoreLayerCollision(enemyparts::kWatcherLayer, layer, true);
    }
    // Every enemy's ground sensor moves with it at every step and meets only the ground and the blocks:
    // out of Box2D's tree, a crowd pushed about costs no re-insertion and no pair search among itself.
    engine::Physics2D::SetQueriedLayer(enemyparts::kGroundSensorLayer);
    // Their range sensors and hit boxes, all triggers in the shipped content, look for the character's
    // body and its decoys alone, which few proxies hold: looked up there, they cost the crowd nothing.
    engine::Physics2D::SetQueriedLayer(enemyparts::kSightLayer);
    engine::Physics2D::SetQueriedLayer(enemyparts::kHitBoxLayer);
    // The screen's watchers stand still while Box2D's frame follows the stage: in its tree, their
    // screen-high boxes would go in again every few steps, each time searched against all they span.
    engine::Physics2D::SetQueriedLayer(enemyparts::kWatcherLayer);
    constexpr std::array<const char*, 4> limits{"ObjectRoot/MapLimits/Top", "ObjectRoot/MapLimits/Bottom",
                                                "ObjectRoot/MapLimits/Left", "ObjectRoot/MapLimits/Right"};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        engine::GameObject* object = Part(root, limits[i]);
        if (object == nullptr) continue;
        auto* limit = object->AddComponent<MapLimitObj>();
        limit->location = static_cast<MapLimitObj::Location>(i);
        // Sized with its picture by the scene root.
        if (object->GetComponent<engine::BoxCollider2D>() == nullptr) object->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        engine::Transform* sprite = object->transform().Find("Sprite");
        limit->spriteObj = sprite != nullptr ? sprite->gameObject() : nullptr;
        scene->mapLimitObjs[i] = limit;
    }
}

}  // namespace

bool BuildGameScene() {
    auto& templates = engine::Application::Current()->templates();
    RegisterCharacterTemplates(templates);
    RegisterEnemyItemTemplates(templates);
    RegisterBackgroundTemplates(templates);
    CircleTimerButton::Register(templates);
    RegisterTutorials(templates);
    RegisterBuffTemplates(templates);
    RegisterDailyEffectTemplates(templates);
    if (!templates.Contains(kGameSceneTemplate)) {
        engine::Log::Error("The Game scene template {} is missing", kGameSceneTemplate);
        return false;
    }
    return templates.InstantiateData(kGameSceneTemplate, nullptr, Link) != nullptr;
}
