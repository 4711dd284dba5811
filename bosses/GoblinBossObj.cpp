/*
 * Runs a boss fight as a loop of coroutines and animation clip events that hand control to each
 * other. The frame draws a pattern and calls StartPattern: 1 walks in, slashes and walks home, 2
 * readies a bullet and throws it. The coroutines do the timed movement and play a clip, and the
 * clip's event starts the next step, so a clip without its event leaves the cycle waiting. Both
 * patterns finish by calling the frame's PatternStart for the next round. Bullets are taken from
 * the boss's unused list before a new one is made, and a relay on an animated child passes its
 * events to the boss.
 */
#include "bosses/GoblinBossObj.h"

#include "bosses/BossValues.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenRotation.h"
#include "engine/content/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kThrowSound = 121;
constexpr int kReleaseSound = 122;
constexpr int kBulletHitSound = 123;
// The bullet waits in the hand this far behind the boss.
constexpr engine::Vector3 kHand{8, 0, 0};
constexpr engine::Vector2 kThrowVelocity{-17, 10};
// The step and the count belong together: 20 steps of 0.05 cover the whole way from 0 to 1.
// Changing one alone makes the glide stop short or wait at its end.
constexpr float kEvadeStep = 0.05f;
constexpr float kEvadeStepSeconds = 0.01f;
constexpr int kEvadeSteps = 20;

}  // namespace

// --- content ---

const std::vector<std::string>& GoblinBossFight::ContentFields() {
    // Built on the first call and shared afterwards. The names match the keys read in Configure,
    // so a new content value has to be added in both places.
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "bulletPrefab", "evadeEndPosition", "idleSprite", "standbyTime",
        "moveDistance", "moveFrontSpeed", "moveBackSpeed", "moveBackRate", "moveBackCount", "moveBackTime",
        "moveBackDuration", "moveReturnSpeed", "p1AttackReadyTime", "p1AttackTime", "p1AfterDelayTime", "p2JumpRate",
        "p2JumpForce", "p2AttackDelay", "p2AttackTime", "bulletVelocityArray", "p3AfterDelay1", "p3AfterDelay2"};
    return fields;
}

void GoblinBossFight::Configure(GoblinBossFight& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "evadeEndPosition", b.evadeEndPosition);
    bossvalues::Read(d, "idleSprite", b.idleSprite);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "moveDistance", b.moveDistance);
    bossvalues::Read(d, "moveFrontSpeed", b.moveFrontSpeed);
    bossvalues::Read(d, "moveBackSpeed", b.moveBackSpeed);
    bossvalues::Read(d, "moveBackRate", b.moveBackRate);
    bossvalues::Read(d, "moveBackCount", b.moveBackCount);
    bossvalues::Read(d, "moveBackTime", b.moveBackTime);
    bossvalues::Read(d, "moveBackDuration", b.moveBackDuration);
    bossvalues::Read(d, "moveReturnSpeed", b.moveReturnSpeed);
    bossvalues::Read(d, "p1AttackReadyTime", b.p1AttackReadyTime);
    bossvalues::Read(d, "p1AttackTime", b.p1AttackTime);
    bossvalues::Read(d, "p1AfterDelayTime", b.p1AfterDelayTime);
    bossvalues::Read(d, "p2JumpRate", b.p2JumpRate);
    bossvalues::Read(d, "p2JumpForce", b.p2JumpForce);
    bossvalues::Read(d, "p2AttackDelay", b.p2AttackDelay);
    bossvalues::Read(d, "p2AttackTime", b.p2AttackTime);
    bossvalues::Read(d, "bulletVelocityArray", b.bulletVelocityArray);
    bossvalues::Read(d, "p3AfterDelay1", b.p3AfterDelay1);
    bossvalues::Read(d, "p3AfterDelay2", b.p3AfterDelay2);
}

// --- frame ---

