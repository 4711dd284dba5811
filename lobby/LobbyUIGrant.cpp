// The lobby's one reward grant and its level-up twin: currencies, stamina, stones, materials,
// consumables, icons and equipment credited in one pass, then the reward popup.
#include "lobby/LobbyUI.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "data/OrderedDic.h"
#include "engine/Random.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/ZeroPriceGrant.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

using Type = ItemData::ItemType;

constexpr int kStoneSound = 87;
constexpr int kConsumableSound = 151;
constexpr int kEquipmentSound = 153;
constexpr int kAbilityStoneSound = 154;
// The order is tied to the stone type numbers: a random draw r picks the key here and grants type
// r + 1, so r = 2 lists gloveUp and credits type 3. Reordering the keys would make the popup name
// a different stone from the one credited.
constexpr const char* kStoneKeys[] = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};

void PlaySound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

// Callers take a result above zero as an upgrade stone and anything else as an ordinary material.
int StoneType(const std::string& key) { return static_cast<int>(ItemData::UpgradeStoneUidToEquipmentType(key)); }

void AddLine(std::vector<ConfirmPurchaseData>& lines, const std::string& uid, int count, ItemData::Rarity rarity) {
    ZeroPriceGrant::AddLine(lines, {uid, count, static_cast<int>(rarity)});
}

// One line of a grant's four parallel lists; the shortest list sets how many there are.
struct Line {
    Type type;
    // Refers into the caller's uid list, so a Line must not outlive that list; anything that runs
    // later has to copy the lists instead.
    const std::string& key;
    int count;
    ItemData::Rarity rarity;
};

std::vector<Line> Lines(const std::vector<Type>& types, const std::vector<std::string>& uids, const std::vector<int>& counts,
                        const std::vector<ItemData::Rarity>& rarities) {
    std::vector<Line> lines;
    // With three types, three uids, two counts and three rarities, n is 2 and the third entry is
    // dropped, so no list is read past its end.
    const std::size_t n = std::min({types.size(), uids.size(), counts.size(), rarities.size()});
    for (std::size_t i = 0; i < n; ++i) lines.push_back({types[i], uids[i], counts[i], rarities[i]});
    return lines;
}

void AddCount(OrderedDic<std::string, int>& dic, const std::string& key, int count) {
    // A repeated key adds to its stored sum, so lines of 2 and 3 with the same uid end as one
    // entry of 5 and one popup cell.
    if (int* sum = dic.Find(key)) {
        *sum += count;
    } else {
        dic.Set(key, count);
    }
}

// One stone of a type granted: the profile's stones, the inventory's upgrade dot and the reports.
void GrantStone(Player& player, int type, int count, bool sound) {
    LoginManager::upgradeableCheck = false;
    if (sound) PlaySound(kStoneSound);
    player.GetUpgradeStone(type, count);
    // Both reports add the number of stones, not one per line: a line of 5 moves each of them by
    // 5.
    player.AddAchievement(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), count);
    player.AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), count);
}

// The popup's lists, in the order cells show.
struct Shown {
    // Cell i is entry i of all four vectors, so whoever adds a cell must push to each of them
    // exactly once.
    std::vector<std::string> icons;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    std::vector<std::string> uids;

    void Item(const std::string& key, int count) {
        // A key without a row, or a lobby without the database, still gets a cell: the key stands
        // in for the icon name and the rarity is COMMON.
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(key) : nullptr;
        icons.push_back(row != nullptr ? row->iconName : key);
        counts.push_back(count);
        rarities.push_back(row != nullptr ? row->rarity : ItemData::Rarity::COMMON);
        uids.push_back(key);
    }
};

// What both grants gather from the lines before crediting.
struct Gathered {
    int gold = 0;
    int jewel = 0;
    int stamina = 0;
    // Kept for the popup and the lobby's record only. The materials in it are credited while the
    // lines are read, so Credit must not add them to the profile again.
    OrderedDic<std::string, int> stones;
    // Sums not yet credited; Credit adds each one to the profile once.
    OrderedDic<std::string, int> items;
    // What the purchase is started with, built through the shared AddLine helper; equipmentShown
    // below keeps the lines as they arrived, so the shared grant's popup has one cell per incoming
    // line.
    std::vector<ConfirmPurchaseData> equipment;
    std::vector<ConfirmPurchaseData> equipmentShown;
    std::vector<ConfirmPurchaseData> skillBooks;
};

