/*
 * Holds the round shared by bosses that fight with separate fists. PatternStart runs Move, which
 * brings the body forward and then starts the frame's loop; the frame calls back with a pattern
 * number and RaiseFist carries out the attack. PatternEnd takes the body back to its origin and
 * starts FistReturn, which drops the fists into place, waits and calls PatternStart again. The
 * fist boxes, switched on and off by clip events, deal the contact damage.
 */
#include "bosses/DruidesBossFight.h"

#include "bosses/BossValues.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

#include <nlohmann/json.hpp>

namespace {

// Goes to the frame as its standby time. The configured standbyTime is a separate pause, spent at
// the end of FistReturn.
constexpr float kPatternDelay = 0.1f;
constexpr float kFistDropFrom = 10;
constexpr float kFistDropSpeed = 15;
// Where the end clips' first frame shows a fist: out of sight above the body.
constexpr engine::Vector3 kFistHome{2.5f, 10, 0};

}  // namespace

// --- content ---

std::vector<std::string> DruidesBossFight::CommonFields() {
    // Built anew for each call, so a caller can add its own names without changing a shared list.
    return {"basicPosition",  "bossRootPosition", "standbyTime",  "moveFrontPosition",   "moveFrontTime",   "moveReturnTime",
            "fistMoveSpeed", "fistMoveCount",    "fistWaitTime", "fistAttackReadyTime", "fistAttackSpeed", "afterDelayTime"};
}

void DruidesBossFight::ReadCommon(DruidesBossFight& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "moveFrontPosition", b.moveFrontPosition);
    bossvalues::Read(d, "moveFrontTime", b.moveFrontTime);
    bossvalues::Read(d, "moveReturnTime", b.moveReturnTime);
    bossvalues::Read(d, "fistMoveSpeed", b.fistMoveSpeed);
    bossvalues::Read(d, "fistMoveCount", b.fistMoveCount);
    bossvalues::Read(d, "fistWaitTime", b.fistWaitTime);
    bossvalues::Read(d, "fistAttackReadyTime", b.fistAttackReadyTime);
    bossvalues::Read(d, "fistAttackSpeed", b.fistAttackSpeed);
    bossvalues::Read(d, "afterDelayTime", b.afterDelayTime);
}

const std::vector<const char*>& DruidesBossFight::ClipEvents() {
    static const std::vector<const char*> events{"AppearEnd",       "FistColliderOn", "FistColliderOff", "Pattern1EndInit",
                                                 "Pattern2EndInit", "Pattern1End",    "Pattern2End"};
    return events;
}

// --- frame ---

void DruidesBossFight::Awake() {
    EnemyObject::Awake();
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) { frame.Start(RaiseFist(pattern)); };
    RegisterFistEvents(*this);
}

void DruidesBossFight::Init() {
    EnemyObject::Init();
    frame.Reset();
    for (PrototypeBossFistAttack* box : FistBoxes()) {
        if (box == nullptr) continue;
        // Fist damage is a whole number: an attack value of 12.7 reaches the boxes as 12.
        box->SetAtk(atk.Truncate().ToInt32());
        box->SetCollider(false);
    }
    frame.standbyTime = kPatternDelay;
    // Both times pass through AtLeastASecond before Move and PatternEnd divide by them, and the
    // results replace the configured values.
    moveFrontTime = BossFrame::AtLeastASecond(moveFrontTime);
    moveReturnTime = BossFrame::AtLeastASecond(moveReturnTime);
    attackReadySoundNum.slot = moveFrontSoundNum.slot = moveBackSoundNum.slot = -1;
    frame.Open(false);
    PlayFists("Idle");
}

void DruidesBossFight::AppearEnd() {
    if (frame.Over()) return;
    frame.Enter(true);
    // From here on the fists are children of the body, so Move and PatternEnd carry them along.
    if (fistRootObj != nullptr) fistRootObj->transform().SetParent(&transform(), true);
    PatternStart();
    moveOn = true;
}

void DruidesBossFight::PatternStart() {
    if (frame.Dead()) return;
    frame.Idle(true);
    if (!gameEnd) moveCoroutine = frame.Start(Move());
}

