/*
 * Runs a simple fight as a chain of tweens on the boss's body, where the end of one move calls the
 * next step. Init plays the slide-in, AppearFinish starts the bobs, and Move1End hands over to a
 * polling coroutine that picks the shot or the charge by patternNum. The cycle is shot, charge,
 * one extra pause, then the shot again. patternOn, lastPatternTime and patternNum carry the state
 * between tweens and coroutines, and death cuts both off. The shot object falls and rolls by its
 * own two stages, and a separate bare body only slides in.
 */
#include "bosses/BossTestObj.h"

#include "bosses/BossValues.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr float kPoll = 0.1f;
constexpr float kMoveTime = 0.5f;
// Counts single moves, not round trips: down, up, down, up make two bobs.
constexpr int kBobs = 4;
constexpr float kBobDepth = -2;
// One move out and one back make a whole charge.
constexpr int kChargeMoves = 2;
constexpr float kChargeX = -8;
constexpr float kChargeWindUp = 1.5f;
constexpr float kChargeBack = 0.2f;
constexpr engine::Vector3 kShotOffset{-3, 0, 0};
constexpr float kShotPower = 10;
constexpr engine::Vector2 kShotRange{12, 1};
constexpr float kShotSpeed = 6;
constexpr float kShotWait = 4;
constexpr float kVolleyRest = 3;

}  // namespace

// --- content ---

const std::vector<std::string>& BossTestObj::ContentFields() {
    // Has to match the keys Configure reads, since the boss registration reports a key outside
    // this list as unknown.
    static const std::vector<std::string> fields{"basicPosition", "bossRootPosition", "enemyUID",
                                                 "attackPrefab",  "attackWarningPrefab", "pattern2Prefab"};
    return fields;
}

void BossTestObj::Configure(BossTestObj& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "enemyUID", b.enemyUID);
    bossvalues::Read(d, "attackPrefab", b.attackPrefab);
    bossvalues::Read(d, "attackWarningPrefab", b.attackWarningPrefab);
    bossvalues::Read(d, "pattern2Prefab", b.pattern2Prefab);
}

// --- fight ---

void BossTestObj::Awake() {
    // The base wakes first, so the attack and life set below are the ones that stand.
    EnemyObject::Awake();
    // Its strength is its template's row, or a fixed one for a template naming none.
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(enemyUID) : nullptr;
    atk = engine::Decimal(row != nullptr ? row->attack : kNoRowAttack);
    baseLife = life = engine::Decimal(row != nullptr ? row->life : kNoRowLife);
}

void BossTestObj::Init() {
    EnemyObject::Init();
    transform().SetLocalPosition(basicPosition);
    if (bodyObj != nullptr) bodyObj->transform().SetLocalPosition({2, 0, 0});
    // Starts the chain: the bobs and the patterns follow from this tween's end.
    Tween({3, 0, 0}, {0, 0, 0}, 0, &BossTestObj::AppearFinish);
    patternOn = false;
    patternNum = -1;
    patternDelay = 3;
    moveCount = 0;
}

// One tween serves all the moves, so each call overwrites its range, delay and finish action and
// rewinds it before playing. Without a body tween nothing plays and `then` is not called, so the
// chain stops there.
void BossTestObj::Tween(engine::Vector3 from, engine::Vector3 to, float delay, void (BossTestObj::*then)()) {
    if (bodyTween == nullptr) return;
    bodyTween->from = from;
    bodyTween->to = to;
    bodyTween->duration = kMoveTime;
    bodyTween->delay = delay;
    bodyTween->SetOnFinished(engine::Action::Of(this, then));
    bodyTween->ResetToBeginning();
    bodyTween->SetEnabled(true);
    bodyTween->PlayForward();
}

void BossTestObj::AppearFinish() {
    // Takes itself off the tween first, so that the end of a later move doesn't run the entrance
    // step again.
    if (bodyTween != nullptr) bodyTween->RemoveOnFinished(engine::Action::Of(this, &BossTestObj::AppearFinish));
    Move1();
}

void BossTestObj::Move1() {
    // An even count goes down from 0 to -2, an odd one comes back up from -2 to 0. The count is
    // raised here, so Move1End sees the number of moves already started.
    const bool down = moveCount % 2 == 0;
    Tween({0, down ? 0 : kBobDepth, 0}, {0, down ? kBobDepth : 0, 0}, 0, &BossTestObj::Move1End);
    ++moveCount;
}

void BossTestObj::Move1End() {
    if (dead) return;
    // After the fourth move moveCount is 4 and the bobbing ends with the body back at height 0.
    if (moveCount < kBobs) {
        Move1();
        return;
    }
    // The charge counts its moves in the same field and expects to start from 0.
    moveCount = 0;
    patternNum = 0;
    PatternStart();
    if (bodyTween != nullptr) bodyTween->RemoveOnFinished(engine::Action::Of(this, &BossTestObj::Move1End));
}

