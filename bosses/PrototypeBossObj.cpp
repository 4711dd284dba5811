/*
 * Runs the fight as a cycle between the shared frame and the body clips, with the mover's speed
 * corrected alongside. Init resets and opens the frame; AppearEnd enters it, starts the pattern
 * loop and switches the mover on. The loop calls back through the two hooks set in Awake to choose
 * and start a clip, and the end of a pattern clears frame.patternOn and starts the loop again.
 * CheckDistance and ChangeSpeed both write the mover's speed, and resetPositionOn keeps the first
 * from overriding the second.
 */
#include "bosses/PrototypeBossObj.h"

#include "bosses/BossMoveRoot.h"
#include "bosses/BossValues.h"
#include "bosses/PrototypeBossObj3.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "run/GameManager.h"

#include <nlohmann/json.hpp>

namespace {

constexpr engine::Vector3 kFistHome{2.5f, 10, 0};
constexpr float kStrikeSpeed = 5;

// The mover's speed for a boss d units ahead of the character: run up from behind or close by,
// keep the run's pace, fall back when far ahead.
float KeepingSpeed(float d, bool dash, float runSpeed) {
    // The limits are tested in rising order, and a dash shortens the near band: at d = 4 a running
    // character gives 8, while a dashing one already gives runSpeed.
    if (d < 0) return dash ? 14 : 10;
    if (d < (dash ? 3.5f : 4.5f)) return dash ? 12 : 8;
    if (d < 12.5f) return runSpeed;
    if (d < 13.5f) return 5;
    return 4;
}

}  // namespace

// --- content ---

const std::vector<std::string>& PrototypeBossObj::ContentFields() {
    static const std::vector<std::string> fields{"basicPosition", "bossRootPosition"};
    return fields;
}

void PrototypeBossObj::Configure(PrototypeBossObj& b, const nlohmann::json& d) { bossvalues::ReadPlaces(b, d); }

// --- fight ---

void PrototypeBossObj::Awake() {
    EnemyObject::Awake();
    // Its loop outlives the run's end and ignores a boss stop.
    frame.heedsTheRun = false;
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) {
        // Any number other than 2 starts the first pattern.
        if (pattern == 2) {
            Pattern2Start();
        } else {
            Pattern1Start();
        }
    };
    RegisterFistEvents(*this);
    RegisterAnimationEvent("PatternEnd", [this] { PatternEnd(); });
}

void PrototypeBossObj::Init() {
    EnemyObject::Init();
    frame.Reset();
    if (prototypeBossFistAttack != nullptr) {
        prototypeBossFistAttack->SetAtk(atk.Truncate().ToInt32());
        prototypeBossFistAttack->SetCollider(false);
    }
    // Set between Reset and Open, so that the frame opens with this fight's own delay.
    frame.standbyTime = kPatternDelay;
    resetPositionOn = false;
    CheckDistanceDelay = 0.1f;
    // Counting from now puts the first distance check more than 0.1 seconds after Init.
    LastCheckDistanceTime = BossFrame::Now();
    frame.Open(false);
}

// Without a row the pace is 0, and KeepingSpeed then stops the mover in its middle band.
float PrototypeBossObj::RowSpeed() const { return enemyData != nullptr ? enemyData->moveSpeed : 0; }

void PrototypeBossObj::SetMoverSpeed(float speed) const {
    if (bossMoveRoot != nullptr) bossMoveRoot->SetSpeed(speed);
}

void PrototypeBossObj::AppearEnd() {
    if (frame.Dead()) return;
    frame.Enter(true);
    PatternStart();
    if (bossMoveRoot != nullptr) {
        bossMoveRoot->SetSpeed(RowSpeed());
        bossMoveRoot->SetMoveOn(true);
    }
    // Update checks the distance only from here on, until Dead clears the flag.
    moveOn = true;
}

void PrototypeBossObj::PatternStart() {
    if (frame.Dead()) return;
    bossAppear = true;
    frame.Idle(false);
    frame.StartLoop();
}

// While life is above the opening share the record can only hold ones, so the first choice below
// it is 2: a record of {1} gives 2 directly and {1, 1} gives 3 - 1 = 2. After that two equal
// entries force the other pattern, and two different ones leave it to chance. A row life of 0
// skips the opening rule and with it the division.
int PrototypeBossObj::GetNextPattern() {
    std::vector<int>& record = frame.patternRecord;
    const float rowLife = enemyData != nullptr ? static_cast<float>(enemyData->life) : 0;
    int n = 0;
    if (record.empty()) {
        n = 1;
    } else if (rowLife > 0 && life.ToFloat() / rowLife > kOpeningLife) {
        n = 1;
    } else if (record.size() == 1) {
        n = 2;
    } else {
        n = record[0] == record[1] ? 3 - record[0] : engine::Random::Global().Range(1, 3);
    }
    // Only the last two patterns count, so that the rule compares the last two after the opening too.
    record.push_back(n);
    if (record.size() > 2) record.erase(record.begin());
    engine::Log::Info("PrototypeBossObj: pattern {}", n);
    return n;
}

