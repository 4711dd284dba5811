/*
 * Plays the mode screens as chains of small queued steps: a method taps a button, then queues a
 * wait and a follow-up through `then`. Picking a stage runs the swipe loop, presses the screen's
 * button and reports whether the run started. Collecting rewards handles the hard-mode cells
 * before the infinite-mode list, one reward a round until none is waiting. The swipe target and
 * the set of rewards already tried are members shared by those rounds, so the chains must run one
 * after another. A wait can end by giving up, so the steps after it look at the screen again.
 */
#include "app/ModesPlay.h"

#include "app/InventoryPlay.h"

#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "lobby/ModeUI.h"
#include "modes/HardListObj.h"
#include "modes/HardModeUI.h"
#include "modes/InfiniteModeRewardData.h"
#include "modes/InfiniteModeRewardObj.h"
#include "modes/InfiniteModeUI.h"
#include "modes/StageScrollRow.h"
#include "modes/StageSelectUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {

using Step = ModesPlay::Step;

// A swipe moves the row by at most this many cells, over this many pointer moves, then holds still
// so that its throw fades before the finger lifts.
constexpr int kCellsASwipe = 2;
constexpr int kSwipeMoves = 8;
constexpr int kHoldSteps = 8;
// Steps a screen is given to open, a grant to answer, before the player gives up on it.
constexpr int kWaitSteps = 100;

