#pragma once
#include "engine/Component.h"
#include "equipment/ItemBundle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIBoxCollider;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine
class DisassemblePopup;
class InventoryUI;
class SkillEquipObj;
class SkillEquipPopup;
class SkillItemData;
class SkillItemObj;

// The skill-book screen of the inventory: the three skill slots and the owned books that are not
// in them, best rarity first; books open their popup, or are picked and taken apart for souls.
class SkillItemUI : public engine::Component {
public:
    InventoryUI* inventoryUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* blockObj = nullptr;
    std::string cellPrefab = "UI/SkillItemObj";
    engine::UIScrollView* itemListScrollView = nullptr;
    engine::GameObject* itemListGrid = nullptr;
    engine::UISprite* itemListGridBG = nullptr;
    // One cell per owned book, in the order made.
    std::vector<std::pair<std::string, SkillItemObj*>> skillItemList;
    std::array<SkillEquipObj*, 3> skillEquipObjs{};
    SkillEquipPopup* skillEquipPopup = nullptr;
    DisassemblePopup* disassemblePopup = nullptr;
    engine::UILabel* skillSoulLabel = nullptr;
    bool disassembleOn = false;
    int getSoulNum = 0;
    ItemBundle::SkillBookTable raritySkillBookDic;
    std::vector<std::shared_ptr<SkillItemData>> disassembleList;

    void Awake() override { Bind(); }
    void UIOn();
    void UIOff();
    void SetRarityDic();
    void Init();
    void SortItem();
    void RefreshItemObj(const std::string& instanceId);
    void SkillObjClick(const std::shared_ptr<SkillItemData>& data, bool equip);
    void EquipmentPopupOn(const std::shared_ptr<SkillItemData>& data, bool equip);
    void EquipSkillBook(const std::shared_ptr<SkillItemData>& data);
    void DisassembleButtonClick();
    void DisassemblePopupOn();
    void Disassemble(int soulNum);
    // The screen after the back end removed the books sent (the owned books and souls follow the
    // answer itself).
    void DisassembleSuccess();
    void DisassembleFail();
    void SetSoulLabel();

    SkillItemObj* CellOf(const std::string& instanceId) const;
    // The souls taking a book apart gives, by its rarity.
    static int SoulsOf(const SkillItemData& book);
    static engine::Vector3 CellPosition(int n);

private:
    void Bind();
    void CloseButtonClick() { UIOff(); }
    bool bound = false;
    // What was sent for taking apart; the answer acts on it, not on a later pick.
    std::vector<std::shared_ptr<SkillItemData>> sentBooks;
};