// Credits what was gathered: the currencies and stamina (with the top bar when asked and the
// fly-ins), the items; the stones were granted as met. The lobby keeps what it paid.
void Credit(LobbyUI& lobby, Player& player, const Gathered& got, bool refreshTopBar) {
    // A null bar stands both for a refresh that was not asked for and for a lobby without a top
    // bar, so one test below covers the two.
    PlayerInfoUI* bar = refreshTopBar ? lobby.playerInfoUI : nullptr;
    // Cleared first because ShowTotals reads these fields: an amount left from an earlier grant
    // would show up again in this popup.
    lobby.purchaseGold = lobby.purchaseJewel = lobby.purchaseStamina = 0;
    // Only a positive sum is credited, remembered and animated. A zero total leaves the field at
    // 0, and ShowTotals then adds no gold cell.
    if (got.gold > 0) {
        lobby.purchaseGold = got.gold;
        LoginManager::AddGold(got.gold);
        if (bar != nullptr) bar->SetGoldLabel();
        lobby.StartCoroutine(lobby.GetGoldReward());
    }
    if (got.jewel > 0) {
        lobby.purchaseJewel = got.jewel;
        LoginManager::AddJewel(got.jewel);
        if (bar != nullptr) bar->SetJewelLabel();
        lobby.StartCoroutine(lobby.GetJewelReward());
    }
    if (got.stamina > 0) {
        lobby.purchaseStamina = got.stamina;
        player.AddStamina(got.stamina);
        if (bar != nullptr) bar->SetStaminaLabel();
        lobby.StartCoroutine(lobby.GetStaminaReward());
    }
    lobby.purchaseUpgradeStoneDic = got.stones;
    for (const auto& [key, sum] : got.items) player.AddItem(key, sum);
    // Assigned even when empty, since both grants look at these two lists after this call to
    // decide whether to start a purchase. An old list left in place would be granted a second
    // time.
    lobby.purchaseEquipList = got.equipment;
    lobby.purchaseSkillBookList = got.skillBooks;
}

// The skill-book lines through the gateway's recorded grant, as the equipment's: each instance
// becomes an owned book with its line's rarity.
void GrantSkillBooks(LobbyUI& lobby, ServerScriptManager::CSType csType) {
    if (LoginManager::player == nullptr || ServerScriptManager::instance == nullptr) return;
    lobby.blockObj = true;
    ServerScriptManager::instance->StartPurchase(lobby.purchaseSkillBookList, {}, csType);
}

// The skill books' cells, merged by uid and rarity, with the icon of their row.
void ShowSkillBooks(Shown& shown, const Gathered& got) {
    for (const ConfirmPurchaseData& line : got.skillBooks) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetSkillItemData(line.uid) : nullptr;
        shown.icons.push_back(row != nullptr ? row->GetIconName() : line.uid);
        shown.counts.push_back(line.num);
        // The rarity comes from the line and not from the book's row, because the line's rarity is
        // what the granted book carries.
        shown.rarities.push_back(static_cast<ItemData::Rarity>(line.rarity));
        shown.uids.push_back(line.uid);
    }
}

// The totals' cells: gold, jewel, stamina, the stones, the other items.
void ShowTotals(Shown& shown, const LobbyUI& lobby, const Gathered& got) {
    // The three currencies are read from the lobby, not from got, so Credit has to run before this
    // function.
    if (lobby.purchaseGold > 0) shown.Item("gold", lobby.purchaseGold);
    if (lobby.purchaseJewel > 0) shown.Item("jewel", lobby.purchaseJewel);
    if (lobby.purchaseStamina > 0) shown.Item("stamina", lobby.purchaseStamina);
    for (const auto& [key, sum] : got.stones) shown.Item(key, sum);
    for (const auto& [key, sum] : got.items) shown.Item(key, sum);
}

}  // namespace

