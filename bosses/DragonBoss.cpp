/*
 * Runs the dragon's attacks as a chain of animation states, clip events and routines: a method
 * plays a state, an event registered in Awake calls the next method, and that method may start a
 * timed routine which plays the next state. The frame picks a pattern and calls back through
 * startPattern. Aimed bursts lead into the rushes, and both the rushes and the fly-over end in
 * Pattern2Return, which calls PatternStart for the next round. The attack warning object is shared
 * by the bursts and the rushes, so each sets its place again before showing it. Most event
 * handlers check for death first, because a clip can still fire events after it.
 */
#include "bosses/DragonBoss.h"

#include "bosses/BossValues.h"
#include "character/CharacterObject.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Offset from the dragon to the point where its shots appear. The aim line is placed with the same
// value, so moving one without the other would separate the line from the bullets.
constexpr engine::Vector3 kMuzzle{-3.3f, 0.7f, 0};
constexpr engine::Vector3 kAimLinePlace{0, 0, 10};
constexpr engine::Vector3 kAimLineScale{200, 1, 0};
constexpr engine::Vector3 kRushLinePlace{0, 0, -18};
constexpr engine::Vector3 kRushLineScale{360, 1, 1};
constexpr engine::Vector3 kLowRush{0, -3, 0};
constexpr engine::Vector3 kHighRush{0, 0.5f, 0};
// Size of the body during a rush; Pattern2Warning negates it on x to turn the body around.
constexpr float kRushFacing = 0.8f;
constexpr int kRushes = 3;
// Last stretch of a warning, in seconds. Longer warnings are split into the time before it and
// this tail, so the total stays as configured.
constexpr float kFade = 0.6f;
constexpr float kFlyOverStart = 20;
constexpr float kFlyOverEnd = -20;
// Past the middle of the screen the fly-over speeds up by this much a second.
constexpr float kFlyOverBoost = 50;
constexpr int kDropSound = 128;

// The buff is a percentage added to the base: speed 12 with a buff of 25 gives 12 * 1.25 = 15.
float BulletSpeed(const EnemyObject& boss, float speed) { return speed * (1 + static_cast<float>(boss.buffBulletSpeedPercent) / 100); }

}  // namespace

// --- content ---

const std::vector<std::string>& DragonBoss::ContentFields() {
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "bulletObj", "bullet", "returnPosition", "standbyTime", "p1WarningTime",
        "p1AttackDelay", "p1AttackSpeed", "p1ShotDelay", "p1ShotAfterDelay", "p1AddAttackNum", "p1AfterDelay",
        "p2WarningDelay", "p2WarningTime", "p2AttackSpeed", "p2ReturnTime1", "p2ReturnTime2", "p2ReturnTime3",
        "p3MoveSpeed", "p3MovePositionY", "p3FirstAttackDelayRandom", "p3AttackDelayRandom", "p3AttackSpeed",
        "p3AttackAngle", "p3AfterDelay"};
    return fields;
}

void DragonBoss::Configure(DragonBoss& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "bulletObj", b.bulletObj);
    // In the entry "bullet" is a count, not a list, and the present slot count serves as its
    // default. A value of 3 makes three null slots, hence bursts of three shots; a negative value
    // makes none. ShotBullet fills the slots later.
    int slots = static_cast<int>(b.bullet.size());
    bossvalues::Read(d, "bullet", slots);
    b.bullet.assign(static_cast<std::size_t>(std::max(0, slots)), nullptr);
    // The fixed array is read by way of a list that starts with the defaults, so a missing key
    // still passes the size check with four points. A list of three throws before the copy,
    // leaving the array unchanged.
    std::vector<engine::Vector3> waypoints(b.returnPosition.begin(), b.returnPosition.end());
    bossvalues::Read(d, "returnPosition", waypoints);
    if (waypoints.size() != b.returnPosition.size()) throw std::invalid_argument("\"returnPosition\" holds four points");
    std::copy(waypoints.begin(), waypoints.end(), b.returnPosition.begin());
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "p1WarningTime", b.p1WarningTime);
    bossvalues::Read(d, "p1AttackDelay", b.p1AttackDelay);
    bossvalues::Read(d, "p1AttackSpeed", b.p1AttackSpeed);
    bossvalues::Read(d, "p1ShotDelay", b.p1ShotDelay);
    bossvalues::Read(d, "p1ShotAfterDelay", b.p1ShotAfterDelay);
    bossvalues::Read(d, "p1AddAttackNum", b.p1AddAttackNum);
    bossvalues::Read(d, "p1AfterDelay", b.p1AfterDelay);
    bossvalues::Read(d, "p2WarningDelay", b.p2WarningDelay);
    bossvalues::Read(d, "p2WarningTime", b.p2WarningTime);
    bossvalues::Read(d, "p2AttackSpeed", b.p2AttackSpeed);
    bossvalues::Read(d, "p2ReturnTime1", b.p2ReturnTime1);
    bossvalues::Read(d, "p2ReturnTime2", b.p2ReturnTime2);
    bossvalues::Read(d, "p2ReturnTime3", b.p2ReturnTime3);
    bossvalues::Read(d, "p3MoveSpeed", b.p3MoveSpeed);
    bossvalues::Read(d, "p3MovePositionY", b.p3MovePositionY);
    bossvalues::Read(d, "p3FirstAttackDelayRandom", b.p3FirstAttackDelayRandom);
    bossvalues::Read(d, "p3AttackDelayRandom", b.p3AttackDelayRandom);
    bossvalues::Read(d, "p3AttackSpeed", b.p3AttackSpeed);
    bossvalues::Read(d, "p3AttackAngle", b.p3AttackAngle);
    bossvalues::Read(d, "p3AfterDelay", b.p3AfterDelay);
}

