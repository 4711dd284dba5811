/*
 * Runs the raven boss: an aimed volley, a three-way shot, a trap pair, a falling shot and a
 * platform run. The frame picks a pattern number and starts it; animation clip events, tween
 * finishes and routines then carry each attack forward and lead back to PatternStart for the next
 * draw. Bullets, traps and platforms are made from data templates on first use and kept in slots
 * for reuse. The platform run borrows the stage's scroll speed and the player root's place, so its
 * normal end and a death inside it both have to give them back. The classes at the end are the
 * projectiles and platforms, which report back to the raven.
 */
#include "bosses/RavenBoss.h"

#include "bosses/BossValues.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ShowParts.h"
#include "online/LoginManager.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using engine::Show;
constexpr int kReadySound = 146;
constexpr int kSwoopSound = 141;
constexpr int kShotSound = 142;
constexpr int kTrapSound = 143;
constexpr int kFallSound = 144;
constexpr int kFallEndSound = 145;
constexpr int kPlatformSound = 164;

// These places are local, but not to the same parent. kSwoop and kHome position the raven under
// its own parent, kThreeWayPlace is measured from the raven, and kFallPlace from the raven's
// parent, since the falling shot hangs beside the raven rather than under it.
constexpr engine::Vector3 kGather{-1.7f, 0.2f, 0};
constexpr engine::Vector3 kSwoop{-6, -1.4f, 0};
constexpr engine::Vector3 kHome{0, 0, 0};
constexpr engine::Vector3 kThreeWayPlace{-2, 0.4f, 0};
constexpr engine::Vector3 kFallPlace{-0.5f, 0.4f, 0};
// The test-mode bullets end after this much vertical travel.
constexpr float kArcTravel = 15;
// Seconds the falling shot's break box stays live after landing.
constexpr float kBreakOpen = 0.05f;
// The first strip, before any platform: 4 tiles ahead of the raven.
constexpr float kStripStart = 3.2f;
// A character standing on a platform this close to the raven knocks it back; below this height
// it stands on the track.
constexpr float kReach = 3;
constexpr float kTrackTop = -3;
// Seconds the raven rests at home after the platform run before the strip goes and the next
// pattern is drawn.
constexpr float kReturnRest = 1;

// Null while there is no GameManager, so callers test the result before each use; Stage and
// StageObject work the same way.
GameSceneManager* Scene() { return GameManager::instance != nullptr ? GameManager::instance->gameSceneManager : nullptr; }
StageRoot* Stage() { return GameManager::instance != nullptr ? GameManager::instance->TheStageRoot() : nullptr; }
engine::GameObject* StageObject() {
    StageRoot* stage = Stage();
    return stage != nullptr ? stage->gameObject() : nullptr;
}

// An even coin toss: the integer range leaves out its upper end, so the draw is 0 or 1.
bool Half() { return engine::Random::Global().Range(0, 2) == 0; }

// An object of a data template with the component the raven drives on it.
template <typename T>
T* Make(const std::string& dataTemplate, engine::GameObject* parent, const std::function<void(engine::GameObject*)>& more = {}) {
    // Gives null when there is no application or the template name is empty, and callers treat
    // that as an attack without its object.
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || dataTemplate.empty()) return nullptr;
    T* made = nullptr;
    app->templates().InstantiateData(dataTemplate, parent, [&](engine::GameObject* root) {
        // The extra setup runs before the lookup, so it may add T itself and wire its fields; a T
        // is added here only when neither the template nor the setup brought one.
        if (more) more(root);
        made = root->GetComponent<T>();
        if (made == nullptr) made = root->AddComponent<T>();
    });
    return made;
}

engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::Transform* found = root->transform().Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

// The effect's object is switched on first, as it may be inactive between uses.
void PlayAt(engine::ParticleSystem* effect, engine::Vector3 place) {
    if (effect == nullptr) return;
    effect->gameObject()->SetActive(true);
    effect->Play(place);
}

}  // namespace

// --- content ---

const std::vector<std::string>& RavenBoss::ContentFields() {
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "standbyTime", "pattern1BeforePrefab", "pattern1Prefab", "pattern2Prefab",
        "pattern3Prefab", "pattern4EffectPrefab", "pattern1Angle", "pattern1XSpeed", "pattern1YSpeed", "pattern1YAccel",
        "p1BulletReadyTime", "p1MoveDelay", "p1MoveTime", "p1AttackDelay", "p1ShotDelay", "p1ReturnTime", "p1TargetPosition",
        "p1Range", "p1ThrowSpeed", "p2TrapWidthRandom", "p2TrapChargeSpeed", "p2TrapAfterDelay", "p2TrapPositionY",
        "p3ChargeTime", "p3ThrowSpeed", "p3ThrowSpeed_add", "p3BreakWidthRandom", "p4StartPosition", "p4StartMoveTime",
        "p4ReturnMoveTime", "p4BlockCreateCount", "p4BlockBaseFloor", "p4BlockWidthRandom", "p4BlockHeightRandom",
        "p4BlockDelayRandom", "p4RunSpeed", "p4KnockbackDelay", "p4PlayerMoveSpeed", "p4PlayerReturnSpeed"};
    return fields;
}

