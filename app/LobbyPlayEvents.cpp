// The driver's claims on the quest and event panels: each panel with a red dot is opened from its
// lobby button, its finished rows are tapped one by one and every claim prints a "claim" line.
#include "app/LobbyPlay.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/AchievementObj.h"
#include "events/AchievementUI.h"
#include "events/BingoEventObj.h"
#include "events/BingoEventRewardObj.h"
#include "events/BingoEventUI.h"
#include "events/EventBingoCountRewardObj.h"
#include "events/EventBingoMissionObj.h"
#include "events/EventBingoMissionPopup.h"
#include "events/EventAchievementObj.h"
#include "events/EventAchievementUI.h"
#include "events/EventAchievementWeekObj.h"
#include "events/EventAchievementWeekTapButton.h"
#include "events/EventAchievementWeekUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyUI.h"
#include "modes/TournamentRewardPopup.h"
#include "modes/TournamentUI.h"
#include "online/ServerScriptManager.h"

#include <nlohmann/json.hpp>

namespace {

// Steps before a panel that did not open is left.
constexpr int kOpenRetry = 5;

void Tap(engine::GameObject* target) { InventoryPlay::Tap(target); }

// Asks for active in the whole hierarchy, so an object that is switched on under a hidden parent
// counts as not shown. Null also counts as not shown, which lets callers pass optional widgets
// straight in.
bool Shows(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Finds a button by its child name under a panel's root. A null root or a name that isn't found
// gives null, which callers take as nothing to tap.
engine::GameObject* Button(engine::GameObject* ui, const char* name) {
    engine::Transform* button = ui != nullptr ? ui->transform().Find(name) : nullptr;
    return button != nullptr ? button->gameObject() : nullptr;
}

engine::GameObject* CloseButton(const LobbyPanel* panel) { return panel != nullptr ? Button(panel->ui, "CloseButton") : nullptr; }

// A grant's lines: the lobby's and the tournament's lists alike.
template <typename Granted>
nlohmann::json Lines(const Granted& lines) {
    // The three lists run in parallel: entry i of counts and rarities belongs to uid i, so both
    // must be at least as long as uids. Two uids give an array of two objects; no uids give an
    // empty array, not null.
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < lines.uids.size(); ++i) {
        out.push_back({{"uid", lines.uids[i]}, {"count", lines.counts[i]}, {"rarity", static_cast<int>(lines.rarities[i])}});
    }
    return out;
}

// The first finished, unclaimed row of a list on show.
template <typename Row>
Row* FirstFinished(const OrderedDic<int, Row*>& rows) {
    // Tests the row's own active flag, not whether it is visible, so a finished row on a page that
    // is hidden behind another tab is still found. The achievement panel relies on this to know
    // which tab to tap.
    for (const auto& [uid, row] : rows) {
        if (row->gameObject()->activeSelf() && !row->GetClear() && row->GetCheckCount()) return row;
    }
    return nullptr;
}

}  // namespace

