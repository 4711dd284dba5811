#pragma once
#include "data/EquipmentData.h"
#include "engine/Component.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Tweener;
class UILabel;
class UISprite;
}  // namespace engine
class InventoryUI;
class ItemOptionObj;
class ResetCheckPopup;
class TransferCheckPopup;

// The equipment detail popup: one item with its rarity, stat, level, next level's cost, sub-steps
// and options, and the actions on an owned item: level up once or as far as the player can pay,
// equip or take off, reset and transfer.
class EquipmentPopup : public engine::Component {
public:
    InventoryUI* inventoryUI = nullptr;
    ResetCheckPopup* resetCheckPopup = nullptr;
    TransferCheckPopup* transferCheckPopup = nullptr;
    engine::GameObject* upgradeButton = nullptr;
    engine::GameObject* upgradeAllButton = nullptr;

    std::shared_ptr<EquipmentData> equipData;
    // The level shown, at least 1; costs are read at it.
    int equipLevel = 1;
    int maxLevel = 0;
    // Opened for the item of an equipped slot.
    bool equip = false;
    // The gold refund of the reset in flight.
    int resetGold = 0;
    // Level-up lock: while set both level-up buttons do nothing.
    bool upgradeOn = false;

    // The popup's own transfer, from the slot's equipped item onto the shown one.
    std::shared_ptr<EquipmentData> mainEquipmentData;
    std::shared_ptr<EquipmentData> targetEquipmentData;
    int mainUpgrade_After = 0;
    int targetLevel_After = 0;
    int targetUpgrade_After = 0;
    int remainGold = 0;
    int remainStone = 0;
    EquipmentData::EquipmentType remainStoneType = EquipmentData::EquipmentType::NONE;

    void Awake() override { Bind(); }

    void SetInfo(const std::shared_ptr<EquipmentData>& item, bool equipped);
    void UIOn();
    void UIOff();
    void CloseButtonClick() { UIOff(); }
    void UpgradeButtonClick();
    void UpgradeAllButtonClick();
    void UpgradeReady() { upgradeOn = false; }
    void EquipButtonClick() { Equip(); }
    void Equip();
    // The level-up buttons show only once equipment upgrade is unlocked.
    void SetUpgradeButtonsShown(bool shown);
    static std::string GetOptionString(const std::string& option, int value, bool unlocked);

    void ResetButtonClick();
    void LevelDown(int levelDownGold, int resetStone);
    void DownGrade(int upItem, int downGradeGold, int resetStone);
    void ResetEquipdataSuccess();
    void ResetEquipdataFail();
    void TransferButtonClick();
    void Transfer();
    void TransferSuccess();
    void TransferFail();

    // The sums of gold and stones of the level rows 1 to level - 1.
    static std::pair<int, int> LevelCost(int level);
    // The stone item of a slot ("weaponUp") for the refund lines.
    static std::string StoneItemUid(int equipType);

private:
    // The popup is made hidden: its parts are taken at the first call, before it wakes.
    void Bind();
    void Toast(const std::string& code) const;
    void ReportUpgrade() const;
    void AfterLevelUp(int csType);
    void ShowRefund(const std::string& titleCode, bool held, const std::vector<std::string>& uids,
                    const std::vector<int>& counts, const std::vector<ItemData::Rarity>& rarities);
    void AfterReset(int csType, bool regroup);
    void SetOptions(const EquipmentData& item);

    bool bound = false;
    engine::UISprite* titleSprite = nullptr;
    engine::UILabel* rarityLabel = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UISprite* frameSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* partSprite = nullptr;
    engine::GameObject* upgradeObj = nullptr;
    engine::UISprite* upgradeBgSprite = nullptr;
    engine::UILabel* upgradeLabel = nullptr;
    std::array<engine::GameObject*, 3> relicObjs{};
    engine::UISprite* statSprite = nullptr;
    engine::UILabel* statLabel = nullptr;
    engine::UILabel* levelLabel = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::UILabel* stoneLabel = nullptr;
    engine::UISprite* stoneSprite = nullptr;
    engine::UILabel* equipButtonLabel = nullptr;
    engine::GameObject* resetButton = nullptr;
    engine::GameObject* equipmentOptionRoot = nullptr;
    engine::UISprite* optionColliderSprite = nullptr;
    engine::GameObject* optionCollider = nullptr;
    std::array<ItemOptionObj*, 5> optionObjs{};
    std::array<engine::Tweener*, 4> levelUpTweens{};
};
