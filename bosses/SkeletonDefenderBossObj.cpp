/*
 * Drives a boss that takes turns between a leap, which the player can counter by a timed jump
 * press and an upper hit, and a thrown projectile. The frame object picks and starts patterns
 * through two hooks. From there coroutines time the waits, while animation clip events release the
 * bullet, switch the landing box and start the next pattern. A leap ends either in a stun or in
 * damage to the character followed by a guarded heal, and both lead to the Pattern2Return clip.
 * The flags attackOn, groggy, defence and p1TimingAttack are shared by these paths, and Init must
 * have reset them before the first pattern.
 */
#include "bosses/SkeletonDefenderBossObj.h"

#include "bosses/BossValues.h"
#include "character/CharacterObject.h"
#include "character/WeaponObj.h"
#include "client/SpriteAnimation.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "online/LoginManager.h"
#include "run/DamageObj.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/GameUIButtons.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTimingHitSound = 118;
constexpr int kTimingMissSound = 119;
constexpr float kThrowRange = 15;
// The gauge's length in UI points, along which its window marker is placed.
constexpr float kGaugeLength = 400;
constexpr engine::Vector3 kThrowMuzzle{-2, 1.2f, 0};
constexpr engine::Vector3 kGroggyBody{0, -0.7f, 0};
// Seconds between two heal steps, used by both the long heal after a leap and the short one.
constexpr float kHealTick = 0.1f;
constexpr float kShortHeal = 3;
// Life added at each tick of the short heal: 3 seconds at 0.1 per tick is about 30 ticks, so about
// 150 life in all.
constexpr int kShortHealStep = 5;
constexpr engine::Vector3 kHealText{0, 2.5f, 0};

using Constraints = engine::Rigidbody2D::Constraints;

// Null when there is no game screen, so callers test the result before touching a gauge.
GameUIButtons* GaugeLayout() {
    GameUI* screen = GameUI::instance;
    return screen != nullptr ? screen->gameUIButtons[0] : nullptr;
}

constexpr int kStruggleLayout = 2;
constexpr int kStrugglePressSound = 125;

GameUIButtons* StruggleLayout() {
    GameUI* screen = GameUI::instance;
    return screen != nullptr ? screen->gameUIButtons[kStruggleLayout] : nullptr;
}

}  // namespace

// --- content ---

const std::vector<std::string>& SkeletonDefenderBossObj::ContentFields() {
    // The first two names have no Read call of their own in Configure; the other eighteen have one
    // each. A new tunable needs its name here and its read there.
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "bulletObj", "patternProbability", "standbyTime", "p1SlowTimeScale",
        "p1SlowStartTime", "p1CounterStartTimeRandom", "p1CounterDurationRandom", "p1SlowDuration", "p1AttackSpeed",
        "healDelay", "healDuration", "healCancelCount", "healValue", "groggyDuration", "p2AttackReadyTime",
        "p2AttackSpeed", "p2ThrowSpeed", "p2AfterDelay"};
    return fields;
}

// Stores the values as they come. Init later adjusts the speeds and the standby time, so it has to
// run after this.
void SkeletonDefenderBossObj::Configure(SkeletonDefenderBossObj& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "bulletObj", b.bulletObj);
    bossvalues::Read(d, "patternProbability", b.patternProbability);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "p1SlowTimeScale", b.p1SlowTimeScale);
    bossvalues::Read(d, "p1SlowStartTime", b.p1SlowStartTime);
    bossvalues::Read(d, "p1CounterStartTimeRandom", b.p1CounterStartTimeRandom);
    bossvalues::Read(d, "p1CounterDurationRandom", b.p1CounterDurationRandom);
    bossvalues::Read(d, "p1SlowDuration", b.p1SlowDuration);
    bossvalues::Read(d, "p1AttackSpeed", b.p1AttackSpeed);
    bossvalues::Read(d, "healDelay", b.healDelay);
    bossvalues::Read(d, "healDuration", b.healDuration);
    bossvalues::Read(d, "healCancelCount", b.healCancelCount);
    bossvalues::Read(d, "healValue", b.healValue);
    bossvalues::Read(d, "groggyDuration", b.groggyDuration);
    bossvalues::Read(d, "p2AttackReadyTime", b.p2AttackReadyTime);
    bossvalues::Read(d, "p2AttackSpeed", b.p2AttackSpeed);
    bossvalues::Read(d, "p2ThrowSpeed", b.p2ThrowSpeed);
    bossvalues::Read(d, "p2AfterDelay", b.p2AfterDelay);
}

