/*
 * Runs the quest panel: it builds the rows from the DBManager tables, pays claims and reports
 * whether a claim is waiting. UIOn calls RefreshList, which refills the three row dictionaries and
 * the two remaining counts, and then opens the daily tab, which reads those counts. A claim goes
 * through Clear, which pays the player, marks the row, starts the lobby's fly-ins, asks for a save
 * and rebuilds the lists. Rebuilds are gated by LoginManager::achievementRefresh, so code that
 * changes quest state must set that flag before calling RefreshList. Bind comes first on the paths
 * that touch parts and does its work once.
 */
#include "events/AchievementUI.h"

#include "client/AtlasManager.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/AchievementObj.h"
#include "events/EventPanelParts.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/SeasonPassUI.h"

#include <vector>

using engine::DateTime;

namespace {

using Condition = AchievementData::ClearCondition;
using Category = AchievementData::Category;

// Hour at which both the daily and the weekly countdown end.
constexpr int kDayStartHour = 5;
constexpr int kPatrolHoursFactor = 6;
constexpr int kStoneSound = 87;
// The first row sits at y 235 and each next one 160 lower, so rows 0, 1 and 2 are at 235, 75 and
// -85.
constexpr float kRowTop = 235;
constexpr float kRowStep = 160;
// The order matters: Clear passes position + 1 to GetUpgradeStone as the slot, so "weaponUp" is 1
// and "necklaceUp" is 6.
constexpr const char* kStoneSlots[] = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
// Clear keeps its key tallies under the same indexes, so its array of three must match this list.
constexpr const char* kKeys[] = {"rareKey", "heroKey", "sRankKey"};

engine::Vector3 RowAt(int k) { return {0, kRowTop - kRowStep * static_cast<float>(k), 0}; }

using eventpanel::ItemRow;

// Gives an empty name when the item table has no such uid.
std::string ItemIcon(const std::string& uid) {
    const auto row = ItemRow(uid);
    return row != nullptr ? row->iconName : "";
}

bool Unlocked(Player::UnlockContents content) { return LobbyUI::ContentUnlocked(static_cast<int>(content)); }

// Pairs with rewardItemUid.front(); a row that names an item but lists no number counts as 0.
int FirstCount(const AchievementData& row) { return row.rewardItemNum.empty() ? 0 : row.rewardItemNum.front(); }

}  // namespace

// ---- Rules ----

AchievementUI::Rates AchievementUI::HourlyRates(int nowStage) {
    // The stage is clamped to 1 up to the table's stage count. Without a store or a stage row the
    // defaults stand, 0 gold and 1 stone.
    Rates rates;
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return rates;
    const int stages = store->GetStageNum();
    const auto stage = store->GetStageData(std::max(1, std::min(nowStage, stages)));
    if (stage == nullptr) return rates;
    const int p = LobbyUI::SettingInt("patrol_rewardPercent", 0);
    // Integer arithmetic, multiplied before the division so that small percentages are not lost.
    // With p 100 and clearGold 500 this is 100 * 6 * 500 / 1000 = 300.
    rates.gold = p * kPatrolHoursFactor * stage->clearGold / 1000;
    const int a = p * kPatrolHoursFactor * stage->scrollDropNum;
    // Rounds down but never below 1: a product of 3600 gives 3, and 600 gives 1 where the division
    // alone would give 0.
    rates.stone = a > 999 ? a / 1000 : 1;
    return rates;
}

// At 04:59 the end is 05:00 the same day; at exactly 05:00 it is already 05:00 the next day, so
// the result is always later than now.
DateTime AchievementUI::NextDailyReset(DateTime now) {
    const DateTime today = now.Date().AddHours(kDayStartHour);
    return now < today ? today : today.AddDays(1);
}

