// The enemy base: spawn and stat revision, the clip-driven attack cycle, stop, freeze, time stop,
// turn-over, the super-armour outline, the bullet pool and the ways an enemy leaves play.
#include "enemies/EnemyObject.h"

#include "data/DBManager.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"
#include "engine/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "enemies/EnemySensors.h"
#include "online/LoginManager.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/StageData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace {

using engine::Decimal;
using Constraints = engine::Rigidbody2D::Constraints;


// The usual shares of none and of the whole skip the decimal division, the dearest step of a spawn.
Decimal Percent(const Decimal& value, int percent) {
    if (percent == 0) return Decimal(0);
    if (percent == 100) return value;
    return value * Decimal(percent) / Decimal(100);
}

// A revised stat in whole numbers: base x (100 + stage %) x the sum of the terms / scale, truncated
// toward zero. Each decimal step only divides by 100, so this is exactly what they give, without
// their divisions. Nothing when a product passes 64 bits: the decimal steps take those.
std::optional<int64_t> Scaled(int64_t base, int64_t stage, std::initializer_list<int64_t> terms, int64_t scale) {
    // For example, base 200, stage 50 and terms 100, 40 and 10 over 10,000 give the factor 200 x
    // 150 = 30,000, then the sum 30,000 x 150 = 4,500,000, and so 450.
    int64_t factor = 0;
    if (__builtin_mul_overflow(base, stage + 100, &factor)) return std::nullopt;
    int64_t sum = 0;
    for (const int64_t term : terms) {
        int64_t product = 0;
        // Each product and each running sum is checked, so a wrapped number never reaches the
        // division.
        if (__builtin_mul_overflow(factor, term, &product) || __builtin_add_overflow(sum, product, &sum)) return std::nullopt;
    }
    return sum / scale;
}

bool OnTestStage() {
    const GameManager* run = GameManager::instance;
    return run != nullptr && run->GetStageData() != nullptr && run->GetStageData()->mapType == StageData::MapType::TEST;
}

}  // namespace

float EnemyObject::Now() { return engine::Time::fixedTime(); }

// The handle is taken by reference and emptied, so a second call on it does nothing.
void EnemyObject::Halt(engine::RoutineHandle& routine) {
    if (!routine.IsNone()) StopCoroutine(routine);
    routine = {};
}

// --- creation and spawn ---

void EnemyObject::Awake() {
    // The clip events of the enemy templates, by the names the clips call.
    RegisterAnimationEvent("AttackReadyAniStart", [this] { AttackReadyAniStart(); });
    RegisterAnimationEvent("AttackAniStart", [this] { AttackAniStart(); });
    RegisterAnimationEvent("AttackFinishStart", [this] { AttackFinishStart(); });
    RegisterAnimationEvent("AttackReady", [this] { AttackReady(); });
    RegisterAnimationEvent("AttackFinish", [this] { AttackFinish(); });
    RegisterAnimationEvent("AttackEnd", [this] { AttackEnd(); });
    RegisterAnimationEvent("BodyAttackEnd", [this] { BodyAttackEnd(); });
    RegisterAnimationEvent("DeadFinish", [this] { DeadFinish(); });
    RegisterAnimationEvent("AttackOn", [this](int index) { AttackOn(index); });
    RegisterAnimationEvent("AttackColliderOff", [this](int index) { AttackColliderOff(index); });
    // Parts that are already set are kept; the lookups only fill the gaps. The animator is looked
    // for on the enemy first, then on its children.
    if (m_rigidbody == nullptr) m_rigidbody = GetComponent<engine::Rigidbody2D>();
    if (animator == nullptr) animator = GetComponent<engine::Animator>();
    if (animator == nullptr) animator = GetComponentInChildren<engine::Animator>(true);
    if (bodyObj != nullptr) {
        if (bodyCollider == nullptr) bodyCollider = bodyObj->GetComponent<engine::BoxCollider2D>();
        if (bodySpriteRenderer == nullptr) bodySpriteRenderer = bodyObj->GetComponent<engine::SpriteRenderer>();
        // Taken before any turn-over touches the body: OverTurn puts this scale back before it
        // starts turning.
        bodyBaseScale = bodyObj->transform().localScale();
    }
    // The template's own gravity is remembered because Freeze and OverTurnOn replace it with 4;
    // Init and the thaw put it back from here.
    if (m_rigidbody != nullptr) gravityScale = m_rigidbody->gravityScale();
    debuffDic.clear();
    isBlocked = freezeOn = knockBackOn = disableAttack = false;
    knockBackDuration = 0.3f;
    knockBackSpeed = 32;
    beforeKnockBackAniName.clear();
    PlayState("Idle");
    usedBulletList.clear();
    unusedBulletList.clear();
    lastDamageShow = -1;
    addDamageFontY = 0;
    electricShock = false;
}

