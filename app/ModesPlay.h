#pragma once
#include "engine/Object.h"

#include <functional>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

class LobbyPanel;
class StageRowPanel;

namespace engine {
class GameObject;
}

// The main job's player on the mode screens, through what they show and their buttons: it drags
// the stage picker's or the hard-mode screen's row to a stage and presses the screen's button, and
// back after a run it takes the hard-mode rewards and the infinite-mode distance rewards whose dots
// are lit. Each act prints a line.
class ModesPlay {
public:
    // A step is tried every few frames until it answers true.
    using Step = std::function<bool()>;

    std::function<void(const nlohmann::json&)> print;
    std::function<void(const char* screen, const char* button)> onTap;
    // Queues a step to run right after the one running now, before the steps queued after it.
    std::function<void(Step)> then;

    // Opens the stage picker (with `hard`, the hard-mode screen) through its lobby button, swipes its
    // row until the stage stands in the middle and presses the screen's button: the picker's select
    // and then the lobby's play, or the hard-mode screen's play. `started` hears whether the run
    // started; a stage the row cannot show open, or a locked hard mode, is refused with the reason
    // in `refusal`.
    Step Pick(int stage, bool hard, std::function<void(bool started)> started);
    std::string refusal;

    // Back after a run: the cleared hard stages' gift boxes whose dots are lit, then, after an
    // infinite run or when the lobby's infinite button wears a dot, the infinite screen through the
    // mode panel and the distance rewards whose dots are lit there.
    Step Rewards();

private:
    void Tapped(const char* screen, const char* button, engine::GameObject* target);
    // Swipes the row toward the stage until it stands in the middle or the row goes no further
    // that way, then runs `done`.
    void SwipeTo(StageRowPanel* row, int stage, std::function<void()> done);
    void SwipeLook();
    void Swipe(int cells);
    engine::Handle<StageRowPanel> swipeRow;
    int swipeStage = 0;
    int swipes = 0;
    std::function<void()> swipeDone;

    void Press(bool hard, int stage, std::function<void(bool started)> started);
    void Refuse(const std::string& why, const std::function<void(bool started)>& started);

    void HardRewards();
    void NextHardReward();
    void InfiniteRewards();
    // From the open mode panel, the infinite screen, which scrolls its list to the first waiting
    // reward as it opens; then its rewards.
    void OpenDistanceRewards();
    void NextDistanceReward();
    std::set<int> claimed;
    // The reward the screen was last opened again for, its entry having been out of the list's view.
    int reopenedFor = 0;
    // Confirms the items-received popup once its items are out, then runs `next`.
    void ConfirmReceived(std::function<void()> next);
    // Taps the panel's close button and waits until it has closed, then runs `next`.
    void Close(const char* screen, LobbyPanel* panel, std::function<void()> next = {});
};
