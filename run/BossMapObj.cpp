/*
 * Brings a boss into the run when its map's event starts. MapEventStart creates the boss if none
 * was made yet and, for a mid boss, starts the fight at once. CreateBoss finds the enemy row,
 * builds the boss under the scene's boss root, gives it the strength of stage and map, initialises
 * it and then starts the music. A tournament's final boss also gets an aura, made from a
 * registered template.
 */
#include "run/BossMapObj.h"

#include "client/PrefabManager.h"
#include "client/SoundManager.h"
#include "client/SpriteAnimation.h"
#include "data/DBManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/MapLimitObj.h"
#include "run/StageData.h"

namespace {

constexpr int kBossMusic = 2;
// This boss's aura sits above its body; every other boss's at the body's origin.
constexpr const char* kRaisedAuraBoss = "20301";
constexpr engine::Vector3 kRaisedAura{0, 1.5f, 0};
constexpr engine::Vector3 kAuraScale{1.2f, 0.8f, 1};
constexpr engine::Vector3 kMidBossPlace{-7, 0, 0};
constexpr float kAuraFrameSeconds = 0.1f;

// Only sets up the frames, four of 0.1 seconds or 0.4 seconds a round; AddAura starts the loop.
void PrepareAura(engine::GameObject* root) {
    auto* frames = root->AddComponent<SpriteAnimation>();
    frames->sprites = {"boss_aura_01", "boss_aura_02", "boss_aura_03", "boss_aura_04"};
    frames->delay = kAuraFrameSeconds;
}

void PlayBossMusic() {
    SoundManager* sound = SoundManager::instance;
    if (sound == nullptr) return;
    using Type = SoundManager::SoundType;
    // Leaves the boss track running if it is already on, rather than restarting it. The null check
    // keeps "nothing playing" from matching a track that was not found.
    if (sound->GetPlayedBGM() != nullptr && sound->GetPlayedBGM() == sound->GetSound(Type::BGM, kBossMusic)) return;
    sound->SoundPlay(Type::BGM, kBossMusic, true);
    sound->SetBgmPitch(1);
}

}  // namespace

void BossMapObj::MapEventStart() {
    // Asks for the handle's id, not for a living object, so a boss that has died is not made again
    // when the event repeats. If creation failed the handle is still empty and the next event
    // tries again.
    if (bossObj.Id().IsNone()) CreateBoss();
    // Must follow CreateBoss, which can turn midBoss on. The object is null when creation failed,
    // and then no fight is started.
    if (engine::GameObject* object = GetBossObj(); midBoss && object != nullptr) {
        if (auto* boss = object->GetComponent<EnemyObject>()) boss->bossAppear = true;
        // A final boss starts its fight itself once its entrance ends.
        if (GameManager* run = GameManager::instance) run->BossMapRunStart(true, true);
    }
    if (endMapCheckObj != nullptr) endMapCheckObj->SetActive(false);
}

void BossMapObj::CreateBoss() {
    GameManager* run = GameManager::instance;
    if (run == nullptr) return;
    // In this mode the boss of any such map counts as a mid boss. Set first, because the
    // placement, the aura check and MapEventStart read it later.
    if (LoginManager::stageMode == StageMode::INFINITE) midBoss = true;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(bossUid) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("Boss map {}: boss {} has no enemy row", mapName, bossUid);
        return;
    }
    GameSceneManager* scene = run->gameSceneManager;
    engine::GameObject* bossRoot = scene != nullptr ? scene->bossRoot : nullptr;
    // Without a boss root in the scene the boss goes under the run's enemy root.
    EnemyObject* boss = run->enemyKinds.Create(EnemyKindRegistry::BossKind(row->index), bossRoot != nullptr ? bossRoot : run->EnemyRoot());
    if (boss == nullptr) return;

    // The fight plays on screen, not on the scrolling stage: the boss root stands under the
    // object root where the boss wants it.
    if (scene != nullptr) {
        if (MapLimitObj* left = scene->mapLimitObjs[static_cast<std::size_t>(MapLimitObj::Location::LEFT)]) {
            left->gameObject()->SetActive(false);
        }
        if (bossRoot != nullptr) {
            // Parented before it is placed, since bossRootPosition is a local position under the
            // object root.
            if (scene->objectRoot != nullptr) bossRoot->transform().SetParent(&scene->objectRoot->transform(), false);
            bossRoot->transform().SetLocalPosition(boss->bossRootPosition);
        }
    }
    bossObj = boss->gameObject();
    boss->transform().SetLocalScale({1, 1, 1});
    run->bossObj = boss;
    if (midBoss) boss->transform().SetLocalPosition(kMidBossPlace);

    // The boss gets its own copy of the row, so changes to its data leave the database's row
    // alone. Row, strength, drops, immunities and chapter are all in place by the time Init runs.
    boss->SetData(std::make_shared<EnemyData>(*row));
    boss->midBoss = midBoss;
    boss->SetStatRevise(stageAtk, stageHp, mapAtk, mapHp, mapIndex);
    boss->scrollDropNum = run->stageData != nullptr ? run->stageData->scrollDropNum : 0;
    for (int element = 1; element <= 3; ++element) {
        // Elements count from 1 and the flags from 0, so element 3 reads flag 2. Only flags that
        // are set are passed on.
        if (run->enemyElementImmune[static_cast<std::size_t>(element - 1)]) boss->SetElementImmuneOn(element, true);
    }
    boss->chapter = chapter;
    boss->Init();

    if (LoginManager::stageMode == StageMode::TOURNAMENT && !midBoss) AddAura(*boss);
    PlayBossMusic();
}

void BossMapObj::AddAura(EnemyObject& boss) {
    const PrefabManager* prefabs = PrefabManager::instance;
    auto& templates = engine::Application::Current()->templates();
    // A missing manager, name or template costs only the aura: a warning is logged and the boss
    // stays in play.
    if (prefabs == nullptr || prefabs->bossAuraPrefab.empty() || !templates.Contains(prefabs->bossAuraPrefab)) {
        engine::Log::Warning("Boss map {}: no boss aura template", mapName);
        return;
    }
    engine::GameObject* body = boss.bodyObj != nullptr ? boss.bodyObj : boss.gameObject();
    engine::GameObject* aura = templates.Instantiate(prefabs->bossAuraPrefab, body);
    if (aura == nullptr) return;
    aura->transform().SetLocalPosition(bossUid == kRaisedAuraBoss ? kRaisedAura : engine::Vector3{});
    aura->transform().SetLocalScale(kAuraScale);
    if (auto* animation = aura->GetComponent<SpriteAnimation>()) animation->StartLoopAnimation();
}

void BossMapObj::RegisterAuraTemplate(engine::Templates& templates) {
    if (templates.Contains(kAuraTemplate)) return;
    // The builder holds a reference to the registry, which must therefore outlive it and stay at
    // the same address.
    templates.Register(kAuraTemplate, [&templates](engine::GameObject* parent) {
        return templates.InstantiateData(kAuraTemplateData, parent, PrepareAura);
    });
}
