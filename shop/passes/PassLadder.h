#pragma once
#include "events/GrantLines.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class LobbyUI;
class Player;

// What the growth packages, the hunting pass and the stage pass share: rows that open at a
// threshold (a player level, a kill count, a stage) and carry up to three rewards, on a free track
// and two bought tracks; each bought track opened for good by one real-money product whose purchase
// grants nothing by itself; each reward claimed once when its row is open and, on a bought track,
// its product bought. The bought flags and claim maps are the profile's pass records.
class PassLadder {
public:
    // Tracks, as the reward cells name them.
    static constexpr int kFree = 1;
    static constexpr int kCharged1 = 2;
    static constexpr int kCharged2 = 3;
    // A claim's checks, in the order they run.
    enum class Claim { OK, NEED_BUY, NEED_THRESHOLD, ALREADY };

    struct Rung {
        int uid = 0;
        int threshold = 0;
        // By track - 1: free, first bought, second bought.
        std::array<std::string, 3> rewardUid;
        std::array<int, 3> quantity{};
        std::array<bool, 3> gain{};
    };

    // The ladders of the game: growth tab 1 or 2, the hunting pass, stage pass tab 1 to 3; their
    // rows in table order with the claims the profile records.
    static PassLadder Growth(int tab);
    static PassLadder Hunting();
    static PassLadder Stage(int tab);

    // Open rules at the profile's progress.
    static bool LevelReached(int level);
    static bool HuntPassed(int hunt);
    static bool StageCleared(int stage);
    static bool StageBelowCurrent(int stage);
    // The profile's kill count: its KILLENEMY achievement counter, 0 when it has none.
    static int KillCount();

    bool Open(const Rung& rung) const { return open(rung.threshold); }
    bool Bought(int track) const;
    // Its product's purchase opened a bought track.
    void SetBought(int track);
    bool Locked(const Rung& rung, int track) const;
    bool Claimable(const Rung& rung, int track) const;
    // Some reward waits: a row the dot's rule reaches, with an unclaimed reward on a track it may take.
    bool RedDot() const;
    Claim Check(const Rung& rung, int track) const;
    // The product that opens a bought track.
    int Product(int track) const { return products[static_cast<std::size_t>(track - kCharged1)]; }
    // The column of the last open row; -1 when none is open.
    int OpenIndex() const;
    Rung* Find(int uid);

    // Takes one reward: marks it claimed (in the ladder and the profile's map) and grants its lines
    // through the lobby's shared grant under the attendance reason. A reward whose grant makes
    // equipment asks the grant record first, and takes nothing when refused. `claimed` runs once the
    // mark is made. False when the row is not on the ladder or the reward was taken already.
    bool GetReward(LobbyUI& lobby, int uid, int track, std::function<void()> claimed);
    // The grant lines of a reward: a box's items drawn one by one from its first catalog; an item of
    // another kind as one line; an equipment uid makes no line.
    static GrantLines Lines(const std::string& uid, int quantity);

    int record = 0;
    std::vector<Rung> rungs;
    std::array<int, 2> products{};
    std::function<bool(int threshold)> open;
    // The rule of the red dot, where it differs from the open rule.
    std::function<bool(int threshold)> dotOpen;
};
