// The accrued package grant and the daily stack: a package's lines granted with the shop's rules,
// its equipment made through the recorded grant, the stack raised by the first daily real-money
// purchase of a game day, and the step rewards with their cycles.
#include "shop/packages/AccruePackageUI.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/GrantLines.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "shop/AccruePackageRewardData.h"
#include "shop/PackageData.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageRewardObj.h"

namespace {

using CSType = ServerScriptManager::CSType;

std::shared_ptr<RowList<AccruePackageRewardData>> Steps() {
    return DBManager::instance != nullptr ? DBManager::instance->GetAccruePackageRewardTypeData(AccruePackageUI::kStackType)
                                          : nullptr;
}

void CheckedSave() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

}  // namespace

// Works in a fixed order: grant the lines, hand what the shop left in `grant` to the purchase
// record, update the profile, save, then refresh the screen. The profile, the shop and the package
// row are all settled before the first change, so a missing one leaves nothing half granted.
void AccruePackageUI::BuyPackageEnd(const ShopData& shopData) {
    Player* player = LoginManager::player.get();
    ShopUI* shop = lobbyUI != nullptr ? lobbyUI->shopUI : nullptr;
    const auto package = DBManager::instance != nullptr ? DBManager::instance->GetPackageData(shopData.itemId) : nullptr;
    if (player == nullptr || shop == nullptr || package == nullptr) {
        engine::Log::Error("accrued product {} grants nothing: no profile, shop or package row", shopData.uid);
        return;
    }
    // The lines go by the shop's package rules, into the shop's list of what was granted.
    shop->packageGetItemDic.clear();
    std::vector<ConfirmPurchaseData> grant;
    // Read ahead of the grant, because RecordBuyJewel below gets both ends of the change: with 100
    // jewels before and 30 reported by the grant it is told 100 and 130.
    const int before = player->GetJewel();
    const int jewels = shop->GrantPackageItems(package->GetItemUidList(), grant);
    // The list is moved out so that the result popup shows this screen's own list. The shop's one
    // is then cleared, since a moved-from container has no promised content.
    packageGetItemDic = std::move(shop->packageGetItemDic);
    shop->packageGetItemDic.clear();
    if (!grant.empty()) {
        lobbyUI->CheckInvenGreenDot(false);
        buyItemNum = 0;
        // Paid or watched already: the grant joins a record that has no order yet, or waits for it.
        if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->StartPurchase(grant, {}, CSType::accruePackage);
    }
    if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->RecordBuyJewel(shopData.uid, before, before + jewels);
    // The popup is optional: a purchase that ends after the screen was closed is still granted,
    // counted and saved, only not shown here.
    if (IsOpen() && shopResultPopup != nullptr) {
        shopResultPopup->Init(packageGetItemDic);
        shopResultPopup->SetTitle(MultiString::Text(shopData.name));
        engine::Show(shopResultPopup->confirmButtonObj, true);
        shopResultPopup->UIOn();
        shopResultPopup->ShowEffect();
    }
    // A price of -1 with a limit of 1 picks the products that feed the stack, and only a purchase
    // made while dailyBuyCount is 0 adds to it. Three such purchases from a count of 0 raise the
    // stack by 1 and leave the count at 3.
    if (shopData.GetPrice() == -1 && shopData.limit == 1) {
        if (dailyBuyCount == 0) player->AddAccrueDailyPackage(1);
        ++dailyBuyCount;
    }
    player->AddShopPackageBuy(std::to_string(shopData.uid), 1);
    // Has to follow the stack change above, since it redraws from the profile.
    SetStack();
    ShopUI::PlaySound(152);
    // Saved once the stack and the purchase count are both in the profile, so one save carries
    // them together.
    CheckedSave();
    if (AccruePackageProduct* cell = CellOf(shopData.uid)) cell->SetRemain();
    lobbyUI->SetPlayerInfo();
    lobbyUI->CheckAccruePackageRedDot();
}

// ---- The stack ----

