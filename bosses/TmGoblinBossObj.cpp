/*
 * Adds a body charge and a running minion to the goblin's fight. A throw that readies a bullet
 * also sends a minion, taken from p3SubBulletList or built from its template; it runs left, reacts
 * once to the player and returns to the list after falling. The charge is a chain: Pattern4ReadyOn
 * lines up the runners and shows the warning, Pattern4AttackOn slides the body, and
 * Pattern4AttackEnd plays a return clip whose event reaches Pattern4End and starts the next cycle.
 * ChargeOff is the common cleanup for setup, the charge's end and death.
 */
#include "bosses/TmGoblinBossObj.h"

#include "bosses/BossValues.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "client/SoundManager.h"
#include "client/SpriteAnimation.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view kBossValues = "bossValues";
constexpr engine::Vector2 kBodyHitRange{1, 1.5f};
constexpr float kWarningGap = 0.2f;
constexpr float kSightedGravity = 8;
constexpr float kJumpGravity = 6;

void Show(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

void StopSound(int& slot, int number) {
    // A slot of -1 means nothing was started, so there is nothing to stop. Giving the slot its new
    // value is left to the callers.
    if (SoundManager* sound = SoundManager::instance; sound != nullptr && slot != -1) sound->SoundStop(slot, SoundManager::SoundType::SE, number);
}

int PlaySound(int number) {
    SoundManager* sound = SoundManager::instance;
    // Without a sound manager the result is -1, which StopSound later skips.
    return sound != nullptr ? sound->SoundPlay(SoundManager::SoundType::SE, number) : -1;
}

}  // namespace

// --- content ---

const std::vector<std::string>& TmGoblinBossObj::ContentFields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> all = GoblinBossFight::ContentFields();
        all.insert(all.end(), {"p3SubBulletPrefab", "p4ReadyDelay", "p4SkipCount", "p4WarningDelay", "p4WarningTime",
                               "p4AttackSpeed", "p4AttackGoalX"});
        return all;
    }();
    return fields;
}

void TmGoblinBossObj::Configure(TmGoblinBossObj& b, const nlohmann::json& d) {
    // The base values are read first, then the ones this boss adds; the keys match those listed in
    // ContentFields.
    GoblinBossFight::Configure(b, d);
    bossvalues::Read(d, "p3SubBulletPrefab", b.p3SubBulletPrefab);
    bossvalues::Read(d, "p4ReadyDelay", b.p4ReadyDelay);
    bossvalues::Read(d, "p4SkipCount", b.p4SkipCount);
    bossvalues::Read(d, "p4WarningDelay", b.p4WarningDelay);
    bossvalues::Read(d, "p4WarningTime", b.p4WarningTime);
    bossvalues::Read(d, "p4AttackSpeed", b.p4AttackSpeed);
    bossvalues::Read(d, "p4AttackGoalX", b.p4AttackGoalX);
}

// --- fight ---

void TmGoblinBossObj::Awake() {
    GoblinBossFight::Awake();
    // The charge's last step hangs on this event: the return clip sends it, and Pattern4End then
    // goes on with the fight.
    RegisterAnimationEvent("Pattern4ReturnEnd", [this] { Pattern4End(); });
    ChargeOff();
    Show(p4WarningObj, false);
}

void TmGoblinBossObj::Init() {
    GoblinBossFight::Init();
    p3SubBulletList.clear();
}

int TmGoblinBossObj::GetNextPattern() {
    return BossFrame::RecordRule(frame.patternRecord, [] { return BossFrame::UniformDraw(3); });
}

void TmGoblinBossObj::StartPattern(int pattern) {
    // Number 3 is the charge, although its methods are named Pattern4. Other numbers go to the
    // base fight.
    if (pattern == 3) {
        frame.Start(Pattern4ReadyOn());
        return;
    }
    GoblinBossFight::StartPattern(pattern);
}

GoblinBullet* TmGoblinBossObj::AddBullet(engine::GameObject* root) { return root->AddComponent<TmGoblinBossP3Bullet>(); }

// --- the throw's minion ---

void TmGoblinBossObj::Pattern3() {
    // The minion goes out only when ReadyBullet reports success, so a failed throw sends none.
    if (ReadyBullet()) Pattern3AddSubBullet();
}