// Copies the data into the fields and then checks the volley lists. ThreeWayBullet and ArcBullet
// index those four lists by bullet number without a bounds check, so a list of any other length is
// refused here by an exception instead of being read past its end in a fight.
void RavenBoss::Configure(RavenBoss& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "pattern1BeforePrefab", b.pattern1BeforePrefab);
    bossvalues::Read(d, "pattern1Prefab", b.pattern1Prefab);
    bossvalues::Read(d, "pattern2Prefab", b.pattern2Prefab);
    bossvalues::Read(d, "pattern3Prefab", b.pattern3Prefab);
    bossvalues::Read(d, "pattern4EffectPrefab", b.pattern4EffectPrefab);
    bossvalues::Read(d, "pattern1Angle", b.pattern1Angle);
    bossvalues::Read(d, "pattern1XSpeed", b.pattern1XSpeed);
    bossvalues::Read(d, "pattern1YSpeed", b.pattern1YSpeed);
    bossvalues::Read(d, "pattern1YAccel", b.pattern1YAccel);
    bossvalues::Read(d, "p1BulletReadyTime", b.p1BulletReadyTime);
    bossvalues::Read(d, "p1MoveDelay", b.p1MoveDelay);
    bossvalues::Read(d, "p1MoveTime", b.p1MoveTime);
    bossvalues::Read(d, "p1AttackDelay", b.p1AttackDelay);
    bossvalues::Read(d, "p1ShotDelay", b.p1ShotDelay);
    bossvalues::Read(d, "p1ReturnTime", b.p1ReturnTime);
    bossvalues::Read(d, "p1TargetPosition", b.p1TargetPosition);
    bossvalues::Read(d, "p1Range", b.p1Range);
    bossvalues::Read(d, "p1ThrowSpeed", b.p1ThrowSpeed);
    bossvalues::Read(d, "p2TrapWidthRandom", b.p2TrapWidthRandom);
    bossvalues::Read(d, "p2TrapChargeSpeed", b.p2TrapChargeSpeed);
    bossvalues::Read(d, "p2TrapAfterDelay", b.p2TrapAfterDelay);
    bossvalues::Read(d, "p2TrapPositionY", b.p2TrapPositionY);
    bossvalues::Read(d, "p3ChargeTime", b.p3ChargeTime);
    bossvalues::Read(d, "p3ThrowSpeed", b.p3ThrowSpeed);
    bossvalues::Read(d, "p3ThrowSpeed_add", b.p3ThrowSpeed_add);
    bossvalues::Read(d, "p3BreakWidthRandom", b.p3BreakWidthRandom);
    bossvalues::Read(d, "p4StartPosition", b.p4StartPosition);
    bossvalues::Read(d, "p4StartMoveTime", b.p4StartMoveTime);
    bossvalues::Read(d, "p4ReturnMoveTime", b.p4ReturnMoveTime);
    bossvalues::Read(d, "p4BlockCreateCount", b.p4BlockCreateCount);
    bossvalues::Read(d, "p4BlockBaseFloor", b.p4BlockBaseFloor);
    bossvalues::Read(d, "p4BlockWidthRandom", b.p4BlockWidthRandom);
    bossvalues::Read(d, "p4BlockHeightRandom", b.p4BlockHeightRandom);
    bossvalues::Read(d, "p4BlockDelayRandom", b.p4BlockDelayRandom);
    bossvalues::Read(d, "p4RunSpeed", b.p4RunSpeed);
    bossvalues::Read(d, "p4KnockbackDelay", b.p4KnockbackDelay);
    bossvalues::Read(d, "p4PlayerMoveSpeed", b.p4PlayerMoveSpeed);
    bossvalues::Read(d, "p4PlayerReturnSpeed", b.p4PlayerReturnSpeed);
    for (auto* list : {&b.pattern1Angle, &b.pattern1XSpeed, &b.pattern1YSpeed, &b.pattern1YAccel}) {
        if (list->size() != kVolleyBullets) throw std::invalid_argument("the three-way shot takes three values a bullet");
    }
}

// --- frame ---

void RavenBoss::Awake() {
    EnemyObject::Awake();
    // The frame decides when to draw and start a pattern; these two callbacks tell it how.
    frame.nextPattern = [this] { return GetNextPattern(); };
    // The numbers drawn don't match the method names: 2 starts the platform run, Pattern4Start. No
    // number starts the trap pair, which comes in through its clip event or after a falling shot.
    frame.startPattern = [this](int pattern) {
        if (pattern == 1) Pattern1Start();
        if (pattern == 2) Pattern4Start();
        if (pattern == 3) Pattern3Start();
    };
    // These names have to match the events in the animation clips. The End events of patterns 1 to
    // 3 lead straight to PatternStart, whereas the aimed volley and the platform run get there
    // from code, once the raven is home.
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("Pattern1Ready", [this] { Pattern1Ready(); });
    RegisterAnimationEvent("Pattern1Attack_", [this] { Pattern1Attack_(); });
    RegisterAnimationEvent("Pattern1End", [this] { PatternStart(); });
    RegisterAnimationEvent("Pattern2Start", [this] { Pattern2Start(); });
    RegisterAnimationEvent("Pattern2Attack", [this] { Pattern2Attack(); });
    RegisterAnimationEvent("Pattern2NextCheck", [this] { Pattern2NextCheck(); });
    RegisterAnimationEvent("Pattern2End", [this] { PatternStart(); });
    RegisterAnimationEvent("Pattern3BulletCreate", [this] { Pattern3BulletCreate(); });
    RegisterAnimationEvent("Pattern3Attack", [this] { Pattern3Attack(); });
    RegisterAnimationEvent("Pattern3NextCheck", [this] { Pattern3NextCheck(); });
    RegisterAnimationEvent("Pattern3End", [this] { PatternStart(); });
    // One finish handler serves both the glide out and the glide home; Pattern1MoveEnd tells them
    // apart.
    if (tweenPosition != nullptr) tweenPosition->SetOnFinished(engine::Action::Of(this, &RavenBoss::Pattern1MoveEnd));
    for (engine::GameObject* bullet : p1AttackObjs) {
        if (auto* tween = bullet->GetComponent<engine::TweenPosition>()) {
            tween->SetOnFinished(engine::Action::Of(this, &RavenBoss::Pattern1ReadyTweenEnd));
        }
        // The volley's bullets stay hidden until Pattern1Ready gathers them.
        bullet->SetActive(false);
    }
}

// Puts the fight's state back to its start. The bullet slots and the platform list are emptied, so
// the next attacks make new objects instead of reusing earlier ones.
void RavenBoss::Init() {
    EnemyObject::Init();
    frame.Reset();
    p4CreateBlockEnd = false;
    // -1 means that the next trap is the first of a pair; 0 or 1 holds the level the first one
    // took.
    firstTrapPosition = -1;
    pattern1BeforeEffectObjects = {};
    pattern1EffectObjects = {};
    pattern4EffectObjectList.clear();
    if (CharacterObject* character = enemykinds::Character()) {
        // The character may step towards the raven, and is pulled back to its place.
        character->moveOn = true;
        character->moveBasicPositionForce = 40;
        character->moveFrontMaxX = 7;
    }
    // Read once per Init, so the choice between straight and arcing bullets holds for the whole
    // fight.
    moveTestMode = LoginManager::bossTestMode;
    // Zero or less leaves the clip with its own timing.
    if (p2TrapChargeSpeed > 0) frame.SetClipTime("p2TrapChargeSpeed", p2TrapChargeSpeed);
    frame.standbyTime = standbyTime;
    frame.Open(false);
}

