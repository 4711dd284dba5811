/*
 * Runs a boss that repeats one of three patterns: a timing-ring duel, sword shots, or a rush with
 * strikes. The shared frame draws a pattern number and calls the matching start method, and each
 * pattern ends by calling PatternStart for the next draw. The duel is a chain of routines, each
 * starting its successor, with the ring callbacks deciding its outcome. The other two patterns
 * alternate between a short charging routine and events fired by the animation clips. The duel
 * also changes state outside the boss, such as button layout, camera, auto attack and character
 * position, so both its normal end and a death must restore it.
 */
#include "bosses/SwordmanBossObj.h"

#include "bosses/BossValues.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "client/SpriteAnimation.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenScale.h"
#include "engine/render/Camera.h"
#include "run/CircleTimerButton.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/GameUIButtons.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kSuccessSound = 118;
constexpr int kFailSound = 119;
constexpr int kGroggySound = 120;
constexpr int kDuelLayout = 1;
constexpr int kNormalLayout = 0;
// This counts frames, not seconds, so the shake lasts a third of a second at 60 frames a second
// and longer at lower rates.
constexpr int kShakeFrames = 20;
constexpr float kShake = 0.05f;
constexpr float kRingEnd = 0.5f;
constexpr float kCameraZ = -50;
constexpr float kCameraSize = 5.4f;
constexpr float kCloseCameraY = -2;
// The two zooms depend on these places and sizes: the camera moves 2 units while its size changes
// by 2.4, a ratio of 1.2. Both zoom routines carry that ratio in their rates, so changing one
// value here means changing the rates too.
constexpr float kCloseCameraSize = 3;
constexpr float kRetreatSpeed = 8;
constexpr engine::Vector3 kShotPlace{-2, 0, 0};
constexpr float kShotHeight = 0.3f;
constexpr float kHighShotAngle = 20;

GameSceneManager* Scene() { return GameManager::instance != nullptr ? GameManager::instance->gameSceneManager : nullptr; }
GameUI* Screen() { return GameUI::instance; }
// Null when there is no game UI, or when the duel layout's slot is empty; callers check for both
// with one test.
GameUIButtons* DuelLayout() { return GameUI::instance != nullptr ? GameUI::instance->gameUIButtons[kDuelLayout] : nullptr; }

bool Half() { return engine::Random::Global().Range(0, 2) == 0; }

// The character's clip, unless it lies dead waiting for revival.
void CharacterPlays(const char* state) {
    CharacterObject* character = enemykinds::Character();
    if (character != nullptr && character->GetLife() > engine::Decimal(0) && character->m_Anim != nullptr) character->m_Anim->Play(state);
}

// A slot of -1 means nothing is playing there. The slot is left unchanged after the stop.
void StopSlot(BossFrame::SoundSlot& sound) {
    if (SoundManager* manager = SoundManager::instance; manager != nullptr && sound.slot != -1) {
        manager->SoundStop(sound.slot, SoundManager::SoundType::SE, sound.number);
    }
}

}  // namespace

// --- content ---

const std::vector<std::string>& SwordmanBossObj::ContentFields() {
    // Apart from the first three, each name here has its own Read in Configure under the same key.
    // A new tunable has to be added in both places.
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "bulletPrefab", "standbyTime", "patternProbability", "p1BindMoveTime1",
        "p1BindMoveDelayTime", "p1BindMoveTime2", "p1AttackDelay", "p1AttackAfterDelay", "p1GroggyDuration",
        "p1InputDelayRandom", "p1InputPositionXRandom", "p1InputPositionYRandom", "p1InputScale", "p1InputTimeRandom",
        "p1InputCountRandom", "p2ThrowNum", "p2ThrowSpeed", "p2ThrowDelay", "p3MoveDelay", "p3MoveSpeed", "p3AttackSpeed",
        "p3BlitzSpeed", "p3ReturnSpeed", "p3BlitzCount", "p3BlitzDelay", "p3AfterDelay"};
    return fields;
}