// Works in one pass over the lines: stones, icons and frames reach the profile at once, while
// currencies, items, equipment and books are only gathered. Credit then pays the sums, purchases
// start for equipment and books, and the popup is filled last. Without a loaded profile nothing is
// granted or shown.
void LobbyUI::GetRewardItem(ServerScriptManager::CSType csType, const std::string& title,
                            const std::vector<ItemData::ItemType>& typeList, const std::vector<std::string>& uidList,
                            const std::vector<int>& itemNumList, const std::vector<ItemData::Rarity>& rarityList) {
    Player* profile = LoginManager::player.get();
    if (profile == nullptr) return;
    Player& player = *profile;
    Gathered got;
    Shown shown;
    for (const Line& line : Lines(typeList, uidList, itemNumList, rarityList)) {
        const std::string& key = line.key;
        const int count = line.count;
        switch (line.type) {
            case Type::EQUIPMENT:
                AddLine(got.equipment, key, count, line.rarity);
                got.equipmentShown.push_back({key, count, static_cast<int>(line.rarity)});
                break;
            case Type::MATERIAL:
                // The stone test comes first; only a key that is no stone is compared with the
                // random keys, and whatever remains is an ordinary material.
                if (const int type = StoneType(key); type > 0) {
                    AddCount(got.stones, key, count);
                    GrantStone(player, type, count, true);
                } else if (key == "randomUp" || key == "randomUp_patrol") {
                    // A plain randomUp of 3 makes three draws. The patrol key turns its count into
                    // draws through the player's hourly rate, and the lower bound of 1 gives one
                    // stone even when that comes to zero.
                    const int draws =
                        std::max(1, key == "randomUp" ? count : player.GetPatrolRandomUpStonePerHour(count));
                    for (int d = 0; d < draws; ++d) {
                        const int r = engine::Random::Global().Range(0, 6);
                        // Each draw is credited by itself but summed by key for the popup: draws
                        // of 2, 2 and 5 show gloveUp 2 and necklaceUp 1.
                        AddCount(got.stones, kStoneKeys[r], 1);
                        GrantStone(player, r + 1, 1, true);
                    }
                } else {
                    if (key == "abilityStone") PlaySound(kAbilityStoneSound);
                    AddCount(got.items, key, count);
                }
                break;
            case Type::MONEY:
                if (key == "gold") got.gold += count;
                // The count is multiplied by the player's hourly patrol gold: a count of 3 at 200
                // an hour adds 600. It joins the plain gold sum, so both show as one cell.
                if (key == "gold_patrol") got.gold += count * player.GetPatrolGoldPerHour();
                if (key == "jewel") got.jewel += count;
                if (key == "stamina") got.stamina += count;
                break;
            case Type::SKILLBOOK:
                AddLine(got.skillBooks, key, count, line.rarity);
                break;
            case Type::CONSUMABLE:
                PlaySound(kConsumableSound);
                AddCount(got.items, key, count);
                break;
            case Type::PROFILEICON:
            case Type::PROFILEFRAME:
                // Adds one whatever the line's count is; that count goes only to the popup cell.
                player.AddItem(key, 1);
                PlayerInfoPopup::RefreshIcons();
                // Pushed while the lines are still being read, so icons and frames come ahead of
                // the totals, the equipment and the books in the popup.
                shown.icons.push_back(IconOf(key));
                shown.counts.push_back(count);
                shown.rarities.push_back(line.rarity);
                shown.uids.push_back(key);
                break;
            default:
                break;
        }
    }
    // Must come before the list tests and ShowTotals below, which read the lobby fields it fills.
    Credit(*this, player, got, true);
    // The profile is saved here only when no purchase follows; with equipment or books the grant
    // goes on through StartPurchase instead.
    if (purchaseEquipList.empty() && purchaseSkillBookList.empty()) {
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    }
    if (!purchaseEquipList.empty()) GetEquipmentPurchase(csType);
    if (!purchaseSkillBookList.empty()) GrantSkillBooks(*this, csType);
    ShowTotals(shown, *this, got);
    for (const ConfirmPurchaseData& line : got.equipmentShown) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(line.uid) : nullptr;
        shown.icons.push_back(row != nullptr ? row->iconName : line.uid);
        shown.counts.push_back(line.num);
        shown.rarities.push_back(static_cast<ItemData::Rarity>(line.rarity));
        shown.uids.push_back(line.uid);
    }
    // Played once for the whole grant, however many equipment lines it had, unlike the stone and
    // consumable sounds, which play as their lines are met.
    if (!got.equipmentShown.empty()) PlaySound(kEquipmentSound);
    ShowSkillBooks(shown, got);
    blockObj = false;
    // Counted before the popup is looked for, so a grant in a lobby without that popup still
    // counts.
    ++grantsShown;
    if (getItemPopup == nullptr) return;
    getItemPopup->SetPopup(title, shown.icons, shown.counts, &shown.rarities, &shown.uids, {});
    getItemPopup->UIOn();
    getItemPopup->confirmButtonAutoOn = true;
    getItemPopup->ShowEffect();
}

