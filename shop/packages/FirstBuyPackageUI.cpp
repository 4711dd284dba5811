/*
 * Shows the first-purchase bonus and pays it out once, steered by the profile's firstCharge: 0
 * sends the player to the shop, 1 allows the claim, 2 means taken. Three reward cells are filled
 * from the package on the first opening, and the claim later pays from the same package data. A
 * claim waits for its turn at the grant record, checks the state again, marks the bonus taken,
 * pays the currencies and then sends the equipment. Each turn is settled either by StartPurchase
 * or by RecordedGrantEnded.
 */
#include "shop/packages/FirstBuyPackageUI.h"

#include "client/AtlasManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InventoryUI.h"
#include "events/EventAchievementData.h"
#include "lobby/GetItemListObj.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/PackageData.h"
#include "shop/ShopData.h"
#include "shop/ShopUI.h"
#include "shop/passes/PassParts.h"

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

std::shared_ptr<const ItemData> InventoryRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

void Toast(LobbyUI* lobby, const std::string& code) {
    if (lobby != nullptr) lobby->ShowTextPopup(MultiString::Text(code), {0, 0, 0}, {0, 100, 0});
}

}  // namespace

// ---- The reward cell ----

void FirstBuyPackageRewardObj::Bind() {
    // Both setters call this first, so a cell can be filled before its Awake has run; the flag
    // keeps the parts from being set up twice.
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    itemObj = Widget<InvenItemInfoObj>(root, "ItemInfo");
    engine::TakeOrAdd<engine::UIBoxCollider>(root)->size = {160, 160, 0};
    engine::TakeOrAdd<engine::UISprite>(root)->SetDepth(passparts::kTapDepth);
    BindPress(root);
}

void FirstBuyPackageRewardObj::SetItem(const std::string& icon, int rarity, int num) {
    Bind();
    // Matters when a cell is filled again: InfoOn would otherwise still open the details of the
    // equipment shown earlier.
    equipment = false;
    equipmentData.reset();
    itemObj->Bind();
    if (AtlasManager::instance != nullptr) itemObj->SetIconSpriteAtlas(AtlasManager::instance->GetIconAtlas());
    engine::Show(itemObj->partIconObj, false);
    engine::Show(itemObj->levelLabel != nullptr ? itemObj->levelLabel->gameObject() : nullptr, false);
    engine::Show(itemObj->dropNumLabel != nullptr ? itemObj->dropNumLabel->gameObject() : nullptr, true);
    engine::SetText(itemObj->dropNumLabel, std::to_string(num));
    if (engine::UISprite* sprite = itemObj->iconSprite) {
        sprite->SetSpriteName(icon);
        GetItemListObj::FitIcon(*sprite, kIconSide);
    }
    if (itemObj->bgSprite != nullptr) {
        itemObj->bgSprite->SetSpriteName(GetItemListObj::FrameSprite(static_cast<ItemData::Rarity>(rarity)));
    }
}

void FirstBuyPackageRewardObj::SetEquipment(const EquipmentData& equipData) {
    Bind();
    // The cell keeps its own copy because the details are opened long after this call, while
    // Init's pointer to the source goes out of scope right after it. Rarity and stats are worked
    // out on the copy, so the caller's data stays as it was.
    auto copy = std::make_shared<EquipmentData>(equipData);
    copy->SetUpgradeRarityByRarity();
    copy->SetStat();
    equipmentData = std::move(copy);
    equipment = true;
    itemObj->SetEquipment(&equipData, 0);
    if (itemObj->iconSprite != nullptr) GetItemListObj::FitIcon(*itemObj->iconSprite, kIconSide);
}

void FirstBuyPackageRewardObj::RewardClick() { InfoOn(); }

void FirstBuyPackageRewardObj::InfoOn() {
    // An item cell holds no equipment, so a tap or a hold does nothing there.
    if (equipment && equipmentData != nullptr && LobbyUI::instance != nullptr) {
        LobbyUI::instance->ShowEquipmentInfo(equipmentData);
    }
}

// ---- The popup ----

void FirstBuyPackageUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

