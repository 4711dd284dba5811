// The lobby's content buttons, its red and green dots, the start-bonus countdown and the menu
// buttons that open the panels.
#include "lobby/LobbyUI.h"

#include "client/SoundManager.h"
#include "data/Cell.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "equipment/AbilityUI.h"
#include "equipment/CharacterUI.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"
#include "events/AchievementUI.h"
#include "events/AttendanceUI.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementUI.h"
#include "events/EventAchievementWeekUI.h"
#include "events/EventDungeonUI.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostUI.h"
#include "events/StartBonusUI.h"
#include "lobby/ModeUI.h"
#include "lobby/OptionUI.h"
#include "lobby/PlayerInfoUI.h"
#include "modes/HardModeUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/PatrolUI.h"
#include "modes/SpecialDungeonUI.h"
#include "modes/StageSelectUI.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/RemoveAdsUI.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassUI.h"

namespace {

using Content = Player::UnlockContents;

// Takes the profile's enum so that callers need no cast. ContentUnlocked itself works on the plain
// number.
bool Unlocked(Content content) { return LobbyUI::ContentUnlocked(static_cast<int>(content)); }

// A dot that isn't bound in the scene is skipped here, so the check methods below can compute
// their condition without testing the object first.
void Light(engine::GameObject* dot, bool on) {
    if (dot != nullptr) dot->SetActive(on);
}

// Serves any panel type with a CheckRedDot that needs no argument. An unbound panel counts as
// having nothing to report, so its dot goes out instead of keeping its last state.
template <typename Panel>
bool PanelDot(Panel* panel) {
    return panel != nullptr && panel->CheckRedDot();
}

// Calls UIOn even if the panel is already open; only a null panel is skipped.
template <typename Panel>
void Open(Panel* panel) {
    if (panel != nullptr) panel->UIOn();
}

// Unlike Open, this asks IsOpen first, so a panel that is already closed doesn't run its UIOff.
template <typename Panel>
void Close(Panel* panel) {
    if (panel != nullptr && panel->IsOpen()) panel->UIOff();
}

void PlayClick() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1, false);
}

// A locked content's button is hidden, takes no taps and is greyed for when a tutorial shows it.
void SetContentButton(engine::UIButton* button, bool unlocked, bool greyWhenLocked = true) {
    if (button == nullptr) return;
    button->gameObject()->SetActive(unlocked);
    button->SetInteractable(unlocked);
    if (!unlocked && greyWhenLocked) button->SetDefaultColor({0.2f, 0.2f, 0.2f, 1});
}

// The height is the same for everything placed here, so the objects stay in one row and only x
// tells them apart.
void Place(engine::GameObject* object, float x) {
    if (object != nullptr) object->transform().SetLocalPosition({x, -258.6f, 0});
}

// Not yet read, by the profile's read list.
bool Unread(const Player& player, const std::string& key) {
    // A key with no entry and a key stored as 0 both count as unread; any other value counts as
    // read.
    const int* read = player.readPostDic.Find(key);
    return read == nullptr || *read == 0;
}

}  // namespace

// Brings the content buttons in line with the profile's unlocks. It sets both the locked and the
// unlocked state, so it can run again after an unlock.
void LobbyUI::SetUnlockButton() {
    // The item button is the one that keeps its normal colour while locked; it is still hidden and
    // takes no taps.
    SetContentButton(itemButton, Unlocked(Content::ITEM), false);
    SetContentButton(abilityButton, Unlocked(Content::ABILITY));
    SetContentButton(achievementButton, Unlocked(Content::ACHIEVEMENT));
    // One unlock steers both the season pass button and the package tab, so the two appear
    // together.
    const bool pass = Unlocked(Content::SEASONPASS);
    SetContentButton(seasonPassButton, pass);
    if (packageTabObj != nullptr) packageTabObj->SetActive(pass);
    SetContentButton(patrolButton, Unlocked(Content::PATROL));
    SetContentButton(specialDungeonButton, Unlocked(Content::SPECIALDUNGEON));
    SetContentButton(infiniteDungeonButton, Unlocked(Content::INFINITEDUNGEON));
    const bool hard = Unlocked(Content::HARDMODE);
    SetContentButton(hardModeButton, hard);
    // The row is laid out again around the hard mode button. With it, the chapter reward stands at
    // -140 and patrol at 0; without it they stand at -70 and 70, a pair centred on 0. The two stay
    // 140 apart either way.
    Place(chapterRewardObj, hard ? -140.0f : -70.0f);
    Place(patrolButton != nullptr ? patrolButton->gameObject() : nullptr, hard ? 0.0f : 70.0f);
}