// --- frame ---

const std::vector<const char*>& SkeletonDefenderBossObj::ClipEvents() {
    // The relay at the end registers these names and forwards them to the boss by name. A new clip
    // event therefore needs an entry here and a handler in Awake.
    static const std::vector<const char*> events{
        "AppearEnd",           "Pattern1GroggyChanceOn", "Pattern1GroggyChanceOff", "Pattern1AttackEnd",
        "Pattern1AttackColliderOn", "Pattern1AttackColliderOff", "GroggyOn",        "Pattern1GroggyEnd",
        "Pattern1ReturnStart", "Pattern1ReturnEnd",      "HealStart",               "Pattern2ReturnStart",
        "Pattern2ReturnEnd",   "Pattern2Attack"};
    return events;
}

void SkeletonDefenderBossObj::Awake() {
    EnemyObject::Awake();
    // The frame decides when a pattern is due; these two hooks let it ask this boss which one and
    // then start it.
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) { StartPattern(pattern); };
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    // Sets the same flag as the gauge's window, so a clip can also open the counter chance. The
    // death test keeps a late event from opening it again.
    RegisterAnimationEvent("Pattern1GroggyChanceOn", [this] {
        if (!frame.Dead()) pattern1GroggyChance = true;
    });
    RegisterAnimationEvent("Pattern1GroggyChanceOff", [this] { pattern1GroggyChance = false; });
    RegisterAnimationEvent("Pattern1AttackEnd", [this] { Pattern1AttackEnd(); });
    RegisterAnimationEvent("Pattern1AttackColliderOn", [this] { Pattern1AttackColliderOn(); });
    RegisterAnimationEvent("Pattern1AttackColliderOff", [this] { Pattern1AttackColliderOff(); });
    RegisterAnimationEvent("GroggyOn", [this] { GroggyOn(); });
    // Does nothing on purpose: the stun's length is timed by groggyDuration in StartGroggy, not by
    // the clip.
    RegisterAnimationEvent("Pattern1GroggyEnd", [] {});
    RegisterAnimationEvent("Pattern1ReturnStart", [this] { ReturnStart(); });
    // The end of a return clip is what asks for the next pattern after a leap; a throw asks by its
    // own timer in Pattern2End.
    RegisterAnimationEvent("Pattern1ReturnEnd", [this] { PatternStart(); });
    RegisterAnimationEvent("HealStart", [this] { HealStart(); });
    RegisterAnimationEvent("Pattern2ReturnStart", [this] { ReturnStart(); });
    RegisterAnimationEvent("Pattern2ReturnEnd", [this] { PatternStart(); });
    RegisterAnimationEvent("Pattern2Attack", [this] { Pattern2Attack(); });
    // The landing box starts switched off and is opened by a clip event.
    if (AttackEffectObject* box = LandingBox()) box->gameObject()->SetActive(false);
}

