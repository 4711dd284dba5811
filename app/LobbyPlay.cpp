/*
 * Plays the lobby between runs as a queue of small steps and prints what it sees and does as JSON
 * lines. Start posts Look a few frames later; Look prints the lobby, fills `steps` in the order
 * the screens must be cleared, and hands over to RunSteps. RunSteps tries the front step until it
 * answers true. A running step adds its follow-ups to `queued`, which RunSteps moves ahead of the
 * remaining steps once that step is done. `playRefused` is shared by the starting steps: once set,
 * the weapon and stage-pick path starts nothing. Most steps answer true when the lobby is gone, so
 * the queue drains.
 */
#include "app/LobbyPlay.h"

#include "app/TutorialPlay.h"

#include "client/ReviewPopupObj.h"
#include "data/EquipmentData.h"
#include "data/EnumNames.h"
#include "data/ItemData.h"
#include "equipment/SkillItemData.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/AttendanceItemObj.h"
#include "events/AttendanceUI.h"
#include "events/AchievementData.h"
#include "events/MainQuestUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/TutorialObj.h"
#include "modes/TournamentData.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/ConfirmPurchaseData.h"
#include "shop/ShopUI.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

namespace {

// The lobby makes its panels and runs its checks on its first frames.
constexpr int kLookAfterFrames = 3;

// A skill book of this uid is in one of the profile's skill slots.
bool InASlot(const Player& player, const std::string& uid) {
    // Skill slots count from 1 to 3, and an empty slot gives null, which is passed over.
    for (int slot = 1; slot <= 3; ++slot) {
        const auto book = player.GetSkillItem(slot);
        if (book != nullptr && book->uid == uid) return true;
    }
    return false;
}

// A step is tried this often, and given up after this many tries.
constexpr int kStepFrames = 3;
// RunSteps stops the play on a step's 201st failed try, which is 200 waits of 3 frames, or 600
// frames. The claim steps count against the same number to get out just before that.
constexpr int kStepTries = 200;
constexpr float kAfterTutorialSeconds = 1;

void Tap(engine::GameObject* target) { InventoryPlay::Tap(target); }

// A null object counts as closed, and so does an active one under a hidden parent.
bool Open(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// A missing label reads as empty text, so a line can be printed without it.
std::string Shown(const engine::UILabel* label) { return label != nullptr ? label->text() : std::string(); }

nlohmann::json Cells(const RewardListPopup& popup) { return InventoryPlay::Cells(popup); }

// MinValue stands for no date and prints as empty text.
std::string DateText(engine::DateTime date) {
    return date == engine::DateTime::MinValue() ? "" : TimeServer::GetDateTimeString(date);
}

}  // namespace

// A finished main quest step is tapped on its banner, as a player claims it; the grant's popup is
// confirmed like the entry's.
bool LobbyPlay::ClaimMainQuest() {
    LobbyUI* lobby = LobbyUI::instance;
    // Nothing to claim is a finished step, not a failed one: answering true lets the queue go on.
    if (lobby == nullptr || lobby->mainQuestUI == nullptr || LoginManager::player == nullptr) return true;
    const Player& player = *LoginManager::player;
    if (player.mainQuest == nullptr || player.nowMainQuestCount < player.mainQuest->clearNum) return true;
    MainQuestUI* banner = lobby->mainQuestUI;
    // The quest and the grant count are read before the tap, because a claim can move the banner
    // on to the next quest. The printed line then carries both, as "quest" and "next".
    const int quest = banner->questUID;
    const int grants = lobby->grantsShown;
    onTap("lobby", "mainQuest");
    Tap(banner->gameObject());
    // The answer to the tap comes later, so a follow-up step waits for it. Its try counter lives
    // in the lambda's own mutable capture and starts at 0 for each claim.
    queued.push_back([this, quest, grants, waited = 0]() mutable {
        LobbyUI* shown = LobbyUI::instance;
        if (shown == nullptr) return true;
        // The wait ends on a new grant, on a text the banner left for the tap, or on the 200th
        // try. That is one try before RunSteps would call the step stuck, so an unanswered claim
        // is printed and the play goes on.
        if (shown->grantsShown == grants && shown->mainQuestUI->lastTap.empty() && ++waited < kStepTries) return false;
        nlohmann::json line = {{"event", "claim"},
                               {"panel", "mainQuest"},
                               {"reason", static_cast<int>(ServerScriptManager::CSType::mainQuest)},
                               {"quest", quest},
                               {"result", shown->mainQuestUI->lastTap},
                               {"next", shown->mainQuestUI->questUID}};
        // The cells are read while the popup is still open, since the steps queued below close it.
        if (GetItemPopup* received = shown->getItemPopup; received != nullptr && received->IsOpen()) {
            line["lines"] = Cells(*received);
        }
        print(line);
        // Its steps land in `queued` and so run before the next claim; a popup left open would
        // stand over the other panels.
        ConfirmPopups();
        return true;
    });
    return true;
}

// Prints the roll-over once per Start. It is called again at later points because the lobby may
// run its roll-over after the first look; until `ran` is set the call does nothing.
void LobbyPlay::PrintRollOver() {
    const LobbyUI* lobby = LobbyUI::instance;
    if (rollOverPrinted || lobby == nullptr || LoginManager::player == nullptr || !lobby->rollOver.ran) return;
    rollOverPrinted = true;
    const LobbyUI::RollOver& day = lobby->rollOver;
    print({{"event", "rollOver"},
           {"newDay", day.newDay},
           {"clockBack", day.clockBack},
           {"attendance", day.attendanceOpened},
           {"saves", {{"local", day.localSaves}, {"checked", day.checkedSaves}}},
           {"lastLogin", TimeServer::GetDateTimeString(LoginManager::player->lastLoginTime)}});
}

// The index is kept between calls, so each call prints just the switches added since the last.
// With two printed at the first look and a third added during a tutorial, the next call starts at
// index 2 and prints one line.
void LobbyPlay::PrintEventSwitches() {
    const LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr) return;
    for (; eventSwitchesPrinted < lobby->eventSwitches.size(); ++eventSwitchesPrinted) {
        const LobbyUI::EventSwitch& run = lobby->eventSwitches[eventSwitchesPrinted];
        print({{"event", "eventSwitch"},
               {"current", {{"uid", run.eventUid}, {"end", DateText(run.eventEndDate)}}},
               {"previous", {{"uid", run.beforeEventUid}, {"exchangeEnd", DateText(run.beforeEventRewardEndDate)}}},
               {"buttons", {{"coin", run.coinButton}, {"sevenDay", run.weekButton}, {"dungeon", run.dungeonButton}}},
               {"fixedButtons", run.fixedButtons},
               {"nextEvent", run.nextEventTimer ? DateText(run.nextEventStart) : ""},
               {"flyIn", run.flyIn}});
    }
}

