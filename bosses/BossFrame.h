#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class EnemyObject;

namespace engine {
class Collider2D;
}

// The fight every boss class runs on top of the enemy base: the entrance, the idle loop that waits
// its standby time and draws the next pattern, touch damage, the hit sound, death and the run's
// end. Each boss owns one and hands it the class's choices; the classes stay apart.
//
// A dead boss fights no more: its death stops every routine the fight started and its hit boxes,
// and `Over()` (the run ended, or the boss died) turns every later step and entry into nothing.
class BossFrame {
public:
    // A long sound the boss started: the audio slot it plays in, -1 when none.
    struct SoundSlot {
        int number = 0;
        int slot = -1;
    };

    BossFrame(EnemyObject& boss, const char* className);

    // --- the fight's state ---
    // The last two patterns drawn, oldest first.
    std::vector<int> patternRecord;
    bool patternOn = false;
    int patternNum = -1;
    // Physics-clock time the boss last became idle.
    float lastPatternTime = 0;
    float standbyTime = 1;
    engine::RoutineHandle startPatternCoroutine;
    // Clear for a boss whose loop goes on past the run's end and through a boss stop; only its
    // death ends it.
    bool heedsTheRun = true;

    // The class's pattern choice and the start of pattern n (a number it maps to nothing starts
    // nothing).
    std::function<int()> nextPattern;
    std::function<void(int)> startPattern;

    // --- the record rule: no pattern three times in a row ---
    static int RecordRule(std::vector<int>& record, const std::function<int()>& draw);
    // 1 to patterns.
    static int UniformDraw(int patterns);
    // Pattern 1, 2... by weight; a total below 1, or a walk past every weight, is 1.
    static int WeightedDraw(const std::vector<int>& weights, int total);
    // A content time of at most 0 taken as 1 s.
    static float AtLeastASecond(float seconds) { return seconds <= 0 ? 1 : seconds; }

    // --- Init ---
    // The common first items: the fight and the record anew, the boss at its start place.
    void Reset();
    // The animator float that makes a clip play in `seconds`.
    void SetClipTime(const char* parameter, float seconds);
    // The boss life bar shows and the boss appears; a standing boss holds the stage and the
    // character for the whole fight.
    void Open(bool stands);

    // --- entrance and loop ---
    // The end of "Appear": the run goes on (runFlag lets a moving boss's stage scroll), the loop starts.
    void AppearEnd(bool runFlag);
    // The run goes on and the boss has appeared, without the loop.
    void Enter(bool runFlag);
    // The boss idles and the loop starts; a pattern's end does the same.
    void PatternStart(bool enableAnimator = true);
    // PatternStart's two halves, for a boss that moves between them.
    void Idle(bool enableAnimator);
    void StartLoop();

    // --- fight routines ---
    // Started on the boss and stopped when it dies.
    engine::RoutineHandle Start(engine::Routine routine);
    // Stops a kept routine, if any, and forgets it.
    void Halt(engine::RoutineHandle& routine);
    // Starts a long sound into its slot, and stops it there if it plays.
    void PlayLong(SoundSlot& sound) const;
    static void StopLong(const SoundSlot& sound);
    static void Play(int number);

    // --- overrides of the enemy base, the frame's way ---
    // A player collider entering the body: one boss-melee hit of `atk`.
    void TouchDamage(engine::Collider2D* collider) const;
    // Every player hit sounds, taken or not.
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                        engine::Vector2 knockback, int debuffUid);
    // The base's death, then the fight's: achievement (0 for none), the character's boss flag,
    // the run's ClearBoss. False when the boss is undying.
    bool Dead(int achievement);
    // The run ended: sounds stopped, `routines` halted, invincible.
    void GameEnd(std::initializer_list<SoundSlot*> sounds, std::initializer_list<engine::RoutineHandle*> routines);
    void Stop();
    void Active();

    // The run ended or the boss died: nothing of the fight goes on.
    bool Over() const;
    bool Dead() const;
    // The loop may go on no more.
    bool LoopEnded() const { return heedsTheRun ? Over() : Dead(); }
    // The physics clock.
    static float Now();
    const char* ClassName() const { return className; }

private:
    engine::Routine StartRandomPattern();
    // Tells the run a boss act (the entrance, a pattern, the death).
    void Tell(const char* act, int pattern) const;

    EnemyObject& boss;
    const char* className;
    std::vector<engine::RoutineHandle> fightRoutines;
    // PatternStart calls so far.
    int idles = 0;
};