void SkeletonDefenderBossObj::Init() {
    EnemyObject::Init();
    frame.Reset();
    nowPattern = 0;
    // Clears what an earlier life may have left behind. A stale attackOn or defence would make
    // PlayerAttacked treat the first hits as part of a leap or a guard.
    groggy = defence = attackOn = pattern1GroggyChance = p1TimingAttack = jumpJudged = false;
    defenceCount = healCancelCount;
    for (BossFrame::SoundSlot* sound : {&jumpSoundNum, &parryingSoundNum, &healSoundNum, &groggySoundNum, &throwSoundNum, &gaugeSoundNum})
        sound->slot = -1;
    if (AttackEffectObject* box = LandingBox()) box->Init({0, 1, 0}, atk.ToFloat(), {atkRange, 1}, 0, 0);
    // Summed from zero so that a second Init does not double the total. Weights of 30 and 70 give
    // 100, the total the weighted draw is measured against.
    patternProbabilityTotal = 0;
    for (int weight : patternProbability) patternProbabilityTotal += weight;
    // The adjusted times are written back into the fields, so the frame, the clips and the bullet
    // all work from the same numbers.
    standbyTime = BossFrame::AtLeastASecond(standbyTime);
    frame.standbyTime = standbyTime;
    p1AttackSpeed = BossFrame::AtLeastASecond(p1AttackSpeed);
    p2AttackSpeed = BossFrame::AtLeastASecond(p2AttackSpeed);
    p2ThrowSpeed = BossFrame::AtLeastASecond(p2ThrowSpeed);
    frame.SetClipTime("p1AttackSpeed", p1AttackSpeed);
    frame.SetClipTime("p2AttackSpeed", p2AttackSpeed);
    p1StruggleOn = false;
    // Both buttons of this layout feed the same press counter.
    if (GameUIButtons* layout = StruggleLayout()) {
        layout->attackButtonAction = engine::Action::Of(this, &SkeletonDefenderBossObj::PressStruggleButton);
        layout->jumpButtonAction = engine::Action::Of(this, &SkeletonDefenderBossObj::PressStruggleButton);
    }
    frame.Open(true);
}

void SkeletonDefenderBossObj::AppearEnd() { frame.AppearEnd(true); }

void SkeletonDefenderBossObj::PatternStart() {
    if (frame.Dead()) return;
    // A good press that was not followed by an upper hit leaves this flag set after the leap.
    // Without the reset, the next leap could be countered with no press at all.
    p1TimingAttack = false;
    frame.PatternStart();
}

int SkeletonDefenderBossObj::GetNextPattern() {
    // The draw is passed as a callable next to the record of past patterns. It uses the total
    // cached by Init, so Init has to come first.
    return BossFrame::RecordRule(frame.patternRecord,
                                 [this] { return BossFrame::WeightedDraw(patternProbability, patternProbabilityTotal); });
}

// Pattern numbers count from 1, and any other number starts nothing here.
void SkeletonDefenderBossObj::StartPattern(int pattern) {
    if (pattern == 1) Pattern1Attack();
    if (pattern == 2) Pattern2Start();
}

// --- helpers ---

void SkeletonDefenderBossObj::ShowGauge(bool on) const {
    if (GameUIButtons* layout = GaugeLayout(); layout != nullptr && layout->clickGauge != nullptr)
        layout->clickGauge->gameObject()->SetActive(on);
}

// Arms or disarms the jump timing check on the character's weapon. Paths that halt the gauge
// coroutine must disarm it themselves, because the coroutine's own closing lines then do not run.
void SkeletonDefenderBossObj::SetJumpCheck(bool on) const {
    CharacterObject* character = enemykinds::Character();
    if (character != nullptr && character->weaponObj != nullptr) character->weaponObj->checkJumpTiming = on;
}

void SkeletonDefenderBossObj::ShowLife() const {
    GameUI* screen = GameUI::instance;
    // The test on maxLife also keeps the division below from dividing by zero.
    if (screen == nullptr || screen->gameInfoUI == nullptr || maxLife <= engine::Decimal(0)) return;
    if (engine::UIProgressBar* bar = screen->gameInfoUI->bossLifeProgressBar) bar->SetValue((life / maxLife).ToFloat());
}

void SkeletonDefenderBossObj::Lock(int constraints) const {
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(static_cast<Constraints>(constraints));
}

// How far the body has leapt, as a fraction. The leap runs towards negative x, so x = 0 gives 0
// and x = -kLeapDistance gives 1. The result is not clamped, and a missing body counts as 0.
float SkeletonDefenderBossObj::LeapProgress() const {
    return bodyObj != nullptr ? bodyObj->transform().localPosition().x / -kLeapDistance : 0;
}