// --- frame ---

void DragonBoss::Awake() {
    EnemyObject::Awake();
    frame.nextPattern = [this] { return GetNextPattern(); };
    // Pattern numbers differ from the method names: 1 is the aimed bursts and 2 is the fly-over.
    // The rushes are not started from here, since Pattern1EndCheck runs them after the last burst.
    frame.startPattern = [this](int pattern) {
        if (pattern == 1) Pattern1Start();
        if (pattern == 2) Pattern3Start();
    };
    // These strings tie clip events to methods and must match the event names in the dragon's
    // clips; an unmatched name leaves the attack chain waiting at that step.
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("AttackReadyEnd", [this] { AttackReadyEnd(); });
    RegisterAnimationEvent("Attack", [this] { Attack(); });
    RegisterAnimationEvent("Pattern2AttackReady", [this] { Pattern2AttackReady(); });
    RegisterAnimationEvent("Pattern2AttackEnd", [this] { Pattern2AttackEnd(); });
    RegisterAnimationEvent("Pattern2AttackEndStart", [this] { Pattern2AttackEndStart(); });
    RegisterAnimationEvent("Pattern2End", [this] { Pattern2End(); });
    RegisterAnimationEvent("Pattern3ReadyEnd", [this] { Pattern3ReadyEnd(); });
    RegisterAnimationEvent("Pattern3Attack", [this] { Pattern3Attack(); });
    RegisterAnimationEvent("Pattern3AttackEnd", [this] { Pattern3AttackEnd(); });
    // The body's hit box stays off until Pattern2DelayedReady arms it for a rush.
    if (attackColliderObj != nullptr) attackColliderObj->gameObject()->SetActive(false);
}

void DragonBoss::Init() {
    // The dragon's own Init stands in for the base's.
    outlineIndex = 0;
    outlineOn = false;
    outlineColor = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0, 0, 1}, engine::Color::White(), engine::Color::White()};
    outlineSize = {3, 1, 3, 1};
    frame.Reset();
    pattern2AttackType = 1;
    pattern1AddAttackNum = 0;
    // Puts the slots back to the value they are declared with, so a dragon that is initialised
    // again starts like a new one. GameEnd passes the same five; a new sound belongs in both
    // lists.
    for (BossFrame::SoundSlot* sound : {&throwWarningSoundNum, &throwSoundNum, &rushWarningSoundNum, &rushSoundNum, &returnSoundNum}) {
        sound->slot = -1;
    }
    frame.SetClipTime("p2AttackSpeed", p2AttackSpeed);
    frame.standbyTime = standbyTime;
    frame.Open(false);
}

void DragonBoss::AppearEnd() { frame.AppearEnd(true); }

// Entry to each new round, reached from Pattern2Return as well as from the Pattern2End event. Root
// motion is switched off again here because Pattern2AttackEnd and Pattern3 turn it on.
void DragonBoss::PatternStart() {
    if (frame.Dead()) return;
    bossAppear = true;
    if (animator != nullptr) animator->applyRootMotion = false;
    frame.PatternStart();
}

