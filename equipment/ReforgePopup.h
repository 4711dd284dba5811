#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/ui/UIReuseCell.h"
#include "equipment/ReforgeAll.h"
#include "equipment/ReforgeLists.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class UILabel;
class UIReuseGrid;
class UISprite;
}  // namespace engine
class FuseAllAnimation;
class FuseAllResultPopup;
class InvenItemInfoObj;
class InventoryUI;
class Player;
class ReforgePopup;
class ReforgeSelectedObj;

// One entry of the fuse popup's scroll list.
class ReforgeItemCell : public engine::UIReuseCellData {
public:
    ReforgePopup* reforgePopup = nullptr;
    std::shared_ptr<EquipmentData> equip;
    bool equiped = false;
    bool selected = false;
    // False shows the cell blocked.
    bool use = true;
    // Shows the red dot.
    bool fuseable = false;
};

// The view of a scroll-list cell: the item's icon with the selection and equipped marks, the
// block and the red dot.
class ReforgeItemObj : public engine::UIReuseCell {
public:
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    engine::GameObject* selectObj = nullptr;
    engine::GameObject* equipedObj = nullptr;
    engine::GameObject* blockObj = nullptr;
    engine::GameObject* redDotObj = nullptr;

    // Takes its parts by name ("Select", "Equiped", "Block", "RedDot") beside the item icon.
    void Awake() override;
    void UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) override;
    void Init(const ReforgeItemCell& cell);
    // A tap on the cell offers its item to the selection, blocked or not.
    void ItemClick();

private:
    std::shared_ptr<EquipmentData> shown;
    ReforgePopup* popup = nullptr;
};

// The fuse popup of the inventory screen: its lists (see ReforgeLists), the scroll list, the
// one-by-one fuse of a chosen main with its subs, and the fuse-all, which fuses every three
// identical low items at once, records the work in the profile, saves, and hands it to the
// gateway's upload. Both change the inventory first and tell the back end after.
class ReforgePopup : public engine::Component, public engine::AnimationEventReceiver, public ReforgeLists {
public:
    InventoryUI* inventoryUI = nullptr;
    engine::GameObject* ui = nullptr;
    // Main, sub 1, sub 2.
    std::array<ReforgeSelectedObj*, 3> reforgeSelectedObjs{};
    // The raised main of a one-by-one fuse.
    ReforgeSelectedObj* resultItem = nullptr;
    engine::GameObject* resultBlackBG = nullptr;
    engine::Animator* fuseAnimator = nullptr;
    engine::GameObject* fuseFxEffect = nullptr;
    // The progress ring between the slots.
    engine::UISprite* reforgeCircleSprite = nullptr;
    engine::UISprite* fuseButton = nullptr;
    engine::UILabel* fuseButtonLabel = nullptr;
    engine::UISprite* autoFuseButton = nullptr;
    engine::UILabel* autoFuseButtonLabel = nullptr;
    engine::UIReuseGrid* itemListReuseGrid = nullptr;
    std::string cellPrefab = "UI/ReforgeItemObj";
    FuseAllResultPopup* fuseAllResultPopup = nullptr;
    FuseAllAnimation* fuseAllAnimation = nullptr;
    engine::GameObject* resultAllBlackBG = nullptr;
    engine::GameObject* infoPopup = nullptr;

    bool fuseAnimationOn = false;
    bool fuseAnimationFinish = false;
    int fuseResult = 0;
    // From a fuse-all's press until its upload has answered (or found nothing to send).
    bool fuseAllCSOn = false;
    // From a fuse's press until the popup is reset: the selection still holds what it consumed.
    bool fusePressed = false;
    // The selection: main, sub 1, sub 2, and their places in the scroll list.
    std::array<std::shared_ptr<EquipmentData>, 3> selectedEquipmentDatas;
    std::array<int, 3> selectItemIndex{-1, -1, -1};
    // The last fuse-all's cascade: its working grouping, upItemData, removeItemData and fuseAllNum.
    ReforgeAll fuseAll;
    // What the last fuse paid back.
    int refundGold = 0;
    std::array<int, 7> refundStones{};

    // Takes its parts by name under "UI" and wires its buttons and the gateway's upload hooks.
    void Awake() override;
    void OnDestroy() override;
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    // Empties the slots and rebuilds the lists; the selection itself stays until the popup closes.
    void Init();
    void SetList();
    void RefreshReuseGrid();
    // A tap on an item: cancels a choice that holds it, else makes it the main, else a sub.
    void ItemSelect(const std::shared_ptr<EquipmentData>& item, ReforgeItemObj* selectItem);
    // Main and two subs, or main and one.
    static bool ThreeItemFuse(const EquipmentData& main);
    float RingFill() const;
    void ReforgeButtonClick();
    // The local one-by-one fuse, before anything is sent.
    void ReforgeSuccess();
    // The back end refused the fuse: the local one stands and goes up with the fuse-all's upload.
    void ReforgeFail();
    void FuseAnimationEnd();
    void FuseResultAnimationEnd();
    void FuseAllAnimationEnd();
    void FuseAllResultAnimationEnd();
    // Clears a finished fuse from the popup once its result has played.
    void FuseBlackBGClick();
    void ReforgeAllButtonClick();
    void ReforgeAllSuccess();
    // The upload's answer: the fuse-all may be pressed again and its result confirmed.
    void OnUploadEnded(bool uploaded);
    void InfoButtonClick();
    void InfoCloseButtonClick();
    const std::vector<Item>& GetUseEquipList() const { return useEquipList; }
    const std::vector<Bundle>& GetUseBundleList() const { return useBundleList; }

private:
    void SetRing();
    // The scroll list's cells for `count` items, each set by fill(cell, i): in place when the list
    // holds as many, else made anew; the shown cells stay up either way. Every shown cell is drawn
    // again.
    void Refill(std::size_t count, const std::function<void(ReforgeItemCell&, std::size_t)>& fill);
    void SetSubHints(const EquipmentData& main);
    // The fuse-all's upload hooks on the gateway, and its start.
    void StartUpload();
    // A refused fuse becomes pending work: raised main, consumed items.
    // Also once the popup is gone (popup null): the work is the profile's.
    static void KeepFailedFuse(ReforgePopup* popup, const Item& main, const std::vector<Item>& subs);
    void PlayFuseState(const char* state);
    void StopFuseAnimator();
    // The scroll list around a chosen main: what can be its subs first, the rest blocked.
    void SetSelectList(const EquipmentData& main);
    int SubSlot(const EquipmentData& main, const EquipmentData& item) const;
    void AddRefund(const EquipmentData& item);
    static void ReportFuse(Player& player, int count);
    static void ReportRarity(Player& player, int upgradeRarity);
    void PayRefund();
};
