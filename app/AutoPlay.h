#pragma once
#include "app/MapAheadView.h"
#include "app/TutorialPlay.h"
#include "engine/Object.h"

#include <functional>
#include <memory>

#include <optional>

class BuffShopUI;
class GameResultUI;
class GameUI;
class RevivalPopup;

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

// The main job's player: once a frame it looks at the way ahead and taps the in-run screen's
// buttons as a player would: jump before gaps and walls, attack on a cadence, take the revival
// offer, leave the shop and the result screen. It reads nothing of the run but those screens'
// buttons and the way ahead.
class AutoPlay {
public:
    // How far ahead the player looks from the runner's place, and how it answers what it sees.
    struct Sight {
        float range = 6;
        // Jump taps begin this far before a gap's edge, and before a rise (a low rise, up to
        // lowBlockHeight, later than a high one).
        float gapLead = 4.0f;
        float lowBlockLead = 3.0f;
        float highBlockLead = 3.5f;
        float lowBlockHeight = 1.0f;
        // Over a gap whose far side is this close the jump will make it: no more taps.
        float farSideNear = 1.0f;
        // Seconds between repeated jump taps, and how many one edge or rise gets at most.
        float retapEvery = 0.16f;
        int tapsPerEdge = 3;
        // Seconds a jump keeps the runner in the air at most.
        float airTime = 1.4f;
        // Seconds between attack taps, and between skill taps.
        float attackEvery = 0.3f;
        float skillEvery = 2.0f;
    };

    AutoPlay() = default;
    explicit AutoPlay(const Sight& sight) : sight(sight) {}
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;
    ~AutoPlay();

    // Plays from the next frame on, until destroyed.
    void Start();

    // Told of every tap on a screen other than the in-run buttons: the screen, the button and,
    // for a buff shop offer, the offered stage buff's uid (0 otherwise).
    std::function<void(const char* screen, const char* button, int buff)> onTap;

    // Reads and answers the run's tutorial pages; its lines go to tutorials.print.
    TutorialPlay tutorials;

    // What it did, for the main job's lines and for tests.
    int jumpTaps = 0;
    int attackTaps = 0;
    int skillTaps = 0;
    bool revivalTaken = false;
    bool revivalRefused = false;

private:
    void Frame();
    void PlayRun(GameUI& screen);
    void AnswerRevival(RevivalPopup& popup);
    // True while a tutorial page of the run holds the player.
    bool AnswerTutorials(GameUI& screen);
    void LeaveResult(GameResultUI& result);
    // Takes the first offer; in the ten-offer pick the first three, then confirms.
    void PickOffer(BuffShopUI& shop);
    // Taps a shown button; false while the pointer is still busy with the last tap.
    bool Tap(engine::UIButton* button);
    // The same, told to onTap when it is made.
    bool TapOn(const char* screen, const char* name, engine::UIButton* button, int buff = 0);
    // The runner's place and the stage root's, and the way ahead of the runner, for the scene
    // being played.
    bool SeeTheWay(float& runnerX, float& stageX);

    static constexpr int kTapFrames = 3;
    // Real seconds an open offer or a refused confirm is given before the next try.
    static constexpr double kOfferPatience = 1.0;

    Sight sight;
    bool started = false;
    // Set when this player is gone, so a frame posted before cannot reach it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int tapWait = 0;
    engine::Handle<engine::GameObject> stageRoot;
    std::optional<MapAheadView> view;
    // Scaled game time of the last jump tap and of the last look that wanted a jump, and the taps
    // given to the edge or rise in sight.
    double lastJump = -1e9;
    double lastNeed = -1e9;
    int needTaps = 0;
    // The stage-local x of the last rise the taps were for, and how far another must be from it.
    float lastFace = -1e9f;
    static constexpr float kSameFace = 0.5f;
    double lastAttack = -1e9;
    double lastSkill = -1e9;
    // Real time the revival offer was seen or last tried, and which of its ways were tried.
    double revivalSeen = -1;
    bool revivalPaid = false;
    bool revivalAd = false;
    bool skipTapped = false;
    double lastConfirm = -1e9;
};
