#pragma once
#include "data/ItemData.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class UIBoxCollider;
}
class GetItemListObj;

// What the items-received and level-up popups share: a grid of reward cells in rows of five that
// pop in one after another (the first ten with their tween, 0.15 s apart), then the confirm button;
// the confirm button and the back key close it, but not while the cells pop in.
class RewardListPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::GameObject* confirmButtonObj = nullptr;
    engine::UIBoxCollider* dragCollider = nullptr;
    // The cell pool, reused across openings: cell i of an opening is entry i.
    std::vector<GetItemListObj*> getItemList;
    std::string getItemListPrefab = "UI/GetItemListObj";
    bool effectOn = false;
    bool confirmButtonAutoOn = false;
    int itemCount = 0;
    int equipmentCount = 0;

    // Takes "UI", its "ConfirmButton" (which closes the popup) and "DragCollider" when not linked.
    void Awake() override;
    void UIOn();
    void UIOff();
    void ShowEffect();
    bool IsOpen() const;

    // The first column's x for n cells, and cell i's place.
    static float FirstColumn(int n);
    static engine::Vector3 CellPosition(int i, int n);

protected:
    // Lays out and fills the cells, all hidden; new cells are made under `cellParent`, and reused
    // ones move there when `moveReused`.
    void Fill(const std::vector<std::string>& iconList, const std::vector<int>& countList,
              const std::vector<ItemData::Rarity>* rarityList, const std::vector<std::string>* uidList,
              engine::GameObject* cellParent, bool moveReused);
    virtual void OnCellMade(GetItemListObj&) {}
    virtual void OnClosed() {}

private:
    engine::Routine ShowEffectRoutine();
    engine::RoutineHandle showEffectCoroutine;
    bool effectStarted = false;
};
