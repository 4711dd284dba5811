/*
 * Turns parallel lists of icons, counts, rarities and ids into a pooled grid of cells, then
 * reveals them over time. Fill prepares an opening and leaves its cells hidden; ShowEffect starts
 * the routine that activates them up to itemCount, so Fill has to run first. While that routine
 * runs, effectOn makes UIOff return early. UIOn puts UIOff on the lobby's back-key list and UIOff
 * takes it off again.
 */
#include "lobby/RewardListPopup.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"

#include <algorithm>

namespace {

constexpr int kPerRow = 5;
// FirstColumn's 100 is half of this spacing and the drag collider's 200 per row equals it, so the
// three have to change together.
constexpr float kCellSpacing = 200;
constexpr float kStepSeconds = 0.15f;
// Only the first cells pop in one by one; the rest show at once.
constexpr int kTweenedCells = 10;

}  // namespace

void RewardListPopup::Awake() {
    if (ui == nullptr) ui = engine::FindChild(gameObject(), "UI");
    // Without a "UI" child the component's own object is the one shown and hidden.
    if (ui == nullptr) ui = gameObject();
    if (confirmButtonObj == nullptr) confirmButtonObj = engine::FindChild(ui, "ConfirmButton");
    if (dragCollider == nullptr) {
        if (engine::GameObject* drag = engine::FindChild(ui, "DragCollider")) dragCollider = drag->GetComponent<engine::UIBoxCollider>();
    }
    if (auto* button = confirmButtonObj != nullptr ? confirmButtonObj->GetComponent<engine::UIButton>() : nullptr) {
        button->onClick.Add(engine::Action::Of(this, &RewardListPopup::UIOff));
    }
}

// Half a spacing to the left for each gap between columns, which centres a full row on x = 0.
// Three cells start at -200 and stand at -200, 0 and 200; seven cells count as five columns and
// start at -400.
float RewardListPopup::FirstColumn(int n) {
    if (n <= 1) return 0;
    return -100.0f * static_cast<float>(std::min(n, kPerRow) - 1);
}

// Cell 6 of 7 is column 1 of row 1: x = -400 + 200 = -200, y = -200. A short last row keeps the
// left edge of the full rows, because the first column depends on n and not on the row.
engine::Vector3 RewardListPopup::CellPosition(int i, int n) {
    return {FirstColumn(n) + static_cast<float>(i % kPerRow) * kCellSpacing,
            -static_cast<float>(i / kPerRow) * kCellSpacing, 0};
}

// The icon list sets the number of cells. Where another list is shorter or null, the cell falls
// back to a count of 0, COMMON rarity and no equipment.
void RewardListPopup::Fill(const std::vector<std::string>& iconList, const std::vector<int>& countList,
                           const std::vector<ItemData::Rarity>* rarityList, const std::vector<std::string>* uidList,
                           engine::GameObject* cellParent, bool moveReused) {
    itemCount = 0;
    equipmentCount = 0;
    if (confirmButtonObj != nullptr) confirmButtonObj->SetActive(false);
    // The whole pool is hidden, since an earlier opening may have used more cells than this one
    // will.
    for (GetItemListObj* cell : getItemList) cell->gameObject()->SetActive(false);
    const int n = static_cast<int>(iconList.size());
    itemCount = n;
    if (dragCollider != nullptr) {
        // Integer division gives the index of a partly filled last row. Seven cells give 1: a
        // height of 400 centred on y = -100 spans 100 to -300, which covers the rows at 0 and
        // -200.
        const float rows = static_cast<float>(n / kPerRow);
        dragCollider->size = {1000, rows * 200 + 200, 0};
        dragCollider->center = {0, -(rows * 100), 0};
    }
    auto& templates = engine::Application::Current()->templates();
    for (int i = 0; i < n; ++i) {
        const ItemData::Rarity rarity = rarityList != nullptr && i < static_cast<int>(rarityList->size())
                                            ? (*rarityList)[i]
                                            : ItemData::Rarity::COMMON;
        // Keeps the equipment alive through the SetData call below, which takes a plain pointer.
        std::shared_ptr<EquipmentData> equipment;
        if (uidList != nullptr && i < static_cast<int>(uidList->size()) && DBManager::instance != nullptr) {
            equipment = DBManager::instance->GetEquipmentData((*uidList)[i]);
        }
        GetItemListObj* cell = i < static_cast<int>(getItemList.size()) ? getItemList[i] : nullptr;
        if (cell != nullptr) {
            if (moveReused) cell->transform().SetParent(&cellParent->transform(), false);
        } else {
            engine::GameObject* object = templates.Instantiate(getItemListPrefab, cellParent);
            // If the prefab can't be made, a bare object takes its place and gets the component
            // added below.
            if (object == nullptr) object = engine::GameObject::Create("GetItemListObj", cellParent);
            object->transform().SetLocalScale(engine::Vector3::One());
            cell = object->GetComponent<GetItemListObj>();
            if (cell == nullptr) cell = object->AddComponent<GetItemListObj>();
            // Runs for newly made cells, not for reused ones, so a subclass sets a cell up once
            // here.
            OnCellMade(*cell);
            getItemList.push_back(cell);
        }
        cell->transform().SetLocalPosition(CellPosition(i, n));
        const int count = i < static_cast<int>(countList.size()) ? countList[i] : 0;
        cell->SetData(iconList[i], std::to_string(count), rarity, equipment.get());
        // ShowEffectRoutine turns the cell on when its turn comes.
        cell->gameObject()->SetActive(false);
    }
}

void RewardListPopup::UIOn() {
    if (ui != nullptr) ui->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &RewardListPopup::UIOff));
}

void RewardListPopup::ShowEffect() {
    // An empty pool has nothing to pop in: the confirm button waits for its caller.
    if (getItemList.empty()) return;
    effectStarted = true;
    showEffectCoroutine = StartCoroutine(ShowEffectRoutine());
}

// Twelve items take ten waits of 0.15 s, 1.5 s together; the last two cells and the confirm button
// then appear without a further wait.
engine::Routine RewardListPopup::ShowEffectRoutine() {
    effectOn = true;
    for (int i = 0; i < itemCount && i < static_cast<int>(getItemList.size()); ++i) {
        GetItemListObj* cell = getItemList[i];
        cell->gameObject()->SetActive(true);
        if (i < kTweenedCells) {
            if (cell->tweenScale != nullptr) {
                // A pooled cell may have played its tween in an earlier opening, so it is rewound
                // first.
                cell->tweenScale->ResetToBeginning();
                cell->tweenScale->PlayForward();
            }
            co_await engine::WaitForSeconds(kStepSeconds);
        }
    }
    // With confirmButtonAutoOn false the button stays hidden as Fill left it, until other code
    // shows it.
    if (confirmButtonAutoOn && confirmButtonObj != nullptr) confirmButtonObj->SetActive(true);
    effectOn = false;
}

void RewardListPopup::UIOff() {
    if (effectOn) return;
    if (effectStarted) StopCoroutine(showEffectCoroutine);
    effectStarted = false;
    for (GetItemListObj* cell : getItemList) cell->gameObject()->SetActive(false);
    if (ui != nullptr) ui->SetActive(false);
    // The subclass hook runs once the cells and the panel are hidden, but before the back-key
    // action is removed.
    OnClosed();
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &RewardListPopup::UIOff));
    }
}

bool RewardListPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }
