#pragma once
#include "app/MapAheadView.h"
#include "app/TutorialPlay.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <optional>
#include <string>
#include <vector>

class BuffShopUI;
class CircleTimerButton;
class GameUIButtons;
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
        // Seconds between attack taps.
        float attackEvery = 0.3f;
        // Game seconds the scroll may stand with no enemy in sight before the player jumps to get
        // out, between those jumps, and with no progress at all before it gives the run up.
        float standStill = 2.0f;
        float unstickEvery = 0.6f;
        float stuckAfter = 30.0f;
        // How far ahead of (and above or below) the character an enemy stands in front of it.
        float enemyFront = 3.0f;
        // A duel ring is tapped when it has shrunk to the middle between its circles, give or
        // take up to this share of the space between them.
        float ringError = 1.0f;
        // Guard taps: an enemy this far in front that winds up its strike is answered this many
        // game seconds after the wind-up shows (the strike lands about half a second after it);
        // a shot flying at the character is answered when it is this many seconds away. The hand
        // draws each within its bounds, so some taps parry, some guard and some come too late.
        float strikeReach = 3.0f;
        float strikeTapEarliest = 0.1f;
        float strikeTapLatest = 0.65f;
        float shotTapEarliest = -0.1f;
        float shotTapLatest = 0.45f;
        // How far above or below the character's middle a shot still flies at it, and how near an
        // enemy's body comes before it strikes the character (bodies are answered as shots are).
        float shotHeight = 1.5f;
        float bodyReach = 1.0f;
        // Game seconds a guard is held after its tap (the guard's length): no air attack or skill
        // press cuts it short, only a jump the way asks for.
        float guardHold = 0.5f;
        // Air attacks, while the way ahead asks for no jump: an enemy up to riseReach ahead that
        // stands riseLow to riseHigh above the character's feet is jumped at (the first jump is
        // the rising attack); once up, one up to frontReach ahead within frontHeight of the
        // character's middle gets the air jump, the forward attack.
        float riseReach = 4.0f;
        float riseLow = 1.5f;
        float riseHigh = 5.0f;
        float frontReach = 3.5f;
        float frontHeight = 1.2f;
    };

    // Where a run stood still for good: the map under the character, its place on the stage and
    // the game time.
    struct Stuck {
        std::string map;
        float place = 0;
        double time = 0;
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
    // Within onTap: why the player made that pick (a buff shop offer's), else null.
    const char* TapWhy() const { return tapWhy; }

    // Told of each duel ring once it is answered or gone: its number in the duel, and whether the
    // tap hit it.
    std::function<void(int ring, bool hit)> onDuel;

    // Told once the revival offer has closed: the way taken (jewels, ad, or none when it was given
    // up untried) and whether the run was revived.
    std::function<void(const char* way, bool revived)> onRevival;

    // Reads and answers the run's tutorial pages; its lines go to tutorials.print.
    TutorialPlay tutorials;

    // What it did, for the main job's lines and for tests.
    int jumpTaps = 0;
    int attackTaps = 0;
    int skillTaps = 0;
    int guardTaps = 0;
    // Jump taps made for an enemy in the air (also counted in jumpTaps).
    int airAttackTaps = 0;
    bool revivalTaken = false;
    bool revivalRefused = false;
    // Set once the run has made no progress for stuckAfter game seconds.
    std::optional<Stuck> stuck;

private:
    void Frame();
    void PlayRun(GameUI& screen);
    void AnswerRevival(RevivalPopup& popup);
    // True while a tutorial page of the run holds the player.
    bool AnswerTutorials(GameUI& screen);
    void LeaveResult(GameResultUI& result);
    // Taps the duel's rings as they shrink; true while a ring is up.
    bool AnswerRings(GameUI& screen);
    // Takes the offer a player would (see PickOffer); in the ten-offer pick the first three, then
    // confirms.
    void PickOffer(BuffShopUI& shop);
    // Taps a shown button; false while the pointer is still busy with the last tap.
    bool Tap(engine::UIButton* button);
    // The same, told to onTap when it is made.
    bool TapOn(const char* screen, const char* name, engine::UIButton* button, int buff = 0, const char* why = nullptr);
    // The runner's place and the stage root's, and the way ahead of the runner, for the scene
    // being played.
    bool SeeTheWay(float& runnerX, float& stageX);
    // Marks progress (the scroll moved, or a boss fight holds it) and, when there has been none
    // for a while and no enemy stands in front, taps a jump; true when it tapped.
    bool WatchProgress(double now, float runnerX, float stageX, engine::UIButton* jump);
    // Looks at the enemies' wind-ups and shots coming at the character and taps guard when the
    // hand's timing says; true when it tapped.
    bool WatchStrikes(double now, engine::UIButton* guard);
    // Looks at the enemies ahead above the ground and taps jump to meet one in the air; true
    // when it tapped.
    bool WatchAir(double now, engine::UIButton* jump);
    // The skill button's glow shows on the in-run panel: a press would start the skill.
    static bool SkillLit(const engine::GameObject* panel);
    // The name of the placed map under the world x.
    std::string MapAt(float x) const;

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
    // The jump that an air jump, the forward attack, was tapped in.
    double lastFrontJump = -1e9;
    double lastAttack = -1e9;
    double lastGuard = -1e9;
    // The stage root's x at the last progress, and the game time of it and of the last jump out.
    std::optional<float> progressX;
    double progressTime = 0;
    double lastUnstick = -1e9;
    int64_t lastRunFrame = -2;
    static constexpr float kProgress = 0.05f;
    // Real time the revival offer was seen or last tried, and which of its ways were tried.
    double revivalSeen = -1;
    bool revivalPaid = false;
    int revivalAdTries = 0;
    static constexpr int kAdTries = 3;
    bool skipTapped = false;
    double lastConfirm = -1e9;
    const char* tapWhy = nullptr;
    // The shop visit's reroll was used.
    bool shopRerolled = false;
    // The duel's rings in sight: when each is to be tapped (its scale), and how its tap went.
    struct Ring {
        engine::Handle<CircleTimerButton> ring;
        engine::Handle<GameUIButtons> layout;
        int number = 0;
        float aim = 0;
        bool tapped = false;
    };
    std::vector<Ring> rings;
    int ringCount = 0;
    // What the guard taps answer: an enemy's wind-up, or a shot or an enemy's body coming at the
    // character (and how near its middle comes to the character's when it strikes), where it was
    // last seen, when the tap is due (wind-ups) or how many seconds before it strikes (the
    // others), and whether the tap was made.
    struct Threat {
        engine::Handle<engine::GameObject> object;
        bool windUp = false;
        float reach = 0;
        engine::Vector3 lastAt;
        double lastSeen = 0;
        double due = 0;
        float lead = 0;
        bool answered = false;
    };
    std::vector<Threat> threats;
    // The player's own hand: its timing errors come from the play's seed, not from the game's draws.
    engine::Random hand{0x4A4E44};
};