void GoblinBossFight::Awake() {
    EnemyObject::Awake();
    // The frame calls back through these two functions: the first picks a pattern number, the
    // second starts it. Both hold a bare pointer to this boss, which works because the frame is
    // its member and dies with it.
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) { StartPattern(pattern); };
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("Pattern1WarningEnd", [this] { Pattern1WarningEnd(); });
    RegisterAnimationEvent("Pattern1AttackColliderOn", [this] { Pattern1AttackColliderOn(); });
    RegisterAnimationEvent("Pattern1AttackColliderOff", [this] { Pattern1AttackColliderOff(); });
    RegisterAnimationEvent("Pattern1EndInit", [this] { Pattern1EndInit(); });
    RegisterAnimationEvent("Pattern2End", [this] { Pattern2End(); });
    RegisterAnimationEvent("Pattern3ReadyEnd", [this] { Pattern3ReadyEnd(); });
    RegisterAnimationEvent("EvadePattern", [this] { EvadePattern(); });
    RegisterAnimationEvent("Pattern1DoubleAttack", [this] { Pattern1DoubleAttack(); });
    RegisterAnimationEvent("Pattern1Start", [this] { Pattern1Start(); });
    // The walk in and the walk home end by position, in Move and Pattern1AttackEnd, so these two
    // events are answered with nothing.
    RegisterAnimationEvent("Pattern1MoveEnd", [] {});
    RegisterAnimationEvent("Pattern1End", [] {});
    // The hit box stays off until the slash clip asks for it with Pattern1AttackColliderOn.
    if (AttackEffectObject* slash = SlashBox()) slash->gameObject()->SetActive(false);
    ShowWarning(false);
}

void GoblinBossFight::Init() {
    EnemyObject::Init();
    frame.Reset();
    resetPositionOn = false;
    CheckDistanceDelay = 0.1f;
    LastCheckDistanceTime = BossFrame::Now();
    evadeCooltime = 30;
    lastEvadeTime = 0;
    evadeCheckDamage = 0;
    evadeCheck = false;
    attackCount = 0;
    // Each slot goes back to -1 so that no sound slot of an earlier fight is carried into this
    // one.
    moveSoundNum.slot = attackSoundNum.slot = jumpSoundNum.slot = -1;
    if (AttackEffectObject* slash = SlashBox()) slash->Init({0, 1, 0}, atk.ToFloat(), {atkRange, 1}, 0, 0);
    // The adjusted time is written back to the field before the frame gets it, so both hold the
    // same value. The same goes for p1AttackTime below.
    standbyTime = BossFrame::AtLeastASecond(standbyTime);
    frame.standbyTime = standbyTime;
    p1AttackTime = BossFrame::AtLeastASecond(p1AttackTime);
    frame.SetClipTime("p1AttackTime", p1AttackTime);
    frame.SetClipTime("p2AttackTime", p2AttackTime);
    frame.Open(true);
}

void GoblinBossFight::AppearEnd() { frame.AppearEnd(false); }

void GoblinBossFight::PatternStart() { frame.PatternStart(); }

// The rule weighs the record of earlier patterns against a fresh draw. StartPattern acts on 1 and
// 2 only and lets any other number pass without restarting the cycle, so a new number here needs a
// branch there.
int GoblinBossFight::GetNextPattern() {
    return BossFrame::RecordRule(frame.patternRecord, [] { return BossFrame::UniformDraw(2); });
}

void GoblinBossFight::StartPattern(int pattern) {
    if (pattern == 1) moveCoroutine = frame.Start(Move());
    if (pattern == 2) Pattern3();
}

void GoblinBossFight::ShowWarning(bool on) {
    if (attackWarningObj != nullptr) attackWarningObj->SetActive(on);
}

// --- pattern 1 ---

