/*
 * Runs the two-fisted boss's attack cycle as routines that hand over to one another. RaiseFist
 * lifts the fist root and calls Pattern1Start; Pattern1Ready then bobs the fists and chooses
 * straight or tilted punches. Punches throws the fists in turn while AttackMove glides the body to
 * its attack place, and starts PatternEnd last. The pattern number, 1 to 4, is passed down this
 * chain and fixes which fist goes first and whether one tilts. A null fist loses its moves, but
 * the waits between the steps remain.
 */
#include "bosses/TmDruidesBossObj.h"

#include "bosses/BossValues.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kPunchSound = 90;
constexpr float kPunchEnd = -30;
constexpr float kTiltedPunchEnd = -24;
constexpr float kWindUp = 3;
// The tilted wind-up and punch, along the fist's own axes.
constexpr engine::Vector2 kTiltedWindUp{2.9f, 0.8f};
constexpr engine::Vector2 kTiltedPunch{-0.96f, -0.25f};
constexpr float kTurnSlack = 1e-3f;

// A move along axes turned by `degrees`.
engine::Vector3 Turned(engine::Vector2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), 0};
}

}  // namespace

// --- content ---

const std::vector<std::string>& TmDruidesBossObj::ContentFields() {
    // Built once, on the first call. The names added here are the keys Configure reads, so a new
    // value needs an entry in both.
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> f = CommonFields();
        f.insert(f.end(), {"moveAttackPosition", "moveAttackTime", "fistRotateSpeed", "nextAttackDelayTime"});
        return f;
    }();
    return fields;
}

void TmDruidesBossObj::Configure(TmDruidesBossObj& b, const nlohmann::json& d) {
    ReadCommon(b, d);
    bossvalues::Read(d, "moveAttackPosition", b.moveAttackPosition);
    bossvalues::Read(d, "moveAttackTime", b.moveAttackTime);
    bossvalues::Read(d, "fistRotateSpeed", b.fistRotateSpeed);
    bossvalues::Read(d, "nextAttackDelayTime", b.nextAttackDelayTime);
}

// --- frame ---

void TmDruidesBossObj::PatternStart() {
    if (frame.Dead()) return;
    for (engine::Animator* a : {animator, fistAnimator[0], fistAnimator[1]}) {
        if (a != nullptr) a->applyRootMotion = true;
    }
    DruidesBossFight::PatternStart();
}

engine::Routine TmDruidesBossObj::AttackMove() {
    // The rate covers the way from moveFrontPosition to moveAttackPosition in moveAttackTime,
    // which therefore must not be 0. The loop tests x alone, so the boss has to start at a greater
    // x than its goal; the assignment after the loop removes the last step's overshoot.
    const float speed = 1 / moveAttackTime;
    while (transform().localPosition().x > moveAttackPosition.x) {
        transform().SetLocalPosition(Step(transform().localPosition(), (moveAttackPosition - moveFrontPosition) * speed));
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(moveAttackPosition);
    attackMoveCoroutine = {};
}

int TmDruidesBossObj::GetNextPattern() {
    std::vector<int>& record = frame.patternRecord;
    auto& random = engine::Random::Global();
    // With an empty record the first pattern is fixed at 1.
    int n = 1;
    if (record.size() == 1) {
        n = random.Range(1, 5);
    } else if (record.size() >= 2) {
        if (record[0] == record[1]) {
            // One of the three others, evenly.
            n = random.Range(1, 4);
            // Skips the repeated pattern: after 2, 2 the draws 1, 2, 3 become 1, 3, 4, so no
            // pattern comes three times in a row.
            if (n >= record[0]) ++n;
        } else {
            n = random.Range(1, 5);
        }
    }
    record.push_back(n);
    // Keeps the last two patterns, oldest first, for the repeat test above.
    if (record.size() > 2) record.erase(record.begin());
    return n;
}

engine::Routine TmDruidesBossObj::RaiseFist(int pattern) {
    PlayFists("AttackOff");
    if (fistRootObj != nullptr) {
        engine::Transform& root = fistRootObj->transform();
        while (root.localPosition().y < 0) {
            root.SetLocalPosition(Step(root.localPosition(), {0, fistMoveSpeed, 0}));
            co_await engine::NextFrame();
        }
        root.SetLocalPosition({root.localPosition().x, 0, root.localPosition().z});
    }
    Pattern1Start(pattern);
    // Launched: the boss is no longer idle.
    frame.patternOn = false;
}

void TmDruidesBossObj::Pattern1Start(int pattern) {
    // A boss that died while the fist root was rising stops here, before a new routine is started.
    if (frame.Dead()) return;
    frame.patternOn = true;
    if (!gameEnd) PlayState("AttackReady1");
    frame.Start(Pattern1Ready(pattern));
}

engine::Routine TmDruidesBossObj::Pattern1Ready(int pattern) {
    frame.PlayLong(attackReadySoundNum);
    // Fist 0 first goes down, fist 1 up: they bob in opposite phase on one stroke count.
    std::array<float, 2> direction{-1, 1};
    int count = 0;
    // Each arrival at the bottom, by either fist, adds one to the count. With fistMoveCount 2 the
    // loop ends on the third arrival: fist 0, fist 1, fist 0.
    while (fistMoveCount + 1 > static_cast<float>(count)) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (fistObj[i] == nullptr) continue;
            engine::Transform& fist = fistObj[i]->transform();
            engine::Vector3 at = Step(fist.localPosition(), {0, direction[i] * fistMoveSpeed, 0});
            // Within a rounding of a turning point counts as there, so the two fists turn in one frame.
            if (direction[i] > 0 && at.y >= kFistTop - kTurnSlack) {
                at.y = kFistTop;
                direction[i] = -1;
            } else if (direction[i] < 0 && at.y <= kFistBottom + kTurnSlack) {
                at.y = kFistBottom;
                direction[i] = 1;
                ++count;
            }
            fist.SetLocalPosition(at);
        }
        // With no fist at all the count would stay at 0 and the loop would not end.
        if (fistObj[0] == nullptr && fistObj[1] == nullptr) break;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(fistWaitTime);
    attackCoroutine = frame.Start(pattern >= 3 ? Pattern2Attack(pattern) : Pattern1Attack(pattern));
}

