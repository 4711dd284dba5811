#include "bosses/TmDruidesBossObj.h"

#include "bosses/BossValues.h"
#include "client/SoundManager.h"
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
constexpr float kPatternDelay = 0.1f;
constexpr float kPunchEnd = -30;
constexpr float kTiltedPunchEnd = -24;
constexpr float kWindUp = 3;
// The tilted wind-up and punch, along the fist's own axes.
constexpr engine::Vector2 kTiltedWindUp{2.9f, 0.8f};
constexpr engine::Vector2 kTiltedPunch{-0.96f, -0.25f};
constexpr float kTurnSlack = 1e-3f;
constexpr float kFistDropFrom = 10;
constexpr float kFistDropSpeed = 15;
constexpr engine::Vector3 kFistHome{2.5f, 10, 0};

engine::Vector3 Step(engine::Vector3 at, engine::Vector3 perSecond) { return at + perSecond * engine::Time::deltaTime(); }

// A move along axes turned by `degrees`.
engine::Vector3 Turned(engine::Vector2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), 0};
}

}  // namespace

// --- content ---

const std::vector<std::string>& TmDruidesBossObj::ContentFields() {
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "standbyTime", "moveFrontPosition", "moveFrontTime", "moveReturnTime",
        "moveAttackPosition", "moveAttackTime", "fistMoveSpeed", "fistMoveCount", "fistWaitTime", "fistAttackReadyTime",
        "fistAttackSpeed", "fistRotateSpeed", "nextAttackDelayTime", "afterDelayTime"};
    return fields;
}

void TmDruidesBossObj::Configure(TmDruidesBossObj& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "moveFrontPosition", b.moveFrontPosition);
    bossvalues::Read(d, "moveFrontTime", b.moveFrontTime);
    bossvalues::Read(d, "moveReturnTime", b.moveReturnTime);
    bossvalues::Read(d, "moveAttackPosition", b.moveAttackPosition);
    bossvalues::Read(d, "moveAttackTime", b.moveAttackTime);
    bossvalues::Read(d, "fistMoveSpeed", b.fistMoveSpeed);
    bossvalues::Read(d, "fistMoveCount", b.fistMoveCount);
    bossvalues::Read(d, "fistWaitTime", b.fistWaitTime);
    bossvalues::Read(d, "fistAttackReadyTime", b.fistAttackReadyTime);
    bossvalues::Read(d, "fistAttackSpeed", b.fistAttackSpeed);
    bossvalues::Read(d, "fistRotateSpeed", b.fistRotateSpeed);
    bossvalues::Read(d, "nextAttackDelayTime", b.nextAttackDelayTime);
    bossvalues::Read(d, "afterDelayTime", b.afterDelayTime);
}

// --- frame ---