engine::Routine GoblinBossFight::Move() {
    // The whole approach is decided before the first step: whether it ends in a jump, and how many
    // retreats it may make. The loop then moves the boss once a frame until it reaches the goal.
    auto& random = engine::Random::Global();
    if (!gameEnd) PlayState("Pattern1Move");
    // The draw is a whole number from 0 to 99, so a rate of 30 is met by 0 to 29, a 30 percent
    // chance. A rate of 0 never jumps and 100 always does.
    p1JumpOn = p2JumpRate > static_cast<float>(random.Range(0, 100));
    const float goal = -moveDistance;
    moveBackAllowed = 0;
    // Each possible retreat is rolled on its own: with a count of 3 and a rate of 50 the result is
    // anything from 0 to 3. The result matters only when p1JumpOn is set, as the loop below checks
    // both.
    for (int i = 0; i < moveBackCount; ++i) {
        if (random.Range(0, 100) < moveBackRate) ++moveBackAllowed;
    }
    // A jump is announced by at least one retreat, even when every roll above failed.
    if (p1JumpOn && moveBackAllowed == 0) moveBackAllowed = 1;
    moveBackDone = 0;
    frame.PlayLong(moveSoundNum);
    bool forward = true;
    float changed = BossFrame::Now();
    while (true) {
        engine::Vector3 place = transform().localPosition();
        // The goal is tested before the retreat timers, so a boss that has arrived attacks at once
        // even if a retreat is still allowed. A long frame can carry it past the goal, and it is
        // then put back exactly on it: from -8.07 to -8 with a distance of 8.
        if (place.x <= goal) {
            if (place.x < goal) transform().SetLocalPosition({goal, place.y, 0});
            p1AttackCoroutine = frame.Start(Pattern1Attack());
            // The handle is emptied as the routine ends, so it does not go on naming a finished
            // one.
            moveCoroutine = {};
            co_return;
        }
        const float now = BossFrame::Now();
        if (!forward) {
            if (now - changed >= moveBackDuration) {
                frame.PlayLong(moveSoundNum);
                forward = true;
                changed = now;
            }
        } else if (p1JumpOn && moveBackDone < moveBackAllowed && now - changed >= moveBackTime) {
            forward = false;
            ++moveBackDone;
            changed = now;
        }
        place.x += (forward ? -moveFrontSpeed : moveBackSpeed) * engine::Time::deltaTime();
        transform().SetLocalPosition(place);
        co_await engine::NextFrame();
    }
}

// Only starts the slash. The warning goes off, the hit box switches and the pattern moves on
// through the events of the Pattern1Attack clip, with Pattern1EndInit as the link to the next
// step.
engine::Routine GoblinBossFight::Pattern1Attack() {
    ShowWarning(true);
    PlayState("Pattern1AttackReady");
    co_await engine::WaitForSeconds(engine::Random::Global().Range(p1AttackReadyTime[0], p1AttackReadyTime[1]));
    frame.PlayLong(attackSoundNum);
    PlayState("Pattern1Attack");
    p1AttackCoroutine = {};
}

void GoblinBossFight::Pattern1WarningEnd() {
    // After death there is nothing left to hide: Dead has already taken the warning down.
    if (!frame.Dead()) ShowWarning(false);
}

void GoblinBossFight::Pattern1AttackColliderOn() {
    if (AttackEffectObject* slash = SlashBox(); slash != nullptr && !frame.Dead()) slash->gameObject()->SetActive(true);
}

// Unlike switching on, switching off does not ask whether the boss is dead, so a slash cut short
// by death can still lose its hit box.
void GoblinBossFight::Pattern1AttackColliderOff() {
    if (AttackEffectObject* slash = SlashBox()) slash->gameObject()->SetActive(false);
}

void GoblinBossFight::Pattern1EndInit() {
    if (frame.Dead()) return;
    // The choice was made back in Move, and p1JumpOn keeps its value until the next approach. The
    // double strike therefore has to finish through Pattern2End, since another Pattern1EndInit
    // would start another jump.
    if (p1JumpOn) {
        frame.Start(Pattern2JumpAttack());
        return;
    }
    attackCount = 0;
    p1MoveBackCoroutine = frame.Start(Pattern1AttackEnd());
}

engine::Routine GoblinBossFight::Pattern2JumpAttack() {
    ShowWarning(true);
    PlayState("Pattern1AttackReady");
    frame.PlayLong(jumpSoundNum);
    // An impulse is applied once and divided by the body's mass, so p2JumpForce is a speed only
    // for a mass of 1. Without a body the boss stays on the ground, but the wait and the strike
    // still follow.
    if (m_rigidbody != nullptr) m_rigidbody->AddForce({0, p2JumpForce}, engine::Rigidbody2D::ForceMode::Impulse);
    co_await engine::WaitForSeconds(p2AttackDelay);
    ShowWarning(false);
    frame.PlayLong(attackSoundNum);
    PlayState("Pattern1DoubleAttack");
}