void SwordmanBossObj::Configure(SwordmanBossObj& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "patternProbability", b.patternProbability);
    bossvalues::Read(d, "p1BindMoveTime1", b.p1BindMoveTime1);
    bossvalues::Read(d, "p1BindMoveDelayTime", b.p1BindMoveDelayTime);
    bossvalues::Read(d, "p1BindMoveTime2", b.p1BindMoveTime2);
    bossvalues::Read(d, "p1AttackDelay", b.p1AttackDelay);
    bossvalues::Read(d, "p1AttackAfterDelay", b.p1AttackAfterDelay);
    bossvalues::Read(d, "p1GroggyDuration", b.p1GroggyDuration);
    bossvalues::Read(d, "p1InputDelayRandom", b.p1InputDelayRandom);
    bossvalues::Read(d, "p1InputPositionXRandom", b.p1InputPositionXRandom);
    bossvalues::Read(d, "p1InputPositionYRandom", b.p1InputPositionYRandom);
    bossvalues::Read(d, "p1InputScale", b.p1InputScale);
    bossvalues::Read(d, "p1InputTimeRandom", b.p1InputTimeRandom);
    bossvalues::Read(d, "p1InputCountRandom", b.p1InputCountRandom);
    bossvalues::Read(d, "p2ThrowNum", b.p2ThrowNum);
    bossvalues::Read(d, "p2ThrowSpeed", b.p2ThrowSpeed);
    bossvalues::Read(d, "p2ThrowDelay", b.p2ThrowDelay);
    bossvalues::Read(d, "p3MoveDelay", b.p3MoveDelay);
    bossvalues::Read(d, "p3MoveSpeed", b.p3MoveSpeed);
    bossvalues::Read(d, "p3AttackSpeed", b.p3AttackSpeed);
    bossvalues::Read(d, "p3BlitzSpeed", b.p3BlitzSpeed);
    bossvalues::Read(d, "p3ReturnSpeed", b.p3ReturnSpeed);
    bossvalues::Read(d, "p3BlitzCount", b.p3BlitzCount);
    bossvalues::Read(d, "p3BlitzDelay", b.p3BlitzDelay);
    bossvalues::Read(d, "p3AfterDelay", b.p3AfterDelay);
}

// --- frame ---

void SwordmanBossObj::Awake() {
    EnemyObject::Awake();
    // The frame decides when a pattern is drawn and started; these two callbacks supply the choice
    // and the action. Number 1 is the duel, 2 the sword shots, and any other number falls through
    // to the rush.
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) {
        if (pattern == 1) {
            Pattern1Start();
        } else if (pattern == 2) {
            Pattern2Ready();
        } else {
            Pattern3RushReady();
        }
    };
    // The strings must match the event names in the animation clips. The shot and rush patterns
    // advance through these events: their routines end after playing a clip, and the clip's event
    // calls the next step.
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("Pattern2Start", [this] { Pattern2Ready(); });
    RegisterAnimationEvent("Shot", [this] { Shot(); });
    RegisterAnimationEvent("Shot1", [this] { Shot1(); });
    RegisterAnimationEvent("Shot2", [this] { Shot2(); });
    RegisterAnimationEvent("Pattern2ShotEnd", [this] { Pattern2ShotEnd(); });
    RegisterAnimationEvent("Pattern3Start", [this] { Pattern3RushReady(); });
    RegisterAnimationEvent("Pattern3RushEnd", [this] { Pattern3RushEnd(); });
    RegisterAnimationEvent("Pattern3BlitzEnd", [this] { Pattern3BlitzEnd(); });
    RegisterAnimationEvent("Pattern3Return", [this] { Pattern3Return(); });
    RegisterAnimationEvent("Pattern3ReturnEnd", [this] { Pattern3ReturnEnd(); });
    RegisterAnimationEvent("RunSmokeOn", [this] { RunSmokeOn(); });
    RegisterAnimationEvent("BackSmokeOn", [this] { BackSmokeOn(); });
    RegisterAnimationEvent("SmokeOff", [this] { SmokeOff(); });
}