void EnemyObject::FixedUpdate() {
    if (goOut) {
        engine::Vector3 place = transform().position();
        // At speed 6, a step of 0.02 seconds moves the enemy 0.12 to the left.
        place.x -= kGoOutSpeed * engine::Time::deltaTime();
        transform().SetPosition(place);
    }
    // This writes the same material values as OutlineChange, so the steady red of size 1 replaces
    // the cycling colour at each physics step while super armour is on.
    if (superArmorOn) UpdateOutline(true);
}

void EnemyObject::OnDisable() {
    // Routines end with the object; their handles must not outlive them.
    attackReadyAniStartEventCoroutine = attackAniStartEventCoroutine = attackFinishAniStartEventCoroutine = {};
    delayedAttackCoroutine = attackRetryCoroutine = knockBackCoroutine = overTurnCoroutine = {};
    changeOutlineCoroutine = electricDurationCoroutine = {};
    // Init does not itself lower these two flags, so they are lowered here, or a pooled enemy
    // could come back still marked as pushed or shocked.
    knockBackOn = false;
    electricShock = false;
}

void EnemyObject::Init() {
    // These flags are cleared for bosses and ordinary enemies alike. Clearing overTurnOn matters
    // most: OverTurnOn refuses to run while it is set, and OverTurnOff leaves it up.
    runOn = visibleOn = undying = dead = disableAttack = invincible = overTurnOn = false;
    fallDown = physicalImmune = magicImmune = goOut = stop = bossStop = false;
    deadHit = false;
    if (!IsBoss()) {
        // OverTurnOn switches the animator off and changes the gravity; both are undone here,
        // before the body is set upright.
        if (animator != nullptr) animator->SetEnabled(true);
        enemykinds::Constrain(m_rigidbody, Constraints::FreezeRotation);
        if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(gravityScale);
        OverTurnOff();
        RemoveAllDebuff();
        if (bodyObj != nullptr) {
            bodyObj->transform().SetLocalPosition(bodyPosition);
            bodyObj->transform().SetLocalRotation(0);
        }
        if (auto* contact = EnemyBodyContact::Of(bodyObj)) contact->Merge();
    }
    // The map's extra percentages are zeroed on each Init, so they have to be set after it and
    // before SetStatRevise, which reads them.
    additionalLife = additionalAtk = 0;
    outlineIndex = 0;
    outlineOn = false;
    if (bodySpriteRenderer != nullptr) bodySpriteRenderer->sortingOrder = 295;
    // A boss stops here: its debuff map, attack state and sensors stay as they are, and the boss
    // display is switched on if there is one.
    if (IsBoss()) {
        if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr) GameUI::instance->gameInfoUI->SetBossUIOn();
        return;
    }
    debuffDic.clear();
    attackOn = false;
    attackTime = 0;
    // AttackStart and Stop may have left the sensors off, and a pooled enemy needs them on to
    // notice the character again.
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(true);
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(true);
}

