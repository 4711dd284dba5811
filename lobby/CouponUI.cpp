/*
 * Turns a typed code into rewards. A press on the confirm button raises the block and makes sure
 * the catalog is recent, then UseCoupon either pays a matching entry at once or has the back end
 * redeem the code and passes the first granted id to GetReward. An accepted code on either route
 * reaches Pay, which hands the lobby parallel reward lists and a callback that records the use.
 * The two catalog maps and the time of their last read are shared by these steps and stay absent
 * until ReadCatalog first succeeds.
 */
#include "lobby/CouponUI.h"

#include "backend/Client.h"
#include "backend/ErrorReport.h"
#include "backend/Types.h"
#include "data/DBManager.h"
#include "data/EnumNames.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace {

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Falls back to NONE when the table is not loaded or has no row for the uid.
ItemData::Rarity RarityOf(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    return row != nullptr ? row->GetRarity() : ItemData::Rarity::NONE;
}

}  // namespace

bool CouponUI::Unused(const std::string& code) {
    const Player* player = LoginManager::player.get();
    // With no profile loaded the code counts as used, so nothing is paid that could not be
    // recorded.
    if (player == nullptr) return false;
    const auto& used = player->useCouponList;
    return std::find(used.begin(), used.end(), code) == used.end();
}

void CouponUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    engine::GameObject* field = lobbyparts::Child(root, "Input", {0, 40, 0});
    // An input already on the field is kept as it is; one made here also needs a label to show the
    // typed text.
    input = field->GetComponent<engine::UIInput>();
    if (input == nullptr) {
        input = field->AddComponent<engine::UIInput>();
        input->SetLabel(lobbyparts::Widget<engine::UILabel>(field, "Label"));
    }
    // A press selects the field only where a collider takes it: without one no code could be typed.
    if (field->GetComponent<engine::UIBoxCollider>() == nullptr) field->AddComponent<engine::UIBoxCollider>()->size = {400, 80, 0};
    lobbyparts::Button(root, "ConfirmButton", this, &CouponUI::InputButtonClick, {0, -120, 0});
    // A panel made without its template gets the close button a player closes it with.
    if (engine::FindChild(root, "CloseButton") == nullptr) {
        // The cast matches the base-class method pointer. UIOff is virtual, so the press still
        // reaches this class's version, which also clears the text.
        lobbyparts::Button(root, "CloseButton", static_cast<LobbyPanel*>(this), &LobbyPanel::UIOff, {260, 200, 0});
    }
    blockObj = lobbyparts::Child(root, "Block");
    blockObj->SetActive(false);
}

void CouponUI::UIOff() {
    // Cleared before the base closes the panel, so the next opening starts with an empty field.
    if (input != nullptr) input->SetValue("", false);
    LobbyPanel::UIOff();
}

void CouponUI::Message(const char* code) {
    if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text(code), {0, 0, 0}, {0, 100, 0});
}

void CouponUI::Block(bool on) { engine::Show(blockObj, on); }

void CouponUI::InputButtonClick() {
    if (input == nullptr || input->value().empty()) return Message("word_invalidCoupon");
    Block(true);
    const engine::DateTime now = Player::ServerTime();
    // Dates are compared without the time of day: a read at 23:50 is stale at 00:10 the next day,
    // while one at 00:10 serves until midnight. Both the map and the time must be there, as
    // neither exists before the first read.
    if (couponDic && lastGetListDate && lastGetListDate->Date() >= now.Date()) return UseCoupon(Upper(input->value()));
    ReadCatalog(now, [](CouponUI& panel) {
        // The text as it stands once the catalog is in.
        panel.UseCoupon(Upper(panel.input != nullptr ? panel.input->value() : ""));
    });
}

// The step passed as next runs only after a successful read. With no client, or on an error, it is
// dropped and the block comes down, so the player can press again.
void CouponUI::ReadCatalog(engine::DateTime now, std::function<void(CouponUI&)> next) {
    if (LoginManager::client == nullptr) return Block(false);
    ++catalogReads;
    // The answer can arrive after the panel is destroyed, so the callbacks hold a handle and check
    // it instead of capturing this.
    const engine::Handle<CouponUI> self(this);
    LoginManager::client->GetCatalogItems(
        kCatalogVersion,
        [self, now, next = std::move(next)](const std::vector<backend::CatalogItem>& catalog) {
            CouponUI* panel = self.Get();
            if (panel == nullptr) return;
            // Both maps start again from empty, so an entry gone from the catalog does not linger
            // from an earlier read. A failed read never gets here and leaves the old maps in
            // place.
            panel->catalogItemDic.emplace();
            panel->couponDic.emplace();
            for (const backend::CatalogItem& item : catalog) {
                // One lookup decides the role of an id: an entry with contents is something a code
                // can name, anything else is something those contents can refer to. A repeated id
                // keeps its last item.
                auto& index = item.bundle || item.container ? *panel->couponDic : *panel->catalogItemDic;
                index.insert_or_assign(item.itemId, item);
            }
            // This is the time of the request, not of the answer: a read asked for at 23:59 and
            // answered at 00:01 belongs to the old day, and the next press reads again.
            panel->lastGetListDate = now;
            next(*panel);
        },
        [self](const backend::ErrorReport& error) {
            engine::Log::Error("The coupon catalog does not read: {}", error.GenerateErrorReport());
            if (CouponUI* panel = self.Get()) panel->Block(false);
        });
}