DateTime AchievementUI::NextWeeklyReset(DateTime now) {
    // Sunday counts as 7, the last day of a week that starts on Monday, so that 8 - w below gives
    // one day.
    const int w = now.WeekDay() == engine::DayOfWeek::Sunday ? 7 : static_cast<int>(now.WeekDay());
    const DateTime today = now.Date().AddHours(kDayStartHour);
    // Early Monday still belongs to the old week, which ends at 05:00 the same day.
    if (w == 1 && now < today) return today;
    // Days to the next Monday: 7 from a Monday at or after 05:00, 5 from a Wednesday, 1 from a
    // Sunday.
    return today.AddDays(8 - w);
}

// The first match wins: gold, then jewels, then the first listed item. A row with several rewards
// shows just one of them. The multipliers are the ones Clear uses, so a gold or "randomUp" amount
// shown is the amount paid.
AchievementUI::Reward AchievementUI::RewardShown(const AchievementData& row) const {
    if (row.rewardGold >= 1) return {ItemIcon("gold"), row.rewardGold * goldPerHour};
    if (row.GetRewardJewel() >= 1) return {ItemIcon("jewel"), row.GetRewardJewel()};
    if (row.rewardItemUid.empty()) return {};
    const std::string& uid = row.rewardItemUid.front();
    // Tested ahead of the plain item lookup because its number counts hours and has to be
    // multiplied by the stone rate.
    if (uid == "randomUp") return {ItemIcon("randomUp"), FirstCount(row) * stonePerHour};
    // Both "-" and an empty uid stand for no item and give an empty reward.
    if (uid == "-" || uid.empty()) return {};
    if (const auto item = ItemRow(uid)) return {item->iconName, FirstCount(row)};
    // A uid that is not in the item table is tried as equipment; if that fails too, the icon name
    // is empty but the count is kept.
    const auto equipment = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
    return {equipment != nullptr ? equipment->iconName : "", FirstCount(row)};
}

// ---- Parts ----

void AchievementUI::Awake() {
    LobbyPanel::Awake();
    Bind();
    const Player* player = LoginManager::player.get();
    // The rates are taken once here and kept in fields, which both the rows and Clear read.
    // Without a player, stage 1 is used.
    const Rates rates = HourlyRates(player != nullptr ? player->nowStage : 1);
    goldPerHour = rates.gold;
    stonePerHour = rates.stone;
}

// Parts already assigned are kept and only null ones are looked up or made. Public entry points
// call this too, so they do not depend on Awake having run first.
void AchievementUI::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    // The references let one lambda fill the members of each page. The order is fixed, since the
    // view is made under the page root and the grid under the view.
    const auto page = [&](const char* name, engine::GameObject*& pageRoot, engine::UIScrollView*& view,
                          engine::GameObject*& grid) {
        if (pageRoot == nullptr) pageRoot = Child(root, name);
        if (view == nullptr) view = Widget<engine::UIScrollView>(pageRoot, "ScrollView", {0, -90, 0});
        if (grid == nullptr) grid = Child(view->gameObject(), "Grid");
    };
    page("Daily", dailyRoot, dailyScrollView, dailyGrid);
    page("Weekly", weeklyRoot, weeklyScrollView, weeklyGrid);
    page("Achievement", achievementRoot, achievementScrollView, achievementGrid);
    const char* tabs[] = {"DailyTab", "WeeklyTab", "AchievementTab"};
    void (AchievementUI::*clicks[])() = {&AchievementUI::DailyTabClick, &AchievementUI::WeeklyTabClick,
                                         &AchievementUI::AchievementTabClick};
    // Pointers to the members, so that the loop can store the dots it makes. The three arrays
    // follow the order of the Tab enum.
    engine::GameObject** dots[] = {&dailyReddot, &weeklyReddot, &achievementReddot};
    for (int t = 0; t < 3; ++t) {
        // Tabs 0, 1 and 2 sit at x -300, 0 and 300; SelectTab uses the same spacing for its
        // marker.
        const engine::Vector3 at = {-300.0f + 300.0f * static_cast<float>(t), 330, 0};
        if (tabButtons[t] == nullptr) {
            tabButtons[t] = lobbyparts::Button(root, tabs[t], this, clicks[t], at);
            Widget<engine::UISprite>(root, tabs[t]);
        }
        // The dot is a child of the tab button, so the button must exist by this point.
        if (*dots[t] == nullptr) *dots[t] = Child(tabButtons[t]->gameObject(), "RedDot", {100, 30, 0});
    }
    if (tabSelectObj == nullptr) tabSelectObj = Child(root, "TabSelect", {-300, -40, 0});
    if (dailyTimer == nullptr) {
        dailyTimer = Widget<Timer>(dailyRoot, "Timer", {500, 330, 0});
        engine::TakeOrAdd<engine::UILabel>(dailyTimer->gameObject());
    }
    if (weeklyTimer == nullptr) {
        weeklyTimer = Widget<Timer>(weeklyRoot, "Timer", {500, 330, 0});
        engine::TakeOrAdd<engine::UILabel>(weeklyTimer->gameObject());
    }
    if (allClearPanel == nullptr) allClearPanel = Child(root, "AllClear");
    if (allClearLabel == nullptr) allClearLabel = Widget<engine::UILabel>(allClearPanel, "Label");
}