void FirstBuyPackageUI::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    engine::GameObject* button = passparts::Tappable(root, "BuyButton", this, &FirstBuyPackageUI::BuyButtonClick, {0, -300, 0});
    buyButtonLabel = Widget<engine::UILabel>(button, "Label");
    engine::GameObject* rewards = Child(root, "Rewards", {0, 40, 0});
    for (std::size_t i = 0; i < rewardObjs.size(); ++i) {
        const std::string name = "Reward" + std::to_string(i);
        // Three cells centred on 0: x is -250, 0 and 250.
        engine::GameObject* cell = Child(rewards, name, {-250 + 250 * static_cast<float>(i), 0, 0});
        rewardObjs[i] = engine::TakeOrAdd<FirstBuyPackageRewardObj>(cell);
    }
}

void FirstBuyPackageUI::UIOn() {
    Bind();
    // The cells are filled once, but the button text is chosen on each opening, since firstCharge
    // can change in between. At 2 the text is left as it was.
    if (!init) {
        init = true;
        Init();
    }
    const Player* player = LoginManager::player.get();
    if (player != nullptr && player->firstCharge == 1) engine::SetText(buyButtonLabel, MultiString::Text("word_get2"));
    if (player != nullptr && player->firstCharge == 0) engine::SetText(buyButtonLabel, MultiString::Text("word_goToShop"));
    LobbyPanel::UIOn();
}

void FirstBuyPackageUI::Init() {
    Bind();
    // Kept in the member because Claim reads its lines later. Without a package row the cells stay
    // unfilled.
    firstBuyPackageData = DBManager::instance != nullptr ? DBManager::instance->GetPackageData(kPackage) : nullptr;
    if (firstBuyPackageData == nullptr) return;
    const auto& equipmentLines = firstBuyPackageData->GetEquipmentUidList();
    if (!equipmentLines.empty()) {
        if (const auto shown = ShopUI::DisplayEquipment(equipmentLines[0].uid, equipmentLines[0].rarity)) {
            rewardObjs[0]->SetEquipment(*shown);
        }
    }
    const auto& itemLines = firstBuyPackageData->GetItemUidList();
    // Item line i goes to cell i + 1, as cell 0 belongs to the equipment. A package with fewer
    // lines leaves the later cells untouched, and lines past the second are not shown.
    for (std::size_t i = 0; i < 2 && i < itemLines.size(); ++i) {
        const ConfirmPurchaseData& line = itemLines[i];
        // Only the gold and jewel lines show their icon.
        const bool money = line.uid == "gold" || line.uid == "jewel";
        const auto row = InventoryRow(line.uid);
        // A line whose row is not found still shows its count, with rarity 0.
        rewardObjs[i + 1]->SetItem(money && row != nullptr ? row->iconName : "",
                                   row != nullptr ? static_cast<int>(row->rarity) : 0, line.num);
    }
}

void FirstBuyPackageUI::BuyButtonClick() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (player->firstCharge == 0) {
        if (lobbyUI != nullptr) {
            lobbyUI->ShopButtonClick();
            if (lobbyUI->shopUI != nullptr) lobbyUI->shopUI->JewelTabButtonClick();
        }
        return UIOff();
    }
    if (player->firstCharge != 1) return;
    // Checked before the record is asked for, so a full inventory leaves firstCharge at 1 and the
    // bonus can be claimed later.
    if (LobbyUI::EquipmentFull()) return Toast(lobbyUI, "message_equipment_full");
    // The bonus is taken only once the grant record is free: a record a failed grant left is
    // finished first, and while it cannot be the claim takes nothing.
    const engine::Handle<FirstBuyPackageUI> self(this);
    LoginManager::AskPurchase(
        [self] {
            FirstBuyPackageUI* popup = self.Get();
            const Player* now = LoginManager::player.get();
            // The turn may come late, so the state is asked again: if firstCharge has gone to 2
            // meanwhile, nothing is paid. RecordedGrantEnded then closes the turn that Claim would
            // have settled.
            if (popup == nullptr || now == nullptr || now->firstCharge != 1) return LoginManager::RecordedGrantEnded();
            popup->Claim();
        },
        [self] {
            if (FirstBuyPackageUI* popup = self.Get()) Toast(popup->lobbyUI, "message_checkNetwork");
        });
}