float AccruePackageUI::GaugeValue(int stack, const std::vector<int>& thresholds) {
    // Each step takes an equal share of the gauge however far apart the thresholds are, and the
    // stack moves in proportion inside its share. With thresholds 5, 10, 20 and a stack of 7, c is
    // 1, a is 5 and b is 10, so the result is 1/3 + 1/3 * 2/5, about 0.47.
    const std::size_t n = thresholds.size();
    if (n == 0) return 0;
    // c counts the thresholds reached. Counting stops at the first one above the stack, so the
    // rows must come in rising order; a stack equal to a threshold has reached it.
    std::size_t c = 0;
    while (c < n && thresholds[c] <= stack) ++c;
    int a = 0;
    int b = 0;
    if (c == n) {
        b = thresholds[n - 1];
        a = n >= 2 ? thresholds[n - 2] : 0;
    } else {
        b = thresholds[c];
        a = c > 0 ? thresholds[c - 1] : 0;
    }
    const float part = 1.0f / static_cast<float>(n);
    // Equal ends would divide by zero. That can happen when the last two thresholds are the same,
    // and the interval then counts as full.
    const float way = b != a ? static_cast<float>(stack - a) / static_cast<float>(b - a) : 1.0f;
    return static_cast<float>(c) * part + part * way;
}

// Only reads the profile, so it can be called after any change. Without step rows the label still
// shows the stack, and the gauge gets 0 from the empty list.
void AccruePackageUI::SetStack() {
    const Player* player = LoginManager::player.get();
    const auto steps = Steps();
    if (player == nullptr) return;
    engine::SetText(stackLabel, std::to_string(player->accrueDailyPackage));
    std::vector<int> thresholds;
    if (steps != nullptr) {
        for (const auto& row : *steps) thresholds.push_back(row->stack);
    }
    if (stackGauge != nullptr) stackGauge->SetValue(GaugeValue(player->accrueDailyPackage, thresholds));
}

// Files the new cell in dailyRewardDic under the row's uid. RefreshReward looks there before
// making another cell, and GetReward finds the cell to mark there.
AccruePackageRewardObj* AccruePackageUI::MakeStep(const AccruePackageRewardData& row, std::size_t index) {
    engine::GameObject* object = engine::GameObject::Create("AccruePackageRewardObj", rewardGrid);
    object->transform().SetLocalScale(engine::Vector3::One());
    // The index counts from 0 but the first cell stands one step width in, so the last cell's
    // offset equals the width SizeSteps gives the gauge: 4 * kStepWidth for four rows.
    object->transform().SetLocalPosition({static_cast<float>(kStepWidth * (static_cast<int>(index) + 1)), 0, 0});
    auto* step = object->AddComponent<AccruePackageRewardObj>();
    step->accruePackageUI = this;
    dailyRewardDic[row.uid] = step;
    return step;
}

void AccruePackageUI::SizeSteps(std::size_t steps) {
    const int width = kStepWidth * static_cast<int>(steps);
    for (engine::UISprite* sprite : {stackGaugeForeground, stackGaugeBackground, dragAreaSprite}) {
        if (sprite != nullptr) sprite->SetWidth(width);
    }
    if (dragAreaSprite != nullptr) {
        if (auto* area = dragAreaSprite->gameObject()->GetComponent<engine::UIBoxCollider>()) {
            area->size = {static_cast<float>(width), static_cast<float>(kStepWidth), 0};
            // Centred at half the width, the box reaches from 0 to the full width and so matches
            // the offsets of the cells.
            area->center = {static_cast<float>(width) / 2, 0, 0};
        }
    }
    SetStack();
}

// Can be repeated: a row that has a cell keeps it and only gets fresh data, and maxStack is worked
// out from 0 again. A missing or empty table leaves the cells and maxStack as they were.
void AccruePackageUI::RefreshReward() {
    const auto steps = Steps();
    if (steps == nullptr || steps->empty()) return;
    maxStack = 0;
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const auto& row = (*steps)[i];
        const auto found = dailyRewardDic.find(row->uid);
        AccruePackageRewardObj* step = found != dailyRewardDic.end() ? found->second : MakeStep(*row, i);
        step->SetData(row);
        maxStack = std::max(maxStack, row->stack);
    }
    SizeSteps(steps->size());
}

