/*
 * Shows one season reward and tells a short press, a long hold and a drag apart. A press starts a
 * timed routine; whichever comes first, the routine's end or the release, clears the pressed flag,
 * so one press leads to one outcome. A release runs through the refusals in order and then asks
 * the panel to claim. Init must come before SetLock, which relies on the reward and on the claimed
 * flag taken from it.
 */
#include "shop/passes/SeasonPassItemObj.h"

#include "client/SpriteManager.h"
#include "data/MultiString.h"
#include "engine/Time.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/PassParts.h"
#include "shop/passes/SeasonPassItemData.h"
#include "shop/passes/SeasonPassUI.h"

#include <climits>
#include <cmath>

SeasonPassItemObj* SeasonPassItemObj::Create(engine::GameObject* parent, SeasonPassUI* panel) {
    auto* cell = engine::GameObject::Create("SeasonPassItemObj", parent)->AddComponent<SeasonPassItemObj>();
    cell->seasonPassUI = panel;
    cell->transform().SetLocalScale(engine::Vector3::One());
    return cell;
}

void SeasonPassItemObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    passparts::BindRewardCell(*this, root);
    getButton = lobbyparts::Child(root, "GetButton");
    // The size is set only on a collider made here; one from the template keeps its own.
    if (getButton->GetComponent<engine::UIBoxCollider>() == nullptr) {
        getButton->AddComponent<engine::UIBoxCollider>()->size = {260, 260, 0};
    }
    // Above the tracks' background, which takes the drags between cells.
    engine::TakeOrAdd<engine::UISprite>(getButton)->SetDepth(passparts::kTapDepth);
    auto* trigger = engine::TakeOrAdd<engine::UIEventTrigger>(getButton);
    // Press and release are listened to separately, because a plain click could not tell a hold or
    // a drag from a tap.
    trigger->onPress.Add(engine::Action::Of(this, &SeasonPassItemObj::GetButtonPress));
    trigger->onRelease.Add(engine::Action::Of(this, &SeasonPassItemObj::GetButtonRelease));
}

// The data must not be null, as it is dereferenced at once. The cell shares ownership of it.
void SeasonPassItemObj::Init(std::shared_ptr<SeasonPassItemData> data) {
    Bind();
    seasonPassItemData = std::move(data);
    const SeasonPassItemData& reward = *seasonPassItemData;
    bgSprite->SetSpriteName(reward.free ? "pass_box_blue_bg" : "pass_box_gold_bg");
    bgOutlineSprite->SetSpriteName(reward.free ? "pass_box_blue" : "pass_box_gold");
    const bool box = reward.itemType == ItemData::ItemType::RANDOMBOX;
    engine::Show(boxIconObj, box);
    engine::Show(iconSprite, !box);
    if (box) {
        engine::Show(boxIconSFrame, reward.uid == "randomSHeroEquipment");
        boxIconSprite->SetSpriteName(reward.icon);
        boxIconBg->SetSpriteName(SpriteManager::GetRarityBgName(reward.itemRarity));
        passparts::FitIcon(boxIconSprite, 100);
    } else {
        iconSprite->SetSpriteName(reward.icon);
        passparts::FitIcon(iconSprite, 160);
    }
    engine::SetText(quantityLabel, std::to_string(reward.quantity));
    level = reward.level;
    rarity = reward.itemRarity;
    SetButton();
    // A cell given a new reward in the middle of a press forgets that press, so the release cannot
    // claim the new reward.
    pressed = false;
    pressTime = 0;
}

// Copies the claimed flag from the data. SetLock uses this copy, so after a claim this runs first
// and the red dot follows.
void SeasonPassItemObj::SetButton() {
    gain = seasonPassItemData != nullptr && seasonPassItemData->gain;
    engine::Show(checkObj, gain);
}

bool SeasonPassItemObj::NeedsPass() const {
    if (seasonPassItemData == nullptr || seasonPassItemData->free) return false;
    const Player* player = LoginManager::player.get();
    const SeasonPassData* pass = player != nullptr ? player->seasonPassData.get() : nullptr;
    // A pass from an earlier season does not count: with season 5 and a purchase made in season 4,
    // this is true whatever buyPass holds. Missing player or season data also counts as no pass.
    return pass == nullptr || pass->buyPassSeason != pass->season || pass->buyPass < 1;
}

void SeasonPassItemObj::SetLock(bool locked) {
    const bool open = seasonPassItemData != nullptr && (seasonPassItemData->free || (seasonPassUI != nullptr && seasonPassUI->buyPass));
    // A charged reward without the pass stays locked even if the caller passes false.
    if (!open) locked = true;
    engine::Show(redDotObj, open && !locked && !gain);
    engine::Show(lockObj, locked);
}

bool SeasonPassItemObj::Locked() const { return lockObj != nullptr && lockObj->activeSelf(); }
bool SeasonPassItemObj::RedDot() const { return redDotObj != nullptr && redDotObj->activeSelf(); }

void SeasonPassItemObj::GetButtonClick() {
    if (seasonPassUI == nullptr || seasonPassItemData == nullptr) return;
    if (seasonPassUI->level >= level && !seasonPassItemData->gain && !NeedsPass()) return Claim();
    ShowRewardInfo();
}

void SeasonPassItemObj::GetButtonPress() {
    pressed = true;
    pressTime = engine::Time::fixedTime();
    pressCoroutine = StartCoroutine(PressStart());
    // Kept so the release can measure how far the track carried this cell.
    pressPosition = transform().position();
}

// Clearing the flag at the end makes the release that follows a long hold do nothing.
engine::Routine SeasonPassItemObj::PressStart() {
    co_await engine::WaitForSeconds(kHoldSeconds);
    if (pressed) ShowRewardInfo();
    pressed = false;
}

void SeasonPassItemObj::GetButtonRelease() {
    // Stopped first, so the name cannot pop up after the finger is lifted.
    StopCoroutine(pressCoroutine);
    // The flag is read and cleared in one step, so it is down whichever return is taken.
    if (!std::exchange(pressed, false) || seasonPassUI == nullptr || seasonPassItemData == nullptr) return;
    // Measures the cell's own movement, not the finger's, and only sideways: a shift of 0.1 is a
    // drag, one of 0.05 still a tap.
    if (std::fabs(transform().position().x - pressPosition.x) > kDragDistance) return;
    // The missing pass is reported before the missing level, so a player who lacks both is told
    // about the pass.
    if (NeedsPass()) return seasonPassUI->ShowTextPopup("message_need_buySeasonPass");
    if (seasonPassUI->level < level) return seasonPassUI->ShowTextPopup("message_need_seasonPassLevel");
    if (seasonPassItemData->gain) return;
    // Only rewards that make equipment are held back by a full inventory: with a maximum of 200,
    // owning 200 refuses and 199 goes on.
    if (SeasonPassUI::MakesEquipment(*seasonPassItemData) &&
        static_cast<int>(LoginManager::equipDic.Count()) >= LobbyUI::SettingInt("inventory_equipment_max", INT_MAX)) {
        // Without a lobby no message appears, but the claim is still refused.
        if (LobbyUI* lobby = seasonPassUI->lobbyUI) {
            lobby->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    Claim();
}

// Callers have already checked that the panel is set. The claimed flag is not touched here.
void SeasonPassItemObj::Claim() { seasonPassUI->ClaimReward(*this); }

void SeasonPassItemObj::ShowRewardInfo() {
    if (seasonPassUI != nullptr && seasonPassItemData != nullptr) seasonPassUI->ShowRewardInfo(*seasonPassItemData, gameObject());
}