void RavenBoss::AppearEnd() { frame.AppearEnd(true); }

// The common end of every attack: marks the raven as having appeared and lets the frame go on to
// the next pattern. A dead raven stops here, so a clip event or routine that arrives late can't
// start another attack.
void RavenBoss::PatternStart() {
    if (frame.Dead()) return;
    bossAppear = true;
    frame.PatternStart();
}

int RavenBoss::GetNextPattern() {
    return BossFrame::RecordRule(frame.patternRecord, [] { return BossFrame::UniformDraw(3); });
}

// --- aimed volley ---

void RavenBoss::Pattern1Play(const char* state) {
    if (!frame.Over()) PlayState(state);
}

// Starts the aimed volley. Both counters go back to zero here, because Pattern1ReadyTweenEnd
// counts gathered bullets up to the full number and Pattern1MoveEnd reads a zero p1BulletAttack as
// the glide out. Each bullet needs a TweenPosition, or the count of finished tweens never reaches
// the number of bullets.
void RavenBoss::Pattern1Ready() {
    if (frame.Over()) return;
    p1BulletReady = 0;
    p1BulletAttack = 0;
    // Stays set while code moves the raven, and is cleared once it is home again.
    if (animator != nullptr) animator->applyRootMotion = true;
    BossFrame::Play(kReadySound);
    for (engine::GameObject* bullet : p1AttackObjs) {
        bullet->transform().SetLocalPosition(kGather);
        bullet->SetActive(true);
        if (auto* tween = bullet->GetComponent<engine::TweenPosition>()) {
            tween->duration = p1BulletReadyTime;
            // The tween is rewound before it is enabled, so a bullet used in an earlier volley
            // starts again from the beginning.
            tween->ResetToBeginning();
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    }
}

void RavenBoss::Pattern1ReadyTweenEnd() {
    if (frame.Over()) return;
    // Each bullet's tween calls this once, and only the last one goes on: with three bullets, the
    // calls that bring the count to 1 and 2 return, and the one that makes it 3 launches the
    // swoop.
    if (++p1BulletReady != static_cast<int>(p1AttackObjs.size())) return;
    PlayState("Idle");
    BossFrame::Play(kSwoopSound);
    frame.Start(Pattern1Move());
}

engine::Routine RavenBoss::Pattern1Move() {
    co_await engine::WaitForSeconds(p1MoveDelay);
    Glide(transform().localPosition(), kSwoop, p1MoveTime);
}

// Sets the raven's position tween going between two local places and returns at once;
// Pattern1MoveEnd picks up when it finishes. Without a tween nothing moves and no finish is
// reported.
void RavenBoss::Glide(engine::Vector3 from, engine::Vector3 to, float seconds) {
    if (tweenPosition == nullptr) return;
    tweenPosition->from = from;
    tweenPosition->to = to;
    tweenPosition->duration = seconds;
    tweenPosition->ResetToBeginning();
    tweenPosition->SetEnabled(true);
    tweenPosition->PlayForward();
}

// Called at the end of both glides. No bullet has ended yet when the raven reaches the swoop
// place, so a zero count means the volley is due. After the glide home the count equals the number
// of bullets, and the pattern is over.
void RavenBoss::Pattern1MoveEnd() {
    if (frame.Dead()) return;
    if (tweenPosition != nullptr) tweenPosition->SetEnabled(false);
    if (p1BulletAttack == 0) {
        if (!gameEnd) frame.Start(Pattern1Volley());
        return;
    }
    if (animator != nullptr) animator->applyRootMotion = false;
    PatternStart();
}

// Fires the gathered bullets one at a time in random order, p1ShotDelay apart. It doesn't end the
// attack itself: the raven stays out until DisableBulletObj has heard from every bullet.
engine::Routine RavenBoss::Pattern1Volley() {
    // Set before the first wait, so that bullets ending from here on are counted; those lost while
    // gathering are not.
    p1VolleyOn = true;
    PlayState("Pattern1AttackMotion");
    co_await engine::WaitForSeconds(p1AttackDelay);
    // Draws without repeats by removing each index picked. With three bullets the list starts as
    // 0, 1, 2; picking position 1 fires bullet 1 and leaves 0, 2, so a second pick of position 1
    // fires bullet 2.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(p1AttackObjs.size()); ++i) order.push_back(i);
    while (!order.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(order.size())));
        engine::GameObject* bullet = p1AttackObjs[static_cast<std::size_t>(order[pick])];
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(pick));
        if (auto* box = bullet->GetComponent<EnemyLongAtk>()) {
            // A gathered bullet the character ran into has gone; it flies all the same, so that
            // each one ends the volley once.
            bullet->SetActive(true);
            engine::Vector3 aim = p1TargetPosition - bullet->transform().position();
            const float length = aim.Magnitude();
            // Scales the aim to length 1, so that distance to the target doesn't change the speed.
            // A bullet already on the target gets a zero direction instead of a division by zero.
            aim = length <= 0.00001f ? engine::Vector3{} : aim / length;
            box->Init(aim, finalAtk.ToFloat(), {p1Range, 1}, p1ThrowSpeed, 0);
            box->SetEnemyObject(this);
            box->userObj = gameObject();
            box->ActiveEffect();
        }
        BossFrame::Play(kShotSound);
        co_await engine::WaitForSeconds(p1ShotDelay);
    }
}

// Bullets report here when they are done. Any EnemyLongAtk is stopped first, whichever attack it
// came from; after that the call counts only during an aimed volley and only for that volley's
// bullets. With three bullets the third report sends the raven home.
void RavenBoss::DisableBulletObj(engine::GameObject* bullet) {
    if (bullet == nullptr) return;
    if (auto* box = bullet->GetComponent<EnemyLongAtk>()) {
        box->shot = false;
        box->stop = true;
    }
    // Only the volley's own bullets bring the raven back, each once a volley.
    if (frame.Over() || !p1VolleyOn || std::find(p1AttackObjs.begin(), p1AttackObjs.end(), bullet) == p1AttackObjs.end()) return;
    if (++p1BulletAttack < static_cast<int>(p1AttackObjs.size())) return;
    // Cleared before the glide, so a further report can't start a second one.
    p1VolleyOn = false;
    Glide(kSwoop, kHome, p1ReturnTime);
}