void BossTestObj::PatternStart() {
    if (dead) return;
    patternOn = true;
    // The standby time counts from here. A caller that starts StartRandomPattern directly, as
    // Pattern2 does, keeps the old time and so waits no new delay.
    lastPatternTime = Now();
    patternCoroutine = StartCoroutine(StartRandomPattern());
}

engine::Routine BossTestObj::StartRandomPattern() {
    // Either flag ends the loop at its next check, so a routine that wakes after the boss died
    // starts nothing.
    while (patternOn && !dead) {
        // The time is checked once per poll: with a delay of 3 s and a poll of 0.1 s, a pattern
        // starts up to about a tenth of a second after the delay has passed.
        if (Now() - lastPatternTime > patternDelay) {
            // Cleared before the pattern starts, so that no standby loop counts as running while
            // the boss is busy; the pattern's end sets it again.
            patternOn = false;
            if (patternNum == 1) {
                Move2();
            } else if (patternNum == 0) {
                patternCoroutine = StartCoroutine(Pattern2());
            } else {
                // Reached after a charge has raised patternNum to 2. It goes back to 0 and one
                // more full delay passes before the shot.
                patternNum = 0;
                PatternStart();
            }
            co_return;
        }
        co_await engine::WaitForSeconds(kPoll);
    }
}

engine::Routine BossTestObj::Pattern2() {
    patternOn = false;
    engine::Application* app = engine::Application::Current();
    engine::Transform* parent = transform().parent();
    // Without a usable template the shot is left out, but the wait and the step to the next
    // pattern still take place, so the fight doesn't stall.
    if (app != nullptr && !pattern2Prefab.empty() && app->templates().Contains(pattern2Prefab)) {
        // The shot is made under the boss's parent, beside the boss, so it doesn't move along with
        // it. That is why its place below is the boss's local position plus an offset.
        engine::GameObject* shot = app->templates().InstantiateData(pattern2Prefab, parent != nullptr ? parent->gameObject() : nullptr,
                                                                   [](engine::GameObject* root) { root->AddComponent<BossTestPattern2Obj>(); });
        if (auto* box = shot != nullptr ? shot->GetComponent<BossTestPattern2Obj>() : nullptr) {
            shot->transform().SetLocalScale({1, 1, 1});
            shot->transform().SetLocalPosition(transform().localPosition() + kShotOffset);
            box->Init({-1, 0, 0}, kShotPower, kShotRange, kShotSpeed, 0);
            box->ActiveEffect();
        }
    }
    co_await engine::WaitForSeconds(kShotWait);
    // patternNum goes from 0 to 1, so the charge is next. lastPatternTime is still the one from
    // before the shot, and the 4 s wait alone exceeds the 3 s delay, so the loop starts the charge
    // on its first check.
    ++patternNum;
    patternOn = true;
    patternCoroutine = StartCoroutine(StartRandomPattern());
}

void BossTestObj::Move2() {
    // The first move turns the body red, waits 1.5 s as a wind-up and then goes from x 0 to -8.
    // The second restores the white tint and returns from -8 to 0 after 0.2 s.
    const bool charge = moveCount % 2 == 0;
    if (bodySpriteRenderer != nullptr) {
        const float c = charge ? 0 : 1;
        bodySpriteRenderer->SetColor({1, c, c, 1});
    }
    Tween({charge ? 0 : kChargeX, 0, 0}, {charge ? kChargeX : 0, 0, 0}, charge ? kChargeWindUp : kChargeBack, &BossTestObj::Move2End);
    ++moveCount;
}

void BossTestObj::Move2End() {
    if (dead) return;
    if (moveCount < kChargeMoves) {
        Move2();
        return;
    }
    moveCount = 0;
    // Goes from 1 to 2, a number with no pattern, which makes the loop insert its extra pause.
    ++patternNum;
    PatternStart();
    if (bodyTween != nullptr) bodyTween->RemoveOnFinished(engine::Action::Of(this, &BossTestObj::Move2End));
}

engine::Routine BossTestObj::Pattern1() {
    patternOn = false;
    pattern1Count = 0;
    lastPattern1Time = Now();
    engine::Application* app = engine::Application::Current();
    engine::Transform* parent = transform().parent();
    while (!dead) {
        if (Now() - lastPattern1Time > pattern1Delay) {
            if (pattern1Count >= pattern1Num) {
                lastPatternTime = Now();
                patternOn = true;
                patternDelay = 3;
                co_await engine::WaitForSeconds(kVolleyRest);
                ++patternNum;
                patternCoroutine = StartCoroutine(StartRandomPattern());
                co_return;
            }
            engine::GameObject* made = app != nullptr && app->templates().Contains(attackWarningPrefab)
                                           ? app->templates().Instantiate(attackWarningPrefab, parent != nullptr ? parent->gameObject() : nullptr)
                                           : nullptr;
            if (auto* warning = made != nullptr ? made->GetComponent<AttackWarningObj>() : nullptr) {
                made->transform().SetLocalScale({1, 1, 1});
                made->transform().SetLocalPosition({11, 2.0f * static_cast<float>(pattern1Count) - 3, 0});
                warning->Init(attackPrefab, 2, 3, -1, 10, 22, 4);
                warning->TweenPositionStart();
            }
            ++pattern1Count;
            lastPattern1Time = Now();
        }
        co_await engine::WaitForSeconds(kPoll);
    }
}

