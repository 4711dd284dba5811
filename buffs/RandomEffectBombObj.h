#pragma once
#include "buffs/JumpAttackSubExplosion.h"
#include "buffs/JumpAttackSubObj.h"
#include "engine/Component.h"

#include <string>
#include <vector>

class RandomEffectBombObj;

// The random effect's bomb: the jump bomb's fuse and blast, thrown harder and handed back to the
// random effect.
class RandomEffectBomb : public JumpAttackSubObj {
public:
    static constexpr int kThrowSound = 80;
    RandomEffectBombObj* randomRoot = nullptr;

    // Its body turns freely, unlike the jump bomb's.
    void Init(int attack, float fuse) override;

protected:
    void Retire() override;
};

// The blast of the random effect's bomb.
class RandomEffectBombExplosion : public JumpAttackSubExplosion {};

// Throws the random effect's bombs ahead of the character.
class RandomEffectBombObj : public engine::Component {
public:
    static constexpr int kPower = 20;
    static constexpr float kFuse = 1.2f;
    static constexpr engine::Vector2 kThrow{20, 10};

    std::vector<RandomEffectBomb*> unusedRandomEffectBombObj;
    // The bomb template.
    std::string effectObj;

    void EffectOn();
    // Named as the jump bomb's owner's is.
    void DisableJumpAttackSubObj(RandomEffectBomb* bomb);
};