// Returns bullet i of the three-way shot, ready to fire but not yet moving. It is made on first
// use and reused after that; null means the template gave nothing, and the caller skips that shot.
AttackEffectObject* RavenBoss::ThreeWayBullet(int i) {
    AttackEffectObject*& bullet = pattern1BeforeEffectObjects[static_cast<std::size_t>(i)];
    const bool made = bullet == nullptr;
    if (made) {
        bullet = Make<EnemyLongAtk>(pattern1BeforePrefab, gameObject());
        if (bullet == nullptr) return nullptr;
    } else {
        // Pattern1Attack_ moved the bullet out from under the raven when it was last fired, so it
        // comes back before the local place is set.
        bullet->transform().SetParent(&transform(), false);
        bullet->gameObject()->SetActive(true);
    }
    bullet->transform().SetLocalPosition(kThreeWayPlace);
    bullet->transform().SetLocalScale({1, 1, 1});
    bullet->Init(enemyshots::Direction(pattern1Angle[static_cast<std::size_t>(i)]), atk.ToFloat(), {atkRange, 1},
                 enemyshots::Speed(*this), 0);
    if (made) {
        // The cast holds because this slot is filled only with an EnemyLongAtk. The owner has to
        // be set just once, as the bullet keeps it between shots.
        static_cast<EnemyLongAtk*>(bullet)->SetEnemyObject(this);
        bullet->userObj = gameObject();
    }
    return bullet;
}

// The test-mode counterpart of ThreeWayBullet, with its own slots and with a speed and vertical
// acceleration per bullet in place of an angle.
RavenBossPattern1Obj* RavenBoss::ArcBullet(int i) {
    RavenBossPattern1Obj*& bullet = pattern1EffectObjects[static_cast<std::size_t>(i)];
    if (bullet == nullptr) {
        bullet = Make<RavenBossPattern1Obj>(pattern1Prefab, gameObject());
        if (bullet == nullptr) return nullptr;
    } else {
        bullet->transform().SetParent(&transform(), false);
        bullet->gameObject()->SetActive(true);
    }
    bullet->transform().SetLocalPosition(kThreeWayPlace);
    bullet->transform().SetLocalScale({1, 1, 1});
    const auto k = static_cast<std::size_t>(i);
    // Comes after the placing, because Init takes the bullet's current position as the start from
    // which its vertical travel is measured.
    bullet->Init(atk.ToFloat(), {0, kArcTravel}, pattern1XSpeed[k], pattern1YSpeed[k], pattern1YAccel[k]);
    bullet->SetEnemyObject(this);
    bullet->userObj = gameObject();
    return bullet;
}

// Fires the three-way shot in two passes: all bullets are first prepared under the raven, then
// released together.
void RavenBoss::Pattern1Attack_() {
    if (frame.Over()) return;
    std::array<AttackEffectObject*, kVolleyBullets> shots{};
    for (int i = 0; i < kVolleyBullets; ++i) {
        shots[static_cast<std::size_t>(i)] = moveTestMode != 0 ? static_cast<AttackEffectObject*>(ArcBullet(i)) : ThreeWayBullet(i);
    }
    engine::Transform* parent = transform().parent();
    for (AttackEffectObject* shot : shots) {
        if (shot == nullptr) continue;
        // The bullet keeps its world position but leaves the raven, so later movement of the raven
        // doesn't drag it along.
        if (parent != nullptr) shot->transform().SetParent(parent, true);
        shot->ActiveEffect();
    }
}

// --- trap pair ---

void RavenBoss::Pattern2Start() {
    // The coin toss decides now whether another attack follows the pair; Pattern2NextCheck acts on
    // it later.
    if (frame.Over()) return;
    p2AddPattern = Half();
    p2TrapCount = 0;
    PlayState("Pattern2Ready");
}

// The trap pair as a follow-up to the falling shot. It clears p2AddPattern, so the chain stops
// after this pair.
void RavenBoss::Pattern2AfterP3() {
    if (frame.Over()) return;
    p2AddPattern = false;
    p2TrapCount = 0;
    PlayState("Pattern2Ready");
}

// The sprite spans all the tiles, but from three tiles on the hit box is one tile shorter: 2 tiles
// give 2, 3 give 2 and 4 give 3.
float RavenBoss::TrapColliderWidth(int tiles) { return kTile * static_cast<float>(tiles) - (tiles >= 3 ? kTile : 0); }

// Returns the trap in the slot, making it under the stage object on first use. The slot is passed
// by reference so that the new trap is remembered; it stays null if making it fails, and the next
// call tries again.
TrapBlockObj* RavenBoss::Trap(TrapBlockObj*& slot) {
    if (slot != nullptr) return slot;
    slot = Make<TrapBlockObj>(pattern2Prefab, StageObject(), [](engine::GameObject* root) {
        // SizeTrap and Pattern2Attack reach the trap's sprite through its BlockBase.
        if (root->GetComponent<BlockBase>() == nullptr) root->AddComponent<BlockBase>();
    });
    if (slot != nullptr) {
        slot->SetType(true);
        // The pack's traps take the stage's basic trap damage, as a map's trap without its own.
        slot->damage = GameManager::GetSettingInt("trap_basicDamage");
    }
    return slot;
}

// The drawn length and the hit box are given separately because they may differ, as with trap
// pairs of three tiles or more. Missing parts are skipped.
void RavenBoss::SizeTrap(TrapBlockObj& trap, float length, engine::Vector2 box, engine::Vector2 offset) {
    auto* base = trap.GetComponent<BlockBase>();
    if (base != nullptr && base->midUpSprite != nullptr) base->midUpSprite->size = {length, kTile};
    if (auto* collider = trap.GetComponent<engine::BoxCollider2D>()) {
        collider->SetSize(box);
        collider->SetOffset(offset);
    }
}

