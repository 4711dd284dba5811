// The driver's claims on the mail box, the event attendance calendar and the start bonus: each is
// opened as a player finds it (the mail button, when the box lists a mail not taken yet; the
// calendar's tab button, when its dot is lit; the bonus panel the entry opened), tapped through its
// own buttons, and every claim prints a "claim" line.
#include "app/LobbyPlay.h"

#include "client/PopupObj.h"
#include "data/Cell.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "events/AttendanceItemObj.h"
#include "events/EventAttendanceUI.h"
#include "events/EventData.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostObj.h"
#include "events/PostUI.h"
#include "events/StartBonusRewardUI.h"
#include "events/StartBonusSelectObj.h"
#include "events/StartBonusSelectUI.h"
#include "events/StartBonusUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Steps a claim's tap waits on the back end's answer before the panel is left as it is.
constexpr int kAnswerSteps = 100;

// Null counts as not shown, so callers may pass a pointer that was never found. An object whose
// own flag is on still fails here when a parent above it is off.
bool Shows(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Null covers a missing or closed panel, a panel with no ui object and a ui with no child of that
// name. The button is looked up again on every call, so nothing about it is held between steps.
engine::GameObject* CloseButton(const LobbyPanel* panel) {
    if (panel == nullptr || !panel->IsOpen()) return nullptr;
    engine::Transform* button = panel->ui != nullptr ? panel->ui->transform().Find("CloseButton") : nullptr;
    return button != nullptr ? button->gameObject() : nullptr;
}

// A result that is not null means the popup is open right now; no lobby, no popup and a closed
// popup all give null.
const GetItemPopup* ReceivedPopup() {
    const LobbyUI* lobby = LobbyUI::instance;
    const GetItemPopup* popup = lobby != nullptr ? lobby->getItemPopup : nullptr;
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

// The grant's lines, while its items-received popup shows them.
nlohmann::json Received() {
    // Without an open popup this is an empty array, so a claim line keeps its "lines" key even
    // when no items can be read.
    const GetItemPopup* popup = ReceivedPopup();
    return popup != nullptr ? InventoryPlay::Cells(*popup) : nlohmann::json::array();
}

// A notice or reward mail of the title news, or an inventory letter still running with something in
// it, that the box's claim-all would take: not done yet.
bool NewsToTake(const PostData* post) {
    // The reports below count a state of 1 or more as done, the exact complement of this test;
    // move one boundary and the other has to follow.
    return post != nullptr && (post->type == 1 || post->type == 2) && PostUI::PostState(post->uid) < 1;
}
// The id is the mail's key in invenPostList and is what PostState is asked about. A letter with an
// empty item dictionary is passed over, as there is nothing in it to claim.
bool LetterToTake(const std::string& id, const InvenPostData* mail) {
    return mail != nullptr && mail->CheckRemain() && mail->itemIdDic.Count() > 0 && PostUI::PostState(id) < 1;
}

// The mails the open box lists that claim-all would take.
std::vector<std::string> ClaimableMails(const PostUI& box) {
    std::vector<std::string> ids;
    // Both bounds matter: with listedCount 3 and five row objects rows 0 to 2 are read, and with
    // listedCount 3 and two objects the size stops the loop after row 1.
    for (int at = 0; at < box.listedCount && at < static_cast<int>(box.postList.size()); ++at) {
        if (const PostData* post = box.postList[at]->data.get(); NewsToTake(post)) ids.push_back(post->uid);
    }
    // Letters are read from the login data and not from the box's rows, so listedCount has no say
    // over them.
    for (const auto& [id, mail] : LoginManager::invenPostList) {
        if (LetterToTake(id, mail.get())) ids.push_back(id);
    }
    return ids;
}

// The box would list a mail to take: its dot lights for news a player only reads as well.
bool MailWaiting() {
    // One reading of the time serves the whole loop, so all the news is judged at the same moment.
    const engine::DateTime now = Player::ServerTime();
    for (const auto& post : LoginManager::postList) {
        // The start is inclusive and the end exclusive: a mail starting exactly now counts, one
        // ending exactly now does not. ClaimableMails has no date test of its own, since it goes
        // by the rows the box lists.
        if (NewsToTake(post.get()) && post->startDate <= now && post->endDate > now) return true;
    }
    for (const auto& [id, mail] : LoginManager::invenPostList) {
        if (LetterToTake(id, mail.get())) return true;
    }
    return false;
}

// The start bonus entry's chosen uid, empty before a choice.
std::string BonusChoice() {
    const Player* player = LoginManager::player.get();
    const std::string* entry = player != nullptr ? player->bonusDic.Find("startBonus") : nullptr;
    if (entry == nullptr) return "";
    const std::vector<std::string> fields = Cell::Split(*entry);
    // Three fields are needed before the second is believed: an entry split into a, b, c gives b,
    // while a, b alone gives the empty string, the same as no entry.
    return fields.size() > 2 ? fields[1] : "";
}

}  // namespace

// Nothing is tapped in this body: it checks the panel and hands ClaimRows a set of lambdas. They
// use selectUI and rewardUI without a null test of their own, so the check at the top has to stay.
// Every path returns true.
bool LobbyPlay::ClaimStartBonus() {
    LobbyUI* lobby = LobbyUI::instance;
    StartBonusUI* bonus = lobby != nullptr ? lobby->startBonusUI : nullptr;
    if (bonus == nullptr || !bonus->IsOpen() || bonus->selectUI == nullptr || bonus->rewardUI == nullptr) return true;
    // The lambdas hold this through one shared_ptr, so it outlives the call and a flag set in one
    // is seen by the others. The starting value of chosen is the choice already on record, which
    // keeps an earlier choice from being printed as a new one.
    struct State {
        std::string chosen = BonusChoice();
        bool asked = false;
        bool received = false;
        // Counted up only between the tap and the receipt, because the tests before it in the last
        // lambda cut the increment off. It gives true for 99 calls and false on the 100th.
        int waits = 0;
    };
    const auto state = std::make_shared<State>();
    const engine::Handle<StartBonusUI> panel(bonus);
    // The receipt closes the panel before its items-received popup is confirmed.
    const auto open = [panel, state] {
        const StartBonusUI* shown = panel.Get();
        // True in three stages: the panel is open, the gift was asked for and its receipt is not
        // noted yet, or the receipt is noted and the items popup is still up.
        return shown != nullptr && (shown->IsOpen() || (state->asked && (!state->received || ReceivedPopup() != nullptr)));
    };
    ClaimRows(
        "startBonus", nullptr, open,
        [panel, state]() -> engine::GameObject* {
            StartBonusUI* shown = panel.Get();
            if (shown == nullptr || !shown->IsOpen()) return nullptr;
            StartBonusSelectUI* choice = shown->selectUI;
            if (Shows(choice->gameObject())) {
                // The confirming popup is tested before the list because the choice page still
                // shows beneath it. Successive calls give the first gift while selectIndex is -1,
                // then the select button, then this popup's button1Obj.
                if (choice->selectPopupObj != nullptr && Shows(choice->selectPopupObj->button1Obj)) {
                    return choice->selectPopupObj->button1Obj;
                }
                if (choice->selectObjList.empty()) return nullptr;
                // The first gift of the list, as a player who takes the first they see.
                if (choice->selectIndex == -1) return choice->selectObjList.front()->gameObject();
                return choice->selectButton != nullptr ? choice->selectButton->gameObject() : nullptr;
            }
            const StartBonusRewardUI* gift = shown->rewardUI;
            // The gift's button is held back until timerEnd is set, and withheld again once
            // getItem is. Null here means there is nothing to tap at this moment.
            if (!Shows(gift->gameObject()) || !gift->timerEnd || gift->getItem || gift->getButton == nullptr) return nullptr;
            state->asked = true;
            return gift->getButton->gameObject();
        },
        [this, panel, state] {
            const StartBonusUI* shown = panel.Get();
            const Player* player = LoginManager::player.get();
            if (shown == nullptr || player == nullptr) return;
            // Storing the new uid before printing makes the next call find both equal, so one
            // choice gives one line.
            if (const std::string chosen = BonusChoice(); !chosen.empty() && chosen != state->chosen) {
                state->chosen = chosen;
                print({{"event", "claim"},
                       {"panel", "startBonus"},
                       {"kind", "choice"},
                       {"uid", chosen},
                       {"until", TimeServer::GetDateTimeString(shown->endDate)}});
            }
            // The receipt is read from the player's own data and not from the popup. Requiring
            // asked keeps a key that was there before the tap from being printed as this claim's
            // result.
            if (state->asked && !state->received && player->bonusDic.ContainsKey("startBonusEnd")) {
                state->received = true;
                print({{"event", "claim"},
                       {"panel", "startBonus"},
                       {"kind", "receive"},
                       {"uid", shown->selectUid},
                       {"reason", static_cast<int>(ServerScriptManager::CSType::startBonus)},
                       {"lines", Received()}});
            }
        },
        [panel] { return CloseButton(panel.Get()); },
        [state] { return state->asked && !state->received && ++state->waits < kAnswerSteps; });
    return true;
}

bool LobbyPlay::ClaimMailAndCalendar() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr) return true;
    // The mail button is reached as the parent of its red dot. If either is missing the pointer is
    // null, Shows fails and the mail claim is skipped, while the calendar below still gets its
    // turn.
    engine::GameObject* mailButton =
        lobby->postRedDotObj != nullptr && lobby->postRedDotObj->transform().parent() != nullptr
            ? lobby->postRedDotObj->transform().parent()->gameObject()
            : nullptr;
    if (PostUI* box = lobby->postUI; box != nullptr && Shows(mailButton) && MailWaiting()) {
        struct State {
            // The ids the tap is expected to take, noted beforehand because a mail drops out of
            // ClaimableMails once it is done. While this is not empty, a claim is waiting for its
            // answer.
            std::vector<std::string> asked;
            int waits = 0;
        };
        const auto state = std::make_shared<State>();
        const engine::Handle<PostUI> panel(box);
        // Everything at once, with the box's claim-all button; one line for the claim.
        ClaimRows(
            "mail", mailButton, [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel, state]() -> engine::GameObject* {
                PostUI* shown = panel.Get();
                if (shown == nullptr || !shown->IsOpen() || shown->getAllButton == nullptr) return nullptr;
                std::vector<std::string> open = ClaimableMails(*shown);
                if (open.empty()) return nullptr;
                // A further tap before the answer keeps the first list, so mails that were already
                // done in between are still reported.
                if (state->asked.empty()) state->asked = std::move(open);
                return shown->getAllButton->gameObject();
            },
            [this, state] {
                if (state->asked.empty()) return;
                nlohmann::json done = nlohmann::json::array();
                for (const std::string& id : state->asked) {
                    if (PostUI::PostState(id) >= 1) done.push_back(id);
                }
                // No mail done means no answer yet, so the ids stay for the next call. A partial
                // answer is enough for a line: of a, b and c with states 1, 1 and 0, a and b are
                // printed, and c can be picked up by a later ClaimableMails.
                if (done.empty()) return;
                state->asked.clear();
                state->waits = 0;
                print({{"event", "claim"},
                       {"panel", "mail"},
                       {"kind", "all"},
                       {"reason", static_cast<int>(ServerScriptManager::CSType::post)},
                       {"mails", done},
                       {"result", "claimed"},
                       {"lines", Received()}});
            },
            [panel] { return CloseButton(panel.Get()); },
            [state] { return !state->asked.empty() && ++state->waits < kAnswerSteps; });
    }
    EventAttendanceUI* calendar = lobby->eventAttendanceUI;
    // A negative index turns into a huge unsigned number here, so the size test on the next line
    // refuses it along with one past the end.
    const std::size_t at = calendar != nullptr ? static_cast<std::size_t>(calendar->lobbyEventIndex) : 0;
    LobbyEventButton* opener = calendar != nullptr && at < lobby->eventButtonList.size() ? lobby->eventButtonList[at] : nullptr;
    if (opener != nullptr && calendar->eventData != nullptr && Shows(opener->gameObject()) && Shows(opener->redDotObj)) {
        // tapped blocks a second tap for the rest of this claim, and printed blocks a second line.
        struct State {
            bool tapped = false;
            bool printed = false;
            int waits = 0;
        };
        const auto state = std::make_shared<State>();
        const engine::Handle<EventAttendanceUI> panel(calendar);
        // The day due, through its cell: one claim a game day.
        ClaimRows(
            "eventAttendance", opener->gameObject(), [panel] { return panel.Get() != nullptr && panel.Get()->IsOpen(); },
            [panel, state]() -> engine::GameObject* {
                EventAttendanceUI* shown = panel.Get();
                if (shown == nullptr || !shown->IsOpen() || state->tapped) return nullptr;
                for (AttendanceItemObj* day : shown->attendanceItemObjList) {
                    // This asks for the mark's own flag, whatever the state of its parents. The
                    // first cell in list order with the mark on is the one tapped.
                    if (day->getableObj != nullptr && day->getableObj->activeSelf()) {
                        state->tapped = true;
                        return day->gameObject();
                    }
                }
                return nullptr;
            },
            [this, panel, state] {
                const EventAttendanceUI* shown = panel.Get();
                // A lastClaimDay other than 0 is taken as the answer to the tap. Until then
                // nothing is printed and the last lambda goes on counting steps.
                if (shown == nullptr || !state->tapped || state->printed || shown->lastClaimDay == 0) return;
                state->printed = true;
                print({{"event", "claim"},
                       {"panel", "eventAttendance"},
                       {"reason", static_cast<int>(ServerScriptManager::CSType::attendance)},
                       {"uid", shown->eventData != nullptr ? shown->eventData->eventUid : 0},
                       {"day", shown->lastClaimDay},
                       {"result", "claimed"},
                       {"lines", Received()}});
            },
            [panel] { return CloseButton(panel.Get()); },
            [state] { return state->tapped && !state->printed && ++state->waits < kAnswerSteps; });
    }
    return true;
}