void GoblinBossFight::Pattern2End() {
    if (!frame.Dead()) p1MoveBackCoroutine = frame.Start(Pattern1AttackEnd());
}

// Walks home to x 0, where Move expects to begin. From -8 at the default 5 units a second this
// takes 1.6 s after the delay.
engine::Routine GoblinBossFight::Pattern1AttackEnd() {
    PlayState("Idle");
    co_await engine::WaitForSeconds(p1AfterDelayTime);
    PlayState("Pattern1End");
    while (transform().localPosition().x < 0) {
        engine::Vector3 place = transform().localPosition();
        place.x += moveReturnSpeed * engine::Time::deltaTime();
        transform().SetLocalPosition(place);
        co_await engine::NextFrame();
    }
    // The last step usually goes a little past 0. Putting it back keeps the error from adding up
    // over many cycles.
    if (const engine::Vector3 place = transform().localPosition(); place.x > 0) {
        transform().SetLocalPosition({0, place.y, 0});
    }
    p1MoveBackCoroutine = {};
    frame.PatternStart(false);
}

void GoblinBossFight::Pattern1DoubleAttack() {
    ++attackCount;
    if (frame.Over()) return;
    ShowWarning(true);
    PlayState("Pattern1Attack");
}

void GoblinBossFight::Pattern1Start() {
    evadeCheckDamage = 0;
    if (!frame.Dead()) frame.patternOn = true;
}

// --- pattern 2 ---

void GoblinBossFight::Pattern3() { ReadyBullet(); }

GoblinBullet* GoblinBossObj::AddBullet(engine::GameObject* root) { return root->AddComponent<GoblinBossBullet>(); }

// The steps from the hand position down also undo what a previous throw left on a reused bullet:
// another parent, a disabled animator, a running spin and a moving dynamic body.
bool GoblinBossFight::ReadyBullet() {
    PlayState("Pattern3Ready");
    engine::GameObject* bullet = nullptr;
    if (!unusedBulletList.empty()) {
        bullet = unusedBulletList.front();
        unusedBulletList.erase(unusedBulletList.begin());
        bullet->transform().SetParent(&transform(), false);
        bullet->SetActive(true);
    } else if (engine::Application* app = engine::Application::Current(); app != nullptr && !bulletPrefab.empty()) {
        // The callback puts the edition's own bullet component on the new object, and the lookup
        // below finds it through the shared base class.
        bullet = app->templates().InstantiateData(bulletPrefab, gameObject(), [this](engine::GameObject* root) { AddBullet(root); });
    }
    auto* box = bullet != nullptr ? bullet->GetComponent<GoblinBullet>() : nullptr;
    if (box == nullptr) {
        // Without a bullet the throw cannot end: the boss idles again.
        if (bullet != nullptr) engine::GameObject::Destroy(bullet);
        frame.PatternStart();
        return false;
    }
    bullet->transform().SetLocalPosition(kHand);
    bullet->transform().SetLocalScale({1, 1, 1});
    box->userObj = gameObject();
    // The angle is in degrees and turns up from straight left: 0 gives (-1, 0) and 90 gives (0,
    // 1), apart from rounding.
    const float a = atkAngle * std::numbers::pi_v<float> / 180;
    box->Init({-std::cos(a), std::sin(a), 0}, atk.ToFloat(), {atkRange, 1}, atkSpeed, atkAngle);
    box->ActiveEffect();
    box->SetEnemyObject(this);
    if (box->animator != nullptr) box->animator->SetEnabled(true);
    box->SwitchTween(false);
    box->BulletReady();
    // The bullet goes to the back of the list because Pattern3Attack throws the last entry.
    // Nothing else may be added between the two.
    usedBulletList.push_back(bullet);
    return true;
}

// Reached from the boss's own Pattern3ReadyEnd event or from the bullet's clip. Each call starts a
// throw, so one readied bullet needs exactly one of them.
void GoblinBossFight::BulletReadyEnd() {
    if (!frame.Dead()) frame.Start(Pattern3Attack());
}

