#pragma once
#include "engine/Component.h"
#include "run/StageItemData.h"

class CharacterObject;
class MapObject;

namespace engine {
class Animator;
class SpriteRenderer;
}

// A pick-up item placed by a map (gold, potion, dash, jump and the rest). The character's body
// sensor picks it up; the kinds bring what picking up does. The map places it and the run pools it
// by its type.
class StageItemObject : public engine::Component {
public:
    engine::SpriteRenderer* iconSprite = nullptr;
    int value = 0;
    bool moveOn = false;
    float basicMoveSpeed = 4;
    float moveSpeed = 0;
    StageItemData::ItemType itemType = StageItemData::ItemType::NONE;
    MapObject* mapObject = nullptr;

    // The pull toward the character of a magnet field.
    void FixedUpdate() override;
    // Collects the item.
    virtual void GetItem() = 0;

    // A magnet field took hold of the item or let it go; stronger fields pull faster.
    virtual void SetMoveOn(bool on, int overlap);
    // Inside the map at the row's place, drawn above the blocks.
    void SetPosition(const StageItemData& row);
    void SetValue(int v) { value = v; }

    // The distance at which a pulled item reaches the character.
    static constexpr float kReachDistance = 0.1f;

protected:
    // The run's character, or none outside a run.
    static CharacterObject* Player();
    static void PlaySound(int index);
    // Back to the run's pool under its type, hidden, so neither the body nor a pull reaches it again.
    void Pool();
    void PlayEffectState(engine::Animator* animator, const char* state);
};

class StageItemGoldObj : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    void GetItem() override;
    // Coins worth two or more are drawn twice as large.
    void SetScale();
};

class StageItemPotionObject : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    // Heals value percent of the character's maximum life.
    void GetItem() override;
};

class StageItemCollectionObject : public StageItemObject {
public:
    void Awake() override;
    void GetItem() override;
};

// Skill-point orbs feed the run's experience, like the experience orbs but silently.
class StageItemSPObj : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    void GetItem() override;
};

class StageItemExpObj : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    void GetItem() override;
};

// The dash and jump items keep the type their template gives them.
class StageItemDashObj : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    // A free dash through everything in front.
    void GetItem() override;
};

class StageItemJumpObj : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    // A throw high up that strikes the enemies on the way.
    void GetItem() override;
};

// Infinite mode's wind energy, which the maps put where coins and orbs would be.
class StageItemWindFieldObj : public StageItemObject {
public:
    // Wind energy per unit of value.
    int perItem = 0;

    void Awake() override;
    void GetItem() override;
    void SetPerItem(int v) { perItem = v; }
};