// Builds one minion and wires its parts, or returns null when there is no application, no prefab
// name or no such template. The result is filled in by the callback, through a captured reference.
TmGoblinbossP3Sub* TmGoblinBossObj::MakeSub() {
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || p3SubBulletPrefab.empty() || !app->templates().Contains(p3SubBulletPrefab)) return nullptr;
    const nlohmann::json* values = app->content().Find(kBossValues, p3SubBulletPrefab);
    TmGoblinbossP3Sub* made = nullptr;
    app->templates().InstantiateData(p3SubBulletPrefab, gameObject(), [&made, values](engine::GameObject* root) {
        made = root->AddComponent<TmGoblinbossP3Sub>();
        made->m_rigidbody = root->GetComponent<engine::Rigidbody2D>();
        made->animator = root->GetComponent<engine::Animator>();
        // The hit box and the sight are optional children: without one, its pointer stays null and
        // the minion's methods skip it.
        if (engine::Transform* hit = root->transform().Find("BodyHit")) {
            auto* box = hit->gameObject()->AddComponent<EnemyAttack>();
            box->attackType = AttackEffectObject::AttackType::MELEE;
            box->userObj = root;
            made->bodyHitObj = box;
        }
        if (engine::Transform* sight = root->transform().Find("Sight")) {
            made->tmGoblinbossP3SubRangeCheck = sight->gameObject()->AddComponent<TmGoblinbossP3SubRangeCheck>();
            // The link goes both ways: the sight reports the player to the minion, and the minion
            // switches the sight off and on.
            made->tmGoblinbossP3SubRangeCheck->tmGoblinbossP3Sub = made;
        }
        // Tuning values are looked up under the prefab's own name; without them the class defaults
        // stay, such as a moveSpeed of 8.
        if (values != nullptr) {
            bossvalues::Read(*values, "moveSpeed", made->moveSpeed);
            bossvalues::Read(*values, "accelSpeed", made->accelSpeed);
            bossvalues::Read(*values, "jumpForce", made->jumpForce);
        }
    });
    return made;
}

void TmGoblinBossObj::Pattern3AddSubBullet() {
    TmGoblinbossP3Sub* sub = nullptr;
    // Returned minions are reused oldest first, and a new one is built only when none is waiting.
    if (!p3SubBulletList.empty()) {
        sub = p3SubBulletList.front();
        p3SubBulletList.erase(p3SubBulletList.begin());
    } else {
        sub = MakeSub();
    }
    if (sub == nullptr) return;
    engine::Transform& t = sub->transform();
    // The start place and scale are given in the boss's space, 12 to its right, so this parenting
    // has to come before them. SetData then readies the minion before it is shown.
    t.SetParent(&transform(), false);
    t.SetLocalPosition(kSubStart);
    t.SetLocalScale({1, 1, 1});
    sub->SetData(finalAtk.Truncate().ToInt32(), gameObject());
    sub->gameObject()->SetActive(true);
    // It runs on its own from here, not with the boss.
    t.SetParent(transform().parent(), true);
    sub->MoveStart();
}

void TmGoblinBossObj::Pattern3SubBulletReturn(TmGoblinbossP3Sub* sub) {
    if (sub == nullptr) return;
    // Joins the end of the list that Pattern3AddSubBullet takes from the front of.
    p3SubBulletList.push_back(sub);
    sub->gameObject()->SetActive(false);
}

// --- the charge ---