int DragonBoss::GetNextPattern() {
    return BossFrame::RecordRule(frame.patternRecord, [] { return BossFrame::UniformDraw(2); });
}

// --- aimed bursts ---

void DragonBoss::Pattern1Start() {
    if (frame.Dead()) return;
    // The integer range leaves out its upper end, hence the + 1: {1, 3} draws 1, 2 or 3 bursts.
    // The count kept below is of the extra ones, so a draw of 3 stores 2, and a draw of 0 still
    // gives one burst.
    const int bursts = engine::Random::Global().Range(p1AddAttackNum[0], p1AddAttackNum[1] + 1);
    p1AddAttackCount = std::max(bursts - 1, 0);
    pattern1AddAttackNum = 0;
    Pattern1Attack();
}

// Shared start of the first burst and the repeats, which differ just in the state played. The
// warning object goes to the muzzle before its line is laid out, as the line's own place is given
// apart from it. The AttackReadyEnd event takes over from here.
void DragonBoss::Pattern1Ready(const char* state) {
    if (frame.Dead()) return;
    if (attackWarning != nullptr) attackWarning->transform().SetLocalPosition(kMuzzle);
    PlayState(state);
    if (attackWarning != nullptr) attackWarning->Init(kAimLinePlace, kAimLineScale);
}

void DragonBoss::AttackReadyEnd() {
    if (frame.Dead()) return;
    PlayState("Pattern1");
    pattern1WarningCoroutine = frame.Start(WarningStart(p1WarningTime));
}

// Restarts the line's one-shot fade. The rewind matters because the same tween is used several
// times per attack, and one that has already run would otherwise begin at its end. Without a
// warning object or tween nothing happens.
void DragonBoss::Fade(float seconds) {
    engine::TweenAlpha* fade = attackWarning != nullptr ? attackWarning->tweenAlpha : nullptr;
    if (fade == nullptr) return;
    fade->duration = seconds;
    fade->style = engine::Tweener::Style::ONCE;
    fade->ResetToBeginning();
    fade->SetEnabled(true);
    fade->PlayForward();
}

// Lets the line follow the character, then fixes the shot direction before the burst so that the
// player has time to leave the line. With the defaults the line tracks for 0.9 s, the direction is
// taken, and Pattern1Attack plays after another 0.6 + 0.3 s, 1.8 s in all. A warning of 0.6 s or
// less takes the direction at its very end instead. With no warning object the shot goes straight
// left.
engine::Routine DragonBoss::WarningStart(float seconds) {
    AttackWarningObj* warning = attackWarning;
    if (warning != nullptr) {
        if (warning->spriteObj != nullptr) {
            if (auto* line = warning->spriteObj->GetComponent<engine::SpriteRenderer>()) line->SetColor(engine::Color::White());
        }
        CharacterObject* character = enemykinds::Character();
        warning->SearchOn(character != nullptr ? character->gameObject() : nullptr);
    }
    frame.PlayLong(throwWarningSoundNum);
    auto aim = [warning] { return warning != nullptr ? warning->AimTarget() : engine::Vector3{-1, 0, 0}; };
    // An aim of no length fires straight left.
    auto unit = [](engine::Vector3 v) {
        const float length = v.Magnitude();
        return length <= 0.00001f ? engine::Vector3{-1, 0, 0} : v / length;
    };
    if (seconds > kFade) {
        co_await engine::WaitForSeconds(seconds - kFade);
        attackDirection = aim();
        if (attackDirection.x < 0) {
            attackDirection = unit(attackDirection);
            Fade(0.5f);
        } else if (attackDirection.Magnitude() <= 0.00001f) {
            attackDirection = unit(attackDirection);
        }
        co_await engine::WaitForSeconds(kFade);
        co_await engine::WaitForSeconds(p1AttackDelay);
    } else {
        co_await engine::WaitForSeconds(seconds);
        attackDirection = unit(aim());
        co_await engine::WaitForSeconds(p1AttackDelay);
    }
    // The routine is about to finish, so it drops its own handle before moving on; ShotBullet and
    // Pattern3 do the same.
    pattern1WarningCoroutine = {};
    PlayState("Pattern1Attack");
}