// Picks one tap from the board's present state and keeps nothing between calls, so the order of
// the checks is the priority: the open mission list, its red dot, rewards, then tickets. Null
// tells ClaimRows that nothing is left and the board can be closed.
engine::GameObject* LobbyPlay::NextBingoTap(BingoEventUI& board) {
    if (EventBingoMissionPopup* list = board.eventBingoMissionPopup; list != nullptr && list->IsOpen()) {
        for (const EventBingoMissionObj* row : list->missionObjList) {
            if (row->gameObject()->activeSelf() && row->state == 1) return row->clearButton->gameObject();
        }
        // With no claimable mission left, the list's own close button is the next tap. The list
        // must be closed before the checks below, on the board itself, can be reached.
        engine::Transform* close = list->ui->transform().Find("CloseButton");
        return close != nullptr ? close->gameObject() : nullptr;
    }
    if (Shows(board.missionRedDot)) return board.missionButton->gameObject();
    // Gathers the row, column, diagonal and count rewards into one list so a single loop can test
    // them. Rewards come before tickets: a ticket is used only when no reward mark shows as
    // takeable.
    std::vector<BingoRewardMark*> marks(board.horizontalRewardObj.begin(), board.horizontalRewardObj.end());
    marks.insert(marks.end(), board.verticalRewardObj.begin(), board.verticalRewardObj.end());
    marks.push_back(board.diagonalRewardObj);
    marks.insert(marks.end(), board.bingoRewardObjs.begin(), board.bingoRewardObjs.end());
    for (BingoRewardMark* mark : marks) {
        if (mark != nullptr && Shows(mark->getableObj)) return mark->gameObject();
    }
    // With no cell left to open, tickets are not spent even if some remain.
    if (board.bingoRemainIndexList.empty()) return nullptr;
    // Select mode waits for a cell, so it is answered before the ticket buttons. The first
    // remaining index is used to look up the cell in the board's list.
    if (board.selectModeOn) return board.bingoEventObjList[board.bingoRemainIndexList.front()]->gameObject();
    if (board.ticket1 > 0) return board.useButton1->gameObject();
    // The second ticket kind needs three at once: with 2 left the function returns null and the
    // panel gets closed, with 3 it taps the button. The first kind is used up before this one is
    // considered.
    if (board.ticket2 >= 3) return board.useButton2->gameObject();
    return nullptr;
}

// Taps nothing itself: it queues three steps that open the panel, work through its rows and wait
// for it to close. They run on later frames, after this call has returned, so the callbacks are
// stored by value and the two name pointers must stay valid until then, as string literals do.
void LobbyPlay::ClaimRows(const char* panel, engine::GameObject* opener, std::function<bool()> open,
                          std::function<engine::GameObject*()> nextRow, std::function<void()> report,
                          std::function<engine::GameObject*()> close, std::function<bool()> busy,
                          const char* screen) {
    // The tap that opens the panel lands on a later frame; one that something over the screen took
    // is tried once more, then the panel is left.
    queued.push_back([this, panel, screen, open, opener = engine::Handle<engine::GameObject>(opener), waits = 0]() mutable {
        // The open test counts only from the second run, so the opener is tapped at least once. A
        // lobby that is gone ends the step, and the two steps after it end the same way.
        if (LobbyUI::instance == nullptr || (waits > 0 && open())) return true;
        if ((waits == 0 || waits == kOpenRetry) && opener.Get() != nullptr) {
            onTap(screen, panel);
            Tap(opener.Get());
        }
        // The opener is tapped on runs 1 and 6, and the step gives up on run 11, when waits goes
        // from 10 to 11. Giving up also returns true; the next step then finds the panel closed
        // and ends without a tap.
        return ++waits > 2 * kOpenRetry;
    });
    // The pointer in last is only compared with the next row and never followed, so it does no
    // harm if that object has been destroyed since.
    queued.push_back([this, panel, open, nextRow = std::move(nextRow), report, close, busy = std::move(busy),
                      last = static_cast<engine::GameObject*>(nullptr), same = 0]() mutable {
        LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr || !open()) return true;
        // Reports before any of the waits below, so a claim is printed even while an effect runs
        // or the items popup is up, and the last one is printed before the panel is closed.
        report();
        if (busy && busy()) return false;
        // A claim's grant shows its items over the panel: confirmed once they are out.
        if (GetItemPopup* received = lobby->getItemPopup; received != nullptr && received->IsOpen()) {
            if (Shows(received->confirmButtonObj)) {
                onTap("lobby", "itemsReceivedConfirm");
                Tap(received->confirmButtonObj);
            }
            return false;
        }
        // Asked again on each pass, since a claim changes what is next. The same answer is tapped
        // three times in a row; on the fourth pass same reaches 3 and the whole panel is closed,
        // including rows after the stuck one. A different answer resets the count.
        engine::GameObject* row = nextRow();
        // A row that takes no tap is left after a few tries.
        if (row != nullptr && (row != last || ++same < 3)) {
            if (row != last) same = 0;
            last = row;
            onTap(panel, "claim");
            Tap(row);
            // The step stays in the queue but has moved on, so a long list of rows doesn't use up
            // the tries meant for a stuck step.
            progressed = true;
            return false;
        }
        if (engine::GameObject* button = close()) {
            onTap(panel, "close");
            Tap(button);
        }
        return true;
    });
    // Holds back the steps queued for the next panel until this one has closed, or until the
    // eleventh run if it stays open.
    queued.push_back([open, waits = 0]() mutable { return LobbyUI::instance == nullptr || !open() || ++waits > 2 * kOpenRetry; });
}