// A missing object counts as not shown, so optional buttons and dots can be passed without a
// check.
bool Shows(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

bool Unlocked(Player::UnlockContents content) { return LobbyUI::ContentUnlocked(static_cast<int>(content)); }

// Acts once, then answers on its next try: the act lands before the next step looks.
Step Once(std::function<void()> act) {
    // The flag lives in the step itself, so each step made here acts once on its own account.
    return [act = std::move(act), done = false]() mutable {
        if (done) return true;
        done = true;
        act();
        return false;
    };
}

// Waits until `ready` answers true, or gives up after a while.
Step Until(std::function<bool()> ready) {
    // The lobby is tested before `ready`, so a condition may use `LobbyUI::instance` without its
    // own check. Giving up also answers true, on the 101st failed try, so the next step cannot
    // take the condition as met.
    return [ready = std::move(ready), waits = 0]() mutable { return LobbyUI::instance == nullptr || ready() || ++waits > kWaitSteps; };
}

engine::Vector2 Screen(engine::Vector3 world) { return engine::Application::Current()->ui().WorldToScreen(world); }

// The row stands still on a cell and its button has finished growing back.
bool AtRest(const StageRowPanel& row) {
    // All of these must have settled before a swipe or a look, or `nowStage` would be read while
    // the row still moves.
    return !row.scrolling && !row.dragCheck && !row.clickStart && !row.dragStart && !engine::RoutineRunning(row.moveEndCoroutine) &&
           (row.buttonTween == nullptr || !row.buttonTween->enabled());
}

bool ButtonShown(const StageRowPanel& row) { return row.button != nullptr && Shows(row.button->gameObject()); }

engine::GameObject* CloseButtonOf(LobbyPanel* panel) {
    if (panel == nullptr || panel->ui == nullptr) return nullptr;
    engine::Transform* close = panel->ui->transform().Find("CloseButton");
    return close != nullptr ? close->gameObject() : nullptr;
}

// The items-received popup over the lobby, when it shows.
GetItemPopup* Received() {
    const LobbyUI* lobby = LobbyUI::instance;
    GetItemPopup* popup = lobby != nullptr ? lobby->getItemPopup : nullptr;
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

}  // namespace

void ModesPlay::Tapped(const char* screen, const char* button, engine::GameObject* target) {
    // The listener hears of the tap before it lands, while the screen is still as the player saw
    // it.
    if (onTap) onTap(screen, button);
    InventoryPlay::Tap(target);
}

// One drag: a press, the moves, a hold and a release, each a step of its own, then a wait for the
// row to rest and a return to `SwipeLook`, which measures what is left. The handle is copied, so
// the pointer steps keep to the row this swipe began with.
void ModesPlay::Swipe(int cells) {
    const engine::Handle<StageRowPanel> panel = swipeRow;
    // Filled by the press step but captured by the move steps, which are built before the press
    // has run; plain copies would hold the values from before it.
    auto from = std::make_shared<engine::Vector3>();
    auto unit = std::make_shared<engine::Vector3>();
    then(Once([panel, from, unit] {
        StageRowPanel* shown = panel.Get();
        // Stages count from 1 and the list from 0, so the centred stage must lie between 1 and the
        // list's size to serve as an index.
        if (shown == nullptr || shown->nowStage < 1 || shown->nowStage > static_cast<int>(shown->stageListObjs.size())) return;
        *from = shown->stageListObjs[static_cast<std::size_t>(shown->nowStage - 1)]->transform().position();
        // One local unit along the grid's x axis, measured in world space, so the drag fits the
        // row at whatever scale it is shown.
        const engine::Transform& grid = shown->stageListGrid->transform();
        *unit = grid.TransformPoint({1, 0, 0}) - grid.TransformPoint({0, 0, 0});
        engine::Input::PressPointer(Screen(*from));
    }));
    // Moving left brings the stages on the right to the middle.
    const float by = -StageScrollRow::kSpacing * static_cast<float>(cells);
    // Each target is measured from the press point, not from the previous move. For two cells the
    // first move stands a quarter of a cell spacing to the left, the fourth a whole one and the
    // eighth two.
    for (int i = 1; i <= kSwipeMoves; ++i) {
        then(Once([from, unit, at = by * static_cast<float>(i) / kSwipeMoves] { engine::Input::MovePointer(Screen(*from + *unit * at)); }));
    }
    // Answers false eight times and true on the ninth try, with the pointer left where the last
    // move put it.
    then([holds = 0]() mutable { return ++holds > kHoldSteps; });
    then(Once([] { engine::Input::ReleasePointer(); }));
    then(Until([panel] { return panel.Get() == nullptr || AtRest(*panel.Get()); }));
    then([this] {
        SwipeLook();
        return true;
    });
}

// Keeps the target in members that the later rounds read, so a second call before `done` has run
// would replace the first one's target and callback. The first look waits for the row to rest,
// because it starts from the centred stage.
void ModesPlay::SwipeTo(StageRowPanel* row, int stage, std::function<void()> done) {
    swipeRow = row;
    swipeStage = stage;
    swipes = 0;
    swipeDone = std::move(done);
    const engine::Handle<StageRowPanel> panel(row);
    then(Until([panel] { return panel.Get() == nullptr || AtRest(*panel.Get()); }));
    then([this] {
        SwipeLook();
        return true;
    });
}

// One round of the swipe loop. With stage 7 wanted and 2 centred, swipes that land as aimed go two
// cells to 4, two to 6 and one to 7, where `done` runs. It also runs when the row is gone, blocked
// or out of swipes, so the callback has to check which stage is centred.
void ModesPlay::SwipeLook() {
    StageRowPanel* shown = swipeRow.Get();
    // A row that is gone counts as already there: the difference becomes 0 and `done` runs without
    // another swipe.
    const int centred = shown != nullptr ? shown->nowStage : swipeStage;
    const int cells = std::clamp(swipeStage - centred, -kCellsASwipe, kCellsASwipe);
    // The null test comes first, so the row's limits are not read without a row.
    const bool blocked = shown == nullptr || (cells > 0 && centred >= shown->maxStage) || (cells < 0 && centred <= 1);
    // The swipe count ends the loop even when the row does not follow the pointer.
    if (cells != 0 && !blocked && swipes <= shown->maxStage) {
        ++swipes;
        Swipe(cells);
        return;
    }
    // Moved out and emptied before the call, because the callback may go on to another `SwipeTo`,
    // which stores its own callback in the same member.
    std::function<void()> done = std::move(swipeDone);
    swipeDone = nullptr;
    if (done) done();
}

void ModesPlay::Refuse(const std::string& why, const std::function<void(bool started)>& started) {
    // Set before the callback runs, so the callback can already read the reason.
    refusal = why;
    started(false);
}

// The step answers true on its first try; the rest of the pick goes on in the steps it queues.
// `started` is copied from closure to closure because those steps run after this one has ended.
ModesPlay::Step ModesPlay::Pick(int stage, bool hard, std::function<void(bool started)> started) {
    return [this, stage, hard, started = std::move(started)] {
        refusal.clear();
        LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr) return true;
        if (hard && !Unlocked(Player::UnlockContents::HARDMODE)) {
            Refuse("locked", started);
            return true;
        }
        StageRowPanel* row = hard ? static_cast<StageRowPanel*>(lobby->hardStageUI) : lobby->stageSelectUI;
        engine::GameObject* opener = hard ? (lobby->hardModeButton != nullptr ? lobby->hardModeButton->gameObject() : nullptr)
                                          : engine::FindChild(lobby->gameObject(), "StageButton");
        if (row == nullptr || opener == nullptr) {
            Refuse("no stage picker", started);
            return true;
        }
        const char* screen = hard ? "hardMode" : "stageSelect";
        Tapped("lobby", screen, opener);
        const engine::Handle<StageRowPanel> panel(row);
        then(Until([panel] { return panel.Get() == nullptr || panel.Get()->IsOpen(); }));
        then([this, panel, stage, hard, started, screen] {
            StageRowPanel* shown = panel.Get();
            // The wait may have given up, so the panel is tested again before its row is used.
            if (shown == nullptr || !shown->IsOpen()) {
                Refuse("no stage picker", started);
                return true;
            }
            // Read before any swipe, so the printed line can show where the row stood when the
            // screen opened.
            const int from = shown->nowStage;
            SwipeTo(shown, stage, [this, panel, stage, hard, started, screen, from] {
                StageRowPanel* rested = panel.Get();
                const int centred = rested != nullptr ? rested->nowStage : 0;
                print({{"event", "stagePick"}, {"screen", screen}, {"stage", stage}, {"from", from}, {"centred", centred},
                       {"open", rested != nullptr && !rested->Locked(centred)}});
                // The row may have stopped short. With stage 12 wanted and a row that ends at 10,
                // the centred stage stays 10 and the refusal reads "no stage 12".
                if (rested == nullptr || centred != stage) return Refuse("no stage " + std::to_string(stage), started);
                // Being centred is not enough: a locked stage, or one for which the row shows no
                // button, is refused before anything is pressed.
                if (rested->Locked(centred) || !ButtonShown(*rested)) return Refuse("Stage lock", started);
                Press(hard, stage, started);
            });
            return true;
        });
        return true;
    };
}