// --- pattern 1: the leap ---

void SkeletonDefenderBossObj::Pattern1Attack() {
    // Gravity is off for the leap; a counter turns it back on in StartGroggy to let the boss fall.
    if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(0);
    nowPattern = 1;
    // Must be set before the gauge coroutine starts, since its loop runs only while this is true.
    attackOn = true;
    jumpJudged = false;
    struggleCount = 0;
    struggleSuccess = 0;
    if (GameUIButtons* layout = StruggleLayout()) {
        if (layout->clickGauge != nullptr) layout->clickGauge->SetValue(0);
        if (layout->clickSuccessGauge != nullptr) layout->clickSuccessGauge->SetValue(0);
    }
    frame.PlayLong(jumpSoundNum);
    PlayState("Pattern1Attack");
    // The handles are kept so that a press, a counter or a stun can halt these two routines
    // midway.
    p1GaugeCoroutine = frame.Start(Pattern1MoveGauge());
    p1AttackCoroutine = frame.Start(CounterTimerOn());
}

engine::Routine SkeletonDefenderBossObj::Pattern1MoveGauge() {
    auto& random = engine::Random::Global();
    // The window's start and length are drawn anew for each leap, as fractions of the leap. A
    // start of 0.5 and a length of 0.25 open it from 0.5 to 0.75, and the marker sits at 200
    // points with a width of 100.
    p1CounterStartTime = random.Range(p1CounterStartTimeRandom[0], p1CounterStartTimeRandom[1]);
    p1CounterDuration = random.Range(p1CounterDurationRandom[0], p1CounterDurationRandom[1]);
    ShowGauge(true);
    GameUIButtons* layout = GaugeLayout();
    SpriteAnimation* marker = layout != nullptr ? layout->clickGaugeTargetAnimation : nullptr;
    if (layout != nullptr && layout->clickGaugeTarget != nullptr) {
        layout->clickGaugeTarget->SetWidth(static_cast<int>(p1CounterDuration * kGaugeLength));
        layout->clickGaugeTarget->transform().SetLocalPosition({p1CounterStartTime * kGaugeLength, 0, 0});
    }
    if (marker != nullptr) marker->SetUIBaseSprite();
    SetJumpCheck(true);
    frame.PlayLong(gaugeSoundNum);
    // The gauge follows the body's position, not a clock, so it stays true to the leap while time
    // is slowed.
    while (attackOn) {
        const float v = LeapProgress();
        if (layout != nullptr && layout->clickGauge != nullptr) layout->clickGauge->SetValue(v);
        const float end = p1CounterStartTime + p1CounterDuration;
        // The flag doubles as the memory of which side of the window the gauge is on, so the
        // marker's animation is started once on entry and stopped once on exit.
        if (v >= p1CounterStartTime && v <= end && !pattern1GroggyChance) {
            if (marker != nullptr) marker->StartUILoopAnimation();
            pattern1GroggyChance = true;
        } else if (v > end && pattern1GroggyChance) {
            if (marker != nullptr) marker->StopUILoopAnimation();
            pattern1GroggyChance = false;
        }
        co_await engine::NextFrame();
    }
    // Reached only when attackOn drops while the routine is still running. Whoever halts it
    // instead has to stop the sound, disarm the jump and hide the gauge.
    BossFrame::StopLong(gaugeSoundNum);
    SetJumpCheck(false);
    ShowGauge(false);
    p1GaugeCoroutine = {};
}

// Slows the game for part of the leap. If it is halted between the two time scale calls the game
// stays slow, which is why Pattern1StruggleOn and Dead set the scale back to 1 themselves.
engine::Routine SkeletonDefenderBossObj::CounterTimerOn() {
    Lock(static_cast<int>(Constraints::FreezePositionX | Constraints::FreezeRotation));
    co_await engine::WaitForSeconds(p1SlowStartTime);
    engine::Time::SetTimeScale(p1SlowTimeScale);
    co_await engine::WaitForSeconds(p1SlowDuration);
    engine::Time::SetTimeScale(1);
    p1AttackCoroutine = {};
}