// The hook is static and its lambda holds `this`, so it must be cleared here; a later draw would
// otherwise call into a destroyed object.
LobbyPlay::~LobbyPlay() { ShopUI::onRandomBoxDraw = nullptr; }

// Readies the play for a new lobby: what was printed, looked at or refused in the last one is
// forgotten, and steps left over from it are dropped before Look queues new ones. With `pressPlay`
// the queue ends in starting a run; without it, in the reward and equipment acts.
void LobbyPlay::Start(bool pressPlay) {
    // A shop box drawn in the lobby (the first-death tutorial's key box) prints once its items exist.
    ShopUI::onRandomBoxDraw = [this](int box, const std::vector<ConfirmPurchaseData>& drawn) {
        nlohmann::json items = nlohmann::json::array();
        for (const ConfirmPurchaseData& item : drawn) {
            items.push_back({{"uid", item.uid}, {"num", item.num}, {"rarity", EnumName(static_cast<ItemData::Rarity>(item.rarity))}});
        }
        // The hook is tested for `print` because a box can be drawn whether or not a printer has
        // been set.
        if (print) print({{"event", "randomBoxDraw"}, {"box", box}, {"items", items}, {"time", engine::Time::time()}});
    };
    // Goes back to 0 together with the lobby, whose own list of switches this index counts into.
    eventSwitchesPrinted = 0;
    rollOverPrinted = false;
    looked = false;
    playRefused = false;
    tutorialRead = false;
    steps.clear();
    queued.clear();
    engine::MainThreadQueue::Main().PostAfterFrames(kLookAfterFrames, [this, pressPlay] { Look(pressPlay); });
}

