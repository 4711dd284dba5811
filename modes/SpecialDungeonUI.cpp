/*
 * Chooses the buff and debuff of the day from the server time and runs the panel that holds the
 * daily, gold and scroll sections. A day count picks an entry of each rotation list, and that
 * entry picks a row of the effect table. UIOn chooses the effects anew, gives them to the daily
 * section and then refreshes the labels of all three. The sections reach back through their
 * specialDungeonUI pointer for the lobby and for the one information label they share.
 */
#include "modes/SpecialDungeonUI.h"

#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/SpecialDailyDungeon.h"
#include "modes/SpecialGoldDungeon.h"
#include "modes/SpecialScrollDungeon.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"

#ifdef RUNSLASH_DEBUG_TOOLS
#include "lobby/OptionUI.h"
#endif

namespace {

using Type = DailyDungeonEffectData::EffectType;

// The % of C++ keeps the sign of the value, and a negative result could not serve as an index. For
// -3 and 5 it gives -3, then 2 after adding 5, and the last % leaves 2.
int NonNegativeMod(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

engine::DateTime ServerNow() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::Now();
}

// The developer panel's choice of a type: 0 for none, else a position of the rotation list.
std::shared_ptr<DailyDungeonEffectData> Chosen(Type type, const std::vector<int>& list) {
#ifdef RUNSLASH_DEBUG_TOOLS
    const LobbyUI* lobby = LobbyUI::instance;
    const OptionUI* options = lobby != nullptr ? lobby->optionUI : nullptr;
    if (options == nullptr) return nullptr;
    // The choice counts from 1 along the rotation list, not along the table: buff choice 3 reads
    // list[2], which is table position 3. A choice outside the list counts as none.
    const int choice = type == Type::BUFF ? options->dailyBuff : options->dailyDebuff;
    if (choice <= 0 || choice > static_cast<int>(list.size())) return nullptr;
    return SpecialDungeonUI::EffectAt(type, list[static_cast<std::size_t>(choice - 1)]);
#else
    (void)type;
    (void)list;
    return nullptr;
#endif
}

}  // namespace

int SpecialDungeonUI::EffectDay(engine::DateTime serverTime) {
    // This day goes by the calendar date, from midnight, while the count below turns at 05:00. It
    // was a Friday, so the result is 5.
    if (serverTime.Year() == 2023 && serverTime.Month() == 7 && serverTime.Day() == 14) {
        return static_cast<int>(serverTime.WeekDay());
    }
    return (serverTime - engine::DateTime::Of(2023, 5, 23, 5)).Days();
}

// Finds the row of a type by its position in the table, wrapped by the number of rows: position 7
// of 6 rows gives row 1. The check for an empty list also keeps the divisor from being 0.
std::shared_ptr<DailyDungeonEffectData> SpecialDungeonUI::EffectAt(Type type, int position) {
    const DBManager* store = DBManager::instance;
    const auto rows = store != nullptr ? store->GetDailyDungeonEffectTypeList(static_cast<int>(type)) : nullptr;
    if (rows == nullptr || rows->empty()) return nullptr;
    return (*rows)[static_cast<std::size_t>(NonNegativeMod(position, static_cast<int>(rows->size())))];
}

// Buff and debuff turn at their own pace, as their lists have 5 and 7 entries, so a pair comes
// back after 35 days. Day 12 takes buff entry 2, table position 3, and debuff entry 5, table
// position 6.
std::array<std::shared_ptr<DailyDungeonEffectData>, 2> SpecialDungeonUI::DayEffects(engine::DateTime serverTime) {
    const int d = EffectDay(serverTime);
    std::array<std::shared_ptr<DailyDungeonEffectData>, 2> rows{
        EffectAt(Type::BUFF, kBuffList[static_cast<std::size_t>(NonNegativeMod(d, static_cast<int>(kBuffList.size())))]),
        EffectAt(Type::DEBUFF,
                 kDebuffList[static_cast<std::size_t>(NonNegativeMod(d, static_cast<int>(kDebuffList.size())))])};
    // An empty choice leaves the day's own row in place.
    if (auto buff = Chosen(Type::BUFF, kBuffList)) rows[0] = buff;
    if (auto debuff = Chosen(Type::DEBUFF, kDebuffList)) rows[1] = debuff;
    return rows;
}

// Slot 0 takes the buff's uid and slot 1 the debuff's; 0 stands for no effect.
void SpecialDungeonUI::ChooseDayEffects(engine::DateTime serverTime) {
    const auto rows = DayEffects(serverTime);
    for (std::size_t i = 0; i < rows.size(); ++i) LoginManager::dailyDungenBuff[i] = rows[i] != nullptr ? rows[i]->uid : 0;
}

void SpecialDungeonUI::Awake() {
    LobbyPanel::Awake();
    MakeSections();
}

// Runs once, with the daily section's pointer as the mark. Awake, UIOn and CheckRedDot all call
// it, so whichever comes first makes the parts.
void SpecialDungeonUI::MakeSections() {
    if (specialDailyDungeon != nullptr) return;
    engine::GameObject* root = Root();
    specialDailyDungeon = root->AddComponent<SpecialDailyDungeon>();
    specialDailyDungeon->specialDungeonUI = this;
    specialDailyDungeon->MakeParts(root);
    specialGoldDungeon = root->AddComponent<SpecialGoldDungeon>();
    specialGoldDungeon->specialDungeonUI = this;
    specialGoldDungeon->MakeParts(root);
    specialScrollDungeon = root->AddComponent<SpecialScrollDungeon>();
    specialScrollDungeon->specialDungeonUI = this;
    specialScrollDungeon->MakeParts(root);
    // Comes after MakeParts, which makes the scroll button that the icon hangs on.
    specialScrollDungeon->MakeScrollParts(root);
    infoObj = lobbyparts::Child(root, "InfoObj");
    infoLabel = lobbyparts::Widget<engine::UILabel>(infoObj, "Label");
    infoObj->SetActive(false);
}

void SpecialDungeonUI::Init() {
    dailyDungeonEffectDatas = DayEffects(ServerNow());
}

void SpecialDungeonUI::UIOn() {
    MakeSections();
    Init();
    // The rows are handed over before the panel opens, so that a tap on an icon finds today's
    // effects.
    specialDailyDungeon->SetBuff({dailyDungeonEffectDatas.begin(), dailyDungeonEffectDatas.end()});
    LobbyPanel::UIOn();
    specialDailyDungeon->SetRemainCountLabel();
    specialGoldDungeon->SetRemainCountLabel();
    specialScrollDungeon->SetRemainCountLabel();
    specialScrollDungeon->SetTodayIcon();
}

// The position is local to the panel's root, the same space as the sections' icons. A new call
// replaces the text and place of the label already showing.
void SpecialDungeonUI::InfoLabelOn(const std::string& text, engine::Vector3 position) {
    if (infoLabel != nullptr) infoLabel->SetText(text);
    if (infoObj == nullptr) return;
    infoObj->transform().SetLocalPosition(position);
    infoObj->SetActive(true);
}

void SpecialDungeonUI::InfoLabelOff() {
    if (infoObj != nullptr) infoObj->SetActive(false);
}

bool SpecialDungeonUI::CheckRedDot() {
    MakeSections();
    // Every one is asked, so that each lights its own dot.
    const bool reward = specialDailyDungeon->CheckRewardRedDot();
    const bool daily = specialDailyDungeon->CheckPlayRedDot();
    const bool gold = specialGoldDungeon->CheckPlayRedDot();
    const bool scroll = specialScrollDungeon->CheckPlayRedDot();
    return reward || daily || gold || scroll;
}
