#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
}  // namespace engine
class EquipmentData;
class ReforgeSelectedObj;

// The list of what a fuse gave: the raised items, highest rarity first, then the gold and the
// upgrade stones paid back for the consumed items' levels, five cells to a row.
class FuseAllResultPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::GameObject* itmeListGrid = nullptr;
    std::vector<ReforgeSelectedObj*> resultItemList;
    std::string fuseResultItemPrefab = "UI/ReforgeSelectedObj";
    engine::GameObject* confirmButtonObj = nullptr;

    // Takes its parts by name ("UI", "UI/Title", "UI/Grid", "UI/ConfirmButton") and wires the
    // confirm button.
    void Awake() override;
    // `returnUpgradeStone` is indexed by equipment type; entry 0 is not read.
    void SetPopup(const std::string& title, const std::vector<std::shared_ptr<EquipmentData>>* dataList,
                  int returnGold, const std::array<int, 7>& returnUpgradeStone);
    void UIOn();
    void UIOff();
    bool IsOpen() const;

    // Where cell k of t sits: up to four centred on a row, else five to a row from -400.
    static engine::Vector3 CellPosition(int k, int t);

private:
    ReforgeSelectedObj* Card(std::size_t at);
};