void FirstBuyPackageUI::Claim() {
    // Needs a profile; the callback in BuyButtonClick checks for one right before the call.
    Player& player = *LoginManager::player;
    // Marked taken before anything is paid, so a later tap or a waiting claim finds 2 and stops.
    // The lobby checks below also run against the new state.
    player.firstCharge = 2;
    if (lobbyUI != nullptr) {
        lobbyUI->CheckLobbyPackage();
        lobbyUI->CheckPackageRedDot();
    }
    const DBManager* store = DBManager::instance;
    // These three lists run in parallel: entry i of each describes the same reward, so a line must
    // push to all three or to none.
    std::vector<std::string> icons;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    std::vector<ConfirmPurchaseData> equipment;
    if (firstBuyPackageData != nullptr && store != nullptr) {
        for (const ConfirmPurchaseData& line : firstBuyPackageData->GetEquipmentUidList()) {
            const auto row = store->GetEquipmentData(line.uid);
            // Equipment without a row is left out of the popup's list and of the grant alike.
            if (row == nullptr) continue;
            icons.push_back(row->iconName);
            counts.push_back(line.num);
            rarities.push_back(static_cast<ItemData::Rarity>(line.rarity));
            ShopUI::MergeLine(equipment, line);
        }
    }
    // Summed over the lines, so gold lines of 500 and 300 are paid as one 800 and start one reward
    // effect, while the popup still lists them separately.
    int gold = 0;
    int jewels = 0;
    if (firstBuyPackageData != nullptr) {
        for (const ConfirmPurchaseData& line : firstBuyPackageData->GetItemUidList()) {
            const auto row = InventoryRow(line.uid);
            icons.push_back(row != nullptr ? row->iconName : "");
            counts.push_back(line.num);
            rarities.push_back(row != nullptr ? row->rarity : ItemData::Rarity::COMMON);
            if (line.uid == "gold") gold += line.num;
            if (line.uid == "jewel") jewels += line.num;
        }
    }
    LoginManager::AddGold(gold);
    LoginManager::AddJewel(jewels);
    // The equipment goes in one grant through the resumable chain: a chain cut short keeps its
    // record, and the next sign-in makes the items.
    const engine::Handle<FirstBuyPackageUI> self(this);
    // Counted here because the vector is moved into StartPurchase further down and cannot be asked
    // for its size after that.
    const int made = static_cast<int>(equipment.size());
    // An answer that is not confirmed counts nothing. The achievements belong to the profile and
    // are counted even if the popup has gone; only the lobby and inventory refresh needs it.
    const auto answered = [self, made](bool confirmed) {
        if (!confirmed) return;
        if (Player* profile = LoginManager::player.get()) {
            constexpr int condition = static_cast<int>(EventAchievementData::ClearCondition::GETEQUIPMENT);
            profile->AddEventAchievement(condition, made);
            profile->AddBingoAchievement(condition, made);
        }
        FirstBuyPackageUI* popup = self.Get();
        if (popup == nullptr || popup->lobbyUI == nullptr) return;
        popup->lobbyUI->SetPlayerInfo();
        if (popup->lobbyUI->inventoryUI != nullptr) popup->lobbyUI->inventoryUI->DelayedInitList();
    };
    // Settles the turn taken in BuyButtonClick: with nothing to make it is closed at once,
    // otherwise StartPurchase carries it on and reports through `answered`.
    if (equipment.empty()) {
        LoginManager::RecordedGrantEnded();
    } else {
        LoginManager::StartPurchase(ServerScriptManager::CSType::firstBuy, std::move(equipment),
                                    static_cast<int>(ShopData::Payment::NONE), 0, answered);
    }
    // Placed after the taken mark, the gold and the jewels are set, so the mark and the payment go
    // into the same save.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
    if (lobbyUI != nullptr) {
        lobbyUI->SetPlayerInfo();
        if (gold > 0) StartCoroutine(lobbyUI->GetGoldReward());
        if (jewels > 0) StartCoroutine(lobbyUI->GetJewelReward());
        if (GetItemPopup* received = lobbyUI->getItemPopup) {
            // Does not wait for `answered`: the list comes from the package lines, not from the
            // equipment the back end makes.
            received->SetPopup(MultiString::Text("word_get"), icons, counts, &rarities, nullptr, {});
            received->UIOn();
            received->confirmButtonAutoOn = true;
            received->ShowEffect();
        }
        ++lobbyUI->grantsShown;
    }
    UIOff();
}
