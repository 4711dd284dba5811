#pragma once
#include "buffs/HitEffectPool.h"
#include "buffs/StageBuffEffectObject.h"

#include <string>
#include <vector>

class FannedShotObj;

// Small shots fanned out from above and ahead of the character, one a stack, at every attack that
// fires them; with the kunai master each may bounce once. The down and the up shots differ only
// in how their shots fly.
class FannedShotBuffObj : public StageBuffEffectObject {
public:
    static constexpr int kSound = 55;
    static constexpr int kKunaiMasterUid = 50;
    // Pieces made of `shotPrefab` for the run, through re-buys: idle, and in flight.
    std::vector<FannedShotObj*> idleShots;
    std::vector<FannedShotObj*> usingShots;
    std::string shotPrefab;
    HitEffectPool hitEffects;
    bool master = false;

    // The buff's object, the launch place, sits 0.2 ahead of and 1 above the character.
    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override;
    void BuffEffect() override;
    void BuffEnd() override {}
    void SetMaster(bool on) { master = on; }
    void BulletReturn(FannedShotObj* shot);
    void ShowHitEffect(engine::Vector3 position) { hitEffects.Show(position); }
    // What a shot of this buff is called in the run's reports.
    virtual const char* ShotName() const { return "fannedShot"; }

private:
    FannedShotObj* TakeShot();
};