engine::Routine TmGoblinBossObj::Pattern4ReadyOn() {
    PlayState("Pattern4Ready");
    for (std::size_t i = 0; i < p4Sub.size(); ++i) {
        TmGoblinbossP4Sub* runner = p4Sub[i];
        if (runner == nullptr) continue;
        runner->gameObject()->SetActive(true);
        // Runners below p4SkipCount start one by one, and the others appear after them. With a
        // count of 2 and a delay of 0.2, runners 0 and 1 start at 0 and 0.2 seconds and the rest
        // are shown at 0.4.
        if (static_cast<float>(i) < p4SkipCount) {
            runner->AninationOn(2);
            co_await engine::WaitForSeconds(p4ReadyDelay);
        }
    }
    co_await engine::WaitForSeconds(p4WarningDelay);
    Pattern4Warning();
    if (bodyHitObj != nullptr) {
        // The body's hit box is armed together with the warning, before the body starts to slide.
        bodyHitObj->gameObject()->SetActive(true);
        bodyHitObj->Init({-1, 0, 0}, finalAtk.ToFloat(), kBodyHitRange, 1, 0);
    }
    for (TmGoblinbossP4Sub* runner : p4Sub) {
        if (runner == nullptr) continue;
        // Each runner gets the boss's attack as it stands at this charge, with the fraction
        // dropped.
        runner->atk = finalAtk.Truncate().ToInt32();
        runner->AninationOn(3);
        if (runner->spriteRoot != nullptr) runner->spriteRoot->transform().SetLocalPosition({0, 0, 0});
        // One frame between runners staggers their change to the attack run.
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(p4WarningTime);
    Show(p4WarningObj, false);
    co_await engine::WaitForSeconds(kWarningGap);
    frame.Start(Pattern4AttackOn());
}

void TmGoblinBossObj::Pattern4Warning() {
    Show(p4WarningObj, true);
    if (p4WarningTween != nullptr) {
        // Rewound first, so that the warning plays from its start at every charge.
        p4WarningTween->ResetToBeginning();
        p4WarningTween->SetEnabled(true);
        p4WarningTween->PlayForward();
    }
}

engine::Routine TmGoblinBossObj::Pattern4AttackOn() {
    if (animator != nullptr) animator->applyRootMotion = true;
    PlayState("Pattern4Attack");
    Show(p4DustRoot, true);
    for (SpriteAnimation* dust : p4DustAnimation) {
        if (dust != nullptr) dust->StartLoopAnimation();
    }
    // One speed is drawn for the whole slide. At the default 16 to 20, a body starting at x 0
    // needs 1.25 to 1 second to reach -20.
    const float speed = engine::Random::Global().Range(p4AttackSpeed[0], p4AttackSpeed[1]);
    // Without a body the slide is skipped, but the charge still ends after the wait.
    if (bodyObj != nullptr) {
        engine::Transform& body = bodyObj->transform();
        while (body.localPosition().x > p4AttackGoalX) {
            engine::Vector3 at = body.localPosition();
            at.x -= speed * engine::Time::deltaTime();
            body.SetLocalPosition(at);
            co_await engine::NextFrame();
        }
    }
    co_await engine::WaitForSeconds(kEndWait);
    Pattern4AttackEnd();
}

// Can run at any stage of the charge, since it only switches things off and checks each pointer.
// The warning is not included, so Awake and Dead hide it themselves.
void TmGoblinBossObj::ChargeOff() {
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(false);
    Show(p4DustRoot, false);
    for (TmGoblinbossP4Sub* runner : p4Sub) {
        if (runner != nullptr) runner->gameObject()->SetActive(false);
    }
    if (animator != nullptr) animator->applyRootMotion = false;
}

void TmGoblinBossObj::Pattern4AttackEnd() {
    ChargeOff();
    // Nothing here starts the next pattern; that waits for the clip's Pattern4ReturnEnd event.
    PlayState("Pattern4Return");
}

void TmGoblinBossObj::Pattern4End() {
    // The event may arrive after the death, when neither the idle clip nor a new cycle may start.
    if (frame.Dead()) return;
    PlayState("Idle");
    frame.PatternStart();
}

void TmGoblinBossObj::Pattern4() { frame.Start(Pattern4ReadyOn()); }

// --- enemy base ---

bool TmGoblinBossObj::Dead() {
    if (!GoblinBossFight::Dead()) return false;
    // A charge cut short by the death leaves nothing armed.
    ChargeOff();
    Show(p4WarningObj, false);
    return true;
}

// --- relay ---

void TmGoblinBossAnimator::Awake() {
    // The target is given as a function that reads goblinBossObj when called, rather than as the
    // pointer's value at this moment.
    Forward([this]() -> EnemyObject* { return goblinBossObj; }, {"Pattern4ReturnEnd"});
}

// --- minion ---

void TmGoblinbossP3Sub::SetData(int attack, engine::GameObject* owner) {
    // Makes a reused minion ready again: the sight, which RangeCheck switched off, comes back on,
    // and the gravity and speed left from its last jump or fall are cleared. Until it sights the
    // player it therefore keeps its height.
    enemyObj = owner;
    atk = attack;
    if (bodyHitObj != nullptr) bodyHitObj->Init({-1, 0, 0}, static_cast<float>(atk), kBodyHitRange, 1, 0);
    if (tmGoblinbossP3SubRangeCheck != nullptr) tmGoblinbossP3SubRangeCheck->gameObject()->SetActive(true);
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetGravityScale(0);
        m_rigidbody->SetVelocity({0, 0});
    }
}

