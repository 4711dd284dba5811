/*
 * Deals its damage at the end of a fade, not at the button press. UseSkill shows the effect, opens
 * its area for collecting and restarts the alpha tween; the tween's finished event, bound once in
 * Awake, leads to TweenEnd, which strikes the collected enemies, hides the effect and tells the
 * character that the skill is over.
 */
#include "character/ContinuousSlashSkillObj.h"

#include "character/CharacterObject.h"
#include "character/SkillAttackObj.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenAlpha.h"

namespace {
const engine::Vector3 kPlace{2.5f, 1, 0};
constexpr int kHits = 10;
}  // namespace

void ContinuousSlashSkillObj::Awake() {
    if (!effectObj) return;
    skillAttackObj = effectObj->GetComponent<SkillAttackObj>();
    if (skillAttackObj) {
        skillAttackObj->skillOn = false;
        skillAttackObj->inrangeEnemyList.clear();
    }
    if (auto* tween = effectObj->GetComponent<engine::TweenAlpha>()) {
        tween->AddOnFinished(engine::Action::Of(this, &ContinuousSlashSkillObj::TweenEnd));
    }
    effectObj->transform().SetLocalPosition(kPlace);
    effectObj->transform().SetLocalScale({1.5f, 1.5f, 1});
    effectObj->SetActive(false);
}

void ContinuousSlashSkillObj::UseSkill() {
    if (!effectObj) return;
    effectObj->transform().SetLocalPosition(kPlace);
    if (skillAttackObj) skillAttackObj->skillOn = true;
    effectObj->SetActive(true);
    if (auto* tween = effectObj->GetComponent<engine::TweenAlpha>()) {
        // Rewound first, so that a repeated use fades from the start and not from where the last
        // one ended.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ContinuousSlashSkillObj::TweenEnd() {
    if (skillAttackObj) {
        skillAttackObj->skillOn = false;
        // A copy: a hit may end in a death that changes what the area lists.
        const auto listed = skillAttackObj->inrangeEnemyList;
        for (const engine::Handle<EnemyObject>& enemy : listed) {
            if (enemy) {
                enemy->PlayerAttacked(static_cast<float>(skillPower), AttackEffectObject::AttackType::SKILL, 0, kHits,
                                      false, {0, 0}, -1);
            }
        }
        // Emptied so that the next use does not strike enemies collected by this one.
        skillAttackObj->inrangeEnemyList.clear();
    }
    if (effectObj) effectObj->SetActive(false);
    if (characterObject) characterObject->FinishSkill();
}