void SwordmanBossObj::Init() {
    EnemyObject::Init();
    frame.Reset();
    if (!atkEffectList.empty() && atkEffectList[0] != nullptr) atkEffectList[0]->Init({0, 1, 0}, atk.ToFloat(), {atkRange, 1}, 0, 0);
    timingButtonOn = false;
    timingButtonCorrect = 0;
    saveAutoAttack = false;
    // A zero maximum count is what tells Pattern2Ready and Pattern3RushReady that a new pattern
    // begins, so leftovers from an earlier life must be cleared here.
    p1AttackCount = p1ParryingCount = p2AttackCount = p2AttackMaxCount = pattern2BlitzCount = pattern2BlitzMaxCount = 0;
    p1DuelOn = false;
    // Summed again at each Init because Configure may have replaced the weights. The default 40,
    // 30 and 30 give 100, and the draw in GetNextPattern relies on this total matching the list.
    patternProbabilityTotal = std::accumulate(patternProbability.begin(), patternProbability.end(), 0);
    frame.standbyTime = BossFrame::AtLeastASecond(standbyTime);
    p3MoveSpeed = BossFrame::AtLeastASecond(p3MoveSpeed);
    p3AttackSpeed = BossFrame::AtLeastASecond(p3AttackSpeed);
    p3BlitzSpeed = BossFrame::AtLeastASecond(p3BlitzSpeed);
    frame.SetClipTime("p3MoveSpeed", p3MoveSpeed);
    frame.SetClipTime("p3AttackSpeed", p3AttackSpeed);
    frame.SetClipTime("p3BlitzSpeed", p3BlitzSpeed);
    frame.SetClipTime("p3ReturnSpeed", p3ReturnSpeed);
    frame.Open(true);
}

void SwordmanBossObj::AppearEnd() { frame.AppearEnd(false); }

void SwordmanBossObj::PatternStart() { frame.PatternStart(); }

int SwordmanBossObj::GetNextPattern() {
    // The weighted draw is passed as a callable, so the record rule can make the draw itself while
    // it consults and updates the pattern record.
    return BossFrame::RecordRule(frame.patternRecord, [this] { return BossFrame::WeightedDraw(patternProbability, patternProbabilityTotal); });
}

// --- duel ---

void SwordmanBossObj::Pattern1Start() {
    if (frame.Dead()) return;
    p1AttackCount = 0;
    p1ParryingCount = 0;
    p1DuelOn = true;
    GameUI* screen = Screen();
    // Remembers whether auto attack was on, since the click below toggles it and the end of the
    // duel must know whether to toggle it back. A true value also implies that screen is not null,
    // which makes the call below valid without another test.
    saveAutoAttack = screen != nullptr && screen->autoAttackOn;
    if (GameManager* run = GameManager::instance) run->autoAttackCheck = false;
    if (saveAutoAttack) screen->AutoAttackClick();
    if (!gameEnd) PlayState("Pattern1_Bind");
    frame.Start(PlayerBind());
}