// Judges one jump press per leap; later presses are ignored until Pattern1Attack clears
// jumpJudged. A press inside the window does not stun by itself: it sets p1TimingAttack, which
// PlayerAttacked requires before an upper hit counts as a counter.
void SkeletonDefenderBossObj::JumpInputCheck() {
    if (frame.Dead() || jumpJudged) return;
    jumpJudged = true;
    SetJumpCheck(false);
    GameUIButtons* layout = GaugeLayout();
    if (pattern1GroggyChance) {
        BossFrame::Play(kTimingHitSound);
        if (layout != nullptr) layout->StartCoroutine(layout->ClickGaugeSuccess());
        p1TimingAttack = true;
    } else {
        BossFrame::Play(kTimingMissSound);
        if (layout != nullptr) layout->StartCoroutine(layout->ClickGaugeFail());
    }
    // The gauge freezes where it stands.
    frame.Halt(p1GaugeCoroutine);
    // The halted routine can no longer stop its own sound. The gauge stays visible until the leap
    // ends or is countered.
    BossFrame::StopLong(gaugeSoundNum);
}

// The successful counter. The time scale is restored after Pattern1Groggy has halted
// CounterTimerOn, so that routine cannot slow the game again during the stun.
void SkeletonDefenderBossObj::Pattern1StruggleOn() {
    if (GameManager* run = GameManager::instance) run->CameraShakeStart(0.3f, 0.1f);
    frame.PlayLong(parryingSoundNum);
    pattern1GroggyChance = false;
    SetJumpCheck(false);
    attackOn = false;
    ShowGauge(false);
    Pattern1Groggy();
    engine::Time::SetTimeScale(1);
}

void SkeletonDefenderBossObj::PressStruggleButton() {
    if (!p1StruggleOn || frame.Dead()) return;
    ++struggleCount;
    BossFrame::Play(kStrugglePressSound);
}

// Halts whatever could still move the boss on: a pending return would cut the stun short, and the
// slow motion timer would go on changing the time scale.
void SkeletonDefenderBossObj::Pattern1Groggy() {
    frame.Halt(patten2ReturnCoroutine);
    frame.Halt(p1AttackCoroutine);
    frame.Halt(p1GaugeCoroutine);
    BossFrame::StopLong(gaugeSoundNum);
    frame.Start(StartGroggy(true));
}

// Stuns the boss for groggyDuration and then sends it back. With slow set it was struck out of the
// leap and is thrown down; without it the guard was broken, and the knockback is skipped.
engine::Routine SkeletonDefenderBossObj::StartGroggy(bool slow) {
    Lock(static_cast<int>(Constraints::FreezePositionX | Constraints::FreezeRotation));
    groggy = true;
    if (slow) {
        if (GameUI* screen = GameUI::instance) {
            screen->jumpActive = true;
            screen->SwitchJumpInputGuide(false);
        }
        // Replaces the lock set above, because the impulse needs both axes free.
        Lock(static_cast<int>(Constraints::FreezeRotation));
        const float bodyY = bodyObj != nullptr ? bodyObj->transform().localPosition().y : 0;
        // The higher the body, the weaker the push. At y = 5 the factor is clamped up to 0.2 and
        // the impulse is (1.8, -1.2); at y = -0.7 it is 1 and the impulse is (9, -6).
        const float a = std::clamp((5 - bodyY) / 5.7f, 0.2f, 1.0f);
        if (m_rigidbody != nullptr) {
            m_rigidbody->SetGravityScale(4);
            m_rigidbody->AddForce({9 * a, -6 * a}, engine::Rigidbody2D::ForceMode::Impulse);
        }
        frame.PlayLong(groggySoundNum);
    }
    // The root takes over the body's offset and the body drops to a fixed place under it. The
    // saved position is used again by GroggyOn, and ReturnStart puts the root back to zero.
    nowPosition = bodyObj != nullptr ? bodyObj->transform().localPosition() : engine::Vector3{};
    transform().SetLocalPosition(nowPosition);
    if (bodyObj != nullptr) bodyObj->transform().SetLocalPosition(kGroggyBody);
    PlayState("Pattern1Groggy");
    co_await engine::WaitForSeconds(groggyDuration);
    Lock(static_cast<int>(Constraints::FreezePosition | Constraints::FreezeRotation));
    Pattern2Return();
    if (animator != nullptr) animator->SetEnabled(true);
    groggy = false;
    // With the pattern number at 0 neither the guard nor the counter in PlayerAttacked applies, as
    // both need 1.
    nowPattern = 0;
}