// Follows from the stroke count when both fists start at kFistRest: an even fistMoveCount ends
// with fist 0 at the bottom and fist 1 at the top, an odd one the other way round.
int TmDruidesBossObj::TiltedFist() const { return std::fmod(fistMoveCount, 2.0f) == 0 ? 1 : 0; }

engine::Routine TmDruidesBossObj::Pattern1Attack(int pattern) { return Punches(pattern == 1 ? 0 : 1, -1); }

engine::Routine TmDruidesBossObj::Pattern2Attack(int pattern) { return Punches(pattern == 3 ? 0 : 1, TiltedFist()); }

engine::Routine TmDruidesBossObj::Punches(int first, int tilted) {
    attackMoveCoroutine = frame.Start(AttackMove());
    if (!gameEnd) PlayState("Attack1");
    for (int k = 0; k < 2; ++k) {
        const int i = k == 0 ? first : 1 - first;
        engine::GameObject* object = fistObj[static_cast<std::size_t>(i)];
        PlayFist(fistAnimator[static_cast<std::size_t>(i)], "AttackReady");
        BossFrame::StopLong(attackReadySoundNum);
        if (object != nullptr) {
            engine::Transform& fist = object->transform();
            float degrees = 0;
            if (i == tilted) {
                // A rate of 0 or less would never reach the tilt: it is taken at once.
                while (degrees < kTilt) {
                    // At fistRotateSpeed 2 the fist turns 30 degrees a second and reaches 15 in
                    // half a second; min stops it exactly there, which also ends the loop.
                    degrees = fistRotateSpeed > 0 ? std::min(kTilt, degrees + fistRotateSpeed * kTilt * engine::Time::deltaTime()) : kTilt;
                    fist.SetLocalRotation(degrees);
                    co_await engine::NextFrame();
                }
            }
            // Dividing by fistAttackReadyTime makes the whole wind-up the same length however long
            // it lasts. Turned by 15 degrees, the tilted one goes about 2.59 along x and 1.52 up.
            const engine::Vector3 windUp =
                i == tilted ? Turned(kTiltedWindUp * (1 / fistAttackReadyTime), degrees) : engine::Vector3{kWindUp / fistAttackReadyTime, 0, 0};
            const float start = BossFrame::Now();
            while (BossFrame::Now() - start < fistAttackReadyTime) {
                fist.SetLocalPosition(Step(fist.localPosition(), windUp));
                co_await engine::NextFrame();
            }
            FistColliderOn();
            PlayFist(fistAnimator[static_cast<std::size_t>(i)], "AttackOn");
            BossFrame::Play(kPunchSound);
            const engine::Vector3 punch =
                i == tilted ? Turned(kTiltedPunch * fistAttackSpeed, degrees) : engine::Vector3{-fistAttackSpeed, 0, 0};
            const float end = i == tilted ? kTiltedPunchEnd : kPunchEnd;
            // Ends on x alone, so fistAttackSpeed has to be positive. The tilted punch moves about
            // 0.86 left and 0.49 down per unit of speed.
            while (fist.localPosition().x >= end) {
                fist.SetLocalPosition(Step(fist.localPosition(), punch));
                co_await engine::NextFrame();
            }
        }
        if (k == 0) co_await engine::WaitForSeconds(nextAttackDelayTime);
    }
    frame.Start(PatternEnd());
}

// Punches leaves a fist far out and possibly tilted, so both place and angle are reset. The rest
// height, -1.8, is 2 from either turning height, which lets the opposite strokes of the next
// bobbing end together.
void TmDruidesBossObj::RestFists() {
    for (engine::GameObject* fist : fistObj) {
        if (fist == nullptr) continue;
        fist->transform().SetLocalPosition(kFistRest);
        fist->transform().SetLocalRotation(0);
    }
}

// --- enemy base ---

bool TmDruidesBossObj::Dead() {
    if (!DruidesBossFight::Dead()) return false;
    // The glide's handle is dropped only once the base has accepted the death.
    attackMoveCoroutine = {};
    return true;
}
