#include "online/ZeroPriceGrant.h"

#include "backend/Types.h"
#include "data/DBManager.h"
#include "data/EnumNames.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "shop/ConfirmPurchaseData.h"

backend::StartPurchaseRequest ZeroPriceGrant::StartRequest(const std::vector<ConfirmPurchaseData>& lines) {
    backend::StartPurchaseRequest request;
    request.catalogVersion = kCatalog;
    for (const ConfirmPurchaseData& line : lines) request.items.push_back({line.uid, line.num});
    return request;
}

std::string ZeroPriceGrant::PickProvider(const backend::StartPurchaseResult& start) {
    for (const auto& option : start.paymentOptions) {
        if (option.currency == kCurrency) return option.providerName;
    }
    return {};
}

std::optional<int> ZeroPriceGrant::TakeLine(std::vector<ConfirmPurchaseData>& lines, const std::string& itemId) {
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->uid != itemId) continue;
        const int rarity = it->rarity;
        if (--it->num < 1) lines.erase(it);
        return rarity;
    }
    return std::nullopt;
}

std::shared_ptr<EquipmentData> ZeroPriceGrant::MakeEquipment(const backend::ItemInstance& instance, int rarity) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(instance.itemId) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("granted item {} has no equipment row", instance.itemId);
        return nullptr;
    }
    auto item = std::make_shared<EquipmentData>();
    item->SetData(*row);
    item->SetInstanceId(instance.itemInstanceId);
    item->SetRarity(static_cast<ItemData::Rarity>(rarity));
    item->SetUpgrade(0);
    item->SetUpgradeRarityByData();
    item->SetStat();
    item->SetLevel(1);
    item->SetEquipmentType(EnumOrFirst<EquipmentData::EquipmentType>(instance.itemClass));
    return item;
}
