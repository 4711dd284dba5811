#pragma once
#include "buffs/StageBuffData.h"
#include "engine/Component.h"
#include "engine/Time.h"
#include "run/GameManager.h"

#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
}

// Base of the stage buffs' effect objects: the character keeps one under each owned effect number,
// and an element that lands on an enemy gets one there as a debuff. It holds the row, the stacks,
// the timing of one activation and of the cool-down, and a per-frame step that either runs the
// effect on the character or times a debuff out on the enemy. Times are physics-clock ticks, so
// they stand still while the run is paused, and are compared exactly.
class StageBuffEffectObject : public engine::Component {
public:
    using Ticks = engine::Time::Ticks;
    using SIDE = GameManager::SIDE;

    // The row copy this object acts for, replaced at every Init.
    StageBuffData stageBuffData;
    int uid = 0;
    SIDE side = SIDE::PLAYER;
    // The carrier: the character, or the enemy of a debuff.
    engine::GameObject* target = nullptr;
    // The visual shown on an enemy carrier, and the one shown on the character (template).
    engine::GameObject* effectObj = nullptr;
    engine::SpriteRenderer* effectObjSpriteRenderer = nullptr;
    engine::GameObject* effectSelfObj = nullptr;
    int overlap = 0;
    float duration = 0;
    float delay = 0;
    // Physics-clock ticks of the last switch-on and of the last activation.
    Ticks startBuffTime = 0;
    Ticks lastBuffTime = 0;
    bool buffOn = false;
    // Carried by the character.
    bool selfEffect = false;
    bool bossTarget = false;
    // An activation is running; kinds use it to refuse a second.
    bool buffActive = false;

    // The per-frame rule: on the character, fire while the row asks for it; on an enemy, fire
    // until the duration is over, then end once.
    void Update() override;

    // Binds the row, the owner's side, the carrier and the stacks (0 keeps the stacks it had). On
    // an enemy it sits on the enemy's body at the height its kind wants.
    virtual void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap);
    // Switched on now; the first activation may come on the next physics step.
    virtual void SetBuffOn();
    // Strictly more than `delay` has passed since the last activation.
    virtual bool CheckCooltime();
    virtual void BuffEffect() {}
    virtual void BuffEffect(engine::GameObject*) {}
    virtual void BuffEffect(const std::string&) {}
    virtual void BuffEffect(int) {}
    virtual void BuffEnd() {}
    // One of this buff's effect objects has played to its end.
    virtual void BuffEnd(engine::GameObject* effectObject) { (void)effectObject; }

    // Marks the buff as the character's own: its own visual shows, the enemy one hides.
    void SetSelfBuff();
    int GetPower() const { return stageBuffData.power; }
    float GetDuration() const { return stageBuffData.duration; }
    bool GetBuffOn() const { return buffOn; }
    bool GetBuffActive() const { return buffActive; }
    int GetOverlap() const { return overlap; }

    // The cool-down pattern of the kinds: switched on and cooled down; an accepted activation
    // stamps the time.
    bool TryActivate();
    static Ticks Now() { return engine::Time::FixedTicks(); }
    // Chance rolls over a draw of 0 to 99: the inclusive form succeeds on draw <= chance, the
    // strict one on draw < chance.
    static bool RollInclusive(int chance);
    static bool RollStrict(int chance);
    // A chance raised by the character's element chance bonus percent, in whole numbers.
    static int RaisedChance(int chance, int bonus) { return chance + chance * bonus / 100; }
    // The height a debuff sits at on an enemy, by the enemy's uid.
    static float DebuffHeight(const std::string& enemyUid);

protected:
    // Ticks since the last switch-on reached `seconds`.
    bool Elapsed(float seconds) const;

private:
    // A debuff whose time ran out ends once, until switched on again.
    bool debuffEnded = false;
    void EndDebuff();
};