// ---- Dots ----

void LobbyUI::CheckRedDot() {
    // Refreshes the lobby's dots in one go. Each check writes on as well as off, so a dot that no
    // longer applies is cleared here too. CheckAfterEvent calls this after the daily roll-over, so
    // the dots show the new day's state.
    CheckShopRedDot();
    CheckInvenGreenDot(true);
    CheckSpecialDungeonRedDot();
    CheckAbilityGreenDot();
    CheckAbilityRedDot();
    CheckAchievementRedDot();
    CheckPatrolRedDot();
    CheckSeasonPassRedDot();
    CheckEventRedDot();
    CheckPackageRedDot();
    CheckAttendanceRedDot();
    CheckPostRedDot();
    CheckOptionRedDot();
    CheckAccruePackageRedDot();
    CheckHardModeRedDot();
    CheckArenaRedDot();
    // These two panels are asked directly, because they handle their own dots and the lobby passes
    // them no object to light.
    if (playerInfoUI != nullptr) playerInfoUI->CheckRedDot();
    if (bingoEventUI != nullptr) bingoEventUI->CheckRedDot();
}

// The shop has no unlock condition, so its dot depends on the panel alone.
void LobbyUI::CheckShopRedDot() { Light(shopRedDotObj, PanelDot(shopUI)); }

// The dot waits for ITEMUP, while the inventory button itself appears with ITEM. Between the two
// unlocks the button is there without a green dot. The flag is handed on to the panel's own check.
void LobbyUI::CheckInvenGreenDot(bool first) {
    engine::Log::Info("inven greendot check");
    Light(itemGreenDotObj, Unlocked(Content::ITEMUP) && inventoryUI != nullptr && inventoryUI->CheckGreenDot(first));
}

void LobbyUI::CheckSpecialDungeonRedDot() {
    Light(specialDungeonRedDotObj, Unlocked(Content::SPECIALDUNGEON) && PanelDot(specialDungeonUI));
}

// The unlock is tested first, so a locked ability panel isn't asked at all. The panel has two
// separate answers, this one for the green dot and CheckRedDot for the red one, and both dots can
// be lit at once.
void LobbyUI::CheckAbilityGreenDot() {
    Light(abilityGreenDotObj, Unlocked(Content::ABILITY) && abilityUI != nullptr && abilityUI->CheckGreenDot());
}

void LobbyUI::CheckAbilityRedDot() { Light(abilityRedDotObj, Unlocked(Content::ABILITY) && PanelDot(abilityUI)); }

void LobbyUI::CheckAchievementRedDot() {
    Light(achievementRedDotObj, Unlocked(Content::ACHIEVEMENT) && PanelDot(achievementUI));
}

void LobbyUI::CheckPatrolRedDot() { Light(patrolRedDotObj, Unlocked(Content::PATROL) && PanelDot(patrolUI)); }

void LobbyUI::CheckSeasonPassRedDot() {
    Light(seasonPassRedDotObj, Unlocked(Content::SEASONPASS) && PanelDot(seasonPassUI));
}

void LobbyUI::CheckEventRedDot() {
    // Slot 0 belongs to the event achievement panel and needs the achievement unlock. Slot 1
    // belongs to the weekly panel and needs no unlock.
    Light(eventRedDotObjs[0], Unlocked(Content::ACHIEVEMENT) && PanelDot(eventAchievementUI));
    Light(eventRedDotObjs[1], PanelDot(eventAchievementWeekUI));
}

