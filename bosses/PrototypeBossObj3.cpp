#include "bosses/PrototypeBossObj3.h"

#include "bosses/BossValues.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kPunchSound = 90;
constexpr float kPatternDelay = 0.1f;
// The fist's strokes run between these heights, and the punch flies this far.
constexpr float kFistTop = 2;
constexpr float kFistBottom = -2;
constexpr float kPunchEnd = -30;
constexpr float kWindUp = 3;
constexpr float kFistDropFrom = 10;
constexpr float kFistDropSpeed = 15;

engine::Vector3 Step(engine::Vector3 at, engine::Vector3 perSecond) { return at + perSecond * engine::Time::deltaTime(); }

}  // namespace

// --- content ---

const std::vector<std::string>& PrototypeBossObj3::ContentFields() {
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "standbyTime", "moveFrontPosition", "moveFrontTime", "moveReturnTime",
        "fistMoveSpeed", "fistMoveCount", "fistWaitTime", "fistAttackReadyTime", "fistAttackSpeed", "afterDelayTime"};
    return fields;
}

void PrototypeBossObj3::Configure(PrototypeBossObj3& b, const nlohmann::json& d) {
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

// --- frame ---

void PrototypeBossObj3::Awake() {
    EnemyObject::Awake();
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) { frame.Start(RaiseFist(pattern)); };
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("FistColliderOn", [this] { FistColliderOn(); });
    RegisterAnimationEvent("FistColliderOff", [this] { FistColliderOff(); });
    RegisterAnimationEvent("Pattern1EndInit", [this] { Pattern1EndInit(); });
    RegisterAnimationEvent("Pattern2EndInit", [this] { Pattern2EndInit(); });
    RegisterAnimationEvent("Pattern1End", [this] { Pattern1End(); });
    RegisterAnimationEvent("Pattern2End", [this] { Pattern2End(); });
}

void PrototypeBossObj3::Init() {
    EnemyObject::Init();
    frame.Reset();
    if (prototypeBossFistAttack != nullptr) {
        prototypeBossFistAttack->SetAtk(atk.Truncate().ToInt32());
        prototypeBossFistAttack->SetCollider(false);
    }
    frame.standbyTime = kPatternDelay;
    moveFrontTime = BossFrame::AtLeastASecond(moveFrontTime);
    moveReturnTime = BossFrame::AtLeastASecond(moveReturnTime);
    attackReadySoundNum.slot = moveFrontSoundNum.slot = moveBackSoundNum.slot = -1;
    frame.Open(false);
    PlayFist("Idle");
}

void PrototypeBossObj3::AppearEnd() {
    if (frame.Over()) return;
    frame.Enter(true);
    if (fistRootObj != nullptr) fistRootObj->transform().SetParent(&transform(), true);
    PatternStart();
    moveOn = true;
}

void PrototypeBossObj3::PatternStart() {
    if (frame.Dead()) return;
    frame.Idle(true);
    if (!gameEnd) moveCoroutine = frame.Start(Move());
}