// A code that is itself a catalog entry is settled here without a redemption; only an unknown one
// goes to the back end.
void CouponUI::UseCoupon(const std::string& code) {
    if (couponDic && couponDic->contains(code)) {
        if (Unused(code)) {
            Pay(couponDic->at(code), code);
        } else {
            Message("word_alreadyUseCoupon");
        }
        return Block(false);
    }
    Block(false);
    if (LoginManager::client == nullptr) return;
    const engine::Handle<CouponUI> self(this);
    LoginManager::client->RedeemCoupon(
        {kCatalogVersion, code},
        [self, code](const backend::RedeemCouponResult& result) {
            CouponUI* panel = self.Get();
            if (panel == nullptr) return;
            // An empty result has no front element to read, so it must be turned away before the
            // lookup below.
            if (result.grantedItems.empty()) {
                engine::Log::Error("The coupon {} was redeemed with no item", code);
                return panel->Message("word_invalidCoupon");
            }
            panel->GetReward(result.grantedItems.front().itemId);
        },
        [code](const backend::ErrorReport& error) {
            engine::Log::Error("The coupon {} is not redeemed: {}", code, error.GenerateErrorReport());
        });
}

void CouponUI::GetReward(const std::string& itemId) {
    // Holds its own copy of the id, because it may run much later, from the catalog answer. It
    // checks the map again for the same reason: the fresh read may still lack the entry.
    const auto pay = [itemId](CouponUI& panel) {
        if (!panel.couponDic || !panel.couponDic->contains(itemId)) {
            engine::Log::Error("The redeemed coupon entry {} is not in the catalog", itemId);
            return panel.Message("word_invalidCoupon");
        }
        // A redeemed entry is recorded under its item id, not under the typed code, so two codes
        // that grant the same entry pay only once per profile.
        if (!Unused(itemId)) return panel.Message("word_alreadyUseCoupon");
        panel.Pay(panel.couponDic->at(itemId), itemId);
    };
    if (couponDic && couponDic->contains(itemId)) return pay(*this);
    // An entry added since the last read: one fresh read before it counts as unknown.
    ReadCatalog(Player::ServerTime(), pay);
}

void CouponUI::Pay(const backend::CatalogItem& entry, const std::string& code) {
    const backend::BundleContents empty;
    // A bundle wins over a container when an entry has both. The empty contents must be a named
    // local, since the reference may bind to it for the rest of the method.
    const backend::BundleContents& contents = entry.bundle ? *entry.bundle : entry.container ? *entry.container : empty;
    std::vector<ItemData::ItemType> types;
    std::vector<std::string> uids;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    std::vector<std::string> taken;
    for (const std::string& id : contents.items) {
        // Contents list an id once per unit, so each id is handled at its first appearance and
        // counted below: A, A, B gives A with 2 and B with 1.
        if (std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
        taken.push_back(id);
        const backend::CatalogItem* plain = nullptr;
        if (catalogItemDic) {
            const auto found = catalogItemDic->find(id);
            if (found != catalogItemDic->end()) plain = &found->second;
        }
        if (plain == nullptr) {
            engine::Log::Error("The coupon entry {} holds {}, which the catalog has no item for", entry.itemId, id);
            continue;
        }
        const int kind = EnumValue<ItemData::ItemType>(plain->itemClass);
        // A class name that maps to zero or less has no grantable type, so the item is left out of
        // all four lists.
        if (kind <= 0) continue;
        const auto type = static_cast<ItemData::ItemType>(kind);
        const bool rated = type == ItemData::ItemType::MATERIAL || type == ItemData::ItemType::MONEY ||
                           type == ItemData::ItemType::RANDOMBOX || type == ItemData::ItemType::CONSUMABLE;
        // The four lists are parallel: index i in each describes the same reward. Every push must
        // be matched in the other three, and any skip has to come before the first push.
        types.push_back(type);
        uids.push_back(id);
        counts.push_back(static_cast<int>(std::count(contents.items.begin(), contents.items.end(), id)));
        // Equipment of no rarity would be an item the back end refuses to keep data for, and a skill
        // book of none no list of the skill-book screen shows: a coupon's come at the first rarity.
        const bool kept = type == ItemData::ItemType::EQUIPMENT || type == ItemData::ItemType::SKILLBOOK;
        rarities.push_back(rated ? RarityOf(id) : kept ? ItemData::Rarity::COMMON : ItemData::Rarity::NONE);
    }
    // Currencies are paid as MONEY under the profile's own keys. Inside this loop the name code
    // means the currency, not the coupon; the grant callback further down captures the coupon's.
    for (const auto& [code, key] : {std::pair{"GD", "gold"}, std::pair{"JW", "jewel"}}) {
        const auto amount = contents.virtualCurrencies.find(code);
        if (amount == contents.virtualCurrencies.end()) continue;
        types.push_back(ItemData::ItemType::MONEY);
        uids.push_back(key);
        // The amount is unsigned and can exceed an int, so it is capped first: 3000000000 becomes
        // 2147483647 instead of turning negative.
        counts.push_back(static_cast<int>(std::min<std::uint32_t>(amount->second, std::numeric_limits<int>::max())));
        rarities.push_back(RarityOf(key));
    }
    // The code is used once the grant takes the claim: a claim refused while an earlier grant is
    // unfinished leaves it for another try.
    if (lobbyUI != nullptr) {
        lobbyUI->AskRewardItem(ServerScriptManager::CSType::coupon, MultiString::Text("word_get"), types, uids, counts,
                               rarities, [code] {
                                   if (LoginManager::player != nullptr) LoginManager::player->AddUseCoupon(code);
                               });
    }
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
}
