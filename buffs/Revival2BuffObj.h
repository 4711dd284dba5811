#pragma once
#include "buffs/BurstBuffObj.h"

// Once a run, a death revives the character with a share of its max life and a burst that
// pushes nearby enemies away; its raises add invincibility and free buff shop picks.
class Revival2BuffObj : public BurstBuffObj {
public:
    static constexpr int kSoundShop = 83;

    float invincibleTime = 0;
    int addBuffNum = 0;

    // The revival: the run controller runs it as its revival action.
    void BuffEffect() override;
    void Upgrade(int seconds) { invincibleTime = static_cast<float>(seconds); }
    void Upgrade2(int picks) { addBuffNum = picks; }
};