void TmGoblinbossP3Sub::StopSounds() {
    StopSound(runAudioNum, kRunSound);
    StopSound(jumpAudioNum, kJumpSound);
}

void TmGoblinbossP3Sub::MoveStart() {
    moveOn = true;
    // A reused minion may still hold sound slots from its last run, so they are stopped before
    // being overwritten.
    StopSounds();
    jumpAudioNum = -1;
    runAudioNum = PlaySound(kRunSound);
    if (animator != nullptr) animator->Play("Run");
}

void TmGoblinbossP3Sub::Update() {
    if (!moveOn) return;
    // Runs left at a constant speed, as accelSpeed is added and not accumulated. This movement
    // bypasses the rigidbody and goes on during a jump.
    transform().SetLocalPosition(transform().localPosition() - engine::Vector3{(moveSpeed + accelSpeed) * engine::Time::deltaTime(), 0, 0});
    // World height is tested because the minion no longer hangs under the boss. It can drop this
    // far only after Jump has given it gravity.
    if (transform().position().y < kFallenY && enemyObj != nullptr) {
        if (auto* boss = enemyObj->GetComponent<TmGoblinBossObj>()) boss->Pattern3SubBulletReturn(this);
    }
}

void TmGoblinbossP3Sub::RangeCheck() {
    // Switching the sight off first limits the minion to one reaction per send.
    if (tmGoblinbossP3SubRangeCheck != nullptr) tmGoblinbossP3SubRangeCheck->gameObject()->SetActive(false);
    Jump();
}

void TmGoblinbossP3Sub::Jump() { Jump(engine::Random::Global().Range(0, 100)); }

void TmGoblinbossP3Sub::Jump(int r) {
    // Gravity and the jump sound apply to both outcomes; the draw decides only whether the minion
    // also leaps.
    if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(kSightedGravity);
    StopSounds();
    runAudioNum = -1;
    jumpAudioNum = PlaySound(kJumpSound);
    clipNum = kJumpSound;
    // The draws 0 to 49 go on to the leap, 50 of the 100 possible values.
    if (r > 49) return;
    if (animator != nullptr) animator->Play("Jump");
    if (m_rigidbody != nullptr) {
        // Speed is cleared before the impulse, so an earlier fall does not weaken the leap. The
        // lighter gravity then replaces the one set above.
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(kJumpGravity);
        m_rigidbody->SetFreezeRotation(true);
        m_rigidbody->AddForce({0, jumpForce}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    jump = true;
}

void TmGoblinbossP3SubRangeCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other != nullptr && other->gameObject()->tag == "Player") PlayerLockOn();
}

void TmGoblinbossP3SubRangeCheck::PlayerLockOn() {
    if (tmGoblinbossP3Sub != nullptr) tmGoblinbossP3Sub->RangeCheck();
}

// --- runner ---

void TmGoblinbossP4Sub::AninationOn(int number) {
    static constexpr const char* kStates[] = {"Idle", "Run", "RunAttack"};
    // Numbers are 1-based and the table is 0-based, so the range is checked before subtracting: 3
    // reads entry 2, "RunAttack".
    if (number < 1 || number > 3 || animator == nullptr) return;
    animator->Play(kStates[number - 1]);
}

void TmGoblinbossP4Sub::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    if (other->gameObject()->tag == "Player") {
        auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
        if (sensor == nullptr || sensor->characterObject == nullptr) return;
        // True when the player stands to the right of the runner, meaning the runner is already
        // past.
        const bool back = other->transform().position().x > transform().position().x;
        sensor->characterObject->CharacterDamaged(enemyObj, engine::Decimal(atk), false, AttackEffectObject::AttackType::BOSSMELEE, back, false);
        return;
    }
    if (other->gameObject()->tag == "PlayerDecoy") {
        if (auto* decoy = other->gameObject()->GetComponentInParent<PlayerDecoyObj>()) decoy->Damaged();
        // The decoy uses up this runner for the rest of the charge; Pattern4ReadyOn shows it again
        // at the next one.
        gameObject()->SetActive(false);
    }
}
