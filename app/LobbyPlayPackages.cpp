// The driver's packages and passes: the offers a lobby entry opens are closed (the discount offer's
// free day is taken), and what the season pass, the pass pages and the first-buy bonus hold for the
// player is claimed from their cells, each claim printing a "claim" line.
#include "app/LobbyPlay.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopUI.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/packages/RemoveAdsUI.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/PassRewardObj.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassUI.h"
#include "shop/passes/StagePassUI.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

// The lobby's package buttons that open the first-buy popup and the pass screen.
constexpr std::size_t kFirstBuyButton = 0;
constexpr std::size_t kPassButton = 1;
// Steps a claim's popup or toast is waited for.
constexpr int kClaimWait = 30;

void Tap(engine::GameObject* target) { InventoryPlay::Tap(target); }

// Null is answered with false, which lets the results of Child and PackageButton be passed in
// untested.
bool Shows(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Tolerates a null ui and an unknown name, giving null for both.
engine::GameObject* Child(engine::GameObject* ui, const char* name) {
    engine::Transform* found = ui != nullptr ? ui->transform().Find(name) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

// An index past the end of the list gives null. Shows then fails on it, and the claim that button
// would open is skipped.
engine::GameObject* PackageButton(const LobbyUI& lobby, std::size_t index) {
    return index < lobby.packageButtonObjs.size() ? lobby.packageButtonObjs[index] : nullptr;
}

// The last cell the driver tapped, reported once the grant's popup shows its lines.
struct Tapped {
    nlohmann::json claim;
    // Starts true so that ReportClaim stays quiet until a lambda hands out a claim button and sets
    // it to false. An items popup left from something else is therefore not printed as a claim.
    bool reported = true;
};

// The tapped claim's line once its items show; a tap whose claim was refused prints nothing.
void ReportClaim(Tapped& tapped, const std::function<void(const nlohmann::json&)>& print) {
    const LobbyUI* lobby = LobbyUI::instance;
    GetItemPopup* received = lobby != nullptr ? lobby->getItemPopup : nullptr;
    // Leaving early does not touch reported, so the claim stays pending and a later call can still
    // print it once the popup opens.
    if (tapped.reported || received == nullptr || !received->IsOpen()) return;
    tapped.reported = true;
    // Works on a copy, which leaves the stored claim without the "lines" key.
    nlohmann::json line = tapped.claim;
    line["lines"] = InventoryPlay::Cells(*received);
    print(line);
}

// A pass page and the pass screen's tab button of its first tab.
struct PassPage {
    const char* name;
    PassLadderUI* page;
    // The page's tabs follow one another in the screen's tabButtons from here on: tab t has its
    // button at first + t.
    PassRootUI::Button first;
};

}  // namespace

// Each open offer gets its packageOffer line at once, while the taps go into queued as steps that
// run after this returns. A free offer queues three steps in order: the tap, the wait for the
// panel with the claim line, and the confirming of the result. The others queue the first two. A
// step returns false while it is still waiting.
void LobbyPlay::CloseOffers() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr) return;
    const std::pair<const char*, LobbyPanel*> offers[] = {{"firstBuy", lobby->firstBuyPackagePopup},
                                                          {"monthly", lobby->monthlyPackagePopup},
                                                          {"piggyBank", lobby->piggyBankPackagePopup},
                                                          {"removeAds", lobby->removeAdsUI},
                                                          {"discount", lobby->discountFreePackageUI}};
    for (const auto& entry : offers) {
        const char* name = entry.first;
        LobbyPanel* offer = entry.second;
        if (offer == nullptr || !offer->IsOpen()) continue;
        nlohmann::json line = {{"event", "packageOffer"}, {"popup", name}};
        // The cast gives null for the other four offers, so free is false for them and they are
        // simply closed.
        const auto* discount = dynamic_cast<const DiscountFreePackageUI*>(offer);
        const bool free = discount != nullptr && discount->level == DiscountFreePackageUI::kFreeStep;
        if (discount != nullptr) {
            line["step"] = discount->level;
            line["price"] = discount->priceLabel != nullptr ? discount->priceLabel->text() : "";
        }
        // Tells which button was decided on, before anything is tapped; the outcome of a free
        // offer comes later in its claim line.
        line["taken"] = free;
        print(line);
        // The steps run later, when the panel may be gone, so they hold a handle and ask it again
        // instead of keeping the raw pointer.
        const engine::Handle<LobbyPanel> panel(offer);
        const char* button = free ? "BuyButton" : "CloseButton";
        // name and button point at string literals, so capturing the bare pointers is enough for a
        // step that outlives this loop. A panel that has closed in the meantime ends the step
        // without a tap.
        queued.push_back([this, panel, name, button, free] {
            LobbyPanel* shown = panel.Get();
            if (LobbyUI::instance == nullptr || shown == nullptr || !shown->IsOpen()) return true;
            onTap(name, free ? "take" : "close");
            Tap(Child(shown->ui, button));
            return true;
        });
        // While the panel stays open the first four calls return false and the fifth goes on. For
        // a free offer a panel still open by then is printed as "refused", and one closed or gone
        // as "claimed".
        queued.push_back([this, panel, free, name, waited = 0]() mutable {
            const LobbyPanel* shown = panel.Get();
            if (LobbyUI::instance != nullptr && shown != nullptr && shown->IsOpen() && ++waited < 5) return false;
            if (free) {
                print({{"event", "claim"},
                       {"panel", name},
                       {"product", DiscountFreePackageUI::kFreeProduct},
                       {"reason", static_cast<int>(ServerScriptManager::CSType::shopPackage)},
                       {"result", shown != nullptr && shown->IsOpen() ? "refused" : "claimed"}});
            }
            return true;
        });
        if (!free) continue;
        // The free day's result shows over the lobby once its lines are revealed; it is confirmed.
        queued.push_back([this, waited = 0]() mutable {
            const LobbyUI* shown = LobbyUI::instance;
            ShopResultPopup* result = shown != nullptr && shown->shopUI != nullptr ? shown->shopUI->shopResultPopup : nullptr;
            // With no result popup open the step is finished at once, so this relies on the step
            // before it having given the panel time to close.
            if (result == nullptr || !result->IsOpen()) return true;
            // The confirm tap is held back while effectOn is set, for 29 calls at most; on the
            // 30th it goes ahead regardless.
            if (result->effectOn && ++waited < kClaimWait) return false;
            onTap("shopResult", "confirm");
            Tap(result->confirmButtonObj);
            return true;
        });
    }
}