void LobbyUI::CheckPackageRedDot() {
    Player* player = LoginManager::player.get();
    // Lit at exactly 1; 0 and every higher value leave it dark.
    Light(firstBuyPackageRedDotObj, player != nullptr && player->firstCharge == 1);
    // The growth fund's dot is answered by the pass root panel, not by a panel of its own.
    Light(growthFundRedDotObj, PanelDot(passRootUI));
    Light(piggyBankRedDotObj, player != nullptr && player->CheckPiggyBankOn());
}

void LobbyUI::CheckAttendanceRedDot() {
    const Player* player = LoginManager::player.get();
    // Compares attendanceCheckTime, not lastLoginTime. CheckAttendance has already set
    // lastLoginTime to now when the dots are refreshed after it, so that field could no longer
    // show a new day.
    Light(attendanceRedDotObj, player != nullptr && NewGameDay(player->attendanceCheckTime, Player::ServerTime()));
}

// Looks through both post lists and stops at the first unread entry that can still be collected.
// Both lists share the profile's one read list, under different keys: the uid for general post,
// the instance id for inventory post.
bool LobbyUI::PostWaiting() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return false;
    // Read once, so that every post is measured against the same moment.
    const engine::DateTime now = Player::ServerTime();
    for (const auto& post : LoginManager::postList) {
        // The start is included and the end is not: a post running from 10:00 to 12:00 lights the
        // dot at 10:00 and no longer does at 12:00.
        if (post != nullptr && Unread(*player, post->uid) && post->startDate <= now && post->endDate > now) return true;
    }
    for (const auto& [id, post] : LoginManager::invenPostList) {
        // Inventory post isn't compared with dates here; the entry decides through CheckRemain
        // whether it still counts.
        if (post != nullptr && Unread(*player, post->instanceId) && post->CheckRemain()) return true;
    }
    return false;
}

void LobbyUI::CheckPostRedDot() { Light(postRedDotObj, PostWaiting()); }

void LobbyUI::CheckOptionRedDot() {
    const Player* player = LoginManager::player.get();
    // Lit while firstLink is 0. Without a profile the dot is off.
    Light(optionRedDotObj, player != nullptr && player->firstLink == 0);
}

void LobbyUI::CheckAccruePackageRedDot() { Light(accruePackageRedDotObj, PanelDot(accruePackageUI)); }

void LobbyUI::CheckHardModeRedDot() { Light(hardModeRedDotObj, PanelDot(hardStageUI)); }

// The arena dot needs the TOURNAMENT unlock but takes its answer from the mode panel.
void LobbyUI::CheckArenaRedDot() { Light(arenaRedDotObj, Unlocked(Content::TOURNAMENT) && PanelDot(modeUI)); }

// Not part of the refresh: the infinite-mode panel asks for it after a claim.
void LobbyUI::CheckinfiniteModeRedDot() { Light(infiniteModeRedDotObj, PanelDot(infiniteModeUI)); }

// ---- The start bonus ----

void LobbyUI::CheckStartBonusTimer() {
    const Player* player = LoginManager::player.get();
    // A profile without a start bonus entry leaves the timer and the panel exactly as they are.
    const std::string* bonus = player != nullptr ? player->bonusDic.Find("startBonus") : nullptr;
    if (bonus == nullptr) return;
    // The entry is one string holding several fields. The third is the end date, and the second
    // only has to be non-empty for the countdown to show.
    const std::vector<std::string> parts = Cell::Split(*bonus);
    engine::DateTime end = engine::DateTime::MinValue();
    bool dated = false;
    if (parts.size() > 2) {
        // A date that can't be parsed leaves dated false, which hides the timer and also keeps the
        // panel from opening on the MinValue placeholder, a date that would always look past.
        if (const auto parsed = TimeServer::GetDateTimeByString(parts[2])) {
            end = *parsed;
            dated = true;
        }
    }
    if (startBonusTimer != nullptr) {
        // Reading parts[1] relies on dated being tested first: dated is true only when there are
        // more than two parts.
        const bool counting = dated && !parts[1].empty();
        startBonusTimer->gameObject()->SetActive(counting);
        if (counting) {
            // The end is set before the timer is switched on, so it doesn't start with the end of
            // an earlier bonus.
            startBonusTimer->SetEndTime(end);
            startBonusTimer->TimerSwitch(true);
        }
    }
    // Opens the panel once the end has passed. With an end of 12:00:00 it stays closed at 12:00:00
    // and opens on a check at 12:00:01. This doesn't depend on the second field, unlike the
    // countdown.
    if (dated && end < Player::ServerTime()) Open(startBonusUI);
}