// --- enemy base ---

void BossTestObj::AttackStart() {
    attackOn = true;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void BossTestObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    AttackStart();
}

void BossTestObj::ColliderCheck(engine::Collider2D* collider) {
    // The layer mask lets each layer through, so the tag is what keeps ground and other objects
    // out.
    if (collider == nullptr || dead || collider->gameObject()->tag != "Player") return;
    auto* sensor = collider->gameObject()->GetComponent<CharacterCollideSensor>();
    // A player collider without the sensor still counts as a touch, and the hit then goes to the
    // current character.
    CharacterObject* character = sensor != nullptr ? sensor->characterObject : enemykinds::Character();
    if (character != nullptr) character->CharacterDamaged(gameObject(), atk, false, AttackEffectObject::AttackType::NONE, false, false);
}

bool BossTestObj::Dead() {
    // When the base refuses the death, nothing of the fight is touched and the caller gets false.
    if (!EnemyObject::Dead()) return false;
    // It fights no more: no move, no pattern.
    patternOn = false;
    Halt(patternCoroutine);
    if (bodyTween != nullptr) {
        // Emptied before the tween is switched off, so no finish action is left to start another
        // move.
        bodyTween->onFinished.clear();
        bodyTween->SetEnabled(false);
    }
    GameManager* run = GameManager::instance;
    // The run and the character each keep their own boss flag, so both are cleared before the
    // stage is set moving again.
    if (run != nullptr) run->SetBossOn(false);
    if (CharacterObject* character = enemykinds::Character()) character->bossOn = false;
    if (StageRoot* root = run != nullptr ? run->TheStageRoot() : nullptr) root->MoveStart();
    return true;
}

// --- shot ---

void BossTestPattern2Obj::Awake() {
    // A component that is already linked is kept; only empty links are looked up on the shot's own
    // object.
    if (rigidbody2D == nullptr) rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (tweenScale == nullptr) tweenScale = GetComponent<engine::TweenScale>();
    if (tweenPosition == nullptr) tweenPosition = GetComponent<engine::TweenPosition>();
    if (tweenScale != nullptr) tweenScale->SetOnFinished(engine::Action::Of(this, &BossTestPattern2Obj::TweenScaleFinish));
}

void BossTestPattern2Obj::ActiveEffect() {
    patternCount = 0;
    // With no scale tween there is no growth to wait for, so the fall starts at once.
    if (tweenScale == nullptr) {
        TweenScaleFinish();
        return;
    }
    tweenScale->ResetToBeginning();
    tweenScale->SetEnabled(true);
    tweenScale->PlayForward();
}

void BossTestPattern2Obj::TweenScaleFinish() {
    // Gravity is raised only now, at the end of the growth.
    if (rigidbody2D != nullptr) rigidbody2D->SetGravityScale(kFallGravity);
}

void BossTestPattern2Obj::Update() {
    // During growth and fall the physics body moves the shot; this code takes over only once it
    // has landed.
    if (patternCount != 1) return;
    transform().SetPosition(transform().position() + direction * (speed * engine::Time::deltaTime()));
    // Only the distance along x counts, so the height of the fall takes nothing from the range. A
    // range of 12 at 6 units a second makes a roll of about 2 s.
    if (std::abs(transform().position().x - startPosition.x) >= range.x) gameObject()->SetActive(false);
}

void BossTestPattern2Obj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    // Until it lands the shot reacts to ground alone, so touching the player on the way down does
    // no damage.
    if (patternCount == 0) {
        if (other->gameObject()->tag != "Ground") return;
        if (rigidbody2D != nullptr) {
            // Gravity and leftover velocity are both removed, otherwise the body would go on
            // sinking while Update rolls it.
            rigidbody2D->SetGravityScale(0);
            rigidbody2D->SetVelocity({0, 0});
        }
        patternCount = 1;
        return;
    }
    if (other->gameObject()->tag != "Player") return;
    auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
    if (sensor == nullptr || sensor->characterObject == nullptr) return;
    sensor->characterObject->CharacterDamaged(userObj, engine::Decimal::FromFloat(power), false, AttackEffectObject::AttackType::NONE, false, false);
    // Switched off after the hit, so one shot damages the character once.
    gameObject()->SetActive(false);
}

// --- bare body ---

void BossEnemyObject::Init() {
    transform().SetLocalPosition(basicPosition);
    if (bodyObj == nullptr) return;
    bodyObj->transform().SetLocalPosition({3, 0, 0});
    // Duration and delay stay as the tween has them. A body without a tween remains 3 units to the
    // right.
    if (auto* tween = bodyObj->GetComponent<engine::TweenPosition>()) {
        tween->from = {3, 0, 0};
        tween->to = {0, 0, 0};
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}
