/*
 * Shows a growing effect and deals the skill's damage when the growth ends. UseSkill switches the
 * map enemy sensor on and starts the tween; the tween's finish calls EffectActive, which strikes
 * the listed enemies, resets the effect, switches the sensor off and finishes the skill.
 */
#include "character/MapAttackSkillObj.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "run/GameManager.h"
#include "run/MapEnemySensor.h"

#include <utility>
#include <vector>

namespace {

const engine::Vector3 kPlace{6, 0, 0};

engine::TweenScale* BurstTween(engine::GameObject* effect) {
    return effect ? effect->GetComponent<engine::TweenScale>() : nullptr;
}

}  // namespace

void MapAttackSkillObj::Awake() {
    if (auto* tween = BurstTween(effectObj)) tween->AddOnFinished(engine::Action::Of(this, &MapAttackSkillObj::EffectActive));
}

void MapAttackSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    if (!effectObj) return;
    effectObj->SetActive(false);
    // Hung beside the character under the same parent, so the effect keeps its fixed place when
    // the character moves.
    if (characterObject && characterObject->transform().parent()) {
        effectObj->transform().SetParent(characterObject->transform().parent(), false);
    }
    effectObj->transform().SetLocalPosition(kPlace);
    effectObj->transform().SetLocalScale(engine::Vector3::One());
}

void MapAttackSkillObj::UseSkill() {
    if (effectObj) effectObj->SetActive(true);
    if (GameManager::instance) GameManager::instance->MapEnemySensorOn();
    auto* tween = BurstTween(effectObj);
    // Without a tween no finish would ever arrive, so the burst ends here and the skill is still
    // finished.
    if (!tween) {
        EffectActive();
        return;
    }
    tween->ResetToBeginning();
    tween->PlayForward();
}

void MapAttackSkillObj::EffectActive() {
    GameManager* run = GameManager::instance;
    // A copy: an enemy that dies of the burst leaves the area's list meanwhile.
    const std::vector<engine::Handle<EnemyObject>> struck =
        run && run->mapEnemySensor ? run->mapEnemySensor->mapEnemyList : std::vector<engine::Handle<EnemyObject>>{};
    for (const engine::Handle<EnemyObject>& enemy : struck) {
        // The handle is tested at its turn, since an earlier hit in this loop may have removed
        // that enemy.
        if (enemy) enemy->Damaged(static_cast<float>(skillPower), 0, false, false, -1);
    }
    if (effectObj) {
        effectObj->transform().SetLocalScale(engine::Vector3::One());
        effectObj->SetActive(false);
    }
    if (run) run->MapEnemySensorOff();
    if (characterObject) characterObject->FinishSkill();
}