AchievementObj* AchievementUI::MakeRow(engine::GameObject* grid) {
    AchievementObj* row = engine::TakeOrAdd<AchievementObj>(eventpanel::MakeRowObject(achievementObjPrefab, grid, "AchievementObj"));
    // The owner is set here, before the callers hand the row its data.
    row->achievementUI = this;
    return row;
}

// ---- Lists ----

void AchievementUI::Order(OrderedDic<int, AchievementObj*>& rows) {
    int k = 0;
    // Places rows in the order ByState returns. The slot number advances only for active rows, so
    // a hidden chain row leaves no gap.
    for (AchievementObj* row : eventpanel::ByState<AchievementObj>(rows)) {
        if (row->gameObject()->activeSelf()) row->transform().SetLocalPosition(RowAt(k++));
    }
}

// Rows are made only while the dictionary is empty; later calls refill the same objects. The
// unclaimed rows are added to *remain, which the caller must have set to zero.
void AchievementUI::RebuildPage(const char* category, engine::GameObject* grid,
                                OrderedDic<int, AchievementObj*>& rows, int* remain) {
    const auto list = DBManager::instance != nullptr ? DBManager::instance->GetAchievementCategoryList(category) : nullptr;
    if (list == nullptr) return;
    const bool make = rows.Empty();
    int i = 0;
    for (const auto& data : *list) {
        // Entries with a target of 0 get no row and do not count as remaining.
        if (data == nullptr || data->clearNum == 0) continue;
        AchievementObj* row = nullptr;
        if (make) {
            row = MakeRow(grid);
            rows.Set(data->uid, row);
        } else if (AchievementObj* const* found = rows.Find(data->uid)) {
            row = *found;
        }
        // On a refill, a uid that had no row in the first build is passed over.
        if (row == nullptr) continue;
        row->transform().SetLocalPosition(RowAt(i++));
        row->SetData(data);
        // Counts what is unclaimed, not what is unfinished: a quest that reached its target still
        // counts until its reward is taken.
        if (!Claimed(*data)) ++*remain;
    }
    Order(rows);
}

// A chain's next row shows once the row it follows has reached its target; walking in table order
// lists it in the same rebuild.
void AchievementUI::RebuildChains() {
    const auto list = DBManager::instance != nullptr ? DBManager::instance->GetAchievementCategoryList("ACHIEVEMENT") : nullptr;
    if (list == nullptr) return;
    int v = 0;
    for (const auto& data : *list) {
        if (data == nullptr || data->clearNum == 0) continue;
        // A link of 0 marks the start of a chain, which is always shown.
        bool visible = data->linked == 0;
        if (!visible) {
            AchievementObj* const* before = achievementObjDic.Find(data->linked);
            // The row before must itself be active, so hiding one row also hides those listed
            // after it in its chain. If 12 follows 11 and 11 follows 10, then 12 stays hidden
            // while 10 is short of its target.
            visible = before != nullptr && (*before)->gameObject()->activeSelf() && (*before)->GetCheckCount();
        }
        AchievementObj* const* found = achievementObjDic.Find(data->uid);
        if (!visible) {
            // The object is hidden and stays in the dictionary, so it can be shown again without
            // making a new one.
            if (found != nullptr) (*found)->gameObject()->SetActive(false);
            continue;
        }
        AchievementObj* row = found != nullptr ? *found : nullptr;
        if (row == nullptr) {
            row = MakeRow(achievementGrid);
            achievementObjDic.Set(data->uid, row);
        }
        row->gameObject()->SetActive(true);
        row->transform().SetLocalPosition(RowAt(v++));
        row->SetData(data);
    }
    // The positions set in the walk follow the table; this call then sorts the rows by state.
    Order(achievementObjDic);
}

