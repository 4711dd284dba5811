#pragma once
#include "data/EquipmentData.h"
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class EquipmentPopup;
class InvenItemInfoObj;

// The reset confirmation: a level-down tab and a down-grade tab, each previewing the item after
// the reset and what comes back, and the confirm button that has the equipment popup reset it.
class ResetCheckPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    EquipmentPopup* equipmentPopup = nullptr;
    engine::UILabel* titleLabel = nullptr;
    InvenItemInfoObj* beforeObj = nullptr;
    InvenItemInfoObj* mainObj = nullptr;
    engine::GameObject* upItemObj = nullptr;
    engine::UISprite* upItemSprite = nullptr;
    engine::UISprite* upItemBGSprite = nullptr;
    engine::UILabel* upItemLabel = nullptr;
    engine::GameObject* goldObj = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::GameObject* stoneObj = nullptr;
    engine::UISprite* stoneSprite = nullptr;
    engine::UILabel* stoneLabel = nullptr;
    engine::GameObject* nullItemObj = nullptr;
    engine::UILabel* nullItemLabel = nullptr;
    engine::UILabel* confirmButtonLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::UIButton* confirmButton = nullptr;
    engine::UIButton* levelDownTabButton = nullptr;
    engine::UIButton* downGradeTabButton = nullptr;

    std::shared_ptr<EquipmentData> data;
    ItemData::Rarity rarity = ItemData::Rarity::NONE;
    std::string rarityBgName;
    int upItem = 0;
    int resetGold = 0;
    int resetStone = 0;
    bool downGrade = false;
    bool able = false;

    void Awake() override { Bind(); }
    void SetData(const std::shared_ptr<EquipmentData>& item);
    void LevelDownButtonClick();
    void DownGradeButtonClick();
    void SetLevelDown();
    void SetDownGrade();
    void ConfirmButtonClick();
    void UIOn();
    void UIOff();

    // The fuse materials a down-grade returns: the sub-steps, but 3 for a HERO item at its second.
    static int ReturnedMaterials(ItemData::Rarity rarity, int upgrade);

private:
    void Bind();
    void ShowNothing(const std::string& code);
    void SetTab(bool downGradeTab);
    bool bound = false;
    // The preview after the reset, kept apart from the owned record.
    std::shared_ptr<EquipmentData> preview;
};
