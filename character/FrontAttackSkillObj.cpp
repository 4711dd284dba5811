/*
 * Sends a wave object forward and strikes the enemies its range box has gathered when the position
 * tween finishes. Init detaches and hides the wave, UseSkill places it and starts the tween, and
 * tweenEnd deals the hits, hides the wave and reports the skill finished. Without a wave or a
 * tween, UseSkill goes straight to tweenEnd, so the character still gets its FinishSkill call.
 */
#include "character/FrontAttackSkillObj.h"

#include "character/CharacterObject.h"
#include "character/SkillAttackObj.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"

#include <utility>

namespace {

const engine::Vector3 kStartOffset{3, 0, 0};
// Neither push has a vertical part; an enemy on the ground gets the stronger one, 16 against 9.
constexpr engine::Vector2 kGroundKnockback{16, 0};
constexpr engine::Vector2 kAirKnockback{9, 0};

}  // namespace

// Searched with true because Init and UseSkill may ask while the wave object is switched off.
SkillAttackObj* FrontAttackSkillObj::RangeBox() const {
    return effectObj ? effectObj->GetComponentInChildren<SkillAttackObj>(true) : nullptr;
}

void FrontAttackSkillObj::Awake() {
    if (!tweenPosition && effectObj) tweenPosition = effectObj->GetComponent<engine::TweenPosition>();
    if (tweenPosition) tweenPosition->AddOnFinished(engine::Action::Of(this, &FrontAttackSkillObj::tweenEnd));
}

void FrontAttackSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    if (!effectObj) return;
    if (SkillAttackObj* box = RangeBox()) {
        box->skillOn = false;
        box->inrangeEnemyList.clear();
    }
    // Sent off, the wave travels on its own, not with the character's jumps.
    if (characterObject && characterObject->transform().parent()) {
        effectObj->transform().SetParent(characterObject->transform().parent(), true);
    }
    effectObj->SetActive(false);
}

void FrontAttackSkillObj::UseSkill() {
    if (!effectObj) {
        tweenEnd();
        return;
    }
    effectObj->transform().SetPosition(transform().position() + kStartOffset);
    if (SkillAttackObj* box = RangeBox()) box->skillOn = true;
    effectObj->SetActive(true);
    if (tweenPosition) {
        // Rewound first, because the previous use left the tween at its end.
        tweenPosition->ResetToBeginning();
        tweenPosition->PlayForward();
    } else {
        tweenEnd();
    }
}

void FrontAttackSkillObj::tweenEnd() {
    if (SkillAttackObj* box = RangeBox()) {
        box->skillOn = false;
        // A copy: a hit may end in a death that changes what the area lists.
        const auto struck = box->inrangeEnemyList;
        box->inrangeEnemyList.clear();
        for (const engine::Handle<EnemyObject>& enemy : struck) {
            // An enemy may be gone by now, even through an earlier blow of this loop, so each
            // handle is tested just before its hit.
            if (!enemy) continue;
            enemy->PlayerAttacked(static_cast<float>(skillPower), AttackEffectObject::AttackType::SKILL, 0, 1, false,
                                  enemy->isGround ? kGroundKnockback : kAirKnockback, -1);
        }
    }
    if (effectObj) effectObj->SetActive(false);
    if (characterObject) characterObject->FinishSkill();
}