// Decides in one pass which panels have something to claim and queues their steps in the order
// below, so the panels are worked through one after another. It returns true at once, with the
// claims still to come from the queued steps.
bool LobbyPlay::ClaimPanels() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr) return true;
    if (AchievementUI* quests = lobby->achievementUI;
        quests != nullptr && lobby->achievementButton != nullptr && Shows(lobby->achievementButton->gameObject()) &&
        quests->CheckRedDot()) {
        // Starts at the present claim count, so claims made before the panel was opened are not
        // printed. It is shared because the count must outlive this call.
        const auto printed = std::make_shared<int>(quests->claims);
        // The closures run on later frames, when the panel may be gone, so they go through a
        // handle and check it for null each time.
        const engine::Handle<AchievementUI> panel(quests);
        ClaimRows(
            "achievement", lobby->achievementButton->gameObject(), [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel]() -> engine::GameObject* {
                AchievementUI* shown = panel.Get();
                if (shown == nullptr || !shown->IsOpen()) return nullptr;
                // The three arrays match by index with each other and with tabButtons: 0 daily, 1
                // weekly, 2 achievements. With the daily page on show and only a weekly quest
                // finished, t = 1 returns the weekly tab; on the next pass that page is visible
                // and the row's own button is returned.
                const OrderedDic<int, AchievementObj*>* pages[] = {&shown->dailyObjDic, &shown->weeklyObjDic,
                                                                   &shown->achievementObjDic};
                const engine::GameObject* roots[] = {shown->dailyRoot, shown->weeklyRoot, shown->achievementRoot};
                for (int t = 0; t < 3; ++t) {
                    if (const AchievementObj* row = FirstFinished(*pages[t])) {
                        // A row on another page is reached through its tab first.
                        return Shows(roots[t]) ? row->getButtonObj : shown->tabButtons[t]->gameObject();
                    }
                }
                return nullptr;
            },
            [this, panel, printed] {
                const AchievementUI* shown = panel.Get();
                if (shown == nullptr || shown->claims == *printed) return;
                *printed = shown->claims;
                // The panel keeps just its latest claim, so one pass prints at most one line,
                // unlike the event panels below, which keep a list.
                const AchievementUI::Claim& c = shown->lastClaim;
                print({{"event", "claim"},
                       {"panel", "achievement"},
                       {"quest", c.uid},
                       {"gold", c.gold},
                       {"jewels", c.jewel},
                       {"stones", c.stones},
                       {"keys", c.keys},
                       {"seasonExp", c.seasonExp}});
            },
            [panel] { return CloseButton(panel.Get()); });
    }
    // Shared by the coin and seven-day panels, and copied into their closures because this local
    // ends with the call. It prints the claims from the printed count up to the end of the list:
    // with 2 printed and 3 in the list, only index 2 gives a line.
    const auto reportEvents = [this](const char* name, int reason, const auto& claims, std::shared_ptr<std::size_t> printed) {
        for (; *printed < claims.size(); ++*printed) {
            const auto& c = claims[*printed];
            // A claim of kind "mission" is printed with a null reason; other kinds carry the
            // reason code passed in.
            const bool granted = c.kind != "mission";
            print({{"event", "claim"},
                   {"panel", name},
                   {"kind", c.kind},
                   {"uid", c.uid},
                   {"reason", granted ? nlohmann::json(reason) : nlohmann::json()},
                   {"lines", Lines(c.lines)}});
        }
    };
    if (EventAchievementUI* coin = lobby->eventAchievementUI;
        coin != nullptr && Shows(lobby->eventAchievementButtonObj) && coin->CheckRedDot()) {
        const auto printed = std::make_shared<std::size_t>(coin->claims.size());
        const engine::Handle<EventAchievementUI> panel(coin);
        ClaimRows(
            "coinEvent", lobby->eventAchievementButtonObj, [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel]() -> engine::GameObject* {
                EventAchievementUI* shown = panel.Get();
                if (shown == nullptr || !shown->IsOpen()) return nullptr;
                EventAchievementObj* row = FirstFinished(shown->eventAchievementObjDic);
                // When the event is off, a finished row is not tapped; null makes ClaimRows close
                // the panel.
                return row != nullptr && shown->eventOn ? row->getButton->gameObject() : nullptr;
            },
            [reportEvents, panel, printed] {
                if (const EventAchievementUI* shown = panel.Get()) {
                    reportEvents("coinEvent", static_cast<int>(ServerScriptManager::CSType::event1), shown->claims, printed);
                }
            },
            [panel] { return CloseButton(panel.Get()); });
    }
    if (EventAchievementWeekUI* week = lobby->eventAchievementWeekUI;
        week != nullptr && Shows(lobby->eventAchievementWeekButtonObj) && week->CheckRedDot()) {
        const auto printed = std::make_shared<std::size_t>(week->claims.size());
        const engine::Handle<EventAchievementWeekUI> panel(week);
        ClaimRows(
            "sevenDay", lobby->eventAchievementWeekButtonObj, [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel]() -> engine::GameObject* {
                EventAchievementWeekUI* shown = panel.Get();
                if (shown == nullptr || !shown->IsOpen()) return nullptr;
                // Days count from 1 and index dayButton directly, so slot 0 is not read here.
                for (int d = 1; d <= EventAchievementWeekUI::kDays; ++d) {
                    EventAchievementWeekTapButton* tab = shown->dayButton[d];
                    // A day that is still locked is passed over, even if some of its rows are
                    // finished.
                    if (tab == nullptr || !tab->unlock) continue;
                    // Goes by the row's day instead of its active flag. With day 2 on show and a
                    // finished row on day 3, the first pass taps the tab of day 3 and the next one
                    // taps the row.
                    for (const auto& [uid, row] : shown->eventAchievementWeekObjDic) {
                        if (row->GetDay() != d || row->GetClear() || !row->GetCheckCount()) continue;
                        // The day's tab first, then its row.
                        return shown->day == d ? row->getButton->gameObject() : tab->gameObject();
                    }
                }
                return nullptr;
            },
            [reportEvents, panel, printed] {
                if (const EventAchievementWeekUI* shown = panel.Get()) {
                    reportEvents("sevenDay", static_cast<int>(ServerScriptManager::CSType::event2), shown->claims, printed);
                }
            },
            [panel] { return CloseButton(panel.Get()); });
    }
    BingoEventUI* bingo = lobby->bingoEventUI;
    // A negative index turns into a huge unsigned value, so the bounds check on the next line
    // rejects it along with one past the end, and bingo is skipped.
    const std::size_t at = bingo != nullptr ? static_cast<std::size_t>(bingo->lobbyEventIndex) : 0;
    LobbyEventButton* opener = bingo != nullptr && at < lobby->eventButtonList.size() ? lobby->eventButtonList[at] : nullptr;
    if (opener != nullptr && bingo->eventData != nullptr && Shows(opener->gameObject()) && bingo->CheckRedDot()) {
        const auto printed = std::make_shared<std::size_t>(bingo->claims.size());
        const engine::Handle<BingoEventUI> panel(bingo);
        // Bingo is the one panel here that passes a busy test: no tap is made while the board's
        // effect runs, though claims are still printed meanwhile.
        ClaimRows(
            "bingo", opener->gameObject(), [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel]() -> engine::GameObject* {
                BingoEventUI* shown = panel.Get();
                return shown != nullptr && shown->IsOpen() ? NextBingoTap(*shown) : nullptr;
            },
            [this, panel, printed] {
                const BingoEventUI* shown = panel.Get();
                if (shown == nullptr) return;
                for (; *printed < shown->claims.size(); ++*printed) {
                    const BingoEventUI::Claim& c = shown->claims[*printed];
                    const bool granted = c.kind != "mission";
                    print({{"event", "claim"},
                           {"panel", "bingo"},
                           {"kind", c.kind},
                           {"uid", c.key},
                           {"reason", granted ? nlohmann::json(static_cast<int>(ServerScriptManager::CSType::bingo)) : nlohmann::json()},
                           {"tickets", c.tickets},
                           {"lines", Lines(c.lines)}});
                }
            },
            [panel] { return CloseButton(panel.Get()); }, [panel] { return panel.Get() != nullptr && panel.Get()->effectOn; });
    }
    return true;
}

