/*
 * Runs the common course of a boss fight for the EnemyObject it refers to. Open plays the
 * entrance, and AppearEnd enters the fight and starts the idle loop, which asks nextPattern for a
 * number and hands it to startPattern. The loop then ends, and PatternStart brings the boss back
 * to idle with a new one. patternOn, idles and lastPatternTime carry the state between these
 * steps. Routines begun through Start are listed, so that Dead(int) can halt them all.
 */
#include "bosses/BossFrame.h"

#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

namespace {

constexpr int kHitSound = 124;
// The loop's poll, and the hold while the character waits for revival.
constexpr float kPoll = 0.1f;
constexpr float kHeldWait = 0.5f;

}  // namespace

BossFrame::BossFrame(EnemyObject& boss, const char* className) : boss(boss), className(className) {}

float BossFrame::Now() { return engine::Time::fixedTime(); }

// Only reads the flag; the overload that takes an achievement carries out the death.
bool BossFrame::Dead() const { return boss.dead; }

bool BossFrame::Over() const { return boss.gameEnd || boss.dead; }

// --- the record rule ---

int BossFrame::RecordRule(std::vector<int>& record, const std::function<int()>& draw) {
    // The first two numbers are taken as drawn, even when they are equal.
    if (record.size() < 2) {
        const int n = draw();
        record.push_back(n);
        return n;
    }
    // A number may come twice in a row but not three times: after {2, 2} a 2 is drawn again until
    // another number comes, so draw must be able to give one. A 3 then leaves {2, 3}.
    const int older = record[record.size() - 2];
    const int newer = record.back();
    int n = draw();
    while (older == newer && n == older) n = draw();
    record.push_back(n);
    record.erase(record.begin(), record.end() - 2);
    return n;
}

int BossFrame::UniformDraw(int patterns) { return engine::Random::Global().Range(1, patterns + 1); }

// Picks a 1-based index in proportion to its weight; total should be the sum of the weights. With
// {50, 30, 20} and a roll of 65, the first weight leaves 15, and 30 > 15 gives 2. A total below 1,
// or a roll past the last weight, gives 1.
int BossFrame::WeightedDraw(const std::vector<int>& weights, int total) {
    if (total < 1) return 1;
    int left = engine::Random::Global().Range(0, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > left) return static_cast<int>(i) + 1;
        left -= weights[i];
    }
    return 1;
}

// --- Init ---

void BossFrame::Reset() {
    boss.gameEnd = false;
    patternOn = false;
    patternRecord.clear();
    boss.transform().SetLocalPosition(boss.basicPosition);
    boss.bossAppear = false;
    patternNum = -1;
    // Forgets the handles without halting their routines; halting is done by Dead(int) and
    // GameEnd.
    fightRoutines.clear();
}

void BossFrame::SetClipTime(const char* parameter, float seconds) {
    // The parameter takes a rate, not a length: 2 seconds gives 0.5. seconds must not be zero.
    if (boss.animator != nullptr) boss.animator->SetFloat(parameter, 1 / seconds);
}

void BossFrame::Open(bool stands) {
    if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr) GameUI::instance->gameInfoUI->SetBossUIOn();
    boss.PlayState("Appear");
    Tell("boss", 0);
    // The act is told either way; only a standing entrance halts the stage and the character.
    if (!stands) return;
    GameManager* run = GameManager::instance;
    if (run == nullptr) return;
    if (StageRoot* root = run->TheStageRoot()) {
        root->stopBoss = true;
        root->MoveStop();
    }
    if (CharacterObject* character = run->playerObj) {
        character->RunStop();
        character->MoveStop(true);
        character->stopBoss = true;
    }
}

// --- entrance and loop ---

void BossFrame::AppearEnd(bool runFlag) {
    if (Over()) return;
    Enter(runFlag);
    PatternStart();
    boss.moveOn = true;
}

void BossFrame::Enter(bool runFlag) {
    if (GameManager* run = GameManager::instance) run->BossMapRunStart(boss.midBoss, runFlag);
    boss.bossAppear = true;
}

// Checks the death alone; whether a loop may follow the idle pose is left to StartLoop.
void BossFrame::PatternStart(bool enableAnimator) {
    if (Dead()) return;
    Idle(enableAnimator);
    StartLoop();
}

void BossFrame::Idle(bool enableAnimator) {
    if (boss.animator != nullptr && enableAnimator) boss.animator->SetEnabled(true);
    boss.PlayState("Idle");
    patternOn = true;
    // The loop compares this count before and after startPattern to see whether the boss went idle
    // meanwhile.
    ++idles;
    lastPatternTime = Now();
}

void BossFrame::StartLoop() {
    if (!LoopEnded()) startPatternCoroutine = Start(StartRandomPattern());
}

