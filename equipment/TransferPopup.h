#pragma once
#include "data/EquipmentData.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine
class InventoryUI;
class TransferItemObj;
class TransferSelectedObj;

// The transfer popup: the levels and sub-steps of a main item move onto a target of the same slot,
// the costs left over refunded.
class TransferPopup : public engine::Component {
public:
    InventoryUI* inventoryUI = nullptr;
    engine::GameObject* ui = nullptr;
    std::string itemPrefab = "UI/TransferItemObj";
    std::array<TransferSelectedObj*, 2> shiftSelectedObjs{};
    std::shared_ptr<EquipmentData> mainEquipmentData;
    std::shared_ptr<EquipmentData> targetEquipmentData;
    engine::UILabel* mainLevelLabel_Before = nullptr;
    engine::UILabel* mainLevelLabel_After = nullptr;
    engine::UILabel* mainUpgradeLabel_Before = nullptr;
    engine::UILabel* mainUpgradeLabel_After = nullptr;
    engine::UILabel* targetLevelLabel_Before = nullptr;
    engine::UILabel* targetLevelLabel_After = nullptr;
    engine::UILabel* targetUpgradeLabel_Before = nullptr;
    engine::UILabel* targetUpgradeLabel_After = nullptr;
    engine::UILabel* remainGoldLabel = nullptr;
    engine::UILabel* remainStoneLabel = nullptr;
    engine::UISprite* remainStoneIcon = nullptr;
    engine::UIScrollView* itemListScrollView = nullptr;
    engine::GameObject* itemListGrid = nullptr;
    std::vector<std::pair<std::string, TransferItemObj*>> invenItemList;
    int mainUpgrade_After = 0;
    int targetLevel_After = 0;
    int targetUpgrade_After = 0;
    int remainGold = 0;
    int remainStone = 0;
    int remainStoneType = 0;

    void Awake() override { Bind(); }
    void SetMainEquipment(const std::string& instanceId);
    void UIOn();
    void UIOff();
    void Init();
    void ItemSelect(const std::shared_ptr<EquipmentData>& item);
    void CheckTransfer();
    void TransferButtonClick();
    void SetMainInfo(int level, int upgrade);
    void SetTargetInfo(int level, int upgrade);

    // The refund stone icon of a slot ("helmet1" for GLOVE).
    static const char* RemainStoneSprite(int equipType);

    // What a transfer of main onto target gives, costs paid from main's levels.
    struct Result {
        int mainUpgrade = 0;
        int targetLevel = 0;
        int targetUpgrade = 0;
        int remainGold = 0;
        int remainStone = 0;
    };
    static Result Compute(const EquipmentData& main, const EquipmentData& target);
    // The owned records after the server agreed: levels and sub-steps set, steps and stats
    // derived from them as at sign-in, the bundles regrouped.
    static void ApplyTransfer(const std::string& mainId, const std::string& targetId, const Result& result);

private:
    void Bind();
    // The kept main item while it is still owned.
    std::shared_ptr<EquipmentData> Main() const;
    void TransferSuccess(const Result& result, const std::string& targetId, int stoneType);
    bool bound = false;
};