void DragonBoss::Attack() {
    if (frame.Dead()) return;
    if (attackWarning != nullptr) {
        if (attackWarning->tweenAlpha != nullptr) attackWarning->tweenAlpha->SetEnabled(false);
        attackWarning->SpriteDisable();
    }
    attackOn = true;
    // A burst still running is stopped first, since two at once would both move and re-arm the
    // bullets in the same slots.
    frame.Halt(p1ShotCoroutine);
    p1ShotCoroutine = frame.Start(ShotBullet());
    // When a further burst is due, the hidden warning starts following the character again during
    // this one. With two extra bursts that happens on the first and second, not on the third.
    if (pattern1AddAttackNum < p1AddAttackCount && attackWarning != nullptr) {
        CharacterObject* character = enemykinds::Character();
        attackWarning->SearchOn(character != nullptr ? character->gameObject() : nullptr);
    }
}

// Launches a bullet from either the bursts or the fly-over. A null shot or one without an
// EnemyLongAtk is ignored, so callers can pass on whatever they obtained.
void DragonBoss::ArmBullet(engine::GameObject* shot, engine::Vector3 direction, float speed) {
    auto* box = shot != nullptr ? shot->GetComponent<EnemyLongAtk>() : nullptr;
    if (box == nullptr) return;
    box->Init(direction, atk.ToFloat(), {atkRange, 1}, speed, 0);
    box->SetEnemyObject(this);
    box->userObj = gameObject();
    box->ActiveEffect();
}

// Fires the slots in order, reusing each slot's bullet. With three slots and the default times the
// shots leave at 0, 0.15 and 0.3 s; the delay also follows the last one, so Pattern1End comes at
// 0.45 + 0.3 = 0.75 s. The routine holds a place in the slot list across its waits, so the list
// must not be resized while a burst runs.
engine::Routine DragonBoss::ShotBullet() {
    engine::Transform* parent = transform().parent();
    // Taken by reference so that a newly made bullet is stored in its slot and found there by the
    // next burst.
    for (engine::GameObject*& shot : bullet) {
        if (shot == nullptr) {
            if (engine::Application* app = engine::Application::Current(); app != nullptr && !bulletObj.empty()) {
                shot = app->templates().InstantiateData(bulletObj, parent != nullptr ? parent->gameObject() : nullptr,
                                                        [](engine::GameObject* root) { root->AddComponent<EnemyLongAtk>(); });
            }
        }
        frame.PlayLong(throwSoundNum);
        if (shot != nullptr) {
            if (parent != nullptr) shot->transform().SetParent(parent, false);
            shot->transform().SetLocalScale({1, 1, 1});
            // The bullet is a sibling of the dragon, not its child, so the muzzle offset is added
            // to the dragon's own local position and later movement of the dragon does not drag
            // the shot along.
            shot->transform().SetLocalPosition(transform().localPosition() + kMuzzle);
            shot->SetActive(true);
            // Taken back from the spare bullets if it waited there.
            unusedBulletList.erase(std::remove(unusedBulletList.begin(), unusedBulletList.end(), shot), unusedBulletList.end());
            ArmBullet(shot, attackDirection, BulletSpeed(*this, p1AttackSpeed));
        }
        co_await engine::WaitForSeconds(p1ShotDelay);
    }
    co_await engine::WaitForSeconds(p1ShotAfterDelay);
    p1ShotCoroutine = {};
    Pattern1End();
}

void DragonBoss::Pattern1End() {
    if (!gameEnd && !frame.Dead()) frame.Start(Pattern1EndCheck());
}

engine::Routine DragonBoss::Pattern1EndCheck() {
    co_await engine::WaitForSeconds(p1AfterDelay);
    // With two extra bursts the check passes at 0 and 1 and fails at 2, making three bursts. The
    // rush counter is cleared on the way out so that Pattern2AttackReady counts the first rush as
    // 1.
    if (pattern1AddAttackNum < p1AddAttackCount) {
        ++pattern1AddAttackNum;
        Pattern1ReAttack();
    } else {
        p2AttackCount = 0;
        Pattern2Start();
    }
}

// --- rushes ---

void DragonBoss::Pattern2Start() {
    if (frame.Dead()) return;
    OutlineOn(true);
    PlayState("Pattern2");
}

void DragonBoss::Pattern2AttackReady() {
    if (frame.Dead()) return;
    ++p2AttackCount;
    frame.Start(Pattern2DelayedReady());
}

