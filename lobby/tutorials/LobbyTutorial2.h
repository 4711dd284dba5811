#pragma once
#include "lobby/TutorialObj.h"

class CharacterEquipObj;

// The equipment level-up and fuse tutorial: the weapon's first level-up, free, then the fuse
// popup; it unlocks ITEMUP and seeds the start bonus.
class LobbyTutorial2 : public TutorialObj {
public:
    engine::GameObject* invenButtonObj = nullptr;
    CharacterEquipObj* selectEquipmentObj = nullptr;
    engine::GameObject* upgradeButtonObjTween = nullptr;
    engine::GameObject* upStoneButtonObjTween = nullptr;
    engine::GameObject* equipCloseButtonObj = nullptr;
    engine::GameObject* fuseButtonObjTween = nullptr;
    engine::GameObject* unlockBlackObj = nullptr;
    engine::GameObject* upgradeButtonParent = nullptr;

    bool CheckTutorial(TutoCheck check) override;
    void TutorialOn(int index, float delay) override;
    void TutorialOff(int index, int skip) override;
    void ClearTutorial() override;
    void BuildParts() override;

    // The start bonus entry, once: with no item chosen and the earliest date, so the start-bonus
    // panel opens until the player chooses; the inventory opens it as it closes.
    static void SeedStartBonus();
};