void GoblinBossFight::Pattern3ReadyEnd() { BulletReadyEnd(); }

engine::Routine GoblinBossFight::Pattern3Attack() {
    engine::Vector2 velocity = kThrowVelocity;
    if (!bulletVelocityArray.empty()) {
        // The upper bound is excluded, so every index drawn is valid and each velocity is equally
        // likely. An empty array leaves the default throw, left and up.
        velocity = bulletVelocityArray[static_cast<std::size_t>(
            engine::Random::Global().Range(0, static_cast<int>(bulletVelocityArray.size())))];
    }
    PlayState("Pattern3Attack");
    BossFrame::Play(kThrowSound);
    // With no bullet in the list the throw clip and both delays still run, so the cycle goes on.
    if (!usedBulletList.empty()) {
        engine::GameObject* bullet = usedBulletList.back();
        if (auto* box = bullet->GetComponent<GoblinBullet>()) {
            if (box->animator != nullptr) box->animator->SetEnabled(false);
            // This has to come before SetVelocity: it makes the body dynamic, and until then the
            // body is kinematic and held still.
            box->SwitchTween(true);
            // A reused bullet still carries the hit of its last throw and would pass through the
            // character without this.
            box->hit = false;
            // The bullet moves up beside the boss and keeps its place in the world, so the boss's
            // later movement no longer drags it along.
            bullet->transform().SetParent(transform().parent(), true);
            if (box->rigidbody != nullptr) box->rigidbody->SetVelocity(velocity);
        }
    }
    BossFrame::Play(kReleaseSound);
    co_await engine::WaitForSeconds(p3AfterDelay1);
    PlayState("Idle");
    co_await engine::WaitForSeconds(p3AfterDelay2);
    frame.PatternStart();
}

// --- evade glide ---

void GoblinBossFight::EvadePattern() {
    if (frame.Dead()) return;
    ShowWarning(false);
    evadeStartPosition = transform().localPosition();
    evadeStartPosition.y += 0.1f;
    // A running animator could overwrite the idle sprite set below. Evade switches it on again
    // when the glide is done.
    if (animator != nullptr) animator->SetEnabled(false);
    if (bodySpriteRenderer != nullptr && !idleSprite.empty()) bodySpriteRenderer->sprite = idleSprite;
    if (!gameEnd) frame.Start(Evade());
}

engine::Routine GoblinBossFight::Evade() {
    float t = 0;
    for (int step = 0; step < kEvadeSteps; ++step) {
        t += kEvadeStep;
        // Repeated addition of 0.05 may end slightly above 1, and the cap keeps the boss from
        // passing the end position. After 10 steps f is about 0.5, halfway along.
        const float f = std::min(t, 1.0f);
        transform().SetLocalPosition(evadeStartPosition + (evadeEndPosition - evadeStartPosition) * f);
        co_await engine::WaitForSeconds(kEvadeStepSeconds);
    }
    if (animator != nullptr) animator->SetEnabled(true);
    PlayState("Idle");
    co_await engine::WaitForSeconds(1);
    frame.PatternStart();
}

// --- enemy base ---

bool GoblinBossFight::Dead() {
    // While the frame answers false, the handles and the warning are left as they are.
    if (!frame.Dead(kKillAchievement)) return false;
    moveCoroutine = p1AttackCoroutine = p1MoveBackCoroutine = {};
    ShowWarning(false);
    return true;
}

void GoblinBossFight::GameEnd() {
    // The frame gets the sound slots and routine handles by address, so it works on the members
    // themselves.
    frame.GameEnd({&moveSoundNum, &attackSoundNum, &jumpSoundNum},
                  {&frame.startPatternCoroutine, &moveCoroutine, &p1AttackCoroutine, &p1MoveBackCoroutine});
}

// --- relay ---