void EnemyObject::SetData(std::shared_ptr<EnemyData> row) {
    // The run's buffs and immunities are wiped even when no row is given, so they have to be added
    // after this call and before SetBuffStat.
    buffAtkPercent = buffLifePercent = buffBulletSpeedPercent = 0;
    buffAtk = buffLife = Decimal(0);
    buffElementimmune = {};
    enemyData = std::move(row);
    // Without a row the numbers of the previous one stay in place.
    if (enemyData == nullptr) return;
    if (DBManager::instance != nullptr) {
        if (const auto table = DBManager::instance->GetEnemyData(enemyData->uid)) {
            // The spawn record takes over the table's numbers. When the record is the table's row
            // itself there is nothing to copy.
            if (table != enemyData) enemyData->SetData(*table);
        } else {
            // A missing row is only logged; the enemy goes on with the numbers its spawn record
            // carries.
            engine::Log::Error("Enemy table has no row {}", enemyData->uid);
        }
    }
    const EnemyData& data = *enemyData;
    enemyUID = data.uid;
    // These are the row's plain numbers. SetStatRevise works from the row again and overwrites
    // them.
    baseLife = life = maxLife = Decimal(data.life);
    atk = finalAtk = Decimal(data.attack);
    atkRange = static_cast<float>(data.range);
    attackDelay = data.attackDelay;
    attackHitTime = data.hitTime;
    attackEndDelay = data.attackEndDelay;
    atkSpeed = data.attackSpeed;
    atkAngle = static_cast<float>(data.attackAngle);
    moveSpeed = data.moveSpeed;
    deadHit = false;
}

// The row's place is relative to the parent, with the depth set to 0.
void EnemyObject::SetPosition() {
    if (enemyData == nullptr) return;
    transform().SetLocalPosition({enemyData->localX, enemyData->localY, 0});
}

void EnemyObject::FreeRigidbodyConstraints() { enemykinds::Constrain(m_rigidbody, Constraints::FreezeRotation); }