// Works the queue until a step is not ready, then posts itself to try that step again. Nothing is
// posted once the queue is empty, so one call starts one chain.
void LobbyPlay::RunSteps() {
    // Steps that are ready run one after another in the same frame; the first false answer ends
    // the loop with that step still in front.
    while (!steps.empty() && steps.front()()) {
        // The finished step is popped before its follow-ups go in, or the pop would drop the first
        // of them. If A of A, B, C queued X and Y, the queue becomes X, Y, B, C.
        steps.pop_front();
        steps.insert(steps.begin(), queued.begin(), queued.end());
        queued.clear();
        // The count belongs to the front step, so it starts again for the next one.
        tries = 0;
    }
    if (steps.empty()) return;
    // A tutorial of many pages is a single step that keeps answering false. Each page it taps sets
    // `progressed`, which is read and cleared here so that the try limit covers one page and not
    // the whole tutorial.
    if (std::exchange(progressed, false)) tries = 0;
    // Giving up drops the queued work as well and marks the play refused, so the caller sees that
    // no run was started.
    if (++tries > kStepTries) {
        print({{"event", "stop"}, {"reason", "lobbyStuck"}});
        steps.clear();
        queued.clear();
        playRefused = true;
        return;
    }
    engine::MainThreadQueue::Main().PostAfterFrames(kStepFrames, [this] { RunSteps(); });
}

// One try at the lobby's tutorials: it taps at most one button, and answers true only when no
// tutorial is running and no block shows.
bool LobbyPlay::AnswerTutorials() {
    const LobbyUI* lobby = LobbyUI::instance;
    if (tutorials == nullptr) return true;
    tutorials->LookAtProfile();
    if (lobby == nullptr) return true;
    for (const TutorialObj* tutorial : lobby->lobbyTutorials) {
        engine::UIButton* button = nullptr;
        // A tutorial that has nothing to answer is passed over; the first that has takes this try.
        if (!tutorials->Answer(*tutorial, button)) continue;
        tutorialRead = true;
        // A tutorial can be answered without a button to tap. The step still answers false then,
        // but it does not count as progress, so the try limit goes on running.
        if (button != nullptr) {
            onTap("tutorial", tutorials->TappedPage().c_str());
            Tap(button->gameObject());
            progressed = true;
        }
        return false;
    }
    // Between two pages, or in the hand-over to the next tutorial, the block shows.
    const bool waiting = lobby->clearBlockObj != nullptr && lobby->clearBlockObj->activeInHierarchy();
    // Each tutorial also has a block of its own, and one still showing means the next page is yet
    // to come.
    for (const TutorialObj* tutorial : lobby->lobbyTutorials) {
        if (tutorial->clearBlockObj != nullptr && tutorial->clearBlockObj->activeInHierarchy()) return false;
    }
    // Both must hold: the flag alone could be off while the block of a hand-over still covers the
    // lobby.
    return !LoginManager::tutorialOn && !waiting;
}