void GoblinEventRelay::Forward(std::function<EnemyObject*()> boss, std::initializer_list<const char*> more) {
    const auto forward = [this, &boss](const char* name) {
        // The handler keeps its own copies of the function and the name, as it is called long
        // after Forward has returned. The boss is looked up at each event, so the pointer may be
        // set after Awake, and an event that finds none is dropped.
        RegisterAnimationEvent(name, [boss, event = std::string(name)](int argument) {
            if (EnemyObject* target = boss()) target->ReceiveAnimationEvent(event, argument);
        });
    };
    for (const char* name : {"AppearEnd", "Pattern1WarningEnd", "Pattern1AttackColliderOn", "Pattern1AttackColliderOff",
                             "Pattern1EndInit", "Pattern2End", "DeadFinish"}) {
        forward(name);
    }
    for (const char* name : more) forward(name);
}

void GoblinBossAnimator::Awake() {
    Forward([this]() -> EnemyObject* { return goblinBossObj; });
}

// --- bullet ---

void GoblinBullet::Awake() {
    if (animator == nullptr) animator = GetComponent<engine::Animator>();
    if (rigidbody == nullptr) rigidbody = GetComponent<engine::Rigidbody2D>();
    if (tweenRotation == nullptr) tweenRotation = GetComponent<engine::TweenRotation>();
    if (bulletSprite == nullptr) bulletSprite = GetComponent<engine::SpriteRenderer>();
    attackType = AttackType::RANGED;
    outlineIndex = 0;
    outlineOn = false;
    RegisterAnimationEvent("BulletReadyEnd", [this] { BulletReadyEnd(); });
}

// Switching the bullet off leaves no old timer handle for the next SwitchTween to stop.
void GoblinBullet::OnDisable() { timerCoroutine = {}; }

void GoblinBullet::BulletReady() {
    if (animator != nullptr) animator->Play("GoblinBulletReady", -1, 0);
}

void GoblinBullet::BulletReadyEnd() {
    if (auto* boss = dynamic_cast<GoblinBossFight*>(enemyObject)) boss->BulletReadyEnd();
}

void GoblinBullet::SwitchTween(bool on) {
    // An old timer is stopped first in both directions, otherwise the timer of an earlier throw
    // could switch off a bullet that is back in the hand.
    if (!timerCoroutine.IsNone()) StopCoroutine(timerCoroutine);
    timerCoroutine = {};
    if (on) {
        if (tweenRotation != nullptr) {
            tweenRotation->ResetToBeginning();
            tweenRotation->SetEnabled(true);
            tweenRotation->PlayForward();
        }
        // It leaves the hand: from here its own body carries it.
        if (rigidbody != nullptr) rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        if (gameObject()->activeInHierarchy()) timerCoroutine = StartCoroutine(OffTimer());
        return;
    }
    if (tweenRotation != nullptr) tweenRotation->SetEnabled(false);
    transform().SetLocalRotation(0);
    if (rigidbody != nullptr) {
        // In the hand it follows the boss.
        rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        rigidbody->SetVelocity({0, 0});
    }
}

engine::Routine GoblinBullet::OffTimer() {
    co_await engine::WaitForSeconds(kLifetime);
    // Emptied first, so that nothing called below can try to stop the routine that is still
    // running.
    timerCoroutine = {};
    if (enemyObject != nullptr) enemyObject->DisableBulletObj(gameObject());
    if (rigidbody != nullptr) rigidbody->SetVelocity({0, 0});
    gameObject()->SetActive(false);
}

void GoblinBullet::ActiveEffect() {
    shot = true;
    stop = false;
}

void GoblinBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || hit || other->gameObject()->tag != "Player") return;
    auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
    if (sensor == nullptr || sensor->characterObject == nullptr) return;
    // Marked only once a character is found, so a Player collider without a sensor does not use up
    // the throw's one hit, and marked before the damage so that a second contact is ignored.
    hit = true;
    BossFrame::Play(kBulletHitSound);
    // True when the character is to the right of the bullet, which means the bullet has already
    // passed its middle.
    const bool back = other->transform().position().x > transform().position().x;
    sensor->characterObject->CharacterDamaged(userObj, engine::Decimal::FromFloat(power), false, AttackType::RANGED, back, false);
    if (enemyObject != nullptr) enemyObject->DisableBulletObj(gameObject());
}

void GoblinBullet::DisableObj() {
    if (enemyObject != nullptr) enemyObject->DisableBulletObj(gameObject());
    gameObject()->SetActive(false);
}