engine::Routine PrototypeBossObj3::Move() {
    if (!gameEnd) PlayState("Pattern1Move");
    frame.PlayLong(moveFrontSoundNum);
    const float speed = 1 / moveFrontTime;
    while (transform().localPosition().x > moveFrontPosition.x && transform().localPosition().y > moveFrontPosition.y) {
        transform().SetLocalPosition(Step(transform().localPosition(), moveFrontPosition * speed));
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(moveFrontPosition);
    StopSound(moveFrontSoundNum);
    moveCoroutine = {};
    frame.StartLoop();
}

int PrototypeBossObj3::GetNextPattern() {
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
    PlayFist("AttackOff");
    if (fistRootObj != nullptr) {
        engine::Transform& fist = fistRootObj->transform();
        while (fist.localPosition().y < kFistTop) {
            fist.SetLocalPosition(Step(fist.localPosition(), {0, fistMoveSpeed, 0}));
            co_await engine::NextFrame();
        }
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
    if (!gameEnd) PlayState("Pattern1Ready");
    frame.Start(Pattern2Ready());
}

engine::Routine PrototypeBossObj3::Pattern1Ready() { return Bob(true); }

engine::Routine PrototypeBossObj3::Pattern2Ready() { return Bob(false); }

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
    PlayFist("AttackReady");
    StopSound(attackReadySoundNum);
    if (fistRootObj != nullptr) {
        engine::Transform& fist = fistRootObj->transform();
        const float start = BossFrame::Now();
        while (BossFrame::Now() - start < fistAttackReadyTime) {
            fist.SetLocalPosition(Step(fist.localPosition(), {kWindUp / fistAttackReadyTime, 0, 0}));
            co_await engine::NextFrame();
        }
        FistColliderOn();
        PlayFist("AttackOn");
        BossFrame::Play(kPunchSound);
        while (fist.localPosition().x >= kPunchEnd) {
            fist.SetLocalPosition(Step(fist.localPosition(), {-fistAttackSpeed, 0, 0}));
            co_await engine::NextFrame();
        }
    }
    frame.Start(PatternEnd());
}

engine::Routine PrototypeBossObj3::PatternEnd() {
    co_await engine::WaitForSeconds(afterDelayTime);
    frame.Halt(attackCoroutine);
    FistColliderOff();
    if (!gameEnd) PlayState("Idle");
    frame.PlayLong(moveBackSoundNum);
    const float speed = 1 / moveReturnTime;
    while (transform().localPosition().x < 0 && transform().localPosition().y < 0) {
        transform().SetLocalPosition(Step(transform().localPosition(), moveFrontPosition * -speed));
        co_await engine::NextFrame();
    }
    StopSound(moveBackSoundNum);
    transform().SetLocalPosition({0, 0, 0});
    frame.Start(FistReturn());
}

engine::Routine PrototypeBossObj3::FistReturn() {
    if (fistRootObj != nullptr) {
        engine::Transform& fist = fistRootObj->transform();
        fist.SetLocalPosition({0, kFistDropFrom, 0});
        while (fist.localPosition().y > 0) {
            fist.SetLocalPosition(Step(fist.localPosition(), {0, -kFistDropSpeed, 0}));
            co_await engine::NextFrame();
        }
        fist.SetLocalPosition({0, 0, 0});
    }
    PlayFist("Idle");
    co_await engine::WaitForSeconds(standbyTime);
    PatternStart();
}

void PrototypeBossObj3::FistColliderOn() {
    if (prototypeBossFistAttack != nullptr && !frame.Dead()) prototypeBossFistAttack->SetCollider(true);
}

void PrototypeBossObj3::FistColliderOff() {
    if (prototypeBossFistAttack != nullptr) prototypeBossFistAttack->SetCollider(false);
}

void PrototypeBossObj3::EndInit(const char* state) {
    if (frame.Dead()) return;
    if (fistObj != nullptr) fistObj->transform().SetLocalPosition({2.5f, 10, 0});
    PlayState(state);
}

void PrototypeBossObj3::Pattern1End() {
    if (frame.Dead()) return;
    frame.patternOn = false;
    PlayState("Idle");
    PatternStart();
}

void PrototypeBossObj3::PlayFist(const char* state) const {
    if (fistAnimator != nullptr && fistAnimator->HasState(0, state)) fistAnimator->Play(state);
}

void PrototypeBossObj3::StopSound(BossFrame::SoundSlot& sound) const {
    if (SoundManager* manager = SoundManager::instance; manager != nullptr && sound.slot != -1)
        manager->SoundStop(sound.slot, SoundManager::SoundType::SE, sound.number);
}

// --- enemy base ---

bool PrototypeBossObj3::Dead() {
    if (!frame.Dead(0)) return false;
    moveCoroutine = attackCoroutine = {};
    FistColliderOff();
    return true;
}

void PrototypeBossObj3::GameEnd() { frame.GameEnd({&attackReadySoundNum, &moveFrontSoundNum, &moveBackSoundNum}, {}); }

void PrototypeBossObj3::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

// --- relay and fist ---

void DruidesBossAnimator::Awake() {
    for (const char* name : {"AppearEnd", "DeadFinish", "FistColliderOn", "FistColliderOff", "Pattern1EndInit", "Pattern2EndInit",
                             "Pattern1End", "Pattern2End"}) {
        RegisterAnimationEvent(name, [this, event = std::string(name)](int argument) {
            if (prototypeBossObj3 != nullptr) prototypeBossObj3->ReceiveAnimationEvent(event, argument);
        });
    }
}

void PrototypeBossFistAttack::OnTriggerStay2D(engine::Collider2D* other) {
    if (!colliderOn || other == nullptr || other->gameObject()->tag != "Player") return;
    auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
    if (sensor == nullptr || sensor->characterObject == nullptr) return;
    const float now = engine::Time::fixedTime();
    if (now - beforeHitTime < hitDelay) return;
    sensor->characterObject->CharacterDamaged(gameObject(), engine::Decimal(atk), false,
                                              AttackEffectObject::AttackType::BOSSMELEE, false, true);
    beforeHitTime = now;
}
