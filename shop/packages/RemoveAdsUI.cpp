// The remove-ads popup: the ad-free mark beside the package's first item, and the purchase that
// turns the ads off and grants the package, its boxes' equipment made through the recorded grant.
#include "shop/packages/RemoveAdsUI.h"

#include "client/SpriteManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/PackageProducts.h"
#include "shop/passes/PassParts.h"

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

constexpr const char* kPackage = "removeAds";

}  // namespace

void RemoveAdsUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

void RemoveAdsUI::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    durationLabel = Widget<engine::UILabel>(root, "Duration", {0, -150, 0});
    adsRewardObj = Child(root, "AdsReward");
    rewardObj1 = Child(root, "Reward1");
    rewardBgSprite1 = Widget<engine::UISprite>(rewardObj1, "BG");
    rewardIconSprite1 = Widget<engine::UISprite>(rewardObj1, "Icon");
    rewardLabel1 = Widget<engine::UILabel>(rewardObj1, "Count", {40, -40, 0});
    buyButtonObj = passparts::Tappable(root, "BuyButton", this, &RemoveAdsUI::BuyButtonClick, {0, -320, 0});
    priceLabel = Widget<engine::UILabel>(buyButtonObj, "Price");
}

void RemoveAdsUI::Init() {
    Bind();
    init = true;
    engine::SetText(durationLabel,
                    MultiString::Format(MultiString::Text("word_duration"), {MultiString::Text("word_permanent")}));
    const auto package = packageproducts::Package(kPackage);
    if (package == nullptr || package->GetItemUidList().empty()) {
        adsRewardObj->transform().SetLocalPosition({0, 18, 0});
        rewardObj1->SetActive(false);
        return;
    }
    adsRewardObj->transform().SetLocalPosition({-112, 18, 0});
    rewardObj1->transform().SetLocalPosition({112, 18, 0});
    adsRewardObj->SetActive(true);
    rewardObj1->SetActive(true);
    const ConfirmPurchaseData& first = package->GetItemUidList().front();
    engine::SetText(rewardLabel1, std::to_string(first.num));
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(first.uid) : nullptr;
    if (row == nullptr) return;
    rewardIconSprite1->SetSpriteName(row->iconName);
    rewardBgSprite1->SetSpriteName(SpriteManager::GetRarityBgName(static_cast<int>(row->rarity)));
}

void RemoveAdsUI::UIOn() {
    if (!init) Init();
    SetInfo();
    engine::SetText(priceLabel, packageproducts::PriceText(kProduct));
    LobbyPanel::UIOn();
}

void RemoveAdsUI::SetInfo() {
    Bind();
    const Player* player = LoginManager::player.get();
    engine::Show(buyButtonObj, player != nullptr && !player->removeAdsOn);
    Root()->SetActive(true);
}

void RemoveAdsUI::BuyButtonClick() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->removeAdsOn) return;
    // The package's boxes make equipment: a grant record left by a failed grant is finished
    // before the store charges.
    packageproducts::Buy(
        lobbyUI, kProduct,
        [self = engine::Handle<RemoveAdsUI>(this)] {
            if (RemoveAdsUI* popup = self.Get()) popup->BuyRemoveAdsSuccess();
        },
        true);
}

void RemoveAdsUI::BuyRemoveAdsSuccess() {
    Player* player = LoginManager::player.get();
    ShopUI* shop = lobbyUI != nullptr ? lobbyUI->shopUI : nullptr;
    if (player == nullptr || shop == nullptr) return;
    player->removeAdsOn = true;
    shop->RefreshAllTabData();
    if (lobbyUI->accruePackageUI != nullptr) lobbyUI->accruePackageUI->CheckRemoveAds();
    const int before = player->GetJewel();
    int jewels = 0;
    if (const auto package = packageproducts::Package(kPackage)) {
        // The lines go by the shop's package rules, patrol gold at least 1 an hour; the shop's
        // result list they fill is not shown here.
        std::vector<ConfirmPurchaseData> drawn;
        jewels = shop->GrantPackageItems(package->GetItemUidList(), drawn, 1);
        shop->packageGetItemDic.clear();
        // Charged by the store already: the boxes' equipment joins a record without an order, or
        // waits for it.
        if (!drawn.empty() && ServerScriptManager::instance != nullptr) {
            ServerScriptManager::instance->StartPurchase(std::move(drawn), {}, ServerScriptManager::CSType::shopPackage);
        }
    } else {
        engine::Log::Error("remove-ads grants no items: the package row {} is missing", kPackage);
    }
    if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->RecordBuyJewel(kProduct, before, before + jewels);
    if (jewels > 0) lobbyUI->StartJewelRewardEffect();
    lobbyUI->SetPlayerInfo();
    engine::Show(buyButtonObj, false);
    lobbyUI->CheckLobbyPackage();
    UIOff();
}