// Places one trap of the pair. The first takes a random level, 0 for the ground or 1 for the upper
// height, and the second takes the other: if the first draws 1, the second gets 1 - 1 = 0. Each
// has its own slot, so both can stand at once.
void RavenBoss::Pattern2Attack() {
    if (frame.Over()) return;
    ++p2TrapCount;
    int level = 0;
    TrapBlockObj** slot = nullptr;
    if (firstTrapPosition == -1) {
        level = engine::Random::Global().Range(0, 2);
        firstTrapPosition = level;
        slot = &pattern2EffectObject;
    } else {
        level = 1 - firstTrapPosition;
        // The pair is complete, so the next trap opens a new one.
        firstTrapPosition = -1;
        slot = &pattern2EffectObject2;
    }
    TrapBlockObj* trap = Trap(*slot);
    const int tiles = engine::Random::Global().Range(p2TrapWidthRandom[0], p2TrapWidthRandom[1]);
    // Ground traps always point up; upper ones point up or down by a coin toss.
    const bool up = level == 0 || Half();
    const engine::Vector3 place{transform().position().x - 1, level == 1 ? p2TrapPositionY : kGroundTrapY, 0};
    if (trap != nullptr) {
        trap->SetType(up);
        trap->transform().SetPosition(place);
        trap->transform().SetLocalScale({1, 1, 1});
        const float width = kTile * static_cast<float>(tiles);
        SizeTrap(*trap, width, {TrapColliderWidth(tiles), kTile / 2}, {(width - (tiles >= 3 ? 0.4f : 0)) / 2, up ? 0.2f : -0.2f});
        if (auto* base = trap->GetComponent<BlockBase>(); base != nullptr && base->midUpSprite != nullptr) {
            // A downward trap uses the same sprite, mirrored by a negative y scale and moved to
            // the other side of the trap's origin.
            base->midUpSprite->transform().SetLocalScale({1, up ? 1.0f : -1.0f, 1});
            base->midUpSprite->transform().SetLocalPosition({1.2f, up ? 0.35f : -0.35f, 0});
        }
        trap->SetReady();
        trap->gameObject()->SetActive(true);
    }
    BossFrame::Play(kTrapSound);
    PlayAt(trapCreateEffect, place);
    frame.Start(Pattern2After());
}

// After the delay, plays the attack again when one trap is out, or the end clip when both are.
// p2TrapCount was raised before this routine started, so it reads 1 and then 2.
engine::Routine RavenBoss::Pattern2After() {
    co_await engine::WaitForSeconds(p2TrapAfterDelay);
    if (!frame.Over()) PlayState(p2TrapCount < 2 ? "Pattern2AttackRetry" : "Pattern2End");
}

void RavenBoss::Pattern2NextCheck() {
    // Without a follow-up nothing happens here, and the clip runs on to its Pattern2End event.
    if (!frame.Over() && p2AddPattern) Pattern1AfterP2();
}

// --- falling shot ---

void RavenBoss::Pattern3Start() {
    if (frame.Over()) return;
    // The toss also sets the fall speed in Pattern3BulletCreate, so it has to come before the
    // clip's events.
    p3AddPattern = Half();
    PlayState("Pattern3");
}

// Gets the falling shot ready and starts its charge. The shot is made once and wired up from its
// Attack and Break children; every use then resets its place, speed and break width, and runs the
// scale tween for as long as the raven charges.
void RavenBoss::Pattern3BulletCreate() {
    if (frame.Over()) return;
    const float width = engine::Random::Global().Range(p3BreakWidthRandom[0], p3BreakWidthRandom[1]);
    engine::Transform* parent = transform().parent();
    if (pattern3EffectObject == nullptr) {
        pattern3EffectObject = Make<RavenBossPattern3Obj>(pattern3Prefab, parent != nullptr ? parent->gameObject() : nullptr,
                                                          [](engine::GameObject* root) {
                                                              auto* shot = root->AddComponent<RavenBossPattern3Obj>();
                                                              shot->atkObj = Child(root, "Attack");
                                                              shot->breakObj = Child(root, "Break");
                                                              shot->tweenScale = root->GetComponent<engine::TweenScale>();
                                                              for (engine::GameObject* box : {shot->atkObj, shot->breakObj}) {
                                                                  // Trigger contacts arrive on the child that holds
                                                                  // the collider, so each child gets a sensor that
                                                                  // passes them on to the shot.
                                                                  if (box != nullptr) box->AddComponent<RavenBossPattern3Sensor>()->owner = shot;
                                                              }
                                                          });
        if (pattern3EffectObject != nullptr) {
            pattern3EffectObject->ravenBoss = this;
            if (pattern3EffectObject->atkObj != nullptr) {
                // The shot's hit box strikes with the raven's attack.
                auto* box = pattern3EffectObject->atkObj->AddComponent<EnemyAttack>();
                box->attackType = AttackEffectObject::AttackType::RANGED;
                box->userObj = gameObject();
                box->power = atk.ToFloat();
            }
        }
    }
    if (RavenBossPattern3Obj* shot = pattern3EffectObject) {
        // The shot ended its last fall under the stage, so it is hung beside the raven again
        // before its local place is set.
        if (parent != nullptr) shot->transform().SetParent(parent, false);
        shot->transform().SetLocalPosition(kFallPlace);
        shot->transform().SetLocalScale({1, 1, 1});
        shot->gameObject()->SetActive(true);
        // A shot that has a follow-up attack falls at its own speed, p3ThrowSpeed_add.
        shot->Init(p3AddPattern ? p3ThrowSpeed_add : p3ThrowSpeed, width);
        if (shot->tweenScale != nullptr) {
            shot->tweenScale->duration = p3ChargeTime;
            shot->tweenScale->ResetToBeginning();
            shot->tweenScale->SetEnabled(true);
            shot->tweenScale->PlayForward();
        }
    }
    BossFrame::Play(kReadySound);
    frame.Start(Pattern3Charge());
}

// Holds the charge clip for the same time as the shot's scale tween, then plays the attack clip.
// With no charge time it still waits one frame, so the two states aren't set in the same frame.
engine::Routine RavenBoss::Pattern3Charge() {
    PlayState("Pattern3Charge");
    if (p3ChargeTime <= 0) {
        co_await engine::NextFrame();
    } else {
        co_await engine::WaitForSeconds(p3ChargeTime);
    }
    if (!frame.Over()) PlayState("Pattern3Attack");
}