// Returns true whether or not there is anything to claim; when the reward dot is lit, the work is
// left to the steps ClaimRows queues.
bool LobbyPlay::ClaimTierRewards() {
    LobbyUI* lobby = LobbyUI::instance;
    TournamentUI* screen = lobby != nullptr ? lobby->tournamentUI : nullptr;
    if (screen == nullptr || !screen->IsOpen() || !Shows(screen->rewardRedDot)) return true;
    TournamentRewardPopup* rewards = screen->tournamentRewardPopup;
    engine::GameObject* opener = Button(screen->ui, "RewardButton");
    if (rewards == nullptr || opener == nullptr) return true;
    const engine::Handle<TournamentRewardPopup> popup(rewards);
    const auto printed = std::make_shared<std::size_t>(rewards->claims.size());
    // This popup counts as open while its root object is visible. The empty argument means there
    // is no effect to wait for, and the last one names the tournament screen, not the lobby, for
    // the tap that opens it.
    ClaimRows(
        "tournamentReward", opener, [popup] { return popup.Get() != nullptr && Shows(popup.Get()->ui); },
        [popup]() -> engine::GameObject* {
            TournamentRewardPopup* shown = popup.Get();
            if (shown == nullptr || !Shows(shown->ui)) return nullptr;
            for (TournamentTierRewardObj* row : shown->tierRewardList) {
                // A row's own red dot marks an open reward. Its own active flag is read, so the
                // dot is seen even while the tier page is hidden and the tab can be tapped first.
                if (!row->gameObject()->activeSelf() || row->redDot == nullptr || !row->redDot->activeSelf()) continue;
                // The tier page's tab first, then the row's claim button.
                return Shows(shown->rewardTierObj) ? row->getButton->gameObject() : shown->tierRewardButton->gameObject();
            }
            return nullptr;
        },
        [this, popup, printed] {
            const TournamentRewardPopup* shown = popup.Get();
            if (shown == nullptr) return;
            // Prints the claims added since the last pass and moves the shared count on, so no
            // claim gets two lines.
            for (; *printed < shown->claims.size(); ++*printed) {
                const TournamentRewardPopup::Claim& c = shown->claims[*printed];
                print({{"event", "claim"},
                       {"panel", "tournament"},
                       {"kind", "tier"},
                       {"tier", c.tier},
                       {"reason", static_cast<int>(ServerScriptManager::CSType::tournament)},
                       {"lines", Lines(c.lines)}});
            }
        },
        [popup] { return popup.Get() != nullptr ? Button(popup.Get()->ui, "CloseButton") : nullptr; }, {},
        "tournament");
    return true;
}