// Grants at once unless a line creates equipment or a skill book; those wait for
// LoginManager::AskGrant. The caller's mark runs just before or just after the grant, as
// markAfterGrant says, and is skipped when the lobby is gone.
void LobbyUI::AskRewardItem(ServerScriptManager::CSType csType, const std::string& title,
                            const std::vector<ItemData::ItemType>& typeList, const std::vector<std::string>& uidList,
                            const std::vector<int>& itemNumList, const std::vector<ItemData::Rarity>& rarityList,
                            std::function<void()> mark, bool markAfterGrant) {
    const std::vector<Line> lines = Lines(typeList, uidList, itemNumList, rarityList);
    const bool makesItems =
        std::any_of(lines.begin(), lines.end(),
                    [](const Line& line) { return line.type == Type::EQUIPMENT || line.type == Type::SKILLBOOK; });
    // The grant may run after this call has returned, so it holds copies of the lists and a handle
    // to the lobby. The handle is tested first: without a lobby there is neither a mark nor a
    // reward.
    auto grant = [lobby = engine::Handle<LobbyUI>(this), csType, title, typeList, uidList, itemNumList, rarityList,
                  mark = std::move(mark), markAfterGrant] {
        if (!lobby) return;
        // Run first, any profile change the mark makes is already in place when GetRewardItem
        // saves or starts its purchases.
        if (mark && !markAfterGrant) mark();
        lobby->GetRewardItem(csType, title, typeList, uidList, itemNumList, rarityList);
        if (mark && markAfterGrant) mark();
    };
    if (!makesItems) return grant();
    // The second callback only shows the network message. It neither marks nor grants, so the
    // reward is not used up by it.
    LoginManager::AskGrant(std::move(grant), [lobby = engine::Handle<LobbyUI>(this)] {
        if (lobby) lobby->ShowTextPopup(MultiString::Text("message_checkNetwork"), {0, 0, 0}, {0, 100, 0});
    });
}

// Gathers and credits like GetRewardItem, but plays no sounds, leaves the top bar's labels alone
// and sends its purchases under levelReward. Profile icons, frames and other unlisted types are
// skipped.
void LobbyUI::GetLevelRewardItem(const std::string& level, const std::vector<ItemData::ItemType>& typeList,
                                 const std::vector<std::string>& uidList, const std::vector<int>& itemNumList,
                                 const std::vector<ItemData::Rarity>& rarityList) {
    Player* profile = LoginManager::player.get();
    if (profile == nullptr) return;
    Player& player = *profile;
    Gathered got;
    for (const Line& line : Lines(typeList, uidList, itemNumList, rarityList)) {
        const std::string& key = line.key;
        const int count = line.count;
        switch (line.type) {
            case Type::EQUIPMENT:
                AddLine(got.equipment, key, count, line.rarity);
                break;
            case Type::MATERIAL:
                // Every material shows with the stones; one that is not a stone is credited as the
                // shared grant credits it, so what the popup lists is what the profile got.
                AddCount(got.stones, key, count);
                if (const int type = StoneType(key); type > 0) {
                    GrantStone(player, type, count, false);
                } else {
                    player.AddItem(key, count);
                }
                break;
            case Type::MONEY:
                if (key == "gold") got.gold += count;
                if (key == "jewel") got.jewel += count;
                if (key == "stamina") got.stamina += count;
                break;
            case Type::SKILLBOOK:
                AddLine(got.skillBooks, key, count, line.rarity);
                break;
            case Type::CONSUMABLE:
                AddCount(got.items, key, count);
                break;
            default:
                break;
        }
    }
    // Passing false only leaves out the label refresh; the currency fly-ins still start.
    Credit(*this, player, got, false);
    if (!purchaseEquipList.empty()) GetEquipmentPurchase(ServerScriptManager::CSType::levelReward);
    if (!purchaseSkillBookList.empty()) GrantSkillBooks(*this, ServerScriptManager::CSType::levelReward);
    Shown shown;
    ShowTotals(shown, *this, got);
    ShowSkillBooks(shown, got);
    blockObj = false;
    ++grantsShown;
    if (levelUpRewardPopup == nullptr) return;
    levelUpRewardPopup->SetPopup(level, shown.icons, shown.counts, &shown.rarities);
    levelUpRewardPopup->UIOn();
    levelUpRewardPopup->confirmButtonAutoOn = true;
    levelUpRewardPopup->ShowEffect();
}

// Sends purchaseEquipList as it stands, so Credit must have filled it first. Without a profile or
// a script manager it returns before blocking input or reporting progress.
void LobbyUI::GetEquipmentPurchase(ServerScriptManager::CSType csType) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || ServerScriptManager::instance == nullptr) return;
    blockObj = true;
    // Taken before the purchase starts, so the four reports below count the entries requested even
    // if the list changes meanwhile.
    const int lines = static_cast<int>(purchaseEquipList.size());
    // The gateway's grant keeps the profile's one record through every step.
    ServerScriptManager::instance->StartPurchase(purchaseEquipList, {}, csType);
    // GETEQUIPMENT exists in two enums: the event and bingo reports take EventAchievementData's,
    // the other two AchievementData's. The casts to int would let a mix-up compile unnoticed.
    player->AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETEQUIPMENT), lines);
    player->AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETEQUIPMENT), lines);
    player->AddAchievement(static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT), lines);
    player->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT), lines);
}

std::string LobbyUI::IconOf(const std::string& key) {
    // An unknown key is returned as its own icon name, so callers always have something to push
    // and their parallel lists stay equal in length.
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(key) : nullptr;
    return row != nullptr ? row->iconName : key;
}