// Prints the lobby as it stands, then queues everything this visit will do. The order is what
// keeps taps reachable: tutorials, popups, drawn box, panels left open, claims, and the acts or
// the start of a run last.
void LobbyPlay::Look(bool pressPlay) {
    LobbyUI* lobby = LobbyUI::instance;
    // Set before the checks, so a look that found no lobby or no player still counts as done.
    looked = true;
    if (lobby == nullptr || LoginManager::player == nullptr) return;
    const Player& player = *LoginManager::player;
    const PlayerInfoUI* bar = lobby->playerInfoUI;
    print({{"event", "lobby"},
           {"stage", lobby->GetSelectStage()},
           {"progress", Shown(lobby->stageClearMapLabel)},
           {"checks", lobby->checkChain},
           {"stamina", bar != nullptr ? Shown(bar->staminaLabel) : std::to_string(player.stamina)},
           {"gold", player.GetGold()},
           {"jewels", player.GetJewel()},
           {"level", player.level},
           {"reloadAt", lobby->resetTimer != nullptr ? TimeServer::GetDateTimeString(lobby->resetTimer->endTime) : ""}});
    PrintRollOver();
    PrintEventSwitches();
    // A tutorial the entry started is read to its end first. Its end runs the entry checks it held
    // back, whose popups open a moment later; then the popups are confirmed.
    steps.push_back([this] { return AnswerTutorials(); });
    // `from` at -1 means the wait has not begun. If a tutorial was read and this step is first
    // tried at 12.0 seconds, it goes on at 13.0; with no tutorial it goes on at once. Unscaled
    // time keeps the wait independent of the game's time scale.
    steps.push_back([this, from = -1.0f]() mutable {
        if (LobbyUI::instance == nullptr) return true;
        if (tutorialRead) {
            if (from < 0) from = engine::Time::unscaledTime();
            if (engine::Time::unscaledTime() - from < kAfterTutorialSeconds) return false;
        }
        // A seven-day fly-in holds the roll-over back until it has landed.
        PrintRollOver();
        PrintEventSwitches();
        // This looks only at what is open at this moment, which is why the wait above has to come
        // first.
        ConfirmPopups();
        return true;
    });
    // The entry's popups stand over a box the tutorial opened; the panels below it wait for it.
    steps.push_back([this] { return !equipment.ShopDrawLeftOpen(); });
    // The helpers share this play's printer and tap report, and must have them before RunSteps is
    // called at the end of Look.
    equipment.print = print;
    equipment.onTap = onTap;
    // Goes to `queued`, not `steps`, so that a helper's next step runs before the claims already
    // waiting behind it.
    equipment.then = [this](InventoryPlay::Step step) { queued.push_back(std::move(step)); };
    // What the tutorials and the entry left open (the start bonus panel among them) would stand
    // over the banner and the event buttons.
    steps.push_back([this] { return ClaimStartBonus(); });
    // CloseLeftOpen is called now and returns the step to queue, whereas the lambdas around it
    // make their call on each try.
    steps.push_back(equipment.CloseLeftOpen());
    steps.push_back([this] { return ClaimMainQuest(); });
    steps.push_back([this] { return ClaimPanels(); });
    steps.push_back([this] { return ClaimPackages(); });
    steps.push_back([this] { return ClaimMailAndCalendar(); });
    modes.print = print;
    modes.onTap = onTap;
    modes.then = [this](ModesPlay::Step step) { queued.push_back(std::move(step)); };
    // These acts are for a visit that does not lead straight into a run.
    if (!pressPlay) {
        steps.push_back(modes.Rewards());
        steps.push_back(equipment.Acts());
    }
    // `--weapon` and `--skill`: the weapon and the book are taken up in the lobby; then the play's own
    // start runs, or with `--pick` the stage is picked and started on its screen, in place of the play
    // button.
    if (pressPlay && (startRun || pickStage > 0)) {
        // Weapon and book come first, then the check that they are worn, then the start, which
        // relies on that check's result.
        if (!weapon.empty()) steps.push_back(equipment.Weapon(weapon));
        if (!skillBook.empty()) steps.push_back(equipment.SkillBook(skillBook));
        if (!weapon.empty() || !skillBook.empty()) {
            steps.push_back([this] {
                if (LobbyUI::instance == nullptr || LoginManager::player == nullptr) return true;
                // The weapon asked for is compared with what equipment slot 1 holds.
                const auto worn = LoginManager::player->GetEquip(1);
                // One missing item is named: the weapon if it is not worn, otherwise the book.
                // With both absent the message names the weapon alone.
                std::string missing = !weapon.empty() && (worn == nullptr || worn->uid != weapon) ? weapon : "";
                if (missing.empty() && !skillBook.empty() && !InASlot(*LoginManager::player, skillBook)) missing = skillBook;
                if (!missing.empty()) {
                    // Keeps the start queued behind this step from running with other equipment
                    // than was asked for.
                    playRefused = true;
                    print({{"event", "stop"}, {"reason", "playRefused"}, {"message", "no " + missing}});
                }
                return true;
            });
        }
        if (pickStage > 0) {
            steps.push_back([this] {
                if (playRefused) return true;
                // Pick returns a step, which is run on the spot and whose answer becomes this
                // step's answer; after a false one, the next try asks Pick for a new step. Whether
                // the stage started comes through the callback, not through that answer.
                return modes.Pick(pickStage, pickHard, [this](bool started) {
                    if (!started) playRefused = true;
                    if (onPicked) onPicked(started, modes.refusal);
                })();
            });
        } else {
            steps.push_back([this] {
                // A run is started only from a standing lobby that nothing has refused; a false
                // answer from `startRun` is kept as a refusal.
                if (!playRefused && LobbyUI::instance != nullptr && !startRun()) playRefused = true;
                return true;
            });
        }
    } else if (pressPlay && tournament) {
        PressTournamentPlay();
    } else if (pressPlay && lobby->playButtonObj != nullptr) {
        // The last refusal is cleared just before the tap, so any text found afterwards belongs to
        // this tap.
        steps.push_back([this] {
            if (LobbyUI* shown = LobbyUI::instance) {
                LobbyUI::lastRefusal.clear();
                onTap("lobby", "play");
                Tap(shown->playButtonObj);
            }
            return true;
        });
        // The tap lands on a later frame: the start leaves the lobby, a refusal says why.
        steps.push_back([waited = false]() mutable { return std::exchange(waited, true); });
        // Three outcomes: the lobby is gone, so the run started and nothing is printed; the lobby
        // stands with a refusal text, which is passed on; or it stands without one.
        steps.push_back([this] {
            if (LobbyUI::instance != nullptr && !LobbyUI::lastRefusal.empty()) {
                playRefused = true;
                print({{"event", "stop"}, {"reason", "playRefused"}, {"message", LobbyUI::lastRefusal}});
            } else if (LobbyUI::instance != nullptr) {
                // Something over the lobby took the tap.
                playRefused = true;
                print({{"event", "stop"}, {"reason", "playNotStarted"}});
            }
            return true;
        });
    }
    RunSteps();
}