void ModesPlay::Press(bool hard, int stage, std::function<void(bool started)> started) {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr) return;
    // Emptied first, so that a reason found later belongs to this press and not to an earlier one.
    LobbyUI::lastRefusal.clear();
    // The start leaves the lobby on a later frame; a refusal says why.
    const auto report = [this, started] {
        // A start needs both signs: no refusal text, and the game scene named as the next one.
        // When both are missing the reason given is "playNotStarted".
        const bool went = LobbyUI::lastRefusal.empty() && LoadingSceneController::nextScene == "Game";
        if (!went) refusal = LobbyUI::lastRefusal.empty() ? "playNotStarted" : LobbyUI::lastRefusal;
        started(went);
    };
    if (hard) {
        // A "Game" left from an earlier run would read as a start, so the name is emptied just
        // before the tap that should set it.
        LoadingSceneController::nextScene.clear();
        Tapped("hardMode", "play", lobby->hardStageUI->button->gameObject());
        // The empty act still takes two tries, which gives the tap time to land before the report
        // looks.
        then(Once([] {}));
        then([report] {
            report();
            return true;
        });
        return;
    }
    const engine::Handle<StageSelectUI> picker(lobby->stageSelectUI);
    Tapped("stageSelect", "select", lobby->stageSelectUI->button->gameObject());
    then(Until([picker] { return picker.Get() == nullptr || !picker.Get()->IsOpen(); }));
    // Play starts from the lobby's selected stage, so it is tapped only if the picker really
    // handed over the wanted one.
    then(Once([this, stage] {
        LobbyUI* shown = LobbyUI::instance;
        if (shown == nullptr || shown->selectStage != stage) return;
        LoadingSceneController::nextScene.clear();
        Tapped("lobby", "play", shown->playButtonObj);
    }));
    then([report] {
        report();
        return true;
    });
}