// The leap was not stopped in time. The character is hit directly here, with no contact test, and
// the heal begins.
void SkeletonDefenderBossObj::Pattern1AttackEnd() {
    if (frame.Dead()) return;
    attackOn = false;
    BossFrame::StopLong(gaugeSoundNum);
    // A stunned boss has lost its attack, and the counter has already hidden the gauge.
    if (groggy) return;
    ShowGauge(false);
    CharacterObject* character = enemykinds::Character();
    if (character != nullptr && character->GetLife() > engine::Decimal(0))
        character->CharacterDamaged(gameObject(), atk, false, AttackEffectObject::AttackType::BOSSMELEE, false, false);
    p1HealCoroutine = frame.Start(HealTimer());
}

// After a delay the boss guards and heals healValue percent of its maximum life, spread over
// healDuration. With 1000 life, 20 percent and 4 seconds the total is 200, or about 5 per tick.
engine::Routine SkeletonDefenderBossObj::HealTimer() {
    co_await engine::WaitForSeconds(healDelay);
    frame.PlayLong(healSoundNum);
    defenceCount = healCancelCount;
    PlayState("Pattern1Defence");
    const engine::Decimal total = (maxLife * engine::Decimal(healValue) / engine::Decimal(100)).Truncate();
    // Taken after the delay, so healDelay does not shorten the heal.
    const float start = BossFrame::Now();
    defence = true;
    while (true) {
        co_await engine::WaitForSeconds(kHealTick);
        // Checked before healing, so the tick that reaches the end adds nothing and the sum stays
        // a little under the total.
        if (BossFrame::Now() - start >= healDuration) {
            defence = false;
            p1HealCoroutine = {};
            Pattern2Return();
            co_return;
        }
        if (!defence) continue;
        const engine::Decimal amount = total / engine::Decimal::FromFloat(healDuration) * engine::Decimal::FromFloat(kHealTick);
        // Life gets the unrounded amount, capped at the maximum; only the number shown is cut to a
        // whole one.
        life = std::min(life + amount, maxLife);
        if (GameManager* run = GameManager::instance; run != nullptr && bodyObj != nullptr) {
            run->ShowHealString(bodyObj->transform().position() + kHealText, std::to_string(amount.Truncate().ToInt32()),
                                static_cast<int>(DamageObj::DamageType::HEAL));
        }
        ShowLife();
    }
}

// The short heal: a flat step per tick, whatever the maximum life. Time is counted in ticks, not
// read from the clock, and a delay of 0 or less goes straight to the return.
engine::Routine SkeletonDefenderBossObj::Pattern2DelayedReturn(float delay) {
    float elapsed = 0;
    while (delay > elapsed) {
        co_await engine::WaitForSeconds(kHealTick);
        life = std::min(life + engine::Decimal(kShortHealStep), maxLife);
        ShowLife();
        elapsed += kHealTick;
    }
    defence = false;
    patten2ReturnCoroutine = {};
    Pattern2Return();
}

// --- guard and damage ---