// ---- Item information ----

void LobbyUI::ShowEquipmentInfo(const std::shared_ptr<EquipmentData>& record) {
    auto* popup = equipmentInfoObj != nullptr ? equipmentInfoObj->GetComponent<EquipmentPopup>() : nullptr;
    // Both tests come before the object is activated, so an item without a record never brings up
    // an empty popup.
    if (popup == nullptr || record == nullptr) return;
    equipmentInfoObj->SetActive(true);
    // The popup is filled before it is opened, so it doesn't appear with the previous item's
    // details.
    popup->SetInfo(record, false);
    popup->UIOn();
}

// ---- Menu buttons ----

void LobbyUI::ShopButtonClick() {
    // These panels give way to the shop; those that aren't open are left alone by Close.
    Close(inventoryUI);
    Close(abilityUI);
    Close(stageSelectUI);
    Close(seasonPassUI);
    Close(passRootUI);
    Open(shopUI);
}

void LobbyUI::CharacterButtonClick() { Open(characterUI); }

void LobbyUI::StageSelectButtonClick() {
    // Open would cope with null by itself; the early return is there so that no click sounds when
    // there is no panel to open.
    if (stageSelectUI == nullptr) return;
    PlayClick();
    Open(stageSelectUI);
}

void LobbyUI::AbilityButtonClick() {
    // The coin label is brought up to date before the ability panel comes up.
    if (playerInfoUI != nullptr) playerInfoUI->SetAbilityCoinLabel();
    // Opening the panel counts as having seen the hint. The dot can return at the next
    // CheckAbilityGreenDot; the red dot isn't touched.
    Light(abilityGreenDotObj, false);
    Open(abilityUI);
}

void LobbyUI::InventoryButtonClick() {
    Light(itemGreenDotObj, false);
    Open(inventoryUI);
}

void LobbyUI::SeasonPassButtonClick() {
    // The server time is requested before the season pass panel opens.
    if (TimeServer::instance != nullptr) TimeServer::instance->LoadServerTime();
    Open(seasonPassUI);
}

void LobbyUI::OptionButtonClick() { Open(optionUI); }
void LobbyUI::TournamentButtonClick() { Open(tournamentUI); }
void LobbyUI::EventAchievementButtonClick() { Open(eventAchievementUI); }
void LobbyUI::EventDungeonButtonClick() { Open(eventDungeonUI); }
void LobbyUI::AchievementButtonClick() { Open(achievementUI); }
void LobbyUI::AttendanceButtonClick() { Open(attendanceUI); }
void LobbyUI::PostButtonClick() { Open(postUI); }
void LobbyUI::HardModeButtonClick() { Open(hardStageUI); }
void LobbyUI::StartBonusButtonClick() { Open(startBonusUI); }
void LobbyUI::DiscountFreeButtonClick() { Open(discountFreePackageUI); }

void LobbyUI::AccruePackageButtonClick() {
    PlayClick();
    Open(accruePackageUI);
}

void LobbyUI::RemoveAdsButtonClick() {
    const Player* player = LoginManager::player.get();
    // A player who already has the ad removal gets a message in place of the panel, and the return
    // also skips the click sound.
    if (player != nullptr && player->removeAdsOn) {
        ShowTextPopup(MultiString::Text("message_alreadyBuyRemoveAds"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    PlayClick();
    Open(removeAdsUI);
}

// Opens the mode panel, the same one that answers for the arena dot. The infinite-mode dot is
// asked of infiniteModeUI instead.
void LobbyUI::InfiniteModeButtonClick() { Open(modeUI); }

void LobbyUI::SpecialDungeonButtonClick() { Open(specialDungeonUI); }

void LobbyUI::PatrolButtonClick() { Open(patrolUI); }
