/*
 * Saves up trigger values in useMana and spends them on a random buff. CheckTrigger does the
 * accounting, and UseSkill draws a row and adds it.
 */
#include "character/MakeRandomBuffSubSkillObj.h"

#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "data/DBManager.h"

void MakeRandomBuffSubSkillObj::Init(std::shared_ptr<CharacterSubSkillData> row) {
    SubSkillObject::Init(std::move(row));
    useMana = 0;
}

void MakeRandomBuffSubSkillObj::CheckTrigger(CharacterSubSkillData::TRIGGER trigger, int triggerValue) {
    if (!Matches(trigger)) return;
    useMana += triggerValue;
    const float power = skillData->GetRarityPower();
    if (power > static_cast<float>(useMana)) return;
    // The surplus is kept: at power 10, a total of 8 plus 5 makes 13, which fires once and leaves
    // 3.
    useMana -= static_cast<int>(power);
    UseSkill();
}

std::shared_ptr<StageBuffData> MakeRandomBuffSubSkillObj::GetRandomBuff() const {
    const DBManager* store = DBManager::s_instance();
    const CharacterRunHooks* run = characterObject ? characterObject->runHooks : nullptr;
    if (!store || !run) return nullptr;
    // Drawn only among the rows that can take another stack, so a run holding every buff at its
    // cap gets none instead of drawing for ever.
    return store->GetRandomStageBuffData([run](const StageBuffData& row) {
        // A negative count lets the row through whatever its cap.
        const int held = run->StageBuffOverlap(row.uid);
        return held < 0 || held < row.maxOverlap;
    });
}

void MakeRandomBuffSubSkillObj::UseSkill() {
    const std::shared_ptr<StageBuffData> row = GetRandomBuff();
    if (!row) return;
    // Needs no check of its own, as a row is drawn only when the character and its run hooks
    // exist.
    CharacterRunHooks* run = characterObject->runHooks;
    run->AddStageBuff(*row, false);
    run->ShowBuffInfo(*row);
}