// Three claims are set up in turn: season pass, pass pages, first-buy bonus. Each is skipped when
// its own button is hidden or nothing is due, and the last two are also skipped while the season
// pass content is locked. The player is checked first because firstCharge is read from it further
// down.
bool LobbyPlay::ClaimPackages() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || LoginManager::player == nullptr) return true;
    if (SeasonPassUI* season = lobby->seasonPassUI; season != nullptr && lobby->seasonPassButton != nullptr &&
                                                    Shows(lobby->seasonPassButton->gameObject()) && season->CheckRedDot()) {
        const engine::Handle<SeasonPassUI> panel(season);
        // Shared between the lambda that picks a cell and the one that reports it, and kept alive
        // by them after this function returns.
        const auto tapped = std::make_shared<Tapped>();
        ClaimRows(
            "seasonPass", lobby->seasonPassButton->gameObject(), [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel, tapped]() -> engine::GameObject* {
                SeasonPassUI* shown = panel.Get();
                if (shown == nullptr || !shown->IsOpen()) return nullptr;
                // One cell is given per call and the search begins afresh each time, so a cell
                // whose dot has gone out is passed over. The free track is searched to its end
                // before the charged one.
                for (const auto* track : {&shown->seasonPassFreeItemObjDic, &shown->seasonPassChargedItemObjDic}) {
                    for (const auto& [level, cell] : *track) {
                        if (!cell->RedDot()) continue;
                        // The two tracks have the same type, so the address of the dictionary is
                        // what tells them apart.
                        const bool charged = track == &shown->seasonPassChargedItemObjDic;
                        tapped->claim = {{"event", "claim"},
                                         {"panel", "seasonPass"},
                                         {"level", level},
                                         {"track", charged ? "charged" : "free"}};
                        // Set together with the claim's data: from here the next items popup is
                        // taken as the answer to this cell.
                        tapped->reported = false;
                        return cell->getButton;
                    }
                }
                return nullptr;
            },
            [this, tapped] { ReportClaim(*tapped, print); },
            [panel] { return panel.Get() != nullptr ? Child(panel.Get()->ui, "CloseButton") : nullptr; },
            [panel] { return panel.Get() != nullptr && (panel.Get()->setCatalog == 1 || panel.Get()->tryGetEquipment); });
    }
    // The package buttons belong to the package tab, which the season pass's unlock shows.
    if (!LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::SEASONPASS))) return true;
    PassRootUI* root = lobby->passRootUI;
    // The same button is tested here and given to ClaimRows as the opener, so a hidden one means
    // the screen is not attempted.
    if (root != nullptr && Shows(PackageButton(*lobby, kPassButton)) && root->CheckRedDot()) {
        const engine::Handle<PassRootUI> screen(root);
        const auto tapped = std::make_shared<Tapped>();
        ClaimRows(
            "passes", PackageButton(*lobby, kPassButton), [screen] { return screen.Get() != nullptr && screen.Get()->IsOpen(); },
            [screen, tapped]() -> engine::GameObject* {
                PassRootUI* shown = screen.Get();
                if (shown == nullptr || !shown->IsOpen()) return nullptr;
                // Built again on each call from the live screen. The order is also the order of
                // claiming: the first page with a lit tab wins.
                const PassPage pages[] = {{"stagePass", shown->stagePassUI, PassRootUI::STAGE1},
                                          {"growthPackage", shown->growthPackageUI, PassRootUI::GROWTH1},
                                          {"huntingPass", shown->huntingPassUI, PassRootUI::HUNTING1}};
                for (const PassPage& entry : pages) {
                    PassLadderUI* page = entry.page;
                    if (page == nullptr) continue;
                    for (std::size_t t = 0; t < page->tabs.size(); ++t) {
                        if (!page->CheckTabRedDot(static_cast<int>(t))) continue;
                        // The tab is reached through the screen's tab button first.
                        if (!page->IsOpen() || !Shows(page->tabs[t].page)) return shown->tabButtons[entry.first + t];
                        for (std::size_t track = 0; track < page->tabs[t].cells.size(); ++track) {
                            for (const auto& [threshold, cell] : page->tabs[t].cells[track]) {
                                if (!cell->RedDot()) continue;
                                // Tab and track are printed counting from 1: t = 0 with track = 1
                                // reads as tab 1, track 2.
                                tapped->claim = {{"event", "claim"},
                                                 {"panel", entry.name},
                                                 {"tab", t + 1},
                                                 {"track", track + 1},
                                                 {"threshold", threshold},
                                                 {"reason", static_cast<int>(ServerScriptManager::CSType::attendance)}};
                                tapped->reported = false;
                                return cell->getButton;
                            }
                        }
                    }
                }
                return nullptr;
            },
            [this, tapped] { ReportClaim(*tapped, print); },
            [screen] { return screen.Get() != nullptr ? Child(screen.Get()->ui, "CloseButton") : nullptr; });
    }
    FirstBuyPackageUI* bonus = lobby->firstBuyPackagePopup;
    if (bonus != nullptr && LoginManager::player->firstCharge == 1 && Shows(PackageButton(*lobby, kFirstBuyButton))) {
        const engine::Handle<FirstBuyPackageUI> popup(bonus);
        const auto tapped = std::make_shared<Tapped>();
        // There is a single gift, so its line can be prepared up front; reported stays true until
        // the buy button is handed out.
        tapped->claim = {{"event", "claim"},
                         {"panel", "firstBuy"},
                         {"reason", static_cast<int>(ServerScriptManager::CSType::firstBuy)}};
        ClaimRows(
            "firstBuy", PackageButton(*lobby, kFirstBuyButton), [popup] { return popup.Get() != nullptr && popup.Get()->IsOpen(); },
            [popup, tapped]() -> engine::GameObject* {
                FirstBuyPackageUI* shown = popup.Get();
                // firstCharge is read again on every call, so the button is no longer offered once
                // the value has moved on from 1. The player is tested again too, since this runs
                // after the check at the top.
                if (shown == nullptr || LoginManager::player == nullptr || LoginManager::player->firstCharge != 1) return nullptr;
                tapped->reported = false;
                return Child(shown->ui, "BuyButton");
            },
            [] {}, [popup] { return popup.Get() != nullptr ? Child(popup.Get()->ui, "CloseButton") : nullptr; });
        // The claim closes the popup; its items show after it, or a refusal's toast.
        queued.push_back([this, tapped, waited = 0]() mutable {
            const LobbyUI* shown = LobbyUI::instance;
            // reported still being true means the buy button was never handed out, so there is no
            // answer to wait for.
            if (shown == nullptr || tapped->reported) return true;
            // The count goes up only while the items popup is not open. If it opens on the fifth
            // call, waited is 4 and the items are reported; if it never does, 29 calls wait and
            // the 30th falls into the branch below.
            if ((shown->getItemPopup == nullptr || !shown->getItemPopup->IsOpen()) && ++waited < kClaimWait) return false;
            if (waited >= kClaimWait) {
                tapped->reported = true;
                nlohmann::json line = tapped->claim;
                // Without items the lobby's last toast text stands as the result, and the line
                // carries no "lines" key.
                line["result"] = shown->lastTextPopup;
                print(line);
                return true;
            }
            // The popup is known to be open here, so the line is printed. This has to come before
            // the popups are confirmed, because the items are read from the open popup.
            ReportClaim(*tapped, print);
            ConfirmPopups();
            return true;
        });
    }
    return true;
}