engine::Routine BossFrame::StartRandomPattern() {
    while (patternOn && !LoopEnded()) {
        if (boss.bossStop && heedsTheRun) {
            // A held round lasts 0.6 seconds, this wait plus the poll below. lastPatternTime is
            // not moved, so the standby time is not begun anew after the hold.
            co_await engine::WaitForSeconds(kHeldWait);
        } else if (Now() - lastPatternTime > standbyTime) {
            // Without a nextPattern the number is 0, and it is still told and passed on.
            const int n = nextPattern ? nextPattern() : 0;
            Tell("pattern", n);
            const int idle = idles;
            if (startPattern) startPattern(n);
            // The pattern runs and this loop ends, even where its start marks the boss idle; a
            // pattern that ended at once has started the next loop itself.
            if (idles == idle) patternOn = false;
        }
        co_await engine::WaitForSeconds(kPoll);
    }
}

// --- fight routines ---

engine::RoutineHandle BossFrame::Start(engine::Routine routine) {
    // An inactive boss starts nothing, and the caller gets an empty handle.
    if (!boss.gameObject()->activeInHierarchy()) return {};
    const engine::RoutineHandle handle = boss.StartCoroutine(std::move(routine));
    // Only finished routines are let go, so that the death halts every live one however long it runs.
    std::erase_if(fightRoutines, [](engine::RoutineHandle kept) { return !engine::RoutineRunning(kept); });
    fightRoutines.push_back(handle);
    return handle;
}

// Empties the caller's handle, so a second Halt does nothing. The copy in fightRoutines stays
// until Start prunes it or the list is cleared.
void BossFrame::Halt(engine::RoutineHandle& routine) {
    if (!routine.IsNone()) boss.StopCoroutine(routine);
    routine = {};
}

void BossFrame::PlayLong(SoundSlot& sound) const {
    if (SoundManager* manager = SoundManager::instance) sound.slot = manager->SoundPlay(SoundManager::SoundType::SE, sound.number);
}

void BossFrame::StopLong(const SoundSlot& sound) {
    // A slot of -1 means that no sound was started.
    if (SoundManager* manager = SoundManager::instance; manager != nullptr && sound.slot != -1)
        manager->SoundStop(sound.slot, SoundManager::SoundType::SE, sound.number);
}

void BossFrame::Play(int number) { enemykinds::PlaySound(number); }

// --- overrides ---

void BossFrame::TouchDamage(engine::Collider2D* collider) const {
    if (collider == nullptr || Dead() || collider->gameObject()->tag != "Player") return;
    auto* sensor = collider->gameObject()->GetComponent<CharacterCollideSensor>();
    // A collider without a sensor falls back to the run's character.
    CharacterObject* character = sensor != nullptr ? sensor->characterObject : enemykinds::Character();
    if (character == nullptr) return;
    // True when the player's collider is to the right of the boss.
    const bool back = collider->transform().position().x > boss.transform().position().x;
    character->CharacterDamaged(boss.gameObject(), boss.atk, false, AttackEffectObject::AttackType::BOSSMELEE, back, true);
}

bool BossFrame::PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                               bool magic, engine::Vector2 knockback, int debuffUid) {
    // Sounds before the hit is judged, so it is heard whatever the base returns.
    Play(kHitSound);
    return boss.EnemyObject::PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
}

bool BossFrame::Dead(int achievement) {
    // When the base refuses the death, nothing below runs, so no achievement or clear is given.
    if (!boss.EnemyObject::Dead()) return false;
    patternOn = false;
    for (engine::RoutineHandle& routine : fightRoutines) Halt(routine);
    fightRoutines.clear();
    startPatternCoroutine = {};
    for (AttackEffectObject* box : boss.atkEffectList) {
        if (box != nullptr) box->gameObject()->SetActive(false);
    }
    // A shot still flying would strike for a boss that is gone: each goes back to the pool, off.
    const std::vector<engine::GameObject*> flying = boss.usedBulletList;
    // Walks a copy, so DisableBulletObj may change usedBulletList during the loop.
    for (engine::GameObject* shot : flying) {
        if (shot == nullptr) continue;
        shot->SetActive(false);
        boss.DisableBulletObj(shot);
    }
    Tell("death", 0);
    if (achievement > 0) {
        if (Player* player = LoginManager::player.get()) player->AddAchievement(achievement, 1);
    }
    if (CharacterObject* character = enemykinds::Character()) character->bossOn = false;
    if (GameManager* run = GameManager::instance) run->ClearBoss(boss.midBoss, boss.chapter);
    return true;
}

// Halts only the routines it is given, and the pointers must not be null. Setting gameEnd makes
// Over true, which keeps a late AppearEnd from starting the fight.
void BossFrame::GameEnd(std::initializer_list<SoundSlot*> sounds, std::initializer_list<engine::RoutineHandle*> routines) {
    for (SoundSlot* sound : sounds) StopLong(*sound);
    boss.gameEnd = true;
    for (engine::RoutineHandle* routine : routines) Halt(*routine);
    boss.invincible = true;
}

void BossFrame::Stop() {
    boss.EnemyObject::Stop();
    boss.attackOn = false;
}

void BossFrame::Active() {
    // A dead boss is not woken, whereas Stop has no such check.
    if (Dead()) return;
    boss.EnemyObject::Active();
    boss.attackOn = true;
}

void BossFrame::Tell(const char* act, int pattern) const {
    GameManager* run = GameManager::instance;
    if (run != nullptr && run->onBossAct) run->onBossAct(boss, className, act, pattern);
}