bool SkeletonDefenderBossObj::PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType,
                                             int hitCount, bool magic, engine::Vector2 knockback, int debuffUid) {
    using Type = AttackEffectObject::AttackType;
    BossFrame::Play(124);
    // While guarding, every hit is absorbed before the base class sees it. Only the four listed
    // attack types wear the guard down: with healCancelCount at 3, the third such hit breaks it,
    // while other types change nothing.
    if (nowPattern == 1 && defence) {
        if (attackType == Type::MELEE || attackType == Type::UPPER || attackType == Type::JUMPMELEE || attackType == Type::ADDITIONAL) {
            if (--defenceCount <= 0) {
                Pattern2Groggy();
                defence = false;
            }
        }
        return true;
    }
    // The base handles the hit first and it may be the last one, so life and death are tested
    // again before the counter.
    const bool taken = EnemyObject::PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
    // A counter needs an upper hit during a leap still in progress, after a well-timed jump press.
    if (attackType == Type::UPPER && nowPattern == 1 && !groggy && attackOn && p1TimingAttack && life > engine::Decimal(0) &&
        !frame.Dead()) {
        Pattern1StruggleOn();
    }
    return taken;
}

// The guard is broken. Both heal routines are halted so that life stops rising and neither of them
// plays the return clip during the stun.
void SkeletonDefenderBossObj::Pattern2Groggy() {
    if (frame.Dead()) return;
    defence = false;
    frame.PlayLong(groggySoundNum);
    frame.Halt(patten2ReturnCoroutine);
    frame.Halt(p1HealCoroutine);
    nowPosition = bodyObj != nullptr ? bodyObj->transform().localPosition() : engine::Vector3{};
    groggy = true;
    frame.Start(StartGroggy(false));
}

void SkeletonDefenderBossObj::Damaged(float damage, int damageType, bool /*magic*/, bool immune, int debuffUid) {
    // The debuff is applied even when the hit itself is ignored.
    AddDebuff(debuffUid);
    if (immune || life <= engine::Decimal(0)) return;
    const engine::Decimal hitDamage = engine::Decimal::FromFloat(damage);
    GameManager* run = GameManager::instance;
    const bool boss = GetEnemyType() == EnemyData::EnemyType::BOSS;
    const bool tournament = LoginManager::stageMode == StageMode::TOURNAMENT;
    const bool finalBoss = boss && !midBoss;
    if (tournament && run != nullptr) {
        // Against a final boss the full hit scores; otherwise the score is capped at the life
        // left, so a hit of 50 on 30 life scores 30.
        const engine::Decimal scored = finalBoss ? hitDamage : std::min(life, hitDamage);
        run->AddTournamentBossScore(scored.Truncate().ToInt32());
    }
    // In a tournament the final boss loses no life, so it can go on being hit for score.
    if (!(tournament && finalBoss)) life = life - hitDamage;
    if (run != nullptr && bodyObj != nullptr) {
        // The number appears 1 unit below the top of the scaled collider's height: a height of 3
        // puts it 2 above the body's position.
        const float height = bodyCollider != nullptr ? bodyCollider->size().y * bodyObj->transform().localScale().y : 0;
        run->ShowDamage(bodyObj->transform().position() + engine::Vector3{0, height - 1, 0}, damage, damageType);
    }
    ShowLife();
    if (life <= engine::Decimal(0) && !dead) {
        if (run != nullptr) {
            // A mid boss counts as a boss kill as well; midBoss only matters for the tournament
            // rules above.
            if (boss) {
                run->AddBossKill();
            } else {
                run->AddEnemyKill();
            }
        }
        Dead();
    }
}

// --- pattern 2: the throw ---

void SkeletonDefenderBossObj::Pattern2Start() { p2AttackCoroutine = frame.Start(Pattern2Ready()); }

// Only plays the wind-up and then the throw clip. The bullet leaves when a clip event calls
// Pattern2Attack.
engine::Routine SkeletonDefenderBossObj::Pattern2Ready() {
    PlayState("Pattern2AttackReady");
    co_await engine::WaitForSeconds(p2AttackReadyTime);
    PlayState("Pattern2Attack");
    p2AttackCoroutine = {};
}