// Starts the next cycle once the stack has reached the last step and the steps are all claimed.
// Only the last row's threshold is subtracted, so extra purchases carry over: with a top of 20, a
// stack of 23 becomes 3. True tells the caller to redraw the steps.
bool AccruePackageUI::CheckResetStack() {
    Player* player = LoginManager::player.get();
    const auto steps = Steps();
    if (player == nullptr || steps == nullptr || steps->empty()) return false;
    const int top = steps->back()->stack;
    if (player->accrueDailyPackage < top) return false;
    for (const auto& [stack, claimed] : player->accrueDailyRewardGetDic) {
        if (claimed != 1) return false;
    }
    // Entries that are all 1 do not prove that each step was claimed, because the map may lack
    // some steps. With 3 steps and 2 claimed entries there is no reset.
    if (player->accrueDailyRewardGetDic.Count() < steps->size()) return false;
    player->accrueDailyPackage -= top;
    for (auto& [stack, claimed] : player->accrueDailyRewardGetDic) claimed = 0;
    return true;
}

void AccruePackageUI::GetReward(const AccruePackageRewardData& rewardData) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || lobbyUI == nullptr) return;
    // A tap on a step that cannot be claimed changes nothing and only shows the reward's name at
    // its cell.
    if (!player->CheckAccrueDailyRewardGetable(rewardData.stack)) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(rewardData.rewardUid) : nullptr;
        const auto step = dailyRewardDic.find(rewardData.uid);
        if (step != dailyRewardDic.end() && row != nullptr) {
            ShowItemNameInfo(MultiString::Text(row->name), step->second->transform().position());
        }
        return;
    }
    // The lines are settled before any wait, so MakesEquipment below judges the real result. A box
    // is drawn once per unit of quantity: a quantity of 3 makes 3 draws.
    GrantLines lines;
    if (rewardData.rewardType == ItemData::ItemType::RANDOMBOX) {
        for (int i = 0; i < rewardData.GetRewardQuantity(); ++i) lines.DrawFromBox(rewardData.rewardUid);
    } else if (rewardData.rewardType != ItemData::ItemType::NONE) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(rewardData.rewardUid) : nullptr;
        lines.Add(rewardData.rewardType, rewardData.rewardUid, rewardData.GetRewardQuantity(),
                  row != nullptr ? row->rarity : ItemData::Rarity::COMMON);
    }
    // The grant may run later, when the screen or the row is gone, so it holds a handle to the
    // screen and its own copies of the values it needs.
    const engine::Handle<AccruePackageUI> self(this);
    const int stack = rewardData.stack;
    const std::string uid = rewardData.uid;
    auto grant = [self, lines, stack, uid] {
        AccruePackageUI* screen = self.Get();
        Player* owner = LoginManager::player.get();
        if (screen == nullptr || owner == nullptr || screen->lobbyUI == nullptr) return;
        // Asked again in the grant's turn: a claim made while this one waited takes it first.
        if (!owner->AddAccrueDailyRewardGetDic(stack)) return;
        LobbyUI& lobby = *screen->lobbyUI;
        lobby.GetRewardItem(CSType::accruePackage, MultiString::Text("word_get"), lines.types, lines.uids, lines.counts,
                            lines.rarities);
        CheckedSave();
        if (const auto step = screen->dailyRewardDic.find(uid); step != screen->dailyRewardDic.end()) {
            step->second->SetGainObj();
        }
        lobby.CheckEventRedDot();
        lobby.CheckAccruePackageRedDot();
        // This claim may have been the last one open. A new cycle then begins, and the cells must
        // be redrawn with their claims cleared.
        if (screen->CheckResetStack()) screen->RefreshReward();
    };
    // Without equipment there is no record to wait for, so the grant runs at once within this
    // call.
    if (!lines.MakesEquipment()) return grant();
    // Equipment is made on the back end: a grant record left by a failed grant is finished first,
    // and while it cannot be the step takes nothing.
    LoginManager::AskGrant(std::move(grant), [self] {
        if (AccruePackageUI* screen = self.Get(); screen != nullptr && screen->lobbyUI != nullptr) {
            screen->lobbyUI->ShowTextPopup(MultiString::Text("message_checkNetwork"), {0, 0, 0}, {0, 100, 0});
        }
    });
}
