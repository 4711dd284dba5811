#pragma once
#include <functional>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}
class EquipmentData;
class SkillItemData;
class RewardListPopup;

// The main job's player on the lobby's equipment screens, back in the lobby after a run, through
// the buttons the lobby shows: an account that owns no main-skill book buys one in the shop's
// skill-book list when the gold allows; then it opens the inventory, equips each item whose stat is
// above the one in its slot and each better skill book, levels the weapon up once when the gold and
// stones allow, fuses every three identical low items through the fuse popup's auto-fuse, and buys
// the next ability level when the ability screen offers it. Each act prints a line.
class InventoryPlay {
public:
    // A step is tried every few frames until it answers true.
    using Step = std::function<bool()>;

    std::function<void(const nlohmann::json&)> print;
    std::function<void(const char* screen, const char* button)> onTap;
    // Queues a step to run right after the one running now, before the steps queued after it.
    std::function<void(Step)> then;

    // Closes what a tutorial or the entry left open over the lobby, top first: the level-up
    // tutorial's inventory with its fuse popup, then of the first-death tutorial's shop, the
    // tournament tutorial's mode panel, the hard mode tutorial's stage panel and the start bonus
    // panel (which closing the inventory opens and each entry opens again once the level-up
    // tutorial has dated its bonus) the one whose close button a tap reaches.
    Step CloseLeftOpen();
    // The box the first-death tutorial's key opened, then any result the shop shows: tapped until
    // they are gone; false once nothing of a draw is left open. The box takes every tap on the
    // screen it covers, so the lobby's panels wait for it.
    bool ShopDrawLeftOpen();
    // The first step of the acts: it looks at the lobby and queues the acts it shows the way to.
    Step Acts();
    // The weapon of this uid equipped through the inventory; an account that owns none types its
    // coupon in the settings' coupon panel first. Done once it is equipped or cannot be.
    Step Weapon(std::string uid);
    // The skill book of this uid put in its slot through the inventory's skill-book screen, as
    // Weapon takes up a weapon (its coupon first when the account owns none).
    Step SkillBook(std::string uid);
    // The code of the coupon that pays a weapon or a skill book: its uid in capitals.
    static std::string CouponCode(const std::string& uid);
    // A reward popup's cells as they show: icon and count.
    static nlohmann::json Cells(const RewardListPopup& popup);

    // A tap on an object's place on the screen, as the scripted input makes it.
    static void Tap(engine::GameObject* target);

private:
    void Tapped(const char* screen, const char* button, engine::GameObject* target);
    // With no main-skill book owned or bought in this play: the shop opened from its button, its
    // skill-book list from its tab, the cheapest main-skill book the gold pays for tapped, the shop
    // closed; then next. The book joins the owned ones at the next sign-in.
    void BuyBook(std::function<void()> next);
    void CloseShop(std::function<void()> next);
    // The inventory opened from its button, then its acts; the ability screen when it cannot open.
    void OpenInventory();
    // The inventory's acts, once it is open.
    void OnInventoryOpen();
    void EquipSlot(int slot);
    // Taps the slot's tab, the item's cell and the popup's equip button, then goes on with next.
    void Equip(int slot, std::shared_ptr<EquipmentData> item, std::function<void()> next);
    // Types the item's coupon, confirms what it pays, closes the panels, then goes on with next.
    void RedeemCoupon(const std::string& uid, std::function<void()> next);
    // Waits, a while at most, until the account owns the item the grant keeps on the back end.
    void AwaitOwned(std::function<bool()> owned, std::function<void()> next);
    void EquipWeapon(const std::string& uid);
    // Puts each book in its slot from its cell and popup in the skill-book screen, which it opens
    // from the open inventory and closes again, then goes on with next.
    void EquipBooks(std::vector<std::shared_ptr<SkillItemData>> books, std::function<void()> next);
    void EquipBookAt(std::vector<std::shared_ptr<SkillItemData>> books, std::size_t at, std::function<void()> next);
    void LevelUpWeapon();
    void Fuse();
    void CloseInventory(std::function<void()> next);
    void Ability();
    // Queues the steps that wait until `open` answers false, then goes on with `next`.
    void WaitClosed(std::function<bool()> open, std::function<void()> next);
    // A book bought in this play is owned only from the next sign-in: it is not bought again.
    bool bookBought = false;
};