// A panel already gone or closed is not tapped, and `next` still runs. It also runs when the wait
// gives up, so it must not rely on the panel being closed.
void ModesPlay::Close(const char* screen, LobbyPanel* panel, std::function<void()> next) {
    const engine::Handle<LobbyPanel> shown(panel);
    then(Once([this, screen, shown] {
        if (LobbyPanel* open = shown.Get(); open != nullptr && open->IsOpen()) Tapped(screen, "close", CloseButtonOf(open));
    }));
    then(Until([shown] { return shown.Get() == nullptr || !shown.Get()->IsOpen(); }));
    then([next = std::move(next)] {
        if (next) next();
        return true;
    });
}

ModesPlay::Step ModesPlay::Rewards() {
    return [this] {
        const LobbyUI* lobby = LobbyUI::instance;
        if (lobby == nullptr) return true;
        // The hard-mode pass goes on to the infinite rewards by itself when it ends, so one of the
        // two calls below is enough.
        const bool hardWaits = lobby->hardModeButton != nullptr && Shows(lobby->hardModeButton->gameObject()) &&
                               Unlocked(Player::UnlockContents::HARDMODE) && Shows(lobby->hardModeRedDotObj);
        if (hardWaits) {
            HardRewards();
        } else {
            InfiniteRewards();
        }
        return true;
    };
}

void ModesPlay::HardRewards() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || lobby->hardStageUI == nullptr) return InfiniteRewards();
    // The set holds stages in this pass and reward uids in the infinite one, so each pass empties
    // it before its first round.
    claimed.clear();
    Tapped("lobby", "hardMode", lobby->hardModeButton->gameObject());
    const engine::Handle<HardModeUI> panel(lobby->hardStageUI);
    then(Until([panel] { return panel.Get() == nullptr || panel.Get()->IsOpen(); }));
    then([this] {
        NextHardReward();
        return true;
    });
}

