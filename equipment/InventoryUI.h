#pragma once
#include "data/OrderedDic.h"
#include "engine/Routine.h"
#include "equipment/ItemBundle.h"
#include "equipment/ItemObj.h"
#include "equipment/ScrollObj.h"
#include "lobby/LobbyPanel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class UIButton;
class UILabel;
class UIReuseGrid;
class UIScrollView;
class UISprite;
}  // namespace engine
class CharacterEquipObj;
class EquipmentData;
class EquipmentPopup;
class InvenItemInfoObj;
class InventoryUI;
class ReforgePopup;
class TextPopup;
class TransferPopup;
class SkillItemUI;
class InvenItemUI;

// The inventory screen: the six equipped slots with the character preview, the attack and HP
// totals, the upgrade stone counts and the owned equipment in seven lists (all, then one per
// slot). It keeps the bundle table of the owned equipment that the fuse and transfer screens read.
class InventoryUI : public LobbyPanel {
public:
    static inline InventoryUI* instance = nullptr;
    static constexpr int kLists = 7;
    static constexpr int kSlots = 6;

    ItemBundle::EquipmentTable rarityEquipmentDic;
    // Items a fuse-all consumed that the server has not removed yet.
    OrderedDic<std::string, std::shared_ptr<EquipmentData>> fuseAllRemoveDic;
    std::vector<TextPopup*> textPopupList;
    // The last floating message shown, for the main job's lines.
    std::string lastTextPopup;
    bool delayedInitOn = false;
    // The last level-up hint of each slot, weapon first.
    std::array<bool, kSlots> slotGreenDotOn{};
    // New equipment arrived since the screen was made.
    bool equipAdd = false;
    // Open the start bonus screen when this one closes.
    bool startBonusOn = false;

    engine::GameObject* blockObj = nullptr;
    engine::GameObject* clostButtonObj = nullptr;
    engine::Animator* invenCharacterAnimator = nullptr;
    std::string longSwordAni = "longSwordAni";
    std::string daggerAni = "daggerAni";
    std::string greatSwordAni = "greatSwordAni";
    std::array<engine::UIScrollView*, kLists> itemListReuseScrollViews{};
    std::array<engine::UIReuseGrid*, kLists> itemListReuseGrids{};
    std::array<engine::UIButton*, kLists> invenTabButtons{};
    engine::GameObject* nullEquipmentObj = nullptr;
    std::array<CharacterEquipObj*, kSlots> characterEquipObjs{};
    engine::GameObject* fuseButtonObj = nullptr;
    engine::GameObject* fuseRedDotObj = nullptr;
    engine::GameObject* stoneRootObj = nullptr;
    std::array<ScrollObj*, kSlots> scrollObjs{};
    EquipmentPopup* equipmentPopup = nullptr;
    ReforgePopup* reforgePopup = nullptr;
    TransferPopup* transferPopup = nullptr;
    SkillItemUI* skillItemUI = nullptr;
    InvenItemUI* invenItemUI = nullptr;
    engine::GameObject* characterObj = nullptr;
    engine::GameObject* atkObj = nullptr;
    engine::GameObject* hpObj = nullptr;
    engine::UILabel* atkLabel = nullptr;
    engine::UILabel* hpLabel = nullptr;
    engine::GameObject* invenInfoObj = nullptr;
    engine::UISprite* invenInfoBgSprite = nullptr;
    engine::UILabel* invenInfoLabel = nullptr;
    engine::GameObject* textPopupRoot = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void UIOn() override;
    void UIOff() override;
    // Lists, equipped slots and preview, when the owned equipment changed.
    void Init() override;
    void SetRarityDic();
    void InitList();
    void UpItemAddList(const std::string& uid, int equipmentType, int rarity, int upgradeRarity, int limitType);
    void RefreshItem(int equipmentType);
    void RefreshEquipment();
    void SortItem(int sortType);
    void SetStatLabel();
    void RefreshUpgradeStone();
    // A refill one second later; a second request while one waits is dropped.
    void DelayedInitList();
    void EquipmentPopupOn(const std::shared_ptr<EquipmentData>& data, bool equip);
    void EquipItem(const std::shared_ptr<EquipmentData>& data);
    void CreateReforgePopup();

    void ReforgeButtonClick();
    void ShiftButtonClick();
    void SkillItemButtonClick();
    void InvenItemClick();
    void CharacterClick();
    void HPClick();
    void AtkClick();
    void StoneClick(int slot);
    void EquipMaterialClick(const ItemObj& itemObj, const std::string& name);

    // Hints, progress and fuse bookkeeping.
    bool CheckSlotGreenDot(int equipType);
    bool CheckWeaponGreenDot() { return CheckSlotGreenDot(1); }
    bool CheckArmorGreenDot() { return CheckSlotGreenDot(2); }
    bool CheckGloveGreenDot() { return CheckSlotGreenDot(3); }
    bool CheckBootsGreenDot() { return CheckSlotGreenDot(4); }
    bool CheckRingGreenDot() { return CheckSlotGreenDot(5); }
    bool CheckNecklaceGreenDot() { return CheckSlotGreenDot(6); }
    bool CheckEquipGreenDot();
    bool CheckFuseGreenDot() const;
    bool CheckRedDot() override;
    bool CheckGreenDot(bool first);
    bool CheckGreenDot() override { return CheckGreenDot(false); }
    void AddEquipmentCheck() { equipAdd = true; }
    void CheckEquipRarityAchievement();
    bool CheckEquipLessLevel(int type, int newLevel) const;
    void ReforgeItem(const std::shared_ptr<EquipmentData>& data);
    void RemoveItem(const std::shared_ptr<EquipmentData>& data, bool ignoreEquipDic);
    bool UseUpgradeItem(int equipType, int rarity);
    void AddFuseAllRemoveDic(const std::string& instanceId, const std::shared_ptr<EquipmentData>& equipment);
    bool RemoveFuseAllRemoveDic(const std::string& instanceId);
    void ShowTextPopup(const std::string& message);
    void DisableAllTextPopup();
    static void OnServerError(const std::string& report);

    // The upgrade material of a slot and grade ("weaponUpgradeItemL"); the word or letter is empty
    // for a slot or rarity that has none.
    static std::string UpgradeItemUid(int equipType, int rarity);
    // Whether equipment upgrade is unlocked for the signed-in profile.
    static bool ItemUpUnlocked();
    // The upgrade stone sprite of a slot ("weaponStone"); empty for any other.
    static const char* StoneSprite(int equipType);
    // The input block over the screen while a transfer or a reset waits for the back end.
    void ShowBlock(bool on);
    static void PlayEffect(int number);

private:
    engine::Routine DelayedInit();
    void FillList(int list, int slot);
    void SetPreview(bool onEquip, const EquipmentData* weapon);
    void ShowInfo(const std::string& text, engine::Vector3 localPosition);
    void RedrawGrid(int list);
    engine::RoutineHandle delayedInit;
};