void EnemyObject::SetStatRevise(int stageAtkRevise, int stageHpRevise, int mapAtkRevise, int mapHpRevise, int mapIndex) {
    // The bases come from the row and not from the current atk or life, so calling this again does
    // not pile one revision on another.
    const int64_t baseAtk = enemyData != nullptr ? enemyData->attack : 0;
    const int64_t baseHp = enemyData != nullptr ? enemyData->life : 0;
    // The first map adds nothing: index 1 gives 0 and index 4 gives 3, while 0 or a negative index
    // is held at 0.
    const int64_t maps = std::max(0, mapIndex - 1);
    const int bossShare = LoginManager::stageMode == StageMode::TOURNAMENT && midBoss ? 33 : 100;
    // a = base + stage %, per map a x map %; atk = a + per map x maps + a x additional %. Life's map
    // term takes the boss share of it as well.
    const auto wholeAtk = Scaled(baseAtk, stageAtkRevise, {100, int64_t{mapAtkRevise} * maps, additionalAtk}, 10'000);
    // This product is checked here because Scaled only guards the arithmetic it does itself.
    int64_t lifePerMaps = 0;
    const bool lifeFits = !__builtin_mul_overflow(int64_t{mapHpRevise} * bossShare, maps, &lifePerMaps);
    // Life 1000, stage 20, map 10, three maps and additional 5 give 1000 x 120 = 120,000 times
    // 10,000 + 3,000 + 500, over 1,000,000: 1620. With the boss share of 33 the map term is 990,
    // and 1378.8 is cut to 1378.
    const auto wholeLife = Scaled(baseHp, stageHpRevise, {10'000, lifePerMaps, int64_t{additionalLife} * 100}, 1'000'000);
    // Attack and life take the same path: if either does not fit, both are worked out in decimals.
    if (wholeAtk && wholeLife && lifeFits) {
        atk = Decimal(*wholeAtk);
        maxLife = baseLife = life = Decimal(*wholeLife);
    } else {
        // The same sums in decimals. Only the final totals are truncated, so fractions of the
        // separate terms still count, as they do in the whole-number path.
        const Decimal a = Decimal(baseAtk) + Percent(Decimal(baseAtk), stageAtkRevise);
        const Decimal l = Decimal(baseHp) + Percent(Decimal(baseHp), stageHpRevise);
        const Decimal perMapAtk = Percent(a, mapAtkRevise);
        const Decimal perMapLife = Percent(Percent(l, mapHpRevise), bossShare);
        atk = (a + perMapAtk * Decimal(maps) + Percent(a, additionalAtk)).Truncate();
        maxLife = baseLife = life = (l + perMapLife * Decimal(maps) + Percent(l, additionalLife)).Truncate();
    }
    finalAtk = atk;
    if (OnTestStage()) {
        atk = finalAtk = Decimal(1);
        // baseLife grows along with life because SetBuffStat rebuilds life and maxLife from it.
        baseLife = baseLife * Decimal(1000);
        life = life * Decimal(1000);
    }
}

void EnemyObject::SetBuffStat() {
    // Most spawns carry no run buff: their stats stay as revised, without the decimal steps.
    buffAtk = buffLife = Decimal(0);
    finalAtk = atk;
    // Starting again from baseLife and atk keeps repeated calls from stacking. Life is refilled to
    // the full, so this belongs to the spawn and not to the middle of a fight.
    maxLife = life = baseLife.Truncate();
    if (buffAtkPercent != 0) {
        // The added part is cut to a whole number: atk 150 with 15 percent gives 22.5, kept as 22,
        // so finalAtk is 172.
        buffAtk = Percent(atk, buffAtkPercent).Truncate();
        finalAtk = atk + buffAtk;
    }
    if (buffLifePercent != 0) {
        // The share is worked out in float and then cut to a whole number: 1620 with 25 percent
        // adds 405, making 2025.
        buffLife = Decimal::FromFloat(baseLife.ToFloat() * static_cast<float>(buffLifePercent) / 100.0f).Truncate();
        maxLife = life = buffLife + life;
    }
}

void EnemyObject::SetElementImmuneOn(int element, bool on) {
    // Elements 1 to 3 land in slots 0 to 2 and other numbers are ignored. Freeze reads slot 1.
    if (element >= 1 && element <= 3) buffElementimmune[static_cast<std::size_t>(element - 1)] = on;
}

void EnemyObject::SetBodyHitInfo() {
    // The box is handed the attack as a plain number, so this has to run after SetBuffStat, and
    // again if finalAtk changes.
    if (bodyHitObj != nullptr) bodyHitObj->Init({-1, 0, 0}, finalAtk.ToFloat(), {1, 1.5f}, 1, 0);
}

// --- attack cycle ---

bool EnemyObject::HasState(const char* state) const {
    return animator != nullptr && animator->runtimeAnimatorController() != nullptr && animator->HasState(0, state);
}

bool EnemyObject::PlayState(const char* state) {
    // The answer matters to callers: AttackStart and DeadAnimationOn take another way when the
    // state is absent.
    if (!HasState(state)) return false;
    animator->Play(state);
    return true;
}

void EnemyObject::AttackOn(int index) {
    // The index comes from a clip event, so one outside the list is ignored rather than trusted.
    if (index < 0 || static_cast<std::size_t>(index) >= atkEffectList.size()) return;
    AttackEffectObject* box = atkEffectList[static_cast<std::size_t>(index)];
    if (box == nullptr) return;
    // The position list may be shorter than the box list; a box without an entry stays where it
    // is.
    if (static_cast<std::size_t>(index) < attackEffectPos.size())
        box->transform().SetLocalPosition(attackEffectPos[static_cast<std::size_t>(index)]);
    box->gameObject()->SetActive(true);
    // finalAtk is read at each swing, so a changed attack shows from the next one.
    box->Init({-1, 0, 0}, finalAtk.ToFloat(), {3, 2}, 1, 0);
    box->ActiveEffect();
}

void EnemyObject::AttackColliderOff(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= atkEffectList.size()) return;
    if (AttackEffectObject* box = atkEffectList[static_cast<std::size_t>(index)]) box->gameObject()->SetActive(false);
}

void EnemyObject::AttackStart() {
    if (disableAttack || !Alive() || stop) return;
    if (PlayState("AttackReady")) return;
    attackOn = true;
    // Dated back by one whole delay, which then counts as already served: at time 10 with a delay
    // of 2 this is 8.
    attackTime = Now() - attackDelay;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void EnemyObject::AttackReadyAniStart() {
    // The wait, and not the length of the clip, sets the pace: attackDelay passes, then the
    // routine plays the next state, whose own events carry the cycle on.
    if (attackOn && Alive()) attackReadyAniStartEventCoroutine = StartCoroutine(AttackReadyAniStartEvent(attackDelay));
}

void EnemyObject::AttackAniStart() {
    if (attackOn && Alive()) attackAniStartEventCoroutine = StartCoroutine(AttackAniStartEvent(attackHitTime));
}

void EnemyObject::AttackFinishStart() {
    if (attackOn && Alive() && enemyData != nullptr)
        delayedAttackCoroutine = StartCoroutine(DelayedAttack(enemyData->attackEndDelay));
}

engine::Routine EnemyObject::AttackReadyAniStartEvent(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The conditions are tested again after the wait because the enemy may have died or been
    // stopped meanwhile.
    if (attackOn && Alive()) PlayState("Attack");
}

engine::Routine EnemyObject::AttackAniStartEvent(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (attackOn && Alive()) PlayState("AttackFinish");
}

engine::Routine EnemyObject::AttackFinishAniStartEvent(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (attackOn && Alive()) PlayState("AttackReady");
}

engine::Routine EnemyObject::DelayedAttack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // This closes the cycle by returning to the ready state. disableAttack is tested here too, so
    // an enemy barred from attacking during the wait does not begin another round.
    if (attackOn && !disableAttack && Alive()) PlayState("AttackReady");
}

void EnemyObject::AttackReady() {
    // The pause before an attack uses the row's attackDelay; AttackFinish uses attackEndDelay for
    // the pause after one. Both share one handle, which Stop halts.
    if (attackOn && !disableAttack && !dead && enemyData != nullptr)
        delayedAttackCoroutine = StartCoroutine(DelayedAttack(enemyData->attackDelay));
}

void EnemyObject::AttackFinish() {
    if (attackOn && Alive() && enemyData != nullptr)
        delayedAttackCoroutine = StartCoroutine(DelayedAttack(enemyData->attackEndDelay));
}

engine::Routine EnemyObject::AttackRetry() {
    // The freeze is tested once, before the wait. A freeze that comes later calls Stop, which
    // halts this routine, and AttackStart makes its own checks at the end.
    if (freezeOn) co_return;
    co_await engine::WaitForSeconds(attackEndDelay);
    AttackStart();
}

// --- stop, freeze, time stop, boss stop ---

void EnemyObject::TimeStop(bool value) {
    // Lighter than Stop: attackOn and the sensors keep their state and nothing is saved. The flag
    // bars AttackStart, and speed 0 holds the clip where it is.
    stop = value;
    if (animator != nullptr) animator->speed = value ? 0.0f : 1.0f;
}

void EnemyObject::Stop() {
    if (animator != nullptr) {
        animator->speed = 0;
        animator->SetFloat("AttackSpeed", 0);
        animator->SetFloat("AttackFinishSpeed", 0);
    }
    // The state is saved before it is cleared below. A second Stop without an Active between them
    // would save the cleared values, and Active would then restore an idle enemy.
    beforeAttackOn = attackOn;
    beforeMoveOn = moveOn;
    beforeRangeCheckObjOn = rangeCheckObj != nullptr && rangeCheckObj->activeSelf();
    beforeAttackRangeCheckObjOn = attackRangeCheckObj != nullptr && attackRangeCheckObj->activeSelf();
    attackOn = moveOn = false;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    // A wait left running could end after Active has raised attackOn again and play its state out
    // of turn.
    Halt(attackReadyAniStartEventCoroutine);
    Halt(attackAniStartEventCoroutine);
    Halt(delayedAttackCoroutine);
    Halt(attackRetryCoroutine);
}

void EnemyObject::Active() {
    if (animator != nullptr) {
        animator->speed = 1;
        animator->SetFloat("AttackSpeed", attackAniSpeed);
        animator->SetFloat("AttackFinishSpeed", attackFinishAniSpeed);
    }
    // Restores what Stop saved, so it is only meaningful after a Stop.
    attackOn = beforeAttackOn;
    moveOn = beforeMoveOn;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(beforeRangeCheckObjOn);
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(beforeAttackRangeCheckObjOn);
    // If the attack-range sensor was off or absent at the Stop, it does not come back on to start
    // an attack, so the attack is retried after attackEndDelay. The routine is started only on an
    // active object.
    if (!beforeAttackRangeCheckObjOn && gameObject()->activeInHierarchy()) attackRetryCoroutine = StartCoroutine(AttackRetry());
}

void EnemyObject::Freeze(bool on) {
    // Repeats are dropped so that Stop does not save an already stopped state over the real one.
    if (buffElementimmune[1] || freezeOn == on) return;
    freezeOn = on;
    if (!IsBoss() && m_rigidbody != nullptr) {
        if (on) {
            // Only rotation stays locked, so an enemy frozen in the air, or held by CrashBlock,
            // drops to the ground under the stronger gravity. Bosses keep their own physics.
            m_rigidbody->SetConstraints(Constraints::FreezeRotation);
            m_rigidbody->SetGravityScale(4);
        } else {
            m_rigidbody->SetGravityScale(gravityScale);
        }
    }
    if (on) {
        Stop();
    } else {
        Active();
    }
}

void EnemyObject::BossStop() {
    // The row's type decides here; the isBoss flag alone is not enough.
    if (GetEnemyType() == EnemyData::EnemyType::BOSS) bossStop = true;
}

void EnemyObject::BossActive() {
    if (GetEnemyType() == EnemyData::EnemyType::BOSS) bossStop = false;
}

// --- turn-over ---

void EnemyObject::OverTurnOn(int turnCount, float /*speed*/, bool forced) {
    // One turn-over per life: the flag stays up until Init clears it.
    if (overTurnOn) return;
    overTurnOn = overTurnTest = true;
    moveOn = attackOn = false;
    stop = true;
    // DeadAnimationOn looks at this too: with the animator off it skips the death clip and
    // finishes at once.
    if (animator != nullptr) animator->SetEnabled(false);
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        m_rigidbody->SetGravityScale(4);
    }
    // Lowered before the outline goes off, or FixedUpdate would draw the red outline again at its
    // next step.
    superArmorOn = false;
    OutlineOn(false);
    AttackColliderOff(0);
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(false);
    // The given speed is not handed on: every turn-over plays at speed 1.
    if (forced || (!dead && gameObject()->activeInHierarchy())) overTurnCoroutine = StartCoroutine(OverTurn(turnCount, 1));
}

engine::Routine EnemyObject::OverTurn(int turnCount, float speed) {
    if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(4);
    if (animator != nullptr) animator->SetEnabled(false);
    if (bodyObj == nullptr) co_return;
    bodyObj->transform().SetLocalScale(bodyBaseScale);
    // Each turn is awaited, so they run one after another; a count of 0 makes none.
    for (int turn = 0; turn < turnCount; ++turn) co_await enemykinds::TurnBody(bodyObj->transform(), speed, 0.2f, 0.2f, true);
}

void EnemyObject::OverTurnOff() {
    // The routine is stopped before the body is set upright, or its next step would tilt the body
    // again.
    Halt(overTurnCoroutine);
    if (bodyObj != nullptr) {
        bodyObj->transform().SetLocalPosition(bodyPosition);
        bodyObj->transform().SetLocalRotation(0);
    }
}

// --- ground and contacts ---

void EnemyObject::GroundEnterCheck() {
    if (m_rigidbody != nullptr) {
        // Setting rotation alone releases whatever CrashBlock had locked, and the fall's leftover
        // speed is dropped.
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        m_rigidbody->SetVelocity({0, 0});
    }
    isGround = true;
}

void EnemyObject::GroundExitCheck() {
    isGround = false;
    runOn = false;
}

void EnemyObject::CrashBlock() {
    if (m_rigidbody == nullptr) return;
    // On the ground the enemy is pinned completely. In the air only its sideways movement and
    // rotation are locked, so it can still fall.
    m_rigidbody->SetConstraints(isGround ? Constraints::FreezeAll : Constraints::FreezePositionX | Constraints::FreezeRotation);
    m_rigidbody->SetVelocity({0, 0});
}

void EnemyObject::CollisionCheck(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr || (other->tag != "Ground" && other->tag != "Block")) return;
    if (enemyGroundCheck == nullptr || !enemyGroundCheck->gameObject()->activeSelf()) return;
    // A collider the ground check answers for is not treated as a wall.
    if (enemyGroundCheck->CheckColliderList(collision.collider)) return;
    // Only an obstacle whose origin is level with the enemy's or higher ends a run or a push: a
    // block at height 2 stops an enemy at 1.5, one at 1 does not.
    if (other->transform().position().y >= transform().position().y) {
        runOn = false;
        knockBackOn = false;
    }
}