void PrototypeBossObj::StartClip(const char* state) {
    if (frame.Dead()) return;
    frame.patternOn = true;
    if (!gameEnd) PlayState(state);
}

void PrototypeBossObj::Update() {
    if (moveOn) CheckDistance();
}

void PrototypeBossObj::CheckDistance() {
    const float now = BossFrame::Now();
    if (now - LastCheckDistanceTime <= CheckDistanceDelay) return;
    GameManager* run = GameManager::instance;
    CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    // During a ChangeSpeed only the time stamp below is renewed, so the mover keeps the speed that
    // routine gave it.
    if (!resetPositionOn && character != nullptr) {
        const float d = transform().position().x - character->transform().position().x;
        SetMoverSpeed(KeepingSpeed(d, run->dashOn, RowSpeed()));
    }
    LastCheckDistanceTime = now;
}

engine::Routine PrototypeBossObj::ChangeSpeed(float speed, float seconds) {
    SetMoverSpeed(speed);
    co_await engine::WaitForSeconds(seconds);
    SetMoverSpeed(RowSpeed());
    // Hands the mover back to CheckDistance; if the flag stayed set, the distance would no longer
    // be kept.
    resetPositionOn = false;
    resetPositionCoroutine = {};
}

// Works out a speed relative to a character running at the row's pace. Seven units ahead gives the
// row's speed plus 5 for 1 second, which ends 12 ahead; 14 ahead gives the row's speed minus 3 /
// 1.5 = 2 for 1.5 seconds, which ends 11 ahead. From 10 to 12 nothing changes.
void PrototypeBossObj::Reposition() {
    GameManager* run = GameManager::instance;
    CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    if (bossMoveRoot == nullptr || character == nullptr) return;
    const float mover = bossMoveRoot->transform().position().x;
    const float at = character->transform().position().x;
    float speed = 0;
    float seconds = 0;
    if (mover < at + 10) {
        speed = at - mover + 12 + RowSpeed();
        seconds = 1;
    } else if (mover > at + 12) {
        speed = RowSpeed() - ((mover - at) - 11) / 1.5f;
        seconds = 1.5f;
    } else {
        return;
    }
    resetPositionOn = true;
    // An older change still waiting would otherwise wake during the new one, restore the row's
    // speed and clear the flag too early.
    frame.Halt(resetPositionCoroutine);
    resetPositionCoroutine = frame.Start(ChangeSpeed(speed, seconds));
}

void PrototypeBossObj::FistColliderOn() {
    if (frame.Dead()) return;
    if (prototypeBossFistAttack != nullptr) prototypeBossFistAttack->SetCollider(true);
    SetMoverSpeed(kStrikeSpeed);
}

// Has no dead check, unlike FistColliderOn, because Dead itself calls it to switch the box off.
void PrototypeBossObj::FistColliderOff() {
    if (prototypeBossFistAttack != nullptr) prototypeBossFistAttack->SetCollider(false);
}

void PrototypeBossObj::EndInit(const char* state) {
    if (frame.Dead()) return;
    if (fistObj != nullptr) fistObj->transform().SetLocalPosition(kFistHome);
    PlayState(state);
}

void PrototypeBossObj::Pattern1End() {
    if (frame.Dead()) return;
    frame.patternOn = false;
    SetMoverSpeed(RowSpeed());
    PatternStart();
    // Comes after the row's speed is restored, so that a correction started here has the last word
    // on the speed.
    Reposition();
}

void PrototypeBossObj::PatternEnd() {
    if (frame.Dead()) return;
    frame.patternOn = false;
    PatternStart();
}

// --- enemy base ---

bool PrototypeBossObj::PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                                      bool magic, engine::Vector2 knockback, int debuffUid) {
    return EnemyObject::PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
}

bool PrototypeBossObj::Dead() {
    // When the frame answers false, nothing below runs, so the chapter is not cleared.
    if (!frame.Dead(0)) return false;
    resetPositionCoroutine = {};
    FistColliderOff();
    // Dead, it travels no more.
    moveOn = false;
    if (bossMoveRoot != nullptr) bossMoveRoot->SetMoveOn(false);
    if (GameManager* run = GameManager::instance; run != nullptr && !midBoss) run->ClearChapter(chapter, 0);
    return true;
}

void PrototypeBossObj::GameEnd() {
    // StartClip plays no further pattern clips once this is set, though it still marks the pattern
    // as on.
    gameEnd = true;
    if (bossMoveRoot != nullptr) bossMoveRoot->SetMoveOn(false);
}

void PrototypeBossObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}