// Queues the way into a tournament: open its panel, wait for it to load, confirm what it granted,
// claim the tier rewards, press play, then print the start or the refusal. It only adds steps, so
// it must be called before Look runs the queue.
void LobbyPlay::PressTournamentPlay() {
    // As the mode panel's lock shows it, an account that has not unlocked tournaments cannot enter.
    if (!LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::TOURNAMENT))) {
        // The refusal is queued instead of printed here, so it comes after the popups and claims
        // already in the queue.
        steps.push_back([this] {
            playRefused = true;
            print({{"event", "stop"}, {"reason", "playRefused"}, {"message", "locked"}});
            return true;
        });
        return;
    }
    steps.push_back([this] {
        LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr || lobby->tournamentUI == nullptr) return true;
        onTap("lobby", "tournament");
        lobby->TournamentButtonClick();
        return true;
    });
    // The group loads and the payment's grant shows before play is pressed.
    steps.push_back([] {
        const LobbyUI* lobby = LobbyUI::instance;
        return lobby == nullptr || lobby->tournamentUI == nullptr || !lobby->tournamentUI->loading;
    });
    // Answers false three times and true on the fourth, giving a grant popup 9 frames to open
    // before the next step looks for it.
    steps.push_back([waited = 0]() mutable { return ++waited > 3; });
    steps.push_back([this] {
        ConfirmPopups();
        return true;
    });
    // The confirming steps queued by the step above run before this one; it then holds the queue
    // until the popup is gone.
    steps.push_back([this] {
        const LobbyUI* lobby = LobbyUI::instance;
        return lobby == nullptr || lobby->getItemPopup == nullptr || !lobby->getItemPopup->IsOpen();
    });
    steps.push_back([this] { return ClaimTierRewards(); });
    // Shared between the step that presses play and the one that prints the start. Both outlive
    // this function, so the flag is held by a shared pointer and not by reference.
    auto free = std::make_shared<bool>(false);
    steps.push_back([this, free] {
        LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr || lobby->tournamentUI == nullptr || lobby->tournamentUI->playButton == nullptr) return true;
        // Whether the entry is free is read before the tap, since the start may use the free count
        // up.
        const Player* player = LoginManager::player.get();
        *free = player != nullptr && player->tournamentFreeCount > 0;
        LobbyUI::lastRefusal.clear();
        onTap("tournament", "play");
        Tap(lobby->tournamentUI->playButton->gameObject());
        return true;
    });
    // The first try answers false and the second true, which leaves 3 frames for the tap to land
    // before its result is read.
    steps.push_back([waited = false]() mutable { return std::exchange(waited, true); });
    steps.push_back([this, free] {
        if (!LobbyUI::lastRefusal.empty()) {
            playRefused = true;
            print({{"event", "stop"}, {"reason", "playRefused"}, {"message", LobbyUI::lastRefusal}});
            return true;
        }
        // The row and the player may be null; zeros then keep the printed line's fields the same.
        const Player* player = LoginManager::player.get();
        const auto& row = LoginManager::nowTournament;
        print({{"event", "stageStart"},
               {"stage", row != nullptr ? row->stage : 0},
               {"started", true},
               {"tournament", true},
               {"free", *free},
               {"season", row != nullptr ? row->season : 0},
               {"week", TournamentData::NowWeek()},
               {"tier", player != nullptr ? player->tournamentTier : 0},
               {"stamina", player != nullptr ? player->stamina : 0}});
        return true;
    });
}