void TmDruidesBossObj::Awake() {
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

void TmDruidesBossObj::Init() {
    EnemyObject::Init();
    frame.Reset();
    for (TmDruidesBossFistAttack* box : druidesBossFistAttack) {
        if (box == nullptr) continue;
        box->SetAtk(atk.Truncate().ToInt32());
        box->SetCollider(false);
    }
    frame.standbyTime = kPatternDelay;
    moveFrontTime = BossFrame::AtLeastASecond(moveFrontTime);
    moveReturnTime = BossFrame::AtLeastASecond(moveReturnTime);
    attackReadySoundNum.slot = moveFrontSoundNum.slot = moveBackSoundNum.slot = -1;
    frame.Open(false);
    PlayFist(0, "Idle");
    PlayFist(1, "Idle");
}

void TmDruidesBossObj::AppearEnd() {
    if (frame.Over()) return;
    frame.Enter(true);
    if (fistRootObj != nullptr) fistRootObj->transform().SetParent(&transform(), true);
    PatternStart();
    moveOn = true;
}

void TmDruidesBossObj::PatternStart() {
    if (frame.Dead()) return;
    frame.Idle(true);
    for (engine::Animator* a : {animator, fistAnimator[0], fistAnimator[1]}) {
        if (a != nullptr) a->applyRootMotion = true;
    }
    if (!gameEnd) moveCoroutine = frame.Start(Move());
}

engine::Routine TmDruidesBossObj::Move() {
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

engine::Routine TmDruidesBossObj::AttackMove() {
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
    int n = 1;
    if (record.size() == 1) {
        n = random.Range(1, 5);
    } else if (record.size() >= 2) {
        if (record[0] == record[1]) {
            // One of the three others, evenly.
            n = random.Range(1, 4);
            if (n >= record[0]) ++n;
        } else {
            n = random.Range(1, 5);
        }
    }
    record.push_back(n);
    if (record.size() > 2) record.erase(record.begin());
    return n;
}

engine::Routine TmDruidesBossObj::RaiseFist(int pattern) {
    PlayFist(0, "AttackOff");
    PlayFist(1, "AttackOff");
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
        if (fistObj[0] == nullptr && fistObj[1] == nullptr) break;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(fistWaitTime);
    attackCoroutine = frame.Start(pattern >= 3 ? Pattern2Attack(pattern) : Pattern1Attack(pattern));
}

int TmDruidesBossObj::TiltedFist() const { return std::fmod(fistMoveCount, 2.0f) == 0 ? 1 : 0; }

engine::Routine TmDruidesBossObj::Pattern1Attack(int pattern) { return Punches(pattern == 1 ? 0 : 1, -1); }

engine::Routine TmDruidesBossObj::Pattern2Attack(int pattern) { return Punches(pattern == 3 ? 0 : 1, TiltedFist()); }

engine::Routine TmDruidesBossObj::Punches(int first, int tilted) {
    attackMoveCoroutine = frame.Start(AttackMove());
    if (!gameEnd) PlayState("Attack1");
    for (int k = 0; k < 2; ++k) {
        const int i = k == 0 ? first : 1 - first;
        engine::GameObject* object = fistObj[static_cast<std::size_t>(i)];
        PlayFist(i, "AttackReady");
        StopSound(attackReadySoundNum);
        if (object != nullptr) {
            engine::Transform& fist = object->transform();
            float degrees = 0;
            if (i == tilted) {
                // A rate of 0 or less would never reach the tilt: it is taken at once.
                while (degrees < kTilt) {
                    degrees = fistRotateSpeed > 0 ? std::min(kTilt, degrees + fistRotateSpeed * kTilt * engine::Time::deltaTime()) : kTilt;
                    fist.SetLocalRotation(degrees);
                    co_await engine::NextFrame();
                }
            }
            const engine::Vector3 windUp =
                i == tilted ? Turned(kTiltedWindUp * (1 / fistAttackReadyTime), degrees) : engine::Vector3{kWindUp / fistAttackReadyTime, 0, 0};
            const float start = BossFrame::Now();
            while (BossFrame::Now() - start < fistAttackReadyTime) {
                fist.SetLocalPosition(Step(fist.localPosition(), windUp));
                co_await engine::NextFrame();
            }
            FistColliderOn();
            PlayFist(i, "AttackOn");
            BossFrame::Play(kPunchSound);
            const engine::Vector3 punch =
                i == tilted ? Turned(kTiltedPunch * fistAttackSpeed, degrees) : engine::Vector3{-fistAttackSpeed, 0, 0};
            const float end = i == tilted ? kTiltedPunchEnd : kPunchEnd;
            while (fist.localPosition().x >= end) {
                fist.SetLocalPosition(Step(fist.localPosition(), punch));
                co_await engine::NextFrame();
            }
        }
        if (k == 0) co_await engine::WaitForSeconds(nextAttackDelayTime);
    }
    frame.Start(PatternEnd());
}

engine::Routine TmDruidesBossObj::PatternEnd() {
    co_await engine::WaitForSeconds(afterDelayTime);
    frame.Halt(attackCoroutine);
    FistColliderOff();
    if (!gameEnd) PlayState("Idle");
    frame.PlayLong(moveBackSoundNum);
    const float speed = 1 / moveReturnTime;
    while (transform().localPosition().x < 0 && transform().localPosition().y < 0) {
        transform().SetLocalPosition(Step(transform().localPosition(), moveAttackPosition * -speed));
        co_await engine::NextFrame();
    }
    StopSound(moveBackSoundNum);
    transform().SetLocalPosition({0, 0, 0});
    frame.Start(FistReturn());
}

engine::Routine TmDruidesBossObj::FistReturn() {
    if (fistRootObj != nullptr) {
        engine::Transform& root = fistRootObj->transform();
        root.SetLocalPosition({0, kFistDropFrom, 0});
        for (engine::GameObject* fist : fistObj) {
            if (fist == nullptr) continue;
            fist->transform().SetLocalPosition(kFistRest);
            fist->transform().SetLocalRotation(0);
        }
        while (root.localPosition().y > 0) {
            root.SetLocalPosition(Step(root.localPosition(), {0, -kFistDropSpeed, 0}));
            co_await engine::NextFrame();
        }
        root.SetLocalPosition({0, 0, 0});
    }
    PlayFist(0, "Idle");
    PlayFist(1, "Idle");
    co_await engine::WaitForSeconds(standbyTime);
    PatternStart();
}

void TmDruidesBossObj::FistColliderOn() {
    if (frame.Dead()) return;
    for (TmDruidesBossFistAttack* box : druidesBossFistAttack) {
        if (box != nullptr) box->SetCollider(true);
    }
}

void TmDruidesBossObj::FistColliderOff() {
    for (TmDruidesBossFistAttack* box : druidesBossFistAttack) {
        if (box != nullptr) box->SetCollider(false);
    }
}

void TmDruidesBossObj::EndInit(const char* state) {
    if (frame.Dead()) return;
    for (engine::GameObject* fist : fistObj) {
        if (fist != nullptr) fist->transform().SetLocalPosition(kFistHome);
    }
    PlayState(state);
}

void TmDruidesBossObj::Pattern1End() {
    if (frame.Dead()) return;
    frame.patternOn = false;
    PlayState("Idle");
    PatternStart();
}

void TmDruidesBossObj::PlayFist(int fist, const char* state) const {
    engine::Animator* a = fistAnimator[static_cast<std::size_t>(fist)];
    if (a != nullptr && a->HasState(0, state)) a->Play(state);
}

void TmDruidesBossObj::StopSound(BossFrame::SoundSlot& sound) const {
    if (SoundManager* manager = SoundManager::instance; manager != nullptr && sound.slot != -1)
        manager->SoundStop(sound.slot, SoundManager::SoundType::SE, sound.number);
}

// --- enemy base ---

bool TmDruidesBossObj::Dead() {
    if (!frame.Dead(0)) return false;
    moveCoroutine = attackMoveCoroutine = attackCoroutine = {};
    FistColliderOff();
    return true;
}

void TmDruidesBossObj::GameEnd() { frame.GameEnd({&attackReadySoundNum, &moveFrontSoundNum, &moveBackSoundNum}, {}); }

void TmDruidesBossObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}