// --- leaving play ---

void EnemyObject::GoOut() {
    // Only the flag is set here; FixedUpdate does the walking until Init clears it.
    goOut = true;
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
}

void EnemyObject::ReturnToPool() {
    if (GameManager* run = GameManager::instance) {
        run->RemoveEnemyList(this);
        run->SaveEnactiveEnemy(GetEnemyUid(), gameObject());
    }
    // Done while the routine handle is still held, since OnDisable empties the handles; the enemy
    // thus goes into the pool upright.
    OverTurnOff();
    gameObject()->SetActive(false);
}

void EnemyObject::Fall() { ReturnToPool(); }

void EnemyObject::LeftOut() { ReturnToPool(); }

engine::Routine EnemyObject::DelayedInactive(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Unlike ReturnToPool, this takes the enemy off the live list without saving it for reuse.
    if (GameManager* run = GameManager::instance) run->RemoveEnemyList(this);
    gameObject()->SetActive(false);
}

void EnemyObject::DeadAnimationOn() {
    // When the death clip plays, its DeadFinish event ends the enemy's time on stage. Without an
    // enabled animator or that state, DeadFinish is called directly.
    if (animator != nullptr && animator->enabled() && PlayState("Dead")) return;
    DeadFinish();
}

void EnemyObject::DeadFinish() {
    // The enemy is saved for reuse here, but the live list is not touched.
    if (GameManager* run = GameManager::instance) run->SaveEnactiveEnemy(GetEnemyUid(), gameObject());
    OverTurnOff();
    gameObject()->SetActive(false);
}