// Lets the charged shot drop. The shot then runs on its own, through its Update and its ground
// contacts.
void RavenBoss::Pattern3Attack() {
    if (frame.Over() || pattern3EffectObject == nullptr) return;
    BossFrame::Play(kFallSound);
    pattern3EffectObject->MoveStart();
}

// When the toss in Pattern3Start asked for a follow-up, a second one chooses between the trap pair
// and the other pattern 1 follow-up. Otherwise the clip runs on to Pattern3End.
void RavenBoss::Pattern3NextCheck() {
    if (frame.Over() || !p3AddPattern) return;
    if (Half()) {
        Pattern2AfterP3();
    } else {
        Pattern1AfterP3();
    }
}

void RavenBoss::HitBlock(engine::Vector3 position) { PlayAt(hitBlockEffect, position); }

// --- platform run ---

float RavenBoss::StripLength(float firstX, float firstWidth, float newestX, float newestWidth) {
    // The distance between the two platforms plus half of each width. Platforms at 0 and 10 with
    // widths 2 and 4 give 10 + 3 = 13; when the newest is also the first, the result is just its
    // width.
    return (newestX - firstX) + (newestWidth + firstWidth) / 2;
}

// The handle is kept so that the state of the run can be cleared on death.
void RavenBoss::Pattern4Start() {
    if (frame.Over()) return;
    p4StartMoveCoroutine = frame.Start(Pattern4StartMove());
}