// Prepares one rush after a pause: draws its height, moves the body there and arms the hit box.
// Only the body is shifted, not the dragon's own transform. The hit box is live from here through
// the warning and the rush, until Pattern2AttackEndStart or Dead turns it off.
engine::Routine DragonBoss::Pattern2DelayedReady() {
    co_await engine::WaitForSeconds(p2WarningDelay);
    pattern2AttackType = engine::Random::Global().Range(0, 2);
    if (bodyObj != nullptr) bodyObj->transform().SetLocalPosition(pattern2AttackType == 1 ? kLowRush : kHighRush);
    if (attackColliderObj != nullptr) {
        attackColliderObj->Init({}, atk.ToFloat(), {atkRange, 1}, 0, 0);
        attackColliderObj->gameObject()->SetActive(true);
    }
    frame.Start(Pattern2Warning());
}

engine::Routine DragonBoss::Pattern2Warning() {
    // Rushes alternate in direction: 1 and 3 use the unmirrored body and Pattern2Attack1, 2 the
    // mirrored body and Pattern2Attack2. The value is taken once, so body, line and state agree
    // even after the waits.
    const bool odd = p2AttackCount % 2 == 1;
    frame.PlayLong(rushWarningSoundNum);
    if (bodyObj != nullptr) bodyObj->transform().SetLocalScale({odd ? kRushFacing : -kRushFacing, kRushFacing, 1});
    AttackWarningObj* warning = attackWarning;
    if (warning != nullptr) {
        warning->transform().SetLocalScale({odd ? 1.0f : -1.0f, 1, 1});
        if (bodyObj != nullptr) warning->transform().SetLocalPosition(bodyObj->transform().localPosition());
        if (warning->spriteRoot != nullptr) warning->spriteRoot->transform().SetLocalRotation(0);
        if (warning->spriteObj != nullptr) {
            // The constant's z, -18, serves as the line's x. Together with the mirrored scale set
            // above, an even rush gets its line at +18 instead.
            warning->spriteObj->transform().SetLocalPosition({kRushLinePlace.z, 0, 0});
            warning->spriteObj->transform().SetLocalScale(kRushLineScale);
            warning->spriteObj->SetActive(true);
        }
        Fade(2);
    }
    // A slow fade is already running; it is replaced by a quick one for the last 0.6 s. With the
    // default of 1 s that means 0.4 s of waiting, then the quick fade.
    if (p2WarningTime > kFade) {
        co_await engine::WaitForSeconds(p2WarningTime - kFade);
        Fade(0.5f);
        co_await engine::WaitForSeconds(kFade);
    } else {
        co_await engine::WaitForSeconds(p2WarningTime);
    }
    if (warning != nullptr) warning->SpriteDisable();
    frame.PlayLong(rushSoundNum);
    PlayState(odd ? "Pattern2Attack1" : "Pattern2Attack2");
}

void DragonBoss::Pattern2AttackEnd() {
    if (frame.Dead()) return;
    OutlineOn(false);
    // The first rush was counted by Pattern2AttackReady, later ones are counted here: 1 becomes 2,
    // 2 becomes 3, and at 3 the dragon goes home. The rush number must rise before the routine
    // starts, because Pattern2Warning takes the direction from it.
    if (p2AttackCount < kRushes) {
        ++p2AttackCount;
        frame.Start(Pattern2DelayedReady());
        return;
    }
    if (animator != nullptr) animator->applyRootMotion = true;
    frame.Start(Pattern2Return());
}

// Undoes what Pattern2DelayedReady set up. It runs from a clip event and again from
// Pattern2Return, which is harmless as it just sets fixed values.
void DragonBoss::Pattern2AttackEndStart() {
    if (attackColliderObj != nullptr) attackColliderObj->gameObject()->SetActive(false);
    if (bodyObj != nullptr) bodyObj->transform().SetLocalPosition({});
}

// Brings the dragon home after the rushes and after the fly-over alike. It jumps to the first
// waypoint, flies the three legs facing the other way, turns back and starts the next round.
engine::Routine DragonBoss::Pattern2Return() {
    Pattern2AttackEndStart();
    transform().SetLocalPosition(returnPosition[0]);
    PlayState("Pattern2ReturnIdle");
    transform().SetLocalScale({-1, 1, 1});
    frame.PlayLong(returnSoundNum);
    const float legs[] = {p2ReturnTime1, p2ReturnTime2, p2ReturnTime3};
    for (std::size_t k = 1; k < returnPosition.size(); ++k) {
        const engine::Vector3 to = returnPosition[k];
        // Progress along a leg is measured on x alone, so the path has to run to the right; a
        // waypoint not to the right of the dragon is skipped.
        if (to.x <= transform().localPosition().x) continue;
        // Velocity per second for the leg: 8 units of x in 0.8 s gives 10 per second.
        const engine::Vector3 step = (to - returnPosition[k - 1]) / legs[k - 1];
        while (transform().localPosition().x < to.x) {
            transform().SetLocalPosition(transform().localPosition() + step * engine::Time::deltaTime());
            co_await engine::NextFrame();
        }
        // The last frame usually overshoots, so the dragon is set exactly on the waypoint, from
        // which the next leg's velocity is worked out.
        transform().SetLocalPosition(to);
    }
    transform().SetLocalScale({1, 1, 1});
    PatternStart();
}

