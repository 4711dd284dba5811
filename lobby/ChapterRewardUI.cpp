/*
 * Pays out chapter rewards and shows what a reward holds. SetReward fills the lobby's box, whose
 * clicks come back as GetReward, ShowRewardInfo or ShowTextPopup. GetReward first has the profile
 * accept the claim, then sums the row's entries, credits them, shows them in the item popup and
 * saves last. The preview keeps its cells and reuses them, growing the list only when a row needs
 * more. The lobby, its popup and the sound manager are optional: without them the rewards are
 * still credited.
 */
#include "lobby/ChapterRewardUI.h"

#include "client/SoundManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/content/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/ChapterRewardButtonObj.h"
#include "lobby/ChapterRewardData.h"
#include "lobby/ChapterRewardItemObj.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <array>

namespace {

// Stone counters 0 to 5 are equipment types 1 to 6; 6 holds the ability stones.
constexpr std::array<const char*, 7> kStones{"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp",
                                             "abilityStone"};
// One is an index and the other a count that happen to be equal: counters below kEquipmentStones
// are equipment stones, and the next one is the ability stone.
constexpr int kAbilityStones = 6;
constexpr int kEquipmentStones = 6;
constexpr int kStoneSound = 87;
constexpr float kCellWidth = 110;
constexpr float kReusedMessageSeconds = 1.0f;

// Gives -1 for a uid without a counter of its own, "randomUp" among them, which GetReward then
// handles separately.
int StoneIndex(const std::string& uid) {
    for (std::size_t i = 0; i < kStones.size(); ++i) {
        if (uid == kStones[i]) return static_cast<int>(i);
    }
    return -1;
}

ItemData::Rarity RarityOf(const std::string& uid) {
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetInvenItemData(uid) : nullptr;
    return row != nullptr ? row->rarity : ItemData::Rarity::NONE;
}

}  // namespace

// Only the first box in the list is used; without one, just the stage is remembered.
void ChapterRewardUI::SetReward(int stageNumber, int chapterNumber, int clearState) {
    stage = stageNumber;
    if (chapterRewardButtonObjs.empty() || chapterRewardButtonObjs.front() == nullptr) return;
    ChapterRewardButtonObj* box = chapterRewardButtonObjs.front();
    box->gameObject()->SetActive(true);
    box->Init(stageNumber, chapterNumber, clearState);
}

void ChapterRewardUI::GetReward(int stageNumber, int chapterNumber) {
    const DBManager* store = DBManager::s_instance();
    Player* player = LoginManager::player.get();
    const auto rows = store != nullptr ? store->GetChapterReward_StageData(stageNumber) : nullptr;
    const auto* found = rows != nullptr ? rows->Find(chapterNumber) : nullptr;
    if (found == nullptr || *found == nullptr || player == nullptr) return;
    const ChapterRewardData& row = **found;
    // Must stay ahead of the payment: when the profile refuses the claim, nothing below runs, so a
    // reward is not credited for it.
    if (!player->ClearChapterReward(row.uid)) return;

    int gold = 0;
    int jewels = 0;
    std::array<int, kStones.size()> stones{};
    // Stops at the shortest of the three parallel lists, so an entry lacking its type or value is
    // passed over.
    for (std::size_t i = 0; i < row.rewardUid.size() && i < row.rewardType.size() && i < row.rewardValue.size(); ++i) {
        const std::string& uid = row.rewardUid[i];
        const int value = row.rewardValue[i];
        if (row.rewardType[i] == ItemData::ItemType::MATERIAL) {
            if (const int at = StoneIndex(uid); at != -1) {
                stones[static_cast<std::size_t>(at)] += value;
            } else if (uid == "randomUp") {
                // Each random stone is drawn on its own: a value of 5 makes five draws, which may
                // land on different equipment types.
                for (int n = 0; n < value; ++n) ++stones[static_cast<std::size_t>(engine::Random::Global().Range(0, kEquipmentStones))];
            }
        } else if (row.rewardType[i] == ItemData::ItemType::MONEY) {
            // Amounts are summed before anything is shown, so gold entries of 100 and 50 become
            // one popup line of 150.
            if (uid == "gold") gold += value;
            if (uid == "jewel") jewels += value;
        }
    }

    std::vector<std::string> icons;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    // Adds to all three lists at once, as the popup takes them as parallel lists.
    const auto line = [&](const std::string& uid, int count) {
        icons.push_back(uid);
        counts.push_back(count);
        rarities.push_back(RarityOf(uid));
    };
    if (gold > 0) {
        line("gold", gold);
        if (lobbyUI != nullptr) lobbyUI->StartCoroutine(lobbyUI->GetGoldReward());
    }
    if (jewels > 0) {
        line("jewel", jewels);
        if (lobbyUI != nullptr) lobbyUI->StartCoroutine(lobbyUI->GetJewelReward());
    }
    bool stoneListed = false;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        if (stones[i] <= 0) continue;
        line(kStones[i], stones[i]);
        if (static_cast<int>(i) < kEquipmentStones) {
            stoneListed = true;
            // Clearing the flag marks the upgrade check as due again. Ability stones do not clear
            // it; the green dot is refreshed further down, once the player holds the new stones.
            LoginManager::upgradeableCheck = false;
        }
    }

    LoginManager::AddGold(gold);
    LoginManager::AddJewel(jewels);
    int equipmentStones = 0;
    const int scrolls = static_cast<int>(AchievementData::ClearCondition::GETSCROLL);
    // Types run from 1 while counters run from 0, so type 3 takes stones[2], the "gloveUp" count.
    // Types that gained nothing are passed on with a count of 0.
    for (int type = 1; type <= kEquipmentStones; ++type) {
        const int count = stones[static_cast<std::size_t>(type - 1)];
        player->GetUpgradeStone(type, count);
        player->AddAchievement(scrolls, count);
        player->AddMainQuestCount(scrolls, count);
        equipmentStones += count;
    }
    player->GetAbilityStone(stones[kAbilityStones]);
    // Plays once for the whole reward, however many stones or types it gave.
    if (equipmentStones >= 1 && SoundManager::instance != nullptr) {
        SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kStoneSound);
    }
    if (stoneListed && !LoginManager::upgradeableCheck && lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);

    if (GetItemPopup* popup = lobbyUI != nullptr ? lobbyUI->getItemPopup : nullptr) {
        popup->SetPopup(MultiString::Text("word_get"), icons, counts, &rarities, nullptr, {});
        popup->UIOn();
        popup->confirmButtonAutoOn = true;
        popup->ShowEffect();
    }

    if (lobbyUI != nullptr) lobbyUI->SetChapterUI();
    const int boxes = static_cast<int>(EventAchievementData::ClearCondition::USECHAPTERBOX);
    player->AddEventAchievement(boxes, 1);
    player->AddBingoAchievement(boxes, 1);
    // Saving comes last so that the rewards and the achievement counts added above are all in the
    // saved data.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
}