// One round: it picks the lowest stage with a lit dot not yet tried, centres it, taps its gift
// box, prints the result, confirms the popup and comes back here. With nothing left it closes the
// screen and moves on to the infinite rewards.
void ModesPlay::NextHardReward() {
    HardModeUI* shown = LobbyUI::instance != nullptr ? LobbyUI::instance->hardStageUI : nullptr;
    if (shown == nullptr || !shown->IsOpen()) return InfiniteRewards();
    const HardListObj* waiting = nullptr;
    for (int stage = 1; stage <= shown->maxStage && waiting == nullptr; ++stage) {
        const HardListObj* cell = shown->Cell(stage);
        if (cell != nullptr && claimed.count(stage) == 0 && Shows(cell->rewardButtonRedDot)) waiting = cell;
    }
    if (waiting == nullptr) return Close("hardMode", shown, [this] { InfiniteRewards(); });
    const int stage = waiting->stage;
    // Marked before the attempt rather than after a success. A refused claim, or a cell that could
    // not be centred, may keep its dot lit, and without the mark the rounds would pick it again
    // without end.
    claimed.insert(stage);
    // The cell is brought to the middle of the row, then its gift box is tapped.
    SwipeTo(shown, stage, [this, stage] {
        // The screen and the cell are looked up afresh, since the swipe took many steps and either
        // may be gone by now.
        HardModeUI* rested = LobbyUI::instance != nullptr ? LobbyUI::instance->hardStageUI : nullptr;
        HardListObj* cell = rested != nullptr ? rested->Cell(stage) : nullptr;
        if (cell == nullptr || rested->nowHardStage != stage) return NextHardReward();
        // Kept from before the tap: a different text afterwards is the sign that the claim was
        // answered with a message instead of items.
        const std::string toast = LobbyUI::instance->lastTextPopup;
        Tapped("hardMode", "reward", cell->rewardButton->gameObject());
        // The profile decides whether the claim went through, not the popup: a state of 2 for the
        // stage counts as taken, and a stage without an entry does not.
        const auto paid = [stage] {
            const Player* player = LoginManager::player.get();
            const int* state = player != nullptr ? player->hardModeRewardDic.Find(stage) : nullptr;
            return state != nullptr && *state == 2;
        };
        // Ends on either answer, the paid reward with its popup open or a new message.
        then(Until([paid, toast] { return (paid() && Received() != nullptr) || LobbyUI::instance->lastTextPopup != toast; }));
        then([this, stage, paid] {
            // Asked again because the wait may have ended on a message or by giving up; the line
            // then carries the lobby's last text as its result.
            const bool taken = paid();
            nlohmann::json line{{"event", "claim"},
                                {"panel", "hardMode"},
                                {"reason", static_cast<int>(ServerScriptManager::CSType::post)},
                                {"stage", stage},
                                {"result", taken ? "claimed" : (LobbyUI::instance != nullptr ? LobbyUI::instance->lastTextPopup : "")}};
            if (const GetItemPopup* received = Received()) line["lines"] = InventoryPlay::Cells(*received);
            print(line);
            ConfirmReceived([this] { NextHardReward(); });
            return true;
        });
    });
}

// Without a popup nothing is tapped and `next` still runs, so a refused claim also leads on to the
// next round.
void ModesPlay::ConfirmReceived(std::function<void()> next) {
    then(Until([] {
        const GetItemPopup* received = Received();
        return received == nullptr || Shows(received->confirmButtonObj);
    }));
    then(Once([this] {
        if (const GetItemPopup* received = Received()) Tapped("lobby", "itemsReceivedConfirm", received->confirmButtonObj);
    }));
    then(Until([] { return Received() == nullptr; }));
    then([next = std::move(next)] {
        next();
        return true;
    });
}

void ModesPlay::InfiniteRewards() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || lobby->modeUI == nullptr || lobby->infiniteModeUI == nullptr || lobby->infiniteDungeonButton == nullptr) return;
    // The run just played, or a dot on the lobby's button, sends the player to the rewards.
    const bool afterARun = LoginManager::stageMode == StageMode::INFINITE;
    // Either dot is enough to send the player in.
    const bool dot = Shows(lobby->infiniteModeRedDotObj) || Shows(lobby->arenaRedDotObj);
    // Content still locked or a hidden button ends the pass here, with no tap and nothing queued.
    if (!Unlocked(Player::UnlockContents::INFINITEDUNGEON) || !Shows(lobby->infiniteDungeonButton->gameObject()) || !(afterARun || dot)) return;
    claimed.clear();
    // Forgets the previous pass, so an entry out of view may have the screen opened again for it
    // once more.
    reopenedFor = 0;
    Tapped("lobby", "infiniteMode", lobby->infiniteDungeonButton->gameObject());
    const engine::Handle<ModeUI> modes(lobby->modeUI);
    then(Until([modes] { return modes.Get() == nullptr || modes.Get()->IsOpen(); }));
    then([this] {
        OpenDistanceRewards();
        return true;
    });
}