engine::Routine DruidesBossFight::Move() {
    if (!gameEnd) PlayState("Pattern1Move");
    frame.PlayLong(moveFrontSoundNum);
    const float speed = 1 / moveFrontTime;
    // The velocity is the whole target divided by the time, which presumes a start at the origin:
    // a target of {-3, -2} in 2 s moves by {-1.5, -1} per second. The loop needs x and y both
    // above the target, so it ends as soon as one of them arrives. With a target y of 0 it would
    // not run at all and the body would jump there.
    while (transform().localPosition().x > moveFrontPosition.x && transform().localPosition().y > moveFrontPosition.y) {
        transform().SetLocalPosition(Step(transform().localPosition(), moveFrontPosition * speed));
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(moveFrontPosition);
    BossFrame::StopLong(moveFrontSoundNum);
    moveCoroutine = {};
    frame.StartLoop();
}

engine::Routine DruidesBossFight::PatternEnd() {
    co_await engine::WaitForSeconds(afterDelayTime);
    // The attack is stopped and the boxes switched off before the body leaves, so the retreat
    // itself deals no fist damage.
    frame.Halt(attackCoroutine);
    FistColliderOff();
    if (!gameEnd) PlayState("Idle");
    frame.PlayLong(moveBackSoundNum);
    const float speed = 1 / moveReturnTime;
    const engine::Vector3 from = AttackPlace();
    // The mirror image of Move: both coordinates climb from the attack place towards 0 and the
    // first to get there ends the loop. Setting the exact origin afterwards gives the next Move
    // the start its velocity relies on.
    while (transform().localPosition().x < 0 && transform().localPosition().y < 0) {
        transform().SetLocalPosition(Step(transform().localPosition(), from * -speed));
        co_await engine::NextFrame();
    }
    BossFrame::StopLong(moveBackSoundNum);
    transform().SetLocalPosition({0, 0, 0});
    frame.Start(FistReturn());
}

engine::Routine DruidesBossFight::FistReturn() {
    if (fistRootObj != nullptr) {
        engine::Transform& root = fistRootObj->transform();
        // The fists fall as a group from 10 at 15 per second, about 0.67 s. Without a fist root
        // the fall is left out, but the pause and the next round still follow.
        root.SetLocalPosition({0, kFistDropFrom, 0});
        RestFists();
        while (root.localPosition().y > 0) {
            root.SetLocalPosition(Step(root.localPosition(), {0, -kFistDropSpeed, 0}));
            co_await engine::NextFrame();
        }
        root.SetLocalPosition({0, 0, 0});
    }
    PlayFists("Idle");
    co_await engine::WaitForSeconds(standbyTime);
    PatternStart();
}

void DruidesBossFight::FistColliderOn() {
    if (frame.Dead()) return;
    for (PrototypeBossFistAttack* box : FistBoxes()) {
        if (box != nullptr) box->SetCollider(true);
    }
}

// Unlike FistColliderOn this has no check for death, because Dead itself relies on it to switch
// the boxes off.
void DruidesBossFight::FistColliderOff() {
    for (PrototypeBossFistAttack* box : FistBoxes()) {
        if (box != nullptr) box->SetCollider(false);
    }
}

void DruidesBossFight::EndInit(const char* state) {
    if (frame.Dead()) return;
    for (engine::GameObject* fist : Fists()) {
        // The fists are moved before the state plays, so they are already where its clip begins.
        if (fist != nullptr) fist->transform().SetLocalPosition(kFistHome);
    }
    PlayState(state);
}

void DruidesBossFight::Pattern1End() {
    if (frame.Dead()) return;
    frame.patternOn = false;
    PlayState("Idle");
    PatternStart();
}

engine::Vector3 DruidesBossFight::Step(engine::Vector3 at, engine::Vector3 perSecond) {
    return at + perSecond * engine::Time::deltaTime();
}

void DruidesBossFight::PlayFists(const char* state) const {
    for (engine::Animator* animator : FistAnimators()) PlayFist(animator, state);
}

void DruidesBossFight::PlayFist(engine::Animator* animator, const char* state) {
    // Fists may have different sets of states; one that lacks this state keeps playing what it
    // had.
    if (animator != nullptr && animator->HasState(0, state)) animator->Play(state);
}

// --- enemy base ---

bool DruidesBossFight::Dead() {
    if (!frame.Dead(0)) return false;
    moveCoroutine = attackCoroutine = {};
    FistColliderOff();
    return true;
}

void DruidesBossFight::GameEnd() { frame.GameEnd({&attackReadySoundNum, &moveFrontSoundNum, &moveBackSoundNum}, {}); }

void DruidesBossFight::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

// --- fist ---

void PrototypeBossFistAttack::OnTriggerStay2D(engine::Collider2D* other) {
    // Contact is reported repeatedly while the player stays in the fist, so hits are spaced by
    // hitDelay. With a delay of 0.5 and a hit at 3.0, contact at 3.4 is ignored and contact at 3.5
    // hits again. The time is stored just when damage is dealt, so ignored contacts do not prolong
    // the pause.
    if (!colliderOn || other == nullptr || other->gameObject()->tag != "Player") return;
    auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
    if (sensor == nullptr || sensor->characterObject == nullptr) return;
    const float now = engine::Time::fixedTime();
    if (now - beforeHitTime < hitDelay) return;
    sensor->characterObject->CharacterDamaged(gameObject(), engine::Decimal(atk), false,
                                              AttackEffectObject::AttackType::BOSSMELEE, false, true);
    beforeHitTime = now;
}
