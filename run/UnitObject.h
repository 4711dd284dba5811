#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class MapObject;

namespace engine {
class Collider2D;
class GameObject;
class TweenPosition;
}

// A map trigger: knows the map it belongs to. The kinds below move the run along when the
// character reaches them.
class UnitObject : public engine::Component {
public:
    enum class UnitType { NONE = 0, NEXTMAP, ENDMAP, STOPMAP, BROKEN, TRAP };

    MapObject* parentMapObj = nullptr;
    UnitType unitType = UnitType::NONE;
};

// Chains the next map once the character has passed it.
class NextMapCheckObj : public UnitObject {
public:
    bool checkPositionOn = false;
    bool ignoreCheckPoint = false;

    // Arms the trigger with the character's flag of the moment.
    void CharacterNear(bool ignore);
    // The character stands at world x: when armed and passed, the run adds the next map (a loop
    // map in a boss fight) and the trigger hides. A map that is no longer the newest stays armed.
    void CheckPosition(float characterX);
    // Armed, it watches the run's character.
    void Update() override;
};

// The area before a next-map trigger: the character's body entering it arms the trigger.
class NextMapNearCheck : public engine::Component {
public:
    NextMapCheckObj* nextMapCheckObj = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The buff-shop stop (and the way into a boss fight on a boss map).
class StopMapCheck : public UnitObject {
public:
    engine::GameObject* rewardObj = nullptr;
    engine::TweenPosition* rewardObjTween = nullptr;
    engine::GameObject* characterNearCheckObj = nullptr;
    engine::GameObject* characterArriveCheckObj = nullptr;

    // The sign stays only before a boss the character's abilities prepare for.
    void Start() override;
    // The sign over the stop by the parent map's type.
    void SetSprite();
    // The character comes near: the sign shows when the stop has a shop to offer (the run can
    // level up, or it is infinite; before a boss, the recovery ability); the near sensor has done
    // its part.
    void CharacterNear();
    // The character arrives: a reward map's buff shop, or the way into a boss fight.
    void CharacterArrive(engine::Collider2D* other);
    void AbilityBossBuffShopEnd();
    // A reward map reached while a shop is still open opens its own once that one has closed.
    engine::Routine WaitRewardOn();

private:
    void ShowSign();
    // The run hears of a reward map's stop once, with whether its shop opened.
    void ReportStop(bool shopOpened);
    bool stopReported = false;
};

class StopMapNearCheck : public engine::Component {
public:
    StopMapCheck* stopMapCheck = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class StopMapArriveCheck : public engine::Component {
public:
    StopMapCheck* stopMapCheck = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Ends a stage without a boss.
class EndMapCheckObj : public UnitObject {
public:
    engine::GameObject* spriteObj = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Counts a cleared chapter.
class MapClearCheck : public UnitObject {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