// Returns the cell at this index, or makes one and appends it. The index may be at most the list's
// size, otherwise the new cell lands at a lower place than asked; ShowRewardInfo meets this by
// asking for 0, 1, 2 and so on.
ChapterRewardItemObj* ChapterRewardUI::Cell(std::size_t at) {
    if (at < chapterRewardItemObjList.size()) return chapterRewardItemObjList[at];
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object = app != nullptr && app->templates().Contains(chapterRewardItemPrefab)
                                     ? app->templates().Instantiate(chapterRewardItemPrefab, rewardInfoObj)
                                     : nullptr;
    if (object == nullptr) {
        // Without its template a cell is an icon and a number.
        object = engine::GameObject::Create("ChapterRewardItem", rewardInfoObj);
        object->AddComponent<engine::UISprite>()->SetAtlas("UI");
        // The name "Num" matters, because the wiring below finds the label by it.
        engine::GameObject::Create("Num", object)->AddComponent<engine::UILabel>();
    }
    object->transform().SetLocalScale({1, 1, 1});
    auto* cell = object->GetComponent<ChapterRewardItemObj>();
    // A template that carries the component keeps its own wiring. Otherwise the sprite comes from
    // the object itself and the label from its "Num" child; without that child numLabel stays null
    // and SetInfo skips the number.
    if (cell == nullptr) {
        cell = object->AddComponent<ChapterRewardItemObj>();
        cell->iconSprite = object->GetComponent<engine::UISprite>();
        if (engine::Transform* num = object->transform().Find("Num")) cell->numLabel = num->gameObject()->GetComponent<engine::UILabel>();
    }
    chapterRewardItemObjList.push_back(cell);
    return cell;
}

// Lays the row's rewards out from left to right, one cell for each uid, and sizes the background
// to fit.
void ChapterRewardUI::ShowRewardInfo(const ChapterRewardData& row) {
    if (rewardInfoObj == nullptr) return;
    const std::size_t n = row.rewardUid.size();
    const float count = static_cast<float>(n);
    if (rewardInfoBg != nullptr) {
        rewardInfoBg->SetDimensions(static_cast<int>(count * kCellWidth + 8), rewardInfoBg->height());
        // Centres the background on the cells. Three cells stand at 0, 110 and 220, so it is 338
        // wide and sits at x 110; a single cell gives 118 and x 0.
        rewardInfoBg->transform().SetLocalPosition({55 * count - 55, -85, 0});
    }
    rewardInfoObj->SetActive(true);
    const DBManager* store = DBManager::s_instance();
    for (std::size_t i = 0; i < n; ++i) {
        ChapterRewardItemObj* cell = Cell(i);
        cell->gameObject()->SetActive(true);
        cell->transform().SetLocalPosition({kCellWidth * static_cast<float>(i), -6.4f, 0});
        const auto item = store != nullptr ? store->GetInvenItemData(row.rewardUid[i]) : nullptr;
        const int value = i < row.rewardValue.size() ? row.rewardValue[i] : 0;
        // An item the store does not know uses its uid as the icon name, and an entry without a
        // value shows 0.
        cell->SetInfo(item != nullptr ? item->iconName : row.rewardUid[i], value);
    }
    // Hides cells left from a longer row: after four rewards, a row of two hides cells 2 and 3 but
    // keeps them for later.
    for (std::size_t i = n; i < chapterRewardItemObjList.size(); ++i) chapterRewardItemObjList[i]->gameObject()->SetActive(false);
}

void ChapterRewardUI::ShowTextPopup(const std::string& message) {
    lastTextPopup = message;
    // A message still rising is left to finish; a new one takes the longer path.
    for (TextPopup* popup : textPopupList) {
        // The loop only finds out whether an idle popup exists, which selects the 1.0 second time
        // over 1.5; ShowFromPool is handed the whole pool, not the popup found.
        if (popup == nullptr || popup->gameObject()->activeSelf()) continue;
        TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : gameObject(), message,
                                {0, 0, 0}, {0, 100, 0}, kReusedMessageSeconds);
        return;
    }
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : gameObject(), message, {0, 0, 0},
                            {0, 100, 0}, 1.5f);
}
