/*
 * Moves a fist object by code, one step per frame, through a chain of routines. RaiseFist lifts
 * the fist to its top height and starts a pattern, whose ready routine bobs the fist up and down;
 * Pattern1Attack then draws it back, punches and starts PatternEnd. Both patterns share that
 * attack and differ in the height the bobbing leaves the fist at. The relay at the end passes clip
 * events on to the boss.
 */
#include "bosses/PrototypeBossObj3.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

namespace {

constexpr int kPunchSound = 90;
// The fist's strokes run between these heights, and the punch flies this far.
constexpr float kFistTop = 2;
constexpr float kFistBottom = -2;
constexpr float kPunchEnd = -30;
constexpr float kWindUp = 3;

}  // namespace

// --- content ---

const std::vector<std::string>& PrototypeBossObj3::ContentFields() {
    static const std::vector<std::string> fields = CommonFields();
    return fields;
}

// --- patterns ---

int PrototypeBossObj3::GetNextPattern() {
    // Two equal entries force the other pattern, so {2, 2} gives 1 and no pattern comes three
    // times in a row.
    std::vector<int>& record = frame.patternRecord;
    int n = 1;
    if (record.size() == 1) {
        n = engine::Random::Global().Range(1, 3);
    } else if (record.size() >= 2) {
        n = record[0] == record[1] ? 3 - record[0] : engine::Random::Global().Range(1, 3);
    }
    record.push_back(n);
    if (record.size() > 2) record.erase(record.begin());
    return n;
}

engine::Routine PrototypeBossObj3::RaiseFist(int pattern) {
    PlayFists("AttackOff");
    if (fistRootObj != nullptr) {
        engine::Transform& fist = fistRootObj->transform();
        while (fist.localPosition().y < kFistTop) {
            fist.SetLocalPosition(Step(fist.localPosition(), {0, fistMoveSpeed, 0}));
            co_await engine::NextFrame();
        }
        // Removes the overshoot of the last step, so that Bob starts its first downward stroke
        // exactly at the top.
        fist.SetLocalPosition({fist.localPosition().x, kFistTop, fist.localPosition().z});
    }
    if (pattern == 2) {
        Pattern2Start();
    } else {
        Pattern1Start();
    }
    // Launched: the boss is no longer idle.
    frame.patternOn = false;
}

void PrototypeBossObj3::Pattern1Start() {
    if (frame.Dead()) return;
    frame.patternOn = true;
    if (!gameEnd) PlayState("Pattern1Ready");
    frame.Start(Pattern1Ready());
}

void PrototypeBossObj3::Pattern2Start() {
    if (frame.Dead()) return;
    frame.patternOn = true;
    // Plays the same clip as the first pattern; only the bobbing that follows tells them apart.
    if (!gameEnd) PlayState("Pattern1Ready");
    frame.Start(Pattern2Ready());
}

engine::Routine PrototypeBossObj3::Pattern1Ready() { return Bob(true); }

engine::Routine PrototypeBossObj3::Pattern2Ready() { return Bob(false); }

// Counts arrivals at the bottom when low is set, otherwise at the top, and stops on the last one.
// With fistMoveCount 2, low makes five strokes and ends at -2, while high makes four and ends at
// 2. The attack changes only x, so this is also the height of the punch. With a count of 0, low
// still makes one stroke down and high makes none.
engine::Routine PrototypeBossObj3::Bob(bool low) {
    frame.PlayLong(attackReadySoundNum);
    if (fistRootObj != nullptr) {
        engine::Transform& fist = fistRootObj->transform();
        float direction = -1;
        int count = 0;
        while (low ? fistMoveCount + 1 > static_cast<float>(count) : fistMoveCount > static_cast<float>(count)) {
            engine::Vector3 at = Step(fist.localPosition(), {0, direction * fistMoveSpeed, 0});
            if (direction > 0 && at.y >= kFistTop) {
                at.y = kFistTop;
                direction = -1;
                if (!low) ++count;
            } else if (direction < 0 && at.y <= kFistBottom) {
                at.y = kFistBottom;
                direction = 1;
                if (low) ++count;
            }
            fist.SetLocalPosition(at);
            co_await engine::NextFrame();
        }
    }
    co_await engine::WaitForSeconds(fistWaitTime);
    attackCoroutine = frame.Start(Pattern1Attack());
}

engine::Routine PrototypeBossObj3::Pattern1Attack() {
    PlayFists("AttackReady");
    BossFrame::StopLong(attackReadySoundNum);
    if (fistRootObj != nullptr) {
        engine::Transform& fist = fistRootObj->transform();
        const float start = BossFrame::Now();
        while (BossFrame::Now() - start < fistAttackReadyTime) {
            // Spreads the wind-up over the ready time: 0.5 seconds gives a speed of 6 and so 3
            // units. A ready time of 0 never enters the loop, so nothing is divided by it.
            fist.SetLocalPosition(Step(fist.localPosition(), {kWindUp / fistAttackReadyTime, 0, 0}));
            co_await engine::NextFrame();
        }
        // Called after the wind-up, so drawing the fist back does not switch the collider on.
        FistColliderOn();
        PlayFists("AttackOn");
        BossFrame::Play(kPunchSound);
        while (fist.localPosition().x >= kPunchEnd) {
            fist.SetLocalPosition(Step(fist.localPosition(), {-fistAttackSpeed, 0, 0}));
            co_await engine::NextFrame();
        }
    }
    // Stands outside the fist check, so the pattern also ends when there is no fist object.
    frame.Start(PatternEnd());
}

// --- relay ---

void DruidesBossAnimator::Awake() {
    std::vector<const char*> events = DruidesBossFight::ClipEvents();
    events.push_back("DeadFinish");
    for (const char* name : events) {
        // Each callback keeps its own copy of the name and tests the boss pointer when the event
        // fires, so the boss may be assigned after Awake.
        RegisterAnimationEvent(name, [this, event = std::string(name)](int argument) {
            if (prototypeBossObj3 != nullptr) prototypeBossObj3->ReceiveAnimationEvent(event, argument);
        });
    }
}
