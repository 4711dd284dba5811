/*
 * Runs a chain of strikes across enemies, at most one a frame. Init loads the first target, the
 * attack and the count, and Active then lands the first strike at once. Each strike passes through
 * Advance, which either ends the chain or picks the next enemy and raises chaseOn for Update to
 * strike on a later frame. The target is read again through its handle at each strike, and a null
 * there ends the chain through the delayed hide.
 */
#include "buffs/ElementLightningObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ElementLightningLineObj.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/SkillObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kElementMasterUid = 36;
// Shifts the strike picture off the enemy's position; bolts join the shifted pictures, as they
// read the animators' positions.
const engine::Vector3 kStrikeOffset{0.7f, 0.2f, 0};

engine::GameObject* ObjectOf(engine::Component* component) { return component != nullptr ? component->gameObject() : nullptr; }

// A strike's damage in decimal sums, kept for the next strike: a chain's strikes, and the chains of
// one buff, all strike alike.
float StrikeDamage(int atk, int atkBuff, bool boss) {
    struct Sum {
        int atk = 0;
        int atkBuff = 0;
        bool boss = false;
        float damage = 0;
    };
    // One entry shared by all chain objects. It is replaced when any of the three inputs differs,
    // so a boss met among ordinary enemies forces a new sum for itself and another for the enemy
    // after it.
    static std::optional<Sum> last;
    if (!last || last->atk != atk || last->atkBuff != atkBuff || last->boss != boss) {
        // An atk of 55 with an atkBuff of 10 gives 55 + 55 * 10 / 100 = 60.5, and 30.25 on a boss;
        // integer arithmetic would lose those fractions.
        engine::Decimal damage = engine::Decimal(atk) + engine::Decimal(atk) * engine::Decimal(atkBuff) / engine::Decimal(100);
        if (boss) damage = damage / engine::Decimal(2);
        last = Sum{atk, atkBuff, boss, damage.ToFloat()};
    }
    return last->damage;
}

}  // namespace

void ElementLightningObj::Init(EnemyObject* first, int attack, int targets) {
    // One slot for each strike picture, so the bound check on chain in Strike covers this vector
    // too.
    targetVectors.assign(attackObjAnimators.size(), engine::Vector3{});
    target = first;
    beforeTarget.Reset();
    atk = attack;
    targetNum = targets;
    if (basicEffect != nullptr) basicEffect->SetActive(false);
    const CharacterObject* character = parantSkillObj != nullptr ? parantSkillObj->characterObject : nullptr;
    if (character == nullptr) character = buffhits::Character();
    const CharacterRunHooks* run = character != nullptr ? character->runHooks : nullptr;
    // An overlap of 0 already counts as held; only a negative one leaves the bonus out. The bonus
    // is read once here, so a change during the chain does not reach its later strikes.
    atkBuff = run != nullptr && run->StageBuffOverlap(kElementMasterUid) >= 0 ? character->buffElementDamage : 0;
    chain = 0;
    chaseOn = false;
}

// Needs Init first, for the target and the counters. A hide still pending from an earlier chain is
// stopped, since it would switch off the new visuals and end the owner in the middle of this
// chain.
void ElementLightningObj::Active() {
    if (basicEffect != nullptr) basicEffect->SetActive(true);
    if (!delayedOffCoroutine.IsNone()) {
        StopCoroutine(delayedOffCoroutine);
        delayedOffCoroutine = {};
    }
    Strike();
}

void ElementLightningObj::Update() {
    if (chaseOn) Strike();
}

void ElementLightningObj::Strike() {
    // Lowered first, so that only an Advance that finds a target brings Update back here.
    chaseOn = false;
    EnemyObject* struck = target.Get();
    if (struck == nullptr) {
        DelayedOff(kHideDelay);
        return;
    }
    // Damage lands before the checks on the visuals, so a strike that has no picture still hurts
    // its enemy.
    struck->Damaged(StrikeDamage(atk, atkBuff, struck->IsBoss()), buffhits::kLightningDamage, true, false, 0);
    // Without this case an empty list would meet the next check at chain 0 and end the chain after
    // a single strike.
    if (attackObjAnimators.empty()) {
        Advance(*struck);
        return;
    }
    // A chain longer than its strike visuals ends where they run out, as at its number of targets.
    if (chain >= static_cast<int>(attackObjAnimators.size())) {
        Finish();
        return;
    }
    const engine::Vector3 at = struck->transform().position();
    if (engine::Animator* strike = attackObjAnimators[static_cast<std::size_t>(chain)]) {
        strike->transform().SetPosition(at + kStrikeOffset);
        strike->gameObject()->SetActive(true);
        buffhits::Play(strike, "17_fx_lightning_damage");
    }
    targetVectors[static_cast<std::size_t>(chain)] = at;
    // At chain 0 this wraps round to the largest size_t; the chain > 0 test comes first below and
    // keeps it from being used as an index.
    const std::size_t bolt = static_cast<std::size_t>(chain) - 1;
    if (chain > 0 && bolt < elementLightningLineObjs.size() && elementLightningLineObjs[bolt] != nullptr) {
        const engine::Animator* from = attackObjAnimators[bolt];
        const engine::Animator* to = attackObjAnimators[bolt + 1];
        // Where a strike picture is missing, the bolt falls back on the enemy's own position.
        const engine::Vector3 a = from != nullptr ? from->transform().position() : targetVectors[bolt];
        const engine::Vector3 b = to != nullptr ? to->transform().position() : at;
        ElementLightningLineObj* line = elementLightningLineObjs[bolt];
        line->transform().SetPosition((a + b) * 0.5f);
        line->gameObject()->SetActive(true);
        line->AnimationOn();
        line->transform().SetRotation(std::atan2(b.y - a.y, b.x - a.x) * engine::Mathf::Rad2Deg);
        // The bolt sits at the midpoint, turned from a towards b, and only its length is
        // stretched: a gap of 3 units gives an x scale of 0.5, a gap of 6 gives 1.
        line->transform().SetLocalScale({engine::Vector3::Distance(a, b) / 6, 1, 1});
    }
    Advance(*struck);
}

