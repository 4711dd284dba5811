#pragma once
#include "buffs/FlyingSwordObj.h"

class CharacterObject;

// A flying sword of light. While it purifies, a hit may by its chance kill an ordinary enemy
// outright (no hit) or strike a boss a second time, showing a light over the enemy.
class PurifyingSwordObj : public FlyingSwordObj {
public:
    int chance = 0;
    bool purification = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    // The second hit a purified boss takes.
    virtual int BossExtra(const CharacterObject& character) const = 0;
    virtual void ShowPurification(engine::Vector3 position) = 0;
};
