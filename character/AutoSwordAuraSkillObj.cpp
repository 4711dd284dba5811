/*
 * Lets a hit on an enemy buy an elemental extra: the pool is checked, a chance is drawn, the
 * points are paid, and a second draw picks a debuff or the lightning. The lightning uses a single
 * effect object, so lightningActive keeps a second one from starting while it is set.
 */
#include "character/AutoSwordAuraSkillObj.h"

#include "buffs/ElementLightningObj.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "data/DBManager.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace {

constexpr int kLuckyMost = 5;   // of the draws 1 to 99
constexpr int kLightningUid = 3;  // the stage buff row the chain takes its numbers from

}  // namespace

void AutoSwordAuraSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    if (characterObject) characterObject->checkPassiveAttack = true;
}

void AutoSwordAuraSkillObj::UseSkill(engine::GameObject* target) {
    EnemyObject* enemy = target != nullptr ? target->GetComponent<EnemyObject>() : nullptr;
    if (!characterObject || !skillData || enemy == nullptr) return;
    CharacterRunHooks* run = characterObject->runHooks;
    const float price = skillData->GetRarityPower();
    if (!run || run->SkillPoint() < engine::Decimal::FromFloat(price)) return;
    engine::Random& random = engine::Random::Global();
    // The draws run from 1 to 99, so 5 of 99 pass, about one hit in twenty; a miss costs nothing.
    if (random.Range(1, 100) > kLuckyMost) return;
    if (!run->UseSkillPoint(price)) return;
    characterObject->SkillUsed();
    // The upper bound is left out, so this gives 1, 2 or 3, and 3 is the lightning.
    const int outcome = random.Range(1, 4);
    if (outcome != kLightningUid) {
        // The fire and ice rows' uids are the outcomes themselves.
        enemy->AddDebuff(outcome);
        return;
    }
    if (lightningActive || lightningEffectObj == nullptr) return;
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetStageBuffData(kLightningUid) : nullptr;
    auto* lightning = lightningEffectObj->GetComponent<ElementLightningObj>();
    if (row == nullptr || lightning == nullptr) return;
    lightningActive = true;
    lightningEffectObj->transform().SetPosition(enemy->transform().position());
    lightningEffectObj->SetActive(true);
    // The effect gets its owner and then its numbers; Active comes last, after Init has handed
    // over what the chain works with.
    lightning->parantSkillObj = this;
    lightning->Init(enemy, characterObject->GetElementAtk(static_cast<float>(row->power)), row->target);
    lightning->Active();
}