void ElementLightningObj::Advance(EnemyObject& struck) {
    // Counted before the comparison: a targetNum of 3 strikes at chain 0, 1 and 2 and finishes
    // when chain becomes 3. A targetNum of 0 or less still gets the first strike.
    ++chain;
    if (chain >= targetNum) {
        Finish();
        return;
    }
    beforeTarget = struck.gameObject();
    // Emptied before the search, so a search that finds nothing leaves no old target behind.
    target.Reset();
    if (EnemyObject* next = NextTarget()) {
        target = next;
        chaseOn = true;
    } else {
        DelayedOff(kHideDelay);
    }
}

EnemyObject* ElementLightningObj::NextTarget() const {
    const engine::GameObject* before = beforeTarget.Get();
    if (before == nullptr) return nullptr;
    const engine::Vector3 from = before->transform().position();
    const EnemyObject* last = before->GetComponent<EnemyObject>();
    EnemyObject* nearest = nullptr;
    float best = 0;
    // Only the layers an enemy body lies on: the character's parts, the enemies' feet and sensors,
    // the drops and the pieces in reach would each cost an exact overlap test.
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll({from.x, from.y}, kReach, buffhits::EnemyBodyLayers())) {
        if (collider == nullptr || collider->gameObject()->tag != "Enemy") continue;
        const auto* sensor = collider->gameObject()->GetComponent<EnemyCollideSensor>();
        // Only the enemy struck last is left out, not those before it: with just two enemies in
        // reach, a chain of four goes A, B, A, B.
        if (sensor == nullptr || sensor->enemyObject == nullptr || sensor->enemyObject == last) continue;
        const float distance = engine::Vector3::Distance(collider->transform().position(), from);
        // The strict comparison keeps the first collider found when two are equally far.
        if (nearest == nullptr || distance < best) {
            nearest = sensor->enemyObject;
            best = distance;
        }
    }
    return nearest;
}

// An equipment option or a skill is told at once. A chain with only a stage buff takes the last
// branch and reaches its BuffEnd through EndOwner, after kHideDelay.
void ElementLightningObj::Finish() {
    chaseOn = false;
    if (parantEquipmentObj != nullptr) {
        parantEquipmentObj->BuffEnd();
    } else if (parantSkillObj != nullptr) {
        parantSkillObj->LightningEffectEnd();
    } else {
        DelayedOff(kHideDelay);
    }
}

// Replaces a wait already running, so the end is reported once. On an object inactive in the
// hierarchy there is no wait: it hides and ends its owner immediately.
void ElementLightningObj::DelayedOff(float delay) {
    if (!delayedOffCoroutine.IsNone()) StopCoroutine(delayedOffCoroutine);
    delayedOffCoroutine = {};
    if (gameObject()->activeInHierarchy()) {
        delayedOffCoroutine = StartCoroutine(HideAfter(delay));
    } else {
        HideVisuals();
        EndOwner();
    }
}

engine::Routine ElementLightningObj::HideAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Cleared before the owner is told: if the owner launches again from within EndOwner, Active
    // finds no handle and does not try to stop this very routine.
    delayedOffCoroutine = {};
    HideVisuals();
    EndOwner();
}

void ElementLightningObj::HideVisuals() {
    for (engine::Animator* strike : attackObjAnimators) {
        if (engine::GameObject* object = ObjectOf(strike)) object->SetActive(false);
    }
    for (ElementLightningLineObj* line : elementLightningLineObjs) {
        if (engine::GameObject* object = ObjectOf(line)) object->SetActive(false);
    }
}

// A stage buff is told in addition to an equipment option or a skill, while of those two the
// equipment option goes first. The object switches itself off only when it has no owner at all.
void ElementLightningObj::EndOwner() {
    if (parantObj != nullptr) parantObj->BuffEnd();
    if (parantEquipmentObj != nullptr) {
        parantEquipmentObj->BuffEnd();
    } else if (parantSkillObj != nullptr) {
        parantSkillObj->LightningEffectEnd();
    } else if (parantObj == nullptr) {
        gameObject()->SetActive(false);
    }
}