engine::Routine SwordmanBossObj::PlayerBind() {
    if (GameUI* screen = Screen()) screen->SetButtonMode(kDuelLayout);
    frame.PlayLong(bindSoundNum);
    GameSceneManager* scene = Scene();
    engine::GameObject* root = scene != nullptr ? scene->playerRoot : nullptr;
    // Even frames put the character's root 0.05 to the right of its home and odd frames 0.05 to
    // the left. The pull that follows starts from the home x itself, so the shake leaves no offset
    // behind.
    for (int i = 0; i < kShakeFrames && root != nullptr; ++i) {
        root->transform().SetLocalPosition({kPlayerRootX + (i % 2 == 0 ? kShake : -kShake), 0, 0});
        co_await engine::NextFrame();
    }
    float x = kPlayerRootX;
    while (root != nullptr && x < kBindX) {
        // The 4 is the distance from -5.5 to -1.5, so the pull takes p1BindMoveTime1 seconds: at
        // 0.5 the root moves 8 units a second. If either position constant changes, this number
        // must follow. The min stops a long frame from overshooting.
        x = std::min(x + 4 * engine::Time::deltaTime() / p1BindMoveTime1, kBindX);
        root->transform().SetLocalPosition({x, 0, 0});
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(p1BindMoveDelayTime);
    PlayState("Idle");
    frame.Start(Pattern1Move());
}

engine::Routine SwordmanBossObj::Pattern1Move() {
    GameSceneManager* scene = Scene();
    engine::GameObject* root = scene != nullptr ? scene->bossRoot : nullptr;
    // The walk starts from the constant, not from where the root stands, so a root elsewhere would
    // jump to x = 5 first. As in the pull, 4 is the whole distance, here from 5 to 1, covered in
    // p1BindMoveTime2 seconds.
    float x = kBossRootFar;
    while (root != nullptr && x > kBossRootNear) {
        x = std::max(x - 4 * engine::Time::deltaTime() / p1BindMoveTime2, kBossRootNear);
        root->transform().SetLocalPosition({x, kBossRootY, 0});
        co_await engine::NextFrame();
    }
    frame.Start(CameraZoomIn());
}

void SwordmanBossObj::SetCamera(float y, float size) {
    GameManager* run = GameManager::instance;
    engine::Camera* camera = run != nullptr ? run->mainCamara : nullptr;
    if (camera == nullptr) return;
    camera->transform().SetLocalPosition({0, y, kCameraZ});
    camera->orthographicSize = size;
}

engine::Routine SwordmanBossObj::CameraZoomIn() {
    float y = 0;
    float size = kCameraSize;
    float speed = -2;
    while (y > kCloseCameraY) {
        const float dt = engine::Time::deltaTime();
        // Subtracting a negative speed raises y at first, by 4 units a second on the first frame.
        // Speed gains 0.2 a frame whatever the frame time, so it turns after about ten frames and
        // then falls faster and faster. Size moves by 1.2 times the change in y, which brings it
        // from 5.4 to 3 just as y reaches -2.
        y = std::max(y - 2 * speed * dt, kCloseCameraY);
        size -= 2.4f * speed * dt;
        // The camera first rises while the speed is negative; it grows a step a frame.
        speed += 0.2f;
        size = std::max(size, kCloseCameraSize);
        SetCamera(y, size);
        co_await engine::NextFrame();
    }
    if (CharacterObject* character = enemykinds::Character()) character->attackEffectOn = false;
    Pattern1AttackReady();
}

void SwordmanBossObj::Pattern1AttackReady() {
    if (frame.Dead()) return;
    // Stays set through all the rings and the zoom back out. ZoomOutCamera clears it before the
    // groggy or recovery wait, and CloseDuel clears it if the boss dies first.
    physicalImmune = true;
    p1InputResult = 0;
    // The + 1 lets the upper bound itself be drawn, so the default {3, 5} gives three, four or
    // five rings.
    p1AttackMaxCount = engine::Random::Global().Range(p1InputCountRandom[0], p1InputCountRandom[1] + 1);
    pattern1AttackCoroutine = frame.Start(Pattern1InputStart());
}

engine::Routine SwordmanBossObj::Pattern1InputStart() {
    auto& random = engine::Random::Global();
    p1InputCount = 0;
    PlayState("Pattern3_Counter");
    // Rings are launched on a timer without waiting for answers. With the defaults a ring lasts 1
    // to 1.2 seconds and the next comes after 0.6 to 0.9, so two can be out together. That is why
    // launched rings are counted in p1AttackCount and answered ones separately in p1InputCount.
    while (p1AttackMaxCount >= 1 && p1AttackCount < p1AttackMaxCount) {
        TimingButtonStart(random.Range(p1InputTimeRandom[0], p1InputTimeRandom[1]));
        ++p1AttackCount;
        co_await engine::WaitForSeconds(random.Range(p1InputDelayRandom[0], p1InputDelayRandom[1]));
    }
    pattern1AttackCoroutine = {};
}

void SwordmanBossObj::TimingButtonStart(float duration) {
    if (frame.Dead()) return;
    auto& random = engine::Random::Global();
    CharacterPlays("Charge");
    // Since rings overlap, the previous ring's gauge sound may still be running; it is stopped
    // before the slot is used again for the new one.
    StopSlot(gaugeSoundNum);
    frame.PlayLong(gaugeSoundNum);
    timingButtonOn = true;
    const float x = random.Range(p1InputPositionXRandom[0], p1InputPositionXRandom[1]);
    const float y = random.Range(p1InputPositionYRandom[0], p1InputPositionYRandom[1]);
    const float from = random.Range(p1InputScale[0], p1InputScale[1]);
    GameUIButtons* layout = DuelLayout();
    if (layout == nullptr) return;
    // The ring goes from its drawn starting scale to 0.5 over the duration, and its answer arrives
    // through one of the two callbacks. Each of them raises p1InputCount, which is what lets the
    // duel end.
    layout->CircleTimerButtonOn(duration, from, kRingEnd, x, y, engine::Action::Of(this, &SwordmanBossObj::Pattern1Success),
                                engine::Action::Of(this, &SwordmanBossObj::Pattern1Fail));
    // The jump button's own tween gets the same duration and starting scale, so it keeps pace with
    // the ring.
    if (engine::TweenScale* ring = layout->jumpButtonTimingSpriteTween) {
        ring->duration = duration;
        ring->from = {from, from, from};
    }
}

void SwordmanBossObj::Pattern1Success() {
    if (frame.Dead()) return;
    timingButtonOn = false;
    ++p1InputCount;
    BossFrame::Play(kSuccessSound);
    CharacterPlays("Attack1");
    p1AttackType = engine::Random::Global().Range(0, 2);
    PlayState(p1AttackType == 1 ? "Pattern1_Ready_horizontal" : "Pattern1_Ready_vertical");
    if (parryingEffect != nullptr) {
        parryingEffect->gameObject()->SetActive(true);
        parryingEffect->Play();
    }
    if (GameManager* run = GameManager::instance) run->CameraShakeStart(0.2f, 0.03f);
    frame.PlayLong(parryingSoundNum);
    // Only a parry raises this count. ZoomOutCamera compares it with the number of rings, so a
    // single miss is enough to lose the groggy state.
    ++p1ParryingCount;
    frame.Start(CheckNextAttack());
}

void SwordmanBossObj::Pattern1Fail() {
    if (frame.Dead()) return;
    timingButtonOn = false;
    ++p1InputCount;
    BossFrame::Play(kFailSound);
    // Must come before the damage below: CharacterPlays skips a character with no life left, and
    // this hit may take the last of it.
    CharacterPlays("Idle");
    p1AttackType = engine::Random::Global().Range(0, 2);
    PlayState("Idle");
    PlayState(p1AttackType == 1 ? "Pattern1_Slash_horizontal" : "Pattern1_Slash_vertical");
    Pattern1PlayerAttack();
    frame.PlayLong(attackSoundNum);
    frame.Start(CheckNextAttack());
}

void SwordmanBossObj::Pattern1PlayerAttack() {
    if (CharacterObject* character = enemykinds::Character()) {
        // The hit is applied straight to the character with the boss's attack value, with no hit
        // box or range check, so a missed ring costs one hit wherever the character stands.
        character->CharacterDamaged(gameObject(), atk, false, AttackEffectObject::AttackType::NONE, false, false);
    }
}

engine::Routine SwordmanBossObj::CheckNextAttack() {
    // This routine starts after each answer, but only the last one gets past this line. With four
    // rings the first three answers return here and the fourth ends the duel after p1AttackDelay.
    if (p1InputCount < p1AttackMaxCount) co_return;
    co_await engine::WaitForSeconds(p1AttackDelay);
    engine::Time::SetTimeScale(1);
    PlayState("Idle");
    Patteurn1End();
}

void SwordmanBossObj::Patteurn1End() {
    if (frame.Dead()) return;
    // Undoes what CameraZoomIn switched off on the character. The duel's buttons are cleared
    // before the normal layout returns, and the camera goes home last, over several frames.
    if (CharacterObject* character = enemykinds::Character()) character->attackEffectOn = true;
    if (GameUIButtons* layout = DuelLayout()) {
        layout->SetJumpButtonOn(false);
        if (layout->circleSuccessEffect != nullptr) layout->circleSuccessEffect->gameObject()->SetActive(false);
    }
    if (GameUI* screen = Screen()) screen->SetButtonMode(kNormalLayout);
    frame.Start(ZoomOutCamera());
}

engine::Routine SwordmanBossObj::ZoomOutCamera() {
    float y = kCloseCameraY;
    float size = kCloseCameraSize;
    while (y < 0) {
        const float dt = engine::Time::deltaTime();
        // The way back is linear: 2 units at 4 a second take half a second, and in that time the
        // size grows by 2.4, from 3 to 5.4. Both values therefore arrive together.
        y = std::min(y + 4 * dt, 0.0f);
        size = std::min(size + 4.8f * dt, kCameraSize);
        SetCamera(y, size);
        co_await engine::NextFrame();
    }
    if (GameManager* run = GameManager::instance) run->autoAttackCheck = true;
    physicalImmune = false;
    // A perfect duel, such as four parries out of four, leads to the long groggy wait; three out
    // of four leads to the shorter p1AttackAfterDelay. Either way the character stays close to the
    // boss until the wait is over.
    frame.Start(p1ParryingCount < p1AttackMaxCount ? FailGroggy() : StartGroggy());
    if (saveAutoAttack) {
        // The click is a toggle, so it is made only while auto attack is still off; otherwise it
        // would turn off what it is meant to restore.
        if (GameUI* screen = Screen(); screen != nullptr && !screen->autoAttackOn) screen->AutoAttackClick();
    }
}

engine::Routine SwordmanBossObj::StartGroggy() {
    BossFrame::Play(kGroggySound);
    PlayState("Groggy");
    co_await engine::WaitForSeconds(p1GroggyDuration);
    PlayState("Idle");
    if (GameSceneManager* scene = Scene()) scene->SetPlayerRootPosition(kPlayerRootX, 0, 0);
    frame.Start(Pattern1Return());
}

engine::Routine SwordmanBossObj::FailGroggy() {
    PlayState("Idle");
    co_await engine::WaitForSeconds(p1AttackAfterDelay);
    if (GameSceneManager* scene = Scene()) scene->SetPlayerRootPosition(kPlayerRootX, 0, 0);
    frame.Start(Pattern1Return());
}

engine::Routine SwordmanBossObj::Pattern1Return() {
    PlayState("MoveBack");
    BackSmokeOn();
    GameSceneManager* scene = Scene();
    engine::GameObject* root = scene != nullptr ? scene->bossRoot : nullptr;
    float x = kBossRootNear;
    while (root != nullptr && x < kBossRootFar) {
        x = std::min(x + kRetreatSpeed * engine::Time::deltaTime(), kBossRootFar);
        root->transform().SetLocalPosition({x, kBossRootY, 0});
        co_await engine::NextFrame();
    }
    SmokeOff();
    // Cleared only after the boss has walked back, so a death at any earlier point of the duel
    // still goes through CloseDuel.
    p1DuelOn = false;
    PatternStart();
}

// Does at once what Patteurn1End, ZoomOutCamera and the groggy routines do in steps. It can run at
// any stage of the duel, so it restores everything without asking what has already been restored.
// Anything new that the duel changes outside the boss must be undone here as well as on the normal
// path.
void SwordmanBossObj::CloseDuel() {
    p1DuelOn = false;
    timingButtonOn = false;
    engine::Time::SetTimeScale(1);
    if (GameUIButtons* layout = DuelLayout()) {
        // The rings still out go, answering nothing.
        for (CircleTimerButton* ring : layout->circleTimerButtonList) {
            // Rings already inactive are skipped, so the layout's end handling runs only for those
            // still showing.
            if (ring == nullptr || !ring->gameObject()->activeSelf()) continue;
            ring->gameObject()->SetActive(false);
            layout->CircleButtonScaleTweenEnd(ring);
        }
        layout->SetJumpButtonOn(false);
    }
    if (GameUI* screen = Screen()) {
        screen->SetButtonMode(kNormalLayout);
        if (saveAutoAttack && !screen->autoAttackOn) screen->AutoAttackClick();
    }
    SetCamera(0, kCameraSize);
    physicalImmune = false;
    if (CharacterObject* character = enemykinds::Character()) character->attackEffectOn = true;
    if (GameManager* run = GameManager::instance) run->autoAttackCheck = true;
    if (GameSceneManager* scene = Scene()) scene->SetPlayerRootPosition(kPlayerRootX, 0, 0);
}

// --- sword shots ---

void SwordmanBossObj::Pattern2Ready() {
    if (frame.Dead()) return;
    // Entered once for every shot, but the count is drawn only for the first, when the maximum is
    // zero. Later entries from Pattern2ShotEnd keep the running count. With a drawn maximum of 2,
    // the shots raise the count to 1 and then 2, after which the pattern closes.
    if (p2AttackMaxCount == 0) {
        p2AttackCount = 0;
        p2AttackMaxCount = engine::Random::Global().Range(p2ThrowNum[0], p2ThrowNum[1] + 1);
    }
    frame.Start(Pattern2Throw());
}

engine::Routine SwordmanBossObj::Pattern2Throw() {
    PlayState("Pattern2_Charge");
    co_await engine::WaitForSeconds(p2ThrowDelay);
    ++p2AttackCount;
    // The routine ends with this clip; its events release the shot and call Pattern2ShotEnd, which
    // decides between another charge and the next pattern.
    PlayState(Half() ? "Pattern2_Attack2" : "Pattern2_Attack");
}

void SwordmanBossObj::Throw(engine::Vector3 direction, float angle) {
    if (frame.Dead()) return;
    const engine::Vector3 muzzle = kShotPlace + engine::Vector3{0, kShotHeight, 0};
    engine::GameObject* bullet = enemyshots::Take(*this, bulletPrefab, enemyshots::Kind::BULLET, muzzle);
    auto* box = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr;
    if (box == nullptr) return;
    box->userObj = gameObject();
    // The sprite child is looked up only while the shot has none recorded, so a pooled shot that
    // already knows its sprite skips the search.
    if (box->spriteObj == nullptr) {
        if (engine::Transform* sprite = bullet->transform().Find("Sprite")) box->spriteObj = sprite->gameObject();
    }
    // The range in the enemy's data comes first; atkRange stands in when the boss has no data.
    const float range = enemyData != nullptr ? static_cast<float>(enemyData->range) : atkRange;
    box->Init(direction, atk.ToFloat(), {range, 1}, p2ThrowSpeed, angle);
    if (box->spriteObj != nullptr) box->spriteObj->transform().SetLocalRotation(-angle);
    box->SetEnemyObject(this);
    box->ActiveEffect();
    frame.PlayLong(throwSoundNum);
}

void SwordmanBossObj::Shot() {
    // An even chance between a level shot and one at 25 degrees. The same angle is passed on to
    // Throw, so the sprite's tilt agrees with the flight direction.
    const float angle = Half() ? 0.0f : 25.0f;
    Throw(enemyshots::Direction(angle), angle);
}

void SwordmanBossObj::Shot1() { Throw({-1, 0, 0}, 0); }

void SwordmanBossObj::Shot2() { Throw(enemyshots::Direction(kHighShotAngle), kHighShotAngle); }

void SwordmanBossObj::Pattern2ShotEnd() {
    if (frame.Dead()) return;
    if (p2AttackCount < p2AttackMaxCount) {
        Pattern2Ready();
        return;
    }
    // Back to zero so that the next time this pattern comes up a fresh number of shots is drawn.
    p2AttackMaxCount = 0;
    PatternStart();
}

// --- rush and blitz ---

void SwordmanBossObj::Pattern3RushReady() {
    if (frame.Dead()) return;
    // The pattern2Blitz counters belong to this third pattern despite their name. They count the
    // strikes after the rush, not the rush itself: a draw of 2 gives a rush, two strikes and the
    // return.
    if (pattern2BlitzMaxCount == 0) {
        pattern2BlitzCount = 0;
        pattern2BlitzMaxCount = engine::Random::Global().Range(p3BlitzCount[0], p3BlitzCount[1] + 1);
    }
    frame.Start(Pattern3Rush());
}

engine::Routine SwordmanBossObj::Pattern3Rush() {
    frame.PlayLong(blitzReadySoundNum);
    PlayState("Pattern3_Rush_Charge");
    co_await engine::WaitForSeconds(p3MoveDelay);
    PlayState("Pattern3_Rush");
}

// The rush ends as a strike does: the next strike, or the return.
void SwordmanBossObj::Pattern3RushEnd() { Pattern3BlitzEnd(); }

void SwordmanBossObj::Pattern3BlitzReady() {
    if (frame.Dead()) return;
    // Pattern3BlitzEnd tests the same condition, so the two methods cannot call each other
    // endlessly: with strikes left this one starts a routine, and with none left the other goes on
    // to the return.
    if (pattern2BlitzCount < pattern2BlitzMaxCount) {
        frame.Start(Pattern3Blitz());
    } else {
        Pattern3BlitzEnd();
    }
}

engine::Routine SwordmanBossObj::Pattern3Blitz() {
    PlayState("Pattern3_Blitz_Charge");
    co_await engine::WaitForSeconds(p3BlitzDelay);
    // Counted before the strike clip plays, so the Pattern3BlitzEnd event at its close already
    // sees this strike as done.
    ++pattern2BlitzCount;
    frame.PlayLong(attackSoundNum);
    PlayState("Pattern3_Blitz");
}

void SwordmanBossObj::Pattern3BlitzEnd() {
    if (frame.Dead()) return;
    if (pattern2BlitzCount < pattern2BlitzMaxCount) {
        Pattern3BlitzReady();
        return;
    }
    pattern2BlitzMaxCount = 0;
    Pattern3Return();
}

void SwordmanBossObj::Pattern3Return() {
    if (!frame.Dead()) frame.Start(Pattern3ReturnAfter());
}

engine::Routine SwordmanBossObj::Pattern3ReturnAfter() {
    co_await engine::WaitForSeconds(p3AfterDelay);
    PlayState("Pattern3_Return");
}

void SwordmanBossObj::Pattern3ReturnEnd() {
    if (frame.Dead()) return;
    SmokeOff();
    PatternStart();
}

void SwordmanBossObj::SmokeOn(float direction) {
    // The x scale mirrors the smoke: -1 when running forward, 1 when moving back.
    if (smokeObj != nullptr) smokeObj->transform().SetLocalScale({direction, 1, 1});
    if (smokeSpriteAnimation != nullptr) {
        smokeSpriteAnimation->gameObject()->SetActive(true);
        smokeSpriteAnimation->StartLoopAnimation();
    }
}

void SwordmanBossObj::SmokeOff() {
    if (smokeSpriteAnimation == nullptr) return;
    smokeSpriteAnimation->StopLoopAnimation();
    smokeSpriteAnimation->gameObject()->SetActive(false);
}

// --- enemy base ---

bool SwordmanBossObj::Dead() {
    // Read before the frame handles the death, so the choice to close the duel rests on the state
    // in which the boss died.
    const bool duel = p1DuelOn;
    if (!frame.Dead(kKillAchievement)) return false;
    pattern1AttackCoroutine = {};
    SmokeOff();
    // A death in the duel gives the run its normal screen, camera and auto attack back.
    if (duel) CloseDuel();
    return true;
}

void SwordmanBossObj::GameEnd() {
    // Lists all six sound slots this boss plays through PlayLong. A new long sound needs its slot
    // added here, or the frame will not know of it when the game ends.
    frame.GameEnd({&blitzReadySoundNum, &bindSoundNum, &parryingSoundNum, &attackSoundNum, &throwSoundNum, &gaugeSoundNum}, {});
}
