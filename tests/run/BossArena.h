#pragma once
#include "SampleStageFixture.h"

#include "client/AudioObj.h"
#include "client/SoundManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "run/StageItemShopObject.h"
#include "run/StageRoot.h"
#include "run/UnitObject.h"

#include <string>
#include <vector>

namespace runtest {

// A boss of the sample pack brought into the sample Game scene as the boss map brings it: its
// kind from the row's index under the scene's boss root, the row, its strength, its Init. The
// character stands where the run put it and plays no input; the boss's acts are recorded.
class BossArena : public SampleStage {
protected:
    struct Act {
        std::string act;
        int pattern = 0;
        float time = 0;
    };

    void SetUp() override {
        // Met before: the first meeting's card would stop time.
        for (const char* uid : {"301", "302", "303", "304", "305", "306", "307", "308", "309", "310", "20300", "20301", "20302"}) LoginManager::player->SetEnemyFirstAppear(uid);
        // The boot's sound manager, which the scene keeps.
        if (SoundManager::instance == nullptr) engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        Play(1);
        run->onBossAct = [this](const EnemyObject&, const char*, const char* act, int pattern) {
            acts.push_back({act, pattern, engine::Time::fixedTime()});
        };
    }

    template <typename Boss>
    Boss* Bring(const std::string& uid, bool midBoss = false, const std::function<void(Boss&)>& tune = {}) {
        const auto row = store->GetEnemyData(uid);
        if (row == nullptr) return nullptr;
        EnemyObject* made = run->enemyKinds.Create(EnemyKindRegistry::BossKind(row->index), scene->bossRoot);
        auto* boss = dynamic_cast<Boss*>(made);
        if (boss == nullptr) return nullptr;
        scene->bossRoot->transform().SetLocalPosition(boss->bossRootPosition);
        run->bossObj = boss;
        boss->SetData(std::make_shared<EnemyData>(*row));
        boss->midBoss = midBoss;
        boss->SetStatRevise(100, 100, 0, 0, 1);
        boss->chapter = 1;
        if (tune) tune(*boss);
        boss->Init();
        return boss;
    }

    // A boss that fights over a running stage scrolls the maps by: their reward stops and shop
    // pick-ups would hold the run. With keepTheWayClear, each map chained is cleared as it comes.
    bool keepTheWayClear = false;
    virtual void ClearTheWay() {
        engine::GameObject* stage = scene->stageRoot->gameObject();
        for (StopMapCheck* stop : stage->GetComponentsInChildren<StopMapCheck>(true)) stop->gameObject()->SetActive(false);
        for (StageItemShopObject* shop : stage->GetComponentsInChildren<StageItemShopObject>(true)) shop->gameObject()->SetActive(false);
    }

    // Runs frames until the condition holds or the seconds pass (unscaled, so that a stop of time
    // fails the wait instead of hanging it); answers whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const double end = engine::Time::ToSeconds(engine::Time::UnscaledTicks()) + seconds;
        while (!done()) {
            if (engine::Time::ToSeconds(engine::Time::UnscaledTicks()) >= end) return false;
            app->RunFrames(1);
            if (keepTheWayClear) ClearTheWay();
        }
        return true;
    }
    void RunFor(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    std::vector<int> Patterns() const {
        std::vector<int> drawn;
        for (const Act& a : acts) {
            if (a.act == "pattern") drawn.push_back(a.pattern);
        }
        return drawn;
    }
    int Count(const std::string& act) const {
        int n = 0;
        for (const Act& a : acts) n += a.act == act ? 1 : 0;
        return n;
    }
    const Act* Last(const std::string& act) const {
        for (auto it = acts.rbegin(); it != acts.rend(); ++it) {
            if (it->act == act) return &*it;
        }
        return nullptr;
    }

    static bool Plays(const EnemyObject& boss, const char* state) {
        return boss.animator != nullptr && boss.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // An effect of that number sounds now.
    static bool Sounding(int number) {
        const SoundManager* sound = SoundManager::instance;
        if (sound == nullptr) return false;
        for (int slot = 0; slot < SoundManager::kPoolSize; ++slot) {
            const AudioObj* audio = sound->IsInUse(slot) ? sound->Slot(slot) : nullptr;
            if (audio != nullptr && audio->type == SoundManager::SoundType::SE && audio->soundNumber == number) return true;
        }
        return false;
    }
    // A player's sword hit on the boss.
    static bool Hit(EnemyObject& boss, float damage) {
        return boss.PlayerAttacked(damage, AttackEffectObject::AttackType::MELEE, 0, 1, false, {}, -1);
    }
    // A hit that takes the last of the boss's life.
    static void Kill(EnemyObject& boss) {
        boss.life = engine::Decimal(1);
        Hit(boss, 10);
    }

    std::vector<Act> acts;
};

}  // namespace runtest
