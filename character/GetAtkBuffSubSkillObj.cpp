/*
 * Counts its uses in overlap, which Init sets back to 0, and checks that count before adding
 * another stack.
 */
#include "character/GetAtkBuffSubSkillObj.h"

#include "character/CharacterObject.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterRunHooks.h"
#include "data/DBManager.h"

namespace {
constexpr int kAttackBuffUid = 46;
}

void GetAtkBuffSubSkillObj::Init(std::shared_ptr<CharacterSubSkillData> row) {
    SubSkillObject::Init(std::move(row));
    overlap = 0;
}

void GetAtkBuffSubSkillObj::CheckTrigger(CharacterSubSkillData::TRIGGER trigger) {
    // The strict comparison makes the rarity power the number of uses: at 3, counts 0, 1 and 2
    // pass and 3 is refused.
    if (Matches(trigger) && skillData->GetRarityPower() > static_cast<float>(overlap)) UseSkill();
}

void GetAtkBuffSubSkillObj::UseSkill() {
    ++overlap;
    const DBManager* store = DBManager::s_instance();
    const auto row = store ? store->GetStageBuffData(kAttackBuffUid) : nullptr;
    if (row && characterObject && characterObject->runHooks) characterObject->runHooks->AddStageBuff(*row, false);
}
