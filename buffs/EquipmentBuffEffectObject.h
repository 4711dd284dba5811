#pragma once
#include "engine/Component.h"
#include "run/GameManager.h"

#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
}

class CharacterObject;
class EquipmentBuffData;

// An equipment option's effect object, kept by the character under its effect number. It has no
// per-frame step and no cool-down of its own: each kind is fired by the code that owns its
// trigger, and the UP and UP2 kinds raise their base once, when they are added.
class EquipmentBuffEffectObject : public engine::Component {
public:
    using SIDE = GameManager::SIDE;

    // The table store's row itself: a run writes its stacks.
    const EquipmentBuffData* equipmentBuffData = nullptr;
    bool buffOn = false;
    int uid = 0;
    int effect = 0;
    int power = 0;
    SIDE side = SIDE::PLAYER;
    engine::GameObject* target = nullptr;
    engine::GameObject* effectObj = nullptr;
    engine::SpriteRenderer* effectObjSpriteRenderer = nullptr;
    engine::GameObject* effectSelfObj = nullptr;
    int overlap = 0;
    float duration = 0;
    float delay = 0;
    bool bossTarget = false;
    // An activation is running; the UP and UP2 kinds use it to act only once.
    bool buffActive = false;
    int overlapUp = 0;  // extra stacks this buff allows others (the multi-hit raise)

    // Sits on the target at its origin with scale 1; a zero overlap keeps the one it had.
    virtual void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap);
    virtual void BuffEffect() = 0;
    virtual void BuffEffect(engine::GameObject*, int) {}
    virtual void BuffEffect(engine::GameObject*) {}
    virtual void BuffEffect(const std::string&) {}
    virtual void BuffEffect(int) {}
    virtual void BuffEnd() = 0;
    virtual void BuffEnd(engine::GameObject*) {}
    void SetBuffOn() { buffOn = true; }
    int GetPower() const { return power; }
    bool GetBuffOn() const { return buffOn; }
    bool GetBuffActive() const { return buffActive; }
    int GetOverlap() const { return overlap; }

    // The carrier's character, when the carrier is the character.
    CharacterObject* Character() const;
    // The character's equipment effect object of an effect number, of kind T; an UP entry finds
    // its base through it.
    template <typename T>
    T* HeldBase(int baseEffect) const {
        engine::GameObject* held = HeldObject(baseEffect);
        return held != nullptr ? held->GetComponent<T>() : nullptr;
    }
    // The UP pattern: true the first time only, setting buffActive.
    bool FirstRaise();

private:
    engine::GameObject* HeldObject(int effectNumber) const;
};