// --- bullets ---

void EnemyObject::DisableBulletObj(engine::GameObject* bullet) {
    usedBulletList.erase(std::remove(usedBulletList.begin(), usedBulletList.end(), bullet), usedBulletList.end());
    // A bullet handed back twice must be listed once, or TakeBullet would give the same object to
    // two shots.
    if (std::find(unusedBulletList.begin(), unusedBulletList.end(), bullet) == unusedBulletList.end())
        unusedBulletList.push_back(bullet);
}

engine::GameObject* EnemyObject::TakeBullet(const std::string& prefab, engine::Vector3 muzzle) {
    // The bullet becomes a sibling of the enemy, so it does not follow the enemy's movement.
    engine::GameObject* parent = transform().parent() != nullptr ? transform().parent()->gameObject() : nullptr;
    engine::GameObject* bullet = nullptr;
    if (!unusedBulletList.empty()) {
        // The longest-waiting bullet goes first. The prefab name is not compared with it, so one
        // enemy's pool has to hold bullets of a single kind.
        bullet = unusedBulletList.front();
        unusedBulletList.erase(unusedBulletList.begin());
        if (parent != nullptr) bullet->transform().SetParent(&parent->transform(), false);
    } else if (engine::Application* app = engine::Application::Current(); app != nullptr && !prefab.empty()) {
        bullet = app->templates().Instantiate(prefab, parent);
    }
    if (bullet == nullptr) return nullptr;
    // Both local positions share one parent, so they can simply be added: an enemy at (5, 1) with
    // a muzzle of (-1, 0.5) places the bullet at (4, 1.5).
    bullet->transform().SetLocalPosition(transform().localPosition() + muzzle);
    bullet->transform().SetLocalScale({1, 1, 1});
    bullet->SetActive(true);
    usedBulletList.push_back(bullet);
    return bullet;
}

