#pragma once
#include "app/InventoryPlay.h"
#include "app/ModesPlay.h"

#include <deque>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The main job's player in the lobby: once the lobby has made its panels and run its entry checks,
// it reports what the checks did, confirms what opened (the level-up and items-received popups once
// their rewards are out, the attendance panel) and, when no run was played yet in this play, taps
// the play button, as a new player would; back after a run, it takes the mode rewards that wait and
// does its acts on the equipment screens. It touches the lobby only through what it shows and its buttons.
class BingoEventUI;
class TutorialPlay;

class LobbyPlay {
public:
    LobbyPlay() = default;
    LobbyPlay(const LobbyPlay&) = delete;
    LobbyPlay& operator=(const LobbyPlay&) = delete;
    ~LobbyPlay();
    // The lines the lobby's acts print.
    std::function<void(const nlohmann::json&)> print;
    // Reads and answers the lobby's tutorial pages; the run's player shares it, so each clear
    // and unlock prints once.
    TutorialPlay* tutorials = nullptr;
    // The driver's taps, as "tap" lines print them.
    std::function<void(const char* screen, const char* button)> onTap;
    // When set, the lobby entered before the play's first run starts it through this in place of
    // the play button (false: refused), once the weapon of the uid `weapon` and the skill book of
    // the uid `skillBook`, when asked for, are equipped.
    std::function<bool()> startRun;
    std::string weapon;
    std::string skillBook;
    // When set, the lobby entered before the play's first run picks this stage on the stage picker
    // (with `pickHard`, the hard-mode screen) and starts it with the screen's button, in place of the
    // play button; `onPicked` hears whether it started, or why not.
    int pickStage = 0;
    bool pickHard = false;
    std::function<void(bool started, const std::string& refusal)> onPicked;

    // Called when the "Lobby" scene is built: looks a few frames later. Before the play's first
    // run it presses play, after one it does the equipment acts.
    void Start(bool pressPlay);
    // The lobby has been looked at and every step of the player is done.
    bool Done() const { return looked && steps.empty(); }
    bool looked = false;
    // The play button was tapped and the lobby refused the start, or a step got stuck.
    bool playRefused = false;
    // Play presses the tournament screen's button instead: the lobby's tournament button opens the
    // screen, which pays the unpaid placements and loads the group first.
    bool tournament = false;

private:
    void Look(bool pressPlay);
    // Taps the open page of a lobby tutorial; true once no tutorial runs or waits to start.
    bool AnswerTutorials();
    void ConfirmPopups();
    // The package offers the entry opened, each printed and closed; the discount offer's free day
    // is taken.
    void CloseOffers();
    // The rewards the season pass and the pass pages hold, claimed from their cells, and the
    // first-buy bonus once a purchase made it claimable.
    bool ClaimPackages();
    // An "eventSwitch" line for each run of the lobby's event switch not printed yet.
    void PrintEventSwitches();
    std::size_t eventSwitchesPrinted = 0;
    void PrintRollOver();
    // Taps the main quest banner when its step is finished and prints the "claim" line.
    bool ClaimMainQuest();
    // Opens the achievement, coin event, seven-day and bingo panels that have something to claim,
    // taps each finished row as a player would and prints a "claim" line for each claim.
    bool ClaimPanels();
    // The start bonus panel the entry opened: picks the first gift and confirms, or, its wait over,
    // receives it; a "claim" line for each.
    bool ClaimStartBonus();
    // Opens the mail box when it lists a mail not taken yet and claims them all, then the event attendance
    // calendar when its tab button's dot is lit and claims the day due through its cell.
    bool ClaimMailAndCalendar();
    // On the tournament screen: when its reward button's dot is lit, opens the reward popup, claims
    // each open tier reward from its tab and prints a "claim" line for each, then closes it.
    bool ClaimTierRewards();
    // Opens a panel from its button on a screen, taps its finished rows, one a step, then closes it;
    // while `busy` answers true (an effect running) it waits.
    void ClaimRows(const char* panel, engine::GameObject* opener, std::function<bool()> open,
                   std::function<engine::GameObject*()> nextRow, std::function<void()> report,
                   std::function<engine::GameObject*()> close, std::function<bool()> busy = {},
                   const char* screen = "lobby");
    // The bingo board's next tap: a reached mission in its list (the list opened first, closed
    // after), a line or count reward to take, a ticket to use.
    static engine::GameObject* NextBingoTap(BingoEventUI& board);
    // The steps that open the tournament screen, confirm its payment, claim its tier rewards and press
    // its play button.
    void PressTournamentPlay();
    bool rollOverPrinted = false;
    // Runs the first step every few frames until it answers true, then the next.
    void RunSteps();
    std::deque<std::function<bool()>> steps;
    // Queued by the running step, to run right after it.
    std::deque<std::function<bool()>> queued;
    InventoryPlay equipment;
    ModesPlay modes;
    int tries = 0;
    // Set by a step that moved on without finishing, so it is given its tries anew.
    bool progressed = false;
    // A lobby tutorial's page was read in this lobby.
    bool tutorialRead = false;
};
