/*
 * Fills one reward cell from a row of its page's ladder and passes taps back to that page. Create
 * ties the cell to the page, Init looks the row up by tab and uid and copies what it needs, and
 * SetLock then decides between lock and red dot. SetLock reads the claimed flag that Init copied,
 * so it has to run after Init.
 */
#include "shop/passes/PassRewardObj.h"

#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shop/passes/PassLadderUI.h"
#include "shop/passes/PassParts.h"

namespace {

// Background and outline for each track, indexed by track - 1.
constexpr const char* kBackgrounds[][2] = {
    {"pass_box_blue_bg", "pass_box_blue"}, {"pass_box_purple_bg", "pass_box_purple"}, {"pass_box_red_bg", "pass_box_gold"}};

}  // namespace

PassRewardObj* PassRewardObj::Create(engine::GameObject* parent, PassLadderUI* page) {
    engine::GameObject* object = engine::GameObject::Create("PassRewardObj", parent);
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* cell = object->AddComponent<PassRewardObj>();
    cell->page = page;
    return cell;
}

// Both Awake and Init come through here; the flag keeps the parts from being made and the tap from
// being wired a second time.
void PassRewardObj::Bind() {
    if (bound) return;
    bound = true;
    passparts::BindRewardCell(*this, gameObject());
    getButton = passparts::Tappable(gameObject(), "GetButton", this, &PassRewardObj::GetButtonClick);
}

void PassRewardObj::Init(int tabIndex, int uid, int track) {
    Bind();
    tab = tabIndex;
    rowUid = uid;
    rewardType = track;
    // The tab must be a valid index into the page's ladders, as it is not checked. With no page or
    // no such row the cell keeps the looks it had, although tab, rowUid and rewardType are already
    // the new ones.
    PassLadder::Rung* rung = page != nullptr ? page->ladders[static_cast<std::size_t>(tab)].Find(uid) : nullptr;
    if (rung == nullptr) return;
    // Tracks count from 1 and arrays from 0, so track 3 reads entry 2; a track outside 1 to 3
    // would read past the tables.
    const auto t = static_cast<std::size_t>(track - 1);
    threshold = rung->threshold;
    bgSprite->SetSpriteName(kBackgrounds[t][0]);
    bgOutlineSprite->SetSpriteName(kBackgrounds[t][1]);
    // An unknown item falls through to the plain icon with an empty sprite name; the quantity is
    // still shown.
    const auto item = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(rung->rewardUid[t]) : nullptr;
    const std::string icon = item != nullptr ? item->iconName : std::string();
    const bool box = item != nullptr && item->GetItemType() == ItemData::ItemType::RANDOMBOX;
    engine::Show(boxIconObj, box);
    engine::Show(iconSprite, !box);
    if (box) {
        engine::Show(boxIconSFrame, rung->rewardUid[t] == "randomSHeroEquipment");
        boxIconSprite->SetSpriteName(icon);
        boxIconBg->SetSpriteName(SpriteManager::GetRarityBgName(static_cast<int>(item->rarity)));
        passparts::FitIcon(boxIconSprite, 80);
    } else {
        iconSprite->SetSpriteName(icon);
        passparts::FitIcon(iconSprite, 110);
    }
    quantityLabel->SetText(std::to_string(rung->quantity[t]));
    gain = rung->gain[t];
    SetButton();
}

void PassRewardObj::SetButton() { engine::Show(checkObj, gain); }

// A claimed cell shows neither lock nor dot when unlocked, just its check.
void PassRewardObj::SetLock(bool locked) {
    engine::Show(lockObj, locked);
    engine::Show(redDotObj, !locked && !gain);
}

bool PassRewardObj::Locked() const { return lockObj != nullptr && lockObj->activeSelf(); }
bool PassRewardObj::RedDot() const { return redDotObj != nullptr && redDotObj->activeSelf(); }

void PassRewardObj::GetButtonClick() {
    if (page != nullptr) page->ClaimCell(*this);
}