// Reached from the lobby and again from `NextDistanceReward`, which closes only the infinite
// screen, so that the mode panel is still there to tap.
void ModesPlay::OpenDistanceRewards() {
    ModeUI* shown = LobbyUI::instance != nullptr ? LobbyUI::instance->modeUI : nullptr;
    if (shown == nullptr || !shown->IsOpen()) return;
    // The mode panel lights its infinite dot only once tournaments are open: the player goes on
    // to the infinite screen whatever it shows.
    Tapped("mode", "infinite", engine::FindChild(shown->ui, "InfiniteButton"));
    then(Until([] { return LobbyUI::instance->infiniteModeUI == nullptr || LobbyUI::instance->infiniteModeUI->IsOpen(); }));
    then([this] {
        NextDistanceReward();
        return true;
    });
}

// One round over the infinite list, built like the hard-mode one: the first entry with a lit dot
// not yet tried is tapped, reported and confirmed, and the method runs again until no entry is
// waiting.
void ModesPlay::NextDistanceReward() {
    LobbyUI* lobby = LobbyUI::instance;
    InfiniteModeUI* open = lobby != nullptr ? lobby->infiniteModeUI : nullptr;
    if (open == nullptr || !open->IsOpen()) return;
    InfiniteModeRewardObj* waiting = nullptr;
    for (InfiniteModeRewardObj* entry : open->infiniteModeRewardList) {
        if (entry->data != nullptr && claimed.count(entry->data->uid) == 0 && Shows(entry->redDotObj)) {
            waiting = entry;
            break;
        }
    }
    // The infinite screen closes first, then the mode panel it was opened from; no further step
    // follows, which ends the pass.
    if (waiting == nullptr) return Close("infiniteMode", open, [this] { Close("mode", LobbyUI::instance != nullptr ? LobbyUI::instance->modeUI : nullptr); });
    const int uid = waiting->data->uid;
    // An entry below the list's view cannot be tapped: the screen opened again shows the first
    // waiting reward.
    const bool inView = open->rewardPanel == nullptr || open->rewardPanel->IsVisible(waiting->getButton->transform().position());
    // One reopening for each entry in a row keeps this from looping. If uid 7 is out of view,
    // `reopenedFor` becomes 7 and the screen opens again; if it is still out of view then, the two
    // are equal and the entry is tapped anyway.
    if (!inView && reopenedFor != uid) {
        reopenedFor = uid;
        return Close("infiniteMode", open, [this] { OpenDistanceRewards(); });
    }
    // Copied now, because the line is printed some steps later and should not depend on the list
    // entry still being there.
    const int mark = waiting->data->score;
    claimed.insert(uid);
    const std::string toast = lobby->lastTextPopup;
    Tapped("infiniteMode", "reward", waiting->getButton->gameObject());
    // Here a check value of 1 marks the reward as taken, unlike the 2 of the hard-mode states.
    const auto paid = [uid] {
        const Player* player = LoginManager::player.get();
        return player != nullptr && player->GetInfiniteModeRewardCheck(uid) == 1;
    };
    then(Until([paid, toast] { return (paid() && Received() != nullptr) || LobbyUI::instance->lastTextPopup != toast; }));
    then([this, uid, mark, paid] {
        const Player* player = LoginManager::player.get();
        const bool taken = paid();
        nlohmann::json line{{"event", "claim"},
                            {"panel", "infiniteMode"},
                            {"reason", static_cast<int>(ServerScriptManager::CSType::infiniteMode)},
                            {"reward", uid},
                            {"distance", mark},
                            {"best", player != nullptr ? player->infiniteModeDistance : 0},
                            {"result", taken ? "claimed" : (LobbyUI::instance != nullptr ? LobbyUI::instance->lastTextPopup : "")}};
        if (const GetItemPopup* received = Received()) line["lines"] = InventoryPlay::Cells(*received);
        print(line);
        ConfirmReceived([this] { NextDistanceReward(); });
        return true;
    });
}