void AchievementUI::RefreshList() {
    // A panel the lobby has just made builds once whatever the flag says.
    if (!LoginManager::achievementRefresh && built) return;
    built = true;
    Bind();
    // RebuildPage only adds to these counts, so without the reset each rebuild would pile onto the
    // last.
    remainDaily = remainWeekly = 0;
    RebuildPage("DAILY", dailyGrid, dailyObjDic, &remainDaily);
    RebuildPage("WEEKLY", weeklyGrid, weeklyObjDic, &remainWeekly);
    RebuildChains();
    LoginManager::achievementRefresh = false;
}

// ---- Tabs ----

void AchievementUI::SelectTab(Tab tab) {
    engine::Show(dailyRoot, tab == DAILY);
    engine::Show(weeklyRoot, tab == WEEKLY);
    engine::Show(achievementRoot, tab == ACHIEVEMENT);
    // The enum value doubles as the index, so DAILY puts the marker at -300 and ACHIEVEMENT at
    // 300.
    if (tabSelectObj != nullptr) tabSelectObj->transform().SetLocalPosition({-300.0f + 300.0f * static_cast<float>(tab), -40, 0});
    for (int t = 0; t < 3; ++t) {
        if (tabButtons[t] != nullptr) tabButtons[t]->SetNormalSprite(t == tab ? "equipment_btn_02" : "equipment_btn_01");
    }
}

void AchievementUI::DailyTabClick() {
    Bind();
    SelectTab(DAILY);
    // The three pages share one notice, so each tab click has to set it for its own page. The
    // count comes from the last RefreshList, which is why UIOn refreshes before it opens this tab.
    engine::Show(allClearPanel, remainDaily == 0);
    if (remainDaily == 0) engine::SetText(allClearLabel, MultiString::Text("message_dailyQuest_allClear"));
    // The end is worked out anew from server time on each click, and set before the countdown is
    // switched on.
    dailyTimer->SetEndTime(NextDailyReset(Player::ServerTime()));
    dailyTimer->TimerSwitch(true);
    weeklyTimer->TimerSwitch(false);
}

void AchievementUI::WeeklyTabClick() {
    Bind();
    SelectTab(WEEKLY);
    dailyTimer->TimerSwitch(false);
    engine::Show(allClearPanel, remainWeekly == 0);
    if (remainWeekly == 0) engine::SetText(allClearLabel, MultiString::Text("message_weeklyQuest_allClear"));
    weeklyTimer->SetEndTime(NextWeeklyReset(Player::ServerTime()));
    weeklyTimer->TimerSwitch(true);
}

void AchievementUI::AchievementTabClick() {
    Bind();
    SelectTab(ACHIEVEMENT);
    // This page keeps no remaining count, so the notice left by another tab is hidden.
    engine::Show(allClearPanel, false);
}

// ---- Opening and closing ----

void AchievementUI::ResetScrollViewPosition() {
    for (engine::UIScrollView* view : {dailyScrollView, weeklyScrollView, achievementScrollView}) {
        eventpanel::ResetView(view, {0, -90, 0}, {0, 40});
    }
}