// The reward popups once their rewards are out, the package offers and the attendance panel, as the
// entry or a tutorial's end opened them.
void LobbyPlay::ConfirmPopups() {
    // Prints each popup found open and puts the steps that close it in `queued`, which RunSteps
    // places ahead of the rest once the calling step answers true. The order of the blocks is the
    // order in which the popups are closed, topmost first.
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || LoginManager::player == nullptr) return;
    const Player& player = *LoginManager::player;
    // The reward popups are confirmed once their rewards are out.
    const auto confirm = [this](RewardListPopup* popup, const char* name) {
        // The steps hold plain pointers to the lobby's popups, so each tests that the lobby still
        // stands before touching one.
        queued.push_back([this, popup, name] {
            if (LobbyUI::instance == nullptr) return true;
            if (popup->confirmButtonObj == nullptr || !popup->confirmButtonObj->activeInHierarchy()) return false;
            onTap("lobby", name);
            Tap(popup->confirmButtonObj);
            return true;
        });
        // The tap takes effect later; waiting for the popup to close keeps the next tap from
        // landing on it.
        queued.push_back([popup] { return LobbyUI::instance == nullptr || !popup->IsOpen(); });
    };
    if (LevelUpPopup* levelUp = lobby->levelUpRewardPopup; levelUp != nullptr && levelUp->IsOpen()) {
        // The popup shows no equipment cell: the lines its levels sent to the back end's grant.
        nlohmann::json equipment = nlohmann::json::array();
        for (const ConfirmPurchaseData& line : lobby->purchaseEquipList) {
            equipment.push_back({{"uid", line.uid}, {"count", line.num}, {"rarity", line.rarity}});
        }
        print({{"event", "grant"},
               {"popup", "levelUp"},
               {"level", Shown(levelUp->levelLabel)},
               {"items", Cells(*levelUp)},
               {"equipment", equipment},
               {"gold", player.GetGold()},
               {"jewels", player.GetJewel()}});
        confirm(levelUp, "levelUpConfirm");
    }
    if (GetItemPopup* received = lobby->getItemPopup; received != nullptr && received->IsOpen()) {
        print({{"event", "grant"}, {"popup", "itemsReceived"}, {"title", received->Title()}, {"items", Cells(*received)}});
        confirm(received, "itemsReceivedConfirm");
    }
    // The star-rating popup, which opens once after a win that leaves the stage progress at ten or
    // more: closed unrated, as its own close button leaves it.
    if (ReviewPopupObj* review = lobby->reviewPopup; review != nullptr && Open(review->ui)) {
        print({{"event", "review"}, {"stage", player.nowStage}});
        // Answers false even after a tap, so it is tried until the popup is closed. If closing the
        // rating page brings up the thanks page, the next try finds that page's own close button.
        queued.push_back([this, review] {
            if (LobbyUI::instance == nullptr || !Open(review->ui)) return true;
            const char* page = Open(review->noreviewUi) ? "UI/Thanks/CloseButton" : "UI/Rate/CloseButton";
            if (engine::Transform* close = review->gameObject()->transform().Find(page)) {
                onTap("lobby", "reviewClose");
                Tap(close->gameObject());
            }
            return false;
        });
    }
    // The offers stand below the reward popups and over the attendance panel.
    CloseOffers();
    if (AttendanceUI* attendance = lobby->attendanceUI; attendance != nullptr && attendance->IsOpen()) {
        print({{"event", "attendance"}, {"type", player.attendanceType}, {"day", player.attendanceCheck}});
        // Kept as a lambda because closing is queued either at once, when there is no day to
        // claim, or from the claim step after the claim has been printed.
        const auto close = [this, attendance] {
            queued.push_back([this, attendance] {
                if (LobbyUI::instance == nullptr) return true;
                if (engine::Transform* button = attendance->ui->transform().Find("CloseButton")) {
                    onTap("lobby", "attendanceClose");
                    Tap(button->gameObject());
                }
                return true;
            });
            // The close button is tapped once; this step then waits for the panel to go away.
            queued.push_back([attendance] { return LobbyUI::instance == nullptr || !attendance->IsOpen(); });
        };
        // The day the roll-over offers is claimed through its cell before the panel closes.
        AttendanceItemObj* day = attendance->NextCell();
        engine::Transform* cell = day != nullptr ? &day->transform() : nullptr;
        // With no cell, or one that is not marked as claimable, the panel is just closed. This
        // return leaves ConfirmPopups itself, so anything added after the attendance block would
        // be skipped here.
        if (cell == nullptr || day->getableObj == nullptr || !day->getableObj->activeSelf()) return close();
        // Taken before the cell is tapped, so a higher count later shows that the grant has come.
        const int grants = lobby->grantsShown;
        queued.push_back([this, cell] {
            if (LobbyUI::instance == nullptr) return true;
            onTap("lobby", "attendanceDay");
            Tap(cell->gameObject());
            return true;
        });
        // Ends on a new grant, on a claimed day, or on the 200th try, as the main quest claim
        // does. Without a claimed day, the last text the lobby showed is printed as the result.
        queued.push_back([this, attendance, grants, close, waited = 0]() mutable {
            LobbyUI* shown = LobbyUI::instance;
            if (shown == nullptr) return true;
            if (shown->grantsShown == grants && attendance->lastClaimDay == 0 && ++waited < kStepTries) return false;
            nlohmann::json line = {{"event", "claim"},
                                   {"panel", "attendance"},
                                   {"reason", static_cast<int>(ServerScriptManager::CSType::attendance)},
                                   {"day", attendance->lastClaimDay},
                                   {"result", attendance->lastClaimDay > 0 ? "claimed" : shown->lastTextPopup}};
            GetItemPopup* received = shown->getItemPopup;
            // Read once and used twice: for the printed cells and for whether a confirmation has
            // to be queued.
            const bool popup = received != nullptr && received->IsOpen();
            if (popup) line["lines"] = Cells(*received);
            print(line);
            if (popup) {
                // Queued before the panel's closing steps, because the reward popup stands over
                // the attendance panel and would take the tap meant for its close button.
                queued.push_back([this, received] {
                    if (LobbyUI::instance == nullptr) return true;
                    if (received->confirmButtonObj == nullptr || !received->confirmButtonObj->activeInHierarchy()) return false;
                    onTap("lobby", "itemsReceivedConfirm");
                    Tap(received->confirmButtonObj);
                    return true;
                });
                queued.push_back([received] { return LobbyUI::instance == nullptr || !received->IsOpen(); });
            }
            close();
            return true;
        });
    }
}
