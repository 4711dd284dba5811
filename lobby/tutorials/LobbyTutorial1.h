#pragma once
#include "lobby/TutorialObj.h"

class ItemObj;

// The equipment tutorial: the item button, the inventory, a second sword equipped, then the next
// stage; it unlocks ITEM at its last page.
class LobbyTutorial1 : public TutorialObj {
public:
    engine::GameObject* itemButtonObjTween = nullptr;
    // A copy of the pointed list entry.
    ItemObj* targetEquipObj = nullptr;
    engine::GameObject* invenCloseButtonObj = nullptr;
    engine::GameObject* playButtonObj = nullptr;
    engine::GameObject* equipButtonParent = nullptr;
    // The list place of the pointed weapon, -1 while the list has none to point at.
    int weaponIndex = 0;

    bool CheckTutorial(TutoCheck check) override;
    void TutorialOn(int index, float delay) override;
    void TutorialOff(int index, int skip) override;
    void ClearTutorial() override;
    void BuildParts() override;

private:
    void PointAtWeapon();
    void PressWeapon();
    bool listEmpty = false;
    engine::GameObject* equipButton = nullptr;
};
