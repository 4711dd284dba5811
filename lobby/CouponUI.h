#pragma once
#include "backend/Types.h"
#include "engine/DateTime.h"
#include "lobby/LobbyPanel.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class UIInput;
}  // namespace engine

// The coupon panel of the settings: a typed code is an entry of the back end's "Coupon" catalog
// (read at most once a server-clock day) or a code its redemption takes; an entry pays once a profile.
class CouponUI : public LobbyPanel {
public:
    static constexpr const char* kCatalogVersion = "Coupon";

    engine::UIInput* input = nullptr;
    engine::GameObject* blockObj = nullptr;
    std::optional<engine::DateTime> lastGetListDate;
    // Plain catalog items, and the entries (items with a bundle or a container part), by item id;
    // absent until the first catalog read.
    std::optional<std::map<std::string, backend::CatalogItem>> catalogItemDic;
    std::optional<std::map<std::string, backend::CatalogItem>> couponDic;
    // Catalog reads this panel asked for.
    int catalogReads = 0;

    void Awake() override;
    void UIOff() override;
    void InputButtonClick();
    void UseCoupon(const std::string& code);
    void GetReward(const std::string& itemId);

private:
    // Reads the catalog, then runs next with the panel still there.
    void ReadCatalog(engine::DateTime now, std::function<void(CouponUI&)> next);
    // Pays an entry through the lobby's claim, which marks the code used as it grants.
    void Pay(const backend::CatalogItem& entry, const std::string& code);
    // Whether the profile has not used the code yet.
    static bool Unused(const std::string& code);
    void Message(const char* code);
    void Block(bool on);
};