// Moves the raven in a straight line to a local place over the given seconds. The duration is a
// reference and the adjusted value is written back, so it must be a variable that outlives the
// routine; both callers pass a field.
engine::Routine RavenBoss::Fly(engine::Vector3 to, float& seconds) {
    seconds = BossFrame::AtLeastASecond(seconds);
    const engine::Vector3 start = transform().localPosition();
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime() / seconds;
        // The last step may carry t past 1, and the clamp makes the raven land exactly on the
        // target. At 2 seconds and 0.1 a frame, t grows by 0.05 each time.
        transform().SetLocalPosition(start + (to - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

// Opens the platform run: changes the scroll, flies the raven to its start place, then starts two
// routines side by side, one laying platforms and one moving the character closer.
engine::Routine RavenBoss::Pattern4StartMove() {
    if (StageRoot* stage = Stage()) {
        // The stage's own speeds are saved before they are overwritten, and p4Running records that
        // there is something to give back. RestoreScroll relies on that flag.
        saveRunSpeed = stage->moveSpeed;
        saveRunBuffSpeed = stage->moveSpeedBuff;
        stage->moveSpeed = p4RunSpeed;
        // Cancels the cleared maps' scroll bonus.
        stage->moveSpeedBuff = -0.1f * static_cast<float>(stage->clearMap);
        p4Running = true;
    }
    p4CreateBlockEnd = false;
    if (animator != nullptr) animator->applyRootMotion = true;
    co_await Fly(p4StartPosition, p4StartMoveTime);
    frame.Halt(p4AttackCoroutine);
    p4AttackCoroutine = frame.Start(Pattern4Attack());
    p4PlayerMoveCoroutine = frame.Start(Pattern4PlayerMove());
    p4StartMoveCoroutine = {};
}

// Lays the platforms one by one, with a trap strip on the ground below that is stretched as they
// appear. The run ends here if the character never gets within reach on a platform; otherwise
// Pattern4PlayerMove halts this routine and ends the run itself.
engine::Routine RavenBoss::Pattern4Attack() {
    auto& random = engine::Random::Global();
    // At least one round takes place, whatever the data says.
    p4BlockCreateCount = std::max(1, p4BlockCreateCount);
    TrapBlockObj* strip = Trap(pattern4TrapObject);
    const float x = transform().position().x;
    if (strip != nullptr) {
        strip->SetType(true);
        // The strip is centred half its length ahead, so it reaches from the raven to 3.2 units in
        // front of it.
        SizeTrap(*strip, kStripStart, {kStripStart, kTile}, {});
        strip->transform().SetPosition({x + kStripStart / 2, kGroundTrapY, 0});
        strip->SetReady();
        strip->gameObject()->SetActive(true);
    }
    for (int index = 0; index < p4BlockCreateCount; ++index) {
        const int tiles = random.Range(p4BlockWidthRandom[0], p4BlockWidthRandom[1]);
        // Once the character has reached the raven no more platforms appear; the remaining rounds
        // only wait until the knock-back halts them.
        if (!p4CreateBlockEnd) {
            PlayState("Pattern4Attack");
            // The added 1 lets the upper limit itself be drawn, as the integer range leaves out
            // its end.
            const int height = random.Range(p4BlockHeightRandom[0], p4BlockHeightRandom[1] + 1);
            // Platforms are kept by index and reused in later runs. An entry is added even when
            // making one fails, so that index and position in the list stay in step.
            if (pattern4EffectObjectList.size() <= static_cast<std::size_t>(index)) {
                pattern4EffectObjectList.push_back(Make<RavenBossEdgeBlockObj>(pattern4EffectPrefab, StageObject(), [](engine::GameObject* root) {
                    auto* platform = root->AddComponent<RavenBossEdgeBlockObj>();
                    platform->blockBase = root->AddComponent<BlockBase>();
                    platform->edgeCollider2D = root->GetComponent<engine::EdgeCollider2D>();
                    platform->boxCollider2D = root->GetComponent<engine::BoxCollider2D>();
                }));
            }
            RavenBossEdgeBlockObj* platform = pattern4EffectObjectList[static_cast<std::size_t>(index)];
            if (platform != nullptr) {
                // A platform 5 tiles wide is placed 0.4 * 5 + 3 = 5 units ahead of the raven, so
                // wider ones start further out.
                const float w = static_cast<float>(tiles);
                const float ravenX = transform().position().x;
                platform->Init(w);
                platform->transform().SetPosition(
                    {ravenX + 0.4f * w + 3, static_cast<float>(height + p4BlockBaseFloor) * kTile - 5.4f, 0});
                platform->gameObject()->SetActive(true);
                RavenBossEdgeBlockObj* first = pattern4EffectObjectList.front();
                if (strip != nullptr && first != nullptr) {
                    // Measured again for every platform from where the first one is now, because
                    // the platforms may have moved since they were laid.
                    const float length = StripLength(first->transform().position().x, first->GetWidth(),
                                                     platform->transform().position().x, platform->GetWidth());
                    SizeTrap(*strip, length, {length, kTile}, {});
                    strip->transform().SetPosition({ravenX - length / 2 + platform->GetWidth(), kGroundTrapY, 0});
                    strip->gameObject()->SetActive(true);
                }
            }
            BossFrame::Play(kPlatformSound);
        }
        co_await engine::WaitForSeconds(random.Range(p4BlockDelayRandom[0], p4BlockDelayRandom[1]));
    }
    // The character's routine is stopped first, so that it can't trigger a knock-back after the
    // run has ended. The routine's own handle is cleared next, before Pattern4End starts the way
    // back.
    frame.Halt(p4PlayerMoveCoroutine);
    p4AttackCoroutine = {};
    Pattern4End();
}

// Each frame, brings the player root closer or looks for contact. While the root is more than 3
// units behind the raven it moves right: with the raven at x = 8 it advances until it reaches 5.
// From then on, a grounded character above the track's height triggers the knock-back, while one
// on the track changes nothing. It gives up when the scene, the root or the character is gone.
engine::Routine RavenBoss::Pattern4PlayerMove() {
    for (;;) {
        GameSceneManager* scene = Scene();
        CharacterObject* character = enemykinds::Character();
        if (scene == nullptr || scene->playerRoot == nullptr || character == nullptr) co_return;
        engine::Transform& root = scene->playerRoot->transform();
        if (root.position().x < transform().position().x - kReach) {
            engine::Vector3 place = root.position();
            place.x += p4PlayerMoveSpeed * engine::Time::deltaTime();
            root.SetPosition(place);
        } else if (character->isGrounded && character->transform().position().y > kTrackTop) {
            // Stops new platforms at once, though the knock-back itself comes only after the
            // delay.
            p4CreateBlockEnd = true;
            if (StageRoot* stage = Stage()) stage->MoveStop();
            co_await engine::WaitForSeconds(p4KnockbackDelay);
            // This routine ends here; the knock-back stops the platform routine.
            p4PlayerMoveCoroutine = {};
            Pattern4KnockBack();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Ends the run early. Both routines are halted before Pattern4End, or the platform routine would
// reach its own end and start the return a second time.
void RavenBoss::Pattern4KnockBack() {
    if (frame.Dead()) return;
    frame.Halt(p4AttackCoroutine);
    frame.Halt(p4PlayerMoveCoroutine);
    Pattern4End();
}

// The raven and the character go back in separate routines, as their distances and speeds differ.
void RavenBoss::Pattern4End() {
    if (frame.Dead()) return;
    frame.Start(Pattern4Return());
    frame.Start(Pattern4PlayerReturn());
}

// The raven's half of the return. It is the one that hands over to the next pattern, after hiding
// the strip.
engine::Routine RavenBoss::Pattern4Return() {
    co_await Fly(kHome, p4ReturnMoveTime);
    if (animator != nullptr) animator->applyRootMotion = false;
    co_await engine::WaitForSeconds(kReturnRest);
    if (pattern4TrapObject != nullptr) pattern4TrapObject->gameObject()->SetActive(false);
    PatternStart();
}

// Moves the player root back left to its usual place, step by step. The scroll is restored and the
// stage set moving again after the loop, so this also happens when the scene or the root is
// missing.
engine::Routine RavenBoss::Pattern4PlayerReturn() {
    for (;;) {
        GameSceneManager* scene = Scene();
        if (scene == nullptr || scene->playerRoot == nullptr) break;
        engine::Transform& root = scene->playerRoot->transform();
        const float x = root.localPosition().x;
        if (x <= kPlayerRootX) break;
        const float step = p4PlayerReturnSpeed * engine::Time::deltaTime();
        // A step that would overshoot is replaced by the exact place: with 0.05 left and a step of
        // 0.1, the root is set straight to kPlayerRootX.
        if (x - step < kPlayerRootX) {
            root.SetLocalPosition({kPlayerRootX, 0, 0});
        } else {
            root.SetLocalPosition(root.localPosition() + engine::Vector3{-step, 0, 0});
            // The track goes back with the character, which keeps its place on it.
            if (StageRoot* stage = Stage()) stage->transform().SetPosition(stage->transform().position() + engine::Vector3{-step, 0, 0});
        }
        co_await engine::NextFrame();
    }
    RestoreScroll();
    if (StageRoot* stage = Stage()) stage->MoveStart();
}

// Gives the saved speeds back once per run. The flag makes a second call harmless and keeps old
// saved values from being written when no run changed the scroll.
void RavenBoss::RestoreScroll() {
    if (!p4Running) return;
    p4Running = false;
    if (StageRoot* stage = Stage()) {
        stage->moveSpeed = saveRunSpeed;
        stage->moveSpeedBuff = saveRunBuffSpeed;
    }
}

// --- enemy base ---

bool RavenBoss::Dead() {
    // Taken before the frame handles the death, because the cleanup below depends on whether the
    // raven died inside a platform run.
    const bool running = p4Running;
    if (!frame.Dead(kKillAchievement)) return false;
    // The run's handles are dropped and the volley flag is cleared, so bullets still in flight no
    // longer count towards a glide home.
    p4StartMoveCoroutine = p4AttackCoroutine = p4PlayerMoveCoroutine = {};
    p1VolleyOn = false;
    if (tweenPosition != nullptr) tweenPosition->SetEnabled(false);
    if (!running) return true;
    // A death inside the platform run gives the run its scroll and the character its place back.
    RestoreScroll();
    if (pattern4TrapObject != nullptr) pattern4TrapObject->gameObject()->SetActive(false);
    // The root is put back in one step here, in place of the gradual return that a run otherwise
    // ends with.
    if (GameSceneManager* scene = Scene()) scene->SetPlayerRootPosition(kPlayerRootX, 0, 0);
    return true;
}

void RavenBoss::GameEnd() { frame.GameEnd({}, {}); }

// --- test-mode arcing bullet ---

void RavenBossPattern1Obj::ActiveEffect() {
    // Releases the bullet; until this call Init leaves it waiting in place.
    shot = true;
    stop = false;
}

// Prepares the bullet for a flight from where it stands now, so it has to be placed beforehand. It
// stays still until ActiveEffect.
void RavenBossPattern1Obj::Init(float power_, engine::Vector2 range_, float xSpeed_, float ySpeed_, float yAcceleration_) {
    startPosition = transform().position();
    power = power_;
    range = range_;
    xSpeed = xSpeed_;
    ySpeed = ySpeed_;
    yAcceleration = yAcceleration_;
    shot = false;
    stop = false;
    hitEffectOn = false;
}

void RavenBossPattern1Obj::FixedUpdate() {
    if (!shot || stop) return;
    const float dt = engine::Time::deltaTime();
    // The speed changes before the bullet moves. With a speed of 5, an acceleration of -10 and a
    // step of 0.02, the speed becomes 4.8 and the bullet rises 0.096.
    ySpeed += yAcceleration * dt;
    transform().SetPosition(transform().position() + engine::Vector3{xSpeed * dt, ySpeed * dt, 0});
    // Height gained or lost against the start counts alike, so a bullet that climbs and falls back
    // isn't ended on passing its starting height.
    if (std::fabs(transform().position().y - startPosition.y) >= range.y) DisableObj();
}

// Hits the player or a decoy and then ends the bullet. Other objects are ignored, and so is a
// player collider without a sensor or a character behind it, in which case the bullet flies on.
void RavenBossPattern1Obj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !shot) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Player") {
        auto* sensor = object->GetComponent<CharacterCollideSensor>();
        if (sensor == nullptr || sensor->characterObject == nullptr) return;
        // True when the struck collider lies to the right of the bullet.
        const bool back = other->transform().position().x > transform().position().x;
        sensor->characterObject->CharacterDamaged(userObj, engine::Decimal::FromFloat(power), false, AttackType::RANGED, back, true);
        DisableObj();
    } else if (object->tag == "PlayerDecoy") {
        auto* decoy = object->GetComponent<PlayerDecoyObj>();
        // The collider may sit on a child of the decoy, so the parents are searched too.
        if (decoy == nullptr) decoy = object->GetComponentInParent<PlayerDecoyObj>();
        if (decoy != nullptr) decoy->Damaged();
        DisableObj();
    }
}

// Clears shot first, so further contacts do no damage, then reports to the raven before the object
// is switched off.
void RavenBossPattern1Obj::DisableObj() {
    shot = false;
    if (enemyObject != nullptr) enemyObject->DisableBulletObj(gameObject());
    gameObject()->SetActive(false);
}

// --- falling shot ---

void RavenBossPattern3Obj::Init(float fallSpeed, float width) {
    // Readies the shot for a new fall. Mode 1 means falling, with the attack box shown; mode 2
    // means landed, with the break box shown. It doesn't move until the raven releases it.
    speed = fallSpeed;
    mode = 1;
    move = false;
    Show(atkObj, true);
    Show(breakObj, false);
    if (breakObj != nullptr) {
        // The width drawn for this shot sets how much ground the break box can cover.
        if (auto* box = breakObj->GetComponent<engine::BoxCollider2D>()) box->SetSize({width, 2});
    }
}

void RavenBossPattern3Obj::Update() {
    if (!move) return;
    transform().SetPosition(transform().position() + engine::Vector3{0, -speed * engine::Time::deltaTime(), 0});
}

// Both children's sensors report here, and the mode decides what a ground contact means. The first
// one lands the shot and swaps its boxes; after that, each piece of ground touched is switched
// off, with an effect played through the raven.
void RavenBossPattern3Obj::Touched(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Ground") return;
    if (mode == 1) {
        speed = 0;
        // Set before the break box is shown, so that contacts from that box are taken as breaks
        // and not as another landing.
        mode = 2;
        move = false;
        Show(atkObj, false);
        Show(breakObj, true);
        StartCoroutine(End());
        return;
    }
    if (ravenBoss != nullptr) ravenBoss->HitBlock(transform().position());
    other->gameObject()->SetActive(false);
}

// Keeps the break box open briefly, then puts the shot back in its falling state and hides it for
// reuse.
engine::Routine RavenBossPattern3Obj::End() {
    // Joining the stage with its world position kept makes the landed shot move along with the
    // track.
    if (engine::GameObject* stage = StageObject()) transform().SetParent(&stage->transform(), true);
    co_await engine::WaitForSeconds(kBreakOpen);
    mode = 1;
    Show(atkObj, true);
    Show(breakObj, false);
    BossFrame::Play(kFallEndSound);
    // Comes last, after the boxes and the mode have been reset.
    gameObject()->SetActive(false);
}

void RavenBossPattern3Sensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (owner != nullptr) owner->Touched(other);
}

// --- platform ---

void RavenBossEdgeBlockObj::Init(float tiles) {
    // Fits a platform to its width in tiles: the sprite, the edge and the trigger box all take the
    // same length, and the corner sprites are hidden.
    width = tiles;
    const float w = RavenBoss::kTile * tiles;
    if (blockBase != nullptr) {
        if (blockBase->midUpSprite != nullptr) blockBase->midUpSprite->size = {w, RavenBoss::kTile};
        for (engine::SpriteRenderer* corner : {blockBase->leftUpSprite, blockBase->rightUpSprite}) {
            if (corner != nullptr) corner->gameObject()->SetActive(false);
        }
    }
    if (edgeCollider2D != nullptr) {
        // The points lie around the middle and the offset moves them by half the width, so the
        // edge runs from 0 to w at half a tile above the origin.
        edgeCollider2D->SetPoints({{-w / 2, 0}, {w / 2, 0}});
        edgeCollider2D->SetOffset({w / 2, RavenBoss::kTile / 2});
    }
    if (boxCollider2D != nullptr) {
        boxCollider2D->SetSize({w, RavenBoss::kTile});
        boxCollider2D->SetOffset({w / 2, 0});
        // A trigger reports contacts without blocking, which leaves the edge as the part of the
        // platform to stand on.
        boxCollider2D->SetTrigger(true);
    }
}
