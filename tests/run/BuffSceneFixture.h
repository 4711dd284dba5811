#pragma once
// Buffs owned by the character of the real "Game" scene, with sturdy sample enemies placed in front
// of it and none of the stage's own.
#include "SampleEnemiesFixture.h"

#include "buffs/BuffData.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/Time.h"
#include "run/RunLoadout.h"

namespace runtest {

class BuffScene : public SampleEnemies {
protected:
    static constexpr int kSturdyLife = 1000000;

    BuffScene() {
        const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), 1);
        row->enemyUidListString = "-";
        row->SetEnemyUidList();
    }
    // The run buys the stage buff of that uid.
    void Own(int uid) { run->runLoadout->AddStageBuff(*store->GetStageBuffData(uid), false); }
    // The character's object of that effect, as its class.
    template <typename T>
    T* Owned(BuffData::EFFECT effect) const {
        const auto found = character->buffObjDic.find(static_cast<int>(effect));
        return found != character->buffObjDic.end() ? found->second->GetComponent<T>() : nullptr;
    }
    // A stand enemy ahead on the ground that nothing here kills.
    StandEnemyObj* Sturdy(float aheadX, bool boss = false) {
        auto* enemy = Spawn<StandEnemyObj>("100", aheadX, kGround);
        if (enemy == nullptr) return nullptr;
        enemy->isBoss = boss;
        enemy->maxLife = enemy->life = engine::Decimal(kSturdyLife);
        return enemy;
    }
    engine::Decimal Lost(const EnemyObject& enemy) const { return engine::Decimal(kSturdyLife) - enemy.life; }
    // Frames until the condition holds, at most that long; answers whether it held.
    template <typename F>
    bool Until(F condition, double seconds) {
        const int frames = static_cast<int>(seconds * engine::Time::targetFrameRate());
        for (int f = 0; f < frames; ++f) {
            if (condition()) return true;
            app->RunFrames(1);
        }
        return condition();
    }
    // The game's own time, standing still while the run is paused.
    double Now() const { return engine::Time::ToSeconds(engine::Time::TimeTicks()); }
};

}  // namespace runtest