void SkeletonDefenderBossObj::Pattern2Attack() {
    if (frame.Over()) return;
    frame.PlayLong(throwSoundNum);
    engine::GameObject* bullet = enemyshots::Take(*this, bulletObj, enemyshots::Kind::BULLET, kThrowMuzzle);
    if (auto* box = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr) {
        // The owner is set before Init, and the bullet is activated last, once its direction,
        // damage and speed are in place.
        box->userObj = gameObject();
        box->SetEnemyObject(this);
        box->Init(enemyshots::Direction(atkAngle), atk.ToFloat(), {kThrowRange, 1}, p2ThrowSpeed, atkAngle);
        box->ActiveEffect();
    }
    // Started even if no bullet could be taken, so the boss still moves on to its next pattern.
    frame.Start(Pattern2End());
}

engine::Routine SkeletonDefenderBossObj::Pattern2End() {
    co_await engine::WaitForSeconds(p2AfterDelay);
    PatternStart();
}

// The common way out of the heals and the stun. The next pattern is not started here but by a
// return clip's end event.
void SkeletonDefenderBossObj::Pattern2Return() {
    if (!frame.Dead()) PlayState("Pattern2Return");
}

// --- clip events ---

void SkeletonDefenderBossObj::Pattern1AttackColliderOn() {
    // Opening is refused after death, but closing below has no such test, so the box can still be
    // switched off.
    if (AttackEffectObject* box = LandingBox(); box != nullptr && !frame.Dead()) box->gameObject()->SetActive(true);
}

void SkeletonDefenderBossObj::Pattern1AttackColliderOff() {
    if (AttackEffectObject* box = LandingBox()) box->gameObject()->SetActive(false);
}

void SkeletonDefenderBossObj::GroggyOn() {
    if (bodyObj != nullptr && !frame.Dead()) bodyObj->transform().SetLocalPosition(nowPosition);
}

void SkeletonDefenderBossObj::ReturnStart() {
    // Undoes the shift of the root made by StartGroggy.
    if (!frame.Dead()) transform().SetLocalPosition({0, 0, 0});
}

void SkeletonDefenderBossObj::HealStart() {
    if (frame.Dead()) return;
    defence = true;
    // Halts an earlier short heal first, so a repeated event restarts it and two never add life
    // side by side.
    frame.Halt(patten2ReturnCoroutine);
    patten2ReturnCoroutine = frame.Start(Pattern2DelayedReturn(kShortHeal));
}

// --- enemy base ---

bool SkeletonDefenderBossObj::Dead() {
    // If the frame turns the death down, nothing below runs and the fight's state is left as it
    // is.
    if (!frame.Dead(kKillAchievement)) return false;
    p1GaugeCoroutine = p1AttackCoroutine = p1HealCoroutine = p2AttackCoroutine = patten2ReturnCoroutine = {};
    // A death inside the leap leaves no slow motion and no armed jump behind.
    engine::Time::SetTimeScale(1);
    SetJumpCheck(false);
    BossFrame::StopLong(gaugeSoundNum);
    if (GameUI* screen = GameUI::instance) screen->SetButtonMode(0);
    ShowGauge(false);
    return true;
}

void SkeletonDefenderBossObj::GameEnd() {
    // The same six sound slots are reset in Init; a new one has to be added in both places.
    frame.GameEnd({&jumpSoundNum, &parryingSoundNum, &healSoundNum, &groggySoundNum, &throwSoundNum, &gaugeSoundNum}, {});
}

// --- relay ---

void SkeletonDefenderBossAnimationEvent::Awake() {
    for (const char* name : SkeletonDefenderBossObj::ClipEvents()) {
        // The lambda holds its own copy of the name, and the boss pointer is read when the event
        // fires, so it may be assigned after Awake. Events that arrive without a boss are dropped.
        RegisterAnimationEvent(name, [this, event = std::string(name)](int argument) {
            if (skeletonDefenderBoss != nullptr) skeletonDefenderBoss->ReceiveAnimationEvent(event, argument);
        });
    }
}