// --- outline ---

engine::Material* EnemyObject::BodyMaterial() {
    // The pointer leads into the renderer's own material, so it is valid only as long as that
    // renderer.
    return bodySpriteRenderer != nullptr ? &bodySpriteRenderer->material : nullptr;
}

void EnemyObject::ApplyOutline(engine::SpriteRenderer* renderer, bool outline, engine::Color color, int size) {
    if (renderer == nullptr) return;
    renderer->material.SetFloat("_Outline", outline ? 1.0f : 0.0f);
    renderer->material.SetColor("_OutlineColor", color);
    renderer->material.SetFloat("_OutlineSize", static_cast<float>(size));
}

void EnemyObject::OutlineOn(bool on) {
    outlineOn = on;
    // A cycle already running is ended and its outline wiped first, so switching on twice does not
    // leave two cycles going.
    if (!changeOutlineCoroutine.IsNone()) {
        Halt(changeOutlineCoroutine);
        UpdateOutline(false, engine::Color::White(), 0);
    }
    engine::Material* material = BodyMaterial();
    if (on) {
        if (material != nullptr && !superArmorMaterial.empty()) material->name = superArmorMaterial;
        // An inactive object gets its material and flag but no colour cycle.
        if (gameObject()->activeInHierarchy()) changeOutlineCoroutine = StartCoroutine(OutlineChange());
    } else if (material != nullptr && !basicMaterial.empty()) {
        material->name = basicMaterial;
    }
}