// --- fly-over ---

void DragonBoss::Pattern3Start() {
    if (!frame.Dead()) PlayState("Pattern3Ready");
}

void DragonBoss::Pattern3ReadyEnd() {
    if (!frame.Dead()) p3AttackCoroutine = frame.Start(Pattern3());
}

// Flies the dragon from x 20 to -20 and drops shots on the way through the Pattern3Attack state,
// whose events do the shooting. The flag is cleared first, as an earlier flight may have ended
// before Pattern3AttackEnd could do so.
engine::Routine DragonBoss::Pattern3() {
    auto& random = engine::Random::Global();
    pattern3AttackOn = false;
    if (animator != nullptr) animator->applyRootMotion = true;
    PlayState("Idle");
    transform().SetLocalPosition({kFlyOverStart, p3MovePositionY, 0});
    float lastShot = BossFrame::Now();
    float wait = random.Range(p3FirstAttackDelayRandom[0], p3FirstAttackDelayRandom[1]);
    float speed = p3MoveSpeed;
    while (transform().localPosition().x > kFlyOverEnd) {
        const float dt = engine::Time::deltaTime();
        transform().SetLocalPosition(transform().localPosition() + engine::Vector3{-speed * dt, 0, 0});
        // Two conditions hold back the next drop: the drawn wait, counted from the start of the
        // previous drop, and the flag, which stays set until Pattern3AttackEnd. A clip longer than
        // the wait therefore sets the pace.
        if (BossFrame::Now() - lastShot > wait && !pattern3AttackOn) {
            pattern3AttackOn = true;
            lastShot = BossFrame::Now();
            if (animator != nullptr) animator->StopPlayback();
            PlayState("Pattern3Attack");
            wait = random.Range(p3AttackDelayRandom[0], p3AttackDelayRandom[1]);
        }
        // At the default speed of 8 the first 20 units take 2.5 s. The second 20 take about 0.75
        // s, when world and local x agree, because the speed has climbed to roughly 45 by the end.
        if (transform().position().x < 0) speed += kFlyOverBoost * dt;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(p3AfterDelay);
    p3AttackCoroutine = {};
    frame.Start(Pattern2Return());
}

void DragonBoss::Pattern3Attack() {
    if (frame.Dead()) return;
    BossFrame::Play(kDropSound);
    // Fly-over shots come from enemyshots::Take and not from the burst's slots, so the slots keep
    // their own bullets.
    engine::GameObject* shot = enemyshots::Take(*this, bulletObj, enemyshots::Kind::BULLET, kMuzzle);
    if (shot != nullptr) {
        if (auto* box = shot->GetComponent<EnemyLongAtk>(); box != nullptr && box->userObj == nullptr) box->userObj = gameObject();
    }
    ArmBullet(shot, enemyshots::Direction(p3AttackAngle), BulletSpeed(*this, p3AttackSpeed));
}

void DragonBoss::Pattern3AttackEnd() {
    if (frame.Dead()) return;
    PlayState("Idle");
    // Lets Pattern3 drop again; while the flag stays set the dragon just flies on.
    pattern3AttackOn = false;
}

// --- enemy base ---

bool DragonBoss::Dead() {
    // When the frame answers false, nothing below is touched. Otherwise the handles are dropped
    // and the outline, hit box and warning line are cleared, since death can come in the middle of
    // any attack.
    if (!frame.Dead(0)) return false;
    pattern1WarningCoroutine = p1ShotCoroutine = p3AttackCoroutine = {};
    OutlineOn(false);
    if (attackColliderObj != nullptr) attackColliderObj->gameObject()->SetActive(false);
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    return true;
}

void DragonBoss::GameEnd() {
    frame.GameEnd({&throwWarningSoundNum, &throwSoundNum, &rushWarningSoundNum, &rushSoundNum, &returnSoundNum}, {});
}
