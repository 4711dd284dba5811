#pragma once
#include "buffs/PurifyingSwordObj.h"

class HolySwordBuffObj;

// A sword of light: it flies through every enemy it meets, or falls 10 units straight down when
// it is the falling one.
class HolySwordObj : public PurifyingSwordObj {
public:
    static constexpr float kFall = 10;
    HolySwordBuffObj* buffRoot = nullptr;
    int powerUp = 0;
    bool vertical = false;

    void Init(EnemyObject* aim, int attack, float wait, bool falling);

private:
    SwordAim Flight(engine::Vector3 at) const override;
    bool Arrived(engine::Vector3 at) const override;
    void Retire() override;
    int BossExtra(const CharacterObject& character) const override;
    void ShowPurification(engine::Vector3 position) override;
};