engine::Routine EnemyObject::OutlineChange() {
    while (outlineOn) {
        const auto at = static_cast<std::size_t>(outlineIndex);
        UpdateOutline(true, outlineColor[at], outlineSize[at]);
        // The index runs 0, 1, 2, 3 and back to 0, so the outline swells and shrinks through sizes
        // 1, 2, 3, 2, one entry a frame. The 4 has to match the length of both arrays.
        outlineIndex = (outlineIndex + 1) % 4;
        co_await engine::NextFrame();
    }
}

void EnemyObject::UpdateOutline(bool outline, engine::Color color, int size) {
    ApplyOutline(bodySpriteRenderer, outline, color, size);
}

void EnemyObject::UpdateOutline(bool on) {
    // Super armour draws its outline every step: the body's renderer is looked up only when not kept.
    engine::SpriteRenderer* renderer = bodySpriteRenderer;
    if (renderer == nullptr && bodyObj != nullptr) renderer = bodyObj->GetComponent<engine::SpriteRenderer>();
    ApplyOutline(renderer, on, {1, 0, 0, 1}, 1);
}

void EnemyObject::SwitchSuperArmor(bool on) {
    superArmorOn = on;
    OutlineOn(on);
}

// --- accessors ---

std::string EnemyObject::GetEnemyUid() const { return enemyData != nullptr ? enemyData->uid : std::string("-1"); }

EnemyData::EnemyType EnemyObject::GetEnemyType() const {
    // Without a row the type is NONE, so the checks on it need no null test of their own.
    return enemyData != nullptr ? enemyData->enemyType : EnemyData::EnemyType::NONE;
}

// Either source is enough, which lets a boss without a row still count as one.
bool EnemyObject::IsBoss() const { return isBoss || GetEnemyType() == EnemyData::EnemyType::BOSS; }