void AchievementUI::UIOn() {
    Bind();
    RefreshList();
    ResetScrollViewPosition();
    DailyTabClick();
    if (lobbyUI != nullptr && lobbyUI->seasonPassButton != nullptr && lobbyUI->bottomButtonRoot != nullptr) {
        // Moves the season pass button under the lobby's bottom buttons while the panel opens.
        lobbyUI->seasonPassButton->transform().SetParent(&lobbyUI->bottomButtonRoot->transform());
    }
    // Starts each opening with the flag down, so UIOff plays the effect only for experience earned
    // since.
    getSeasonPassExpOn = false;
    LobbyPanel::UIOn();
}

void AchievementUI::UIOff() {
    LobbyPanel::UIOff();
    if (getSeasonPassExpOn && lobbyUI != nullptr) {
        // Lowered before the effect starts, so a second close does not play it again. The
        // coroutine runs on the lobby, not on the panel being closed.
        getSeasonPassExpOn = false;
        lobbyUI->StartCoroutine(lobbyUI->GetSeasonExpReward());
        lobbyUI->SeasonPassExpAddEffectOn();
    }
}

// ---- The claim ----

void AchievementUI::Clear(int uid, int category) {
    Player* player = LoginManager::player.get();
    // ClearAchievement is the gate: when it refuses the claim, nothing is paid and lastClaim and
    // claims stay as they were.
    if (player == nullptr || !player->ClearAchievement(uid, category)) return;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetAchievementData(uid) : nullptr;
    if (row == nullptr) return;
    Player& p = *player;
    Claim paid;
    paid.uid = uid;
    paid.gold = row->rewardGold * goldPerHour;
    paid.jewel = row->GetRewardJewel();

    if (Unlocked(Player::UnlockContents::SEASONPASS) && p.seasonPassData != nullptr && p.seasonPassData->CheckSeasonOn()) {
        // The level is read before the experience is added, so a level gained by this claim can be
        // noticed and the pass's red dots renewed.
        const int before = p.seasonPassData->level;
        p.seasonPassData->AddExp(row->seasonExp);
        // Recorded only while the season is on; a value above 0 is what later raises
        // getSeasonPassExpOn.
        paid.seasonExp = row->seasonExp;
        if (p.seasonPassData->level > before && lobbyUI != nullptr) {
            if (lobbyUI->seasonPassUI != nullptr) {
                lobbyUI->seasonPassUI->level = p.seasonPassData->level;
                lobbyUI->seasonPassUI->SetItemRedDot();
            }
            lobbyUI->CheckSeasonPassRedDot();
        }
    }
    if (paid.gold > 0) LoginManager::AddGold(paid.gold);
    if (paid.jewel > 0) LoginManager::AddJewel(paid.jewel);

    const int scroll = static_cast<int>(Condition::GETSCROLL);
    const auto stoneSound = [] {
        if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kStoneSound);
    };
    int keys[3] = {0, 0, 0};
    for (std::size_t i = 0; i < row->rewardItemUid.size(); ++i) {
        const std::string& item = row->rewardItemUid[i];
        // The two lists are matched by index, and an item without a number counts as 0.
        const int count = i < row->rewardItemNum.size() ? row->rewardItemNum[i] : 0;
        if (ItemRow(item) == nullptr) continue;
        int slot = 0;
        // The slot is the position in kStoneSlots plus 1, with 0 left to mean that the item is not
        // a slot stone.
        for (int s = 0; s < 6; ++s) slot = item == kStoneSlots[s] ? s + 1 : slot;
        if (slot > 0) {
            p.GetUpgradeStone(slot, count);
            stoneSound();
            p.AddAchievement(scroll, count);
            p.AddMainQuestCount(scroll, count);
            paid.stones += count;
            LoginManager::upgradeableCheck = false;
        } else if (item == "randomUp") {
            // The number counts hours. With 2 in the row and 3 stones per hour, six stones are
            // given, each with its own slot draw and sound, while the scroll counters below go up
            // by 6 in one step.
            const int n = count * stonePerHour;
            for (int s = 0; s < n; ++s) {
                p.GetUpgradeStone(engine::Random::Global().Range(1, 7), 1);
                stoneSound();
            }
            p.AddAchievement(scroll, n);
            p.AddMainQuestCount(scroll, n);
            paid.stones += n;
            LoginManager::upgradeableCheck = false;
        } else {
            p.AddItem(item, count);
            // AddItem has already given the keys; this tally only feeds the fly-ins and the claim
            // record.
            for (int k = 0; k < 3; ++k) keys[k] += item == kKeys[k] ? count : 0;
        }
    }
    if (!LoginManager::upgradeableCheck && lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);

    // A uid without a row is ignored, so a claim can be paid even when its list has not been
    // built.
    const auto mark = [&](OrderedDic<int, AchievementObj*>& rows) {
        if (AchievementObj* const* widget = rows.Find(uid)) (*widget)->SetClear(true);
    };
    switch (row->category) {
        case Category::ACHIEVEMENT:
            mark(achievementObjDic);
            break;
        case Category::WEEKLY:
            // Finishing a weekly quest is itself an event that other quests count; the daily case
            // does the same with its own condition.
            p.AddAchievement(static_cast<int>(Condition::CLEARWEAKLY), 1);
            p.AddMainQuestCount(static_cast<int>(Condition::CLEARWEAKLY), 1);
            mark(weeklyObjDic);
            break;
        case Category::DAILY:
            p.AddAchievement(static_cast<int>(Condition::CLEARDAILY), 1);
            p.AddMainQuestCount(static_cast<int>(Condition::CLEARDAILY), 1);
            mark(dailyObjDic);
            // RefreshList returns early once built unless this flag is up, and it lowers the flag
            // again when done.
            LoginManager::achievementRefresh = true;
            RefreshList();
            break;
        default:
            break;
    }
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    if (paid.seasonExp > 0) getSeasonPassExpOn = true;

    if (lobbyUI != nullptr) {
        LobbyUI& lobby = *lobbyUI;
        if (paid.gold > 0) lobby.StartCoroutine(lobby.GetGoldReward());
        if (paid.jewel > 0) lobby.StartCoroutine(lobby.GetJewelReward());
        for (int k = 0; k < 3; ++k) {
            if (keys[k] > 0) lobby.StartCoroutine(lobby.GetKeyReward(ItemIcon(kKeys[k]), keys[k]));
        }
        // Stones of every slot are summed into one fly-in under the "randomUp" icon.
        if (paid.stones > 0) lobby.StartCoroutine(lobby.GetUpStoneReward(ItemIcon("randomUp"), paid.stones));
        // Runs after the claim is recorded, so the reward just taken no longer counts as waiting.
        lobby.CheckAchievementRedDot();
    }
    paid.keys = keys[0] + keys[1] + keys[2];
    lastClaim = paid;
    ++claims;
    // The delayed server save writes the local save at the server time first: one file, not two.
    if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck(false);
    // Raised again for the final rebuild, which picks up the counters this claim moved and any
    // chain row it opened.
    LoginManager::achievementRefresh = true;
    RefreshList();
}

// ---- The red dot ----

bool AchievementUI::CheckRedDot() {
    // The dots must exist even when the panel has never been opened. The test below reads the
    // tables, not the row objects, so it needs no built list.
    Bind();
    const struct {
        const char* category;
        engine::GameObject* dot;
    } tabs[] = {{"DAILY", dailyReddot}, {"WEEKLY", weeklyReddot}, {"ACHIEVEMENT", achievementReddot}};
    bool any = false;
    for (const auto& tab : tabs) {
        // Turned off first, so a category without a list ends up dark.
        engine::Show(tab.dot, false);
        const auto list = DBManager::instance != nullptr ? DBManager::instance->GetAchievementCategoryList(tab.category) : nullptr;
        if (list == nullptr) continue;
        bool lit = false;
        for (const auto& data : *list) {
            // Lit by an unclaimed row at or past its target: with a target of 5, a counter of 5
            // lights the dot and 4 does not.
            if (data != nullptr && data->clearNum != 0 && !Claimed(*data) && Counter(*data) >= data->clearNum) lit = true;
        }
        engine::Show(tab.dot, lit);
        // The loop goes on after a hit because each tab needs its own dot set.
        any = any || lit;
    }
    return any;
}
