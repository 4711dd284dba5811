/*
 * Runs the rush as a coroutine that starts it on the character and the stage, waits, and ends it
 * on both.
 */
#include "character/RushSkillObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"
#include "run/StageRoot.h"

namespace {

StageRoot* StageOf(const CharacterObject& character) {
    engine::GameObject* root = character.runHooks ? character.runHooks->StageRoot() : nullptr;
    return root ? root->GetComponent<StageRoot>() : nullptr;
}

}  // namespace

void RushSkillObj::UseSkill() { StartCoroutine(Rush()); }

engine::Routine RushSkillObj::Rush() {
    CharacterObject& c = *characterObject;
    if (effectObj) effectObj->SetActive(true);
    c.StartCoroutine(c.RushStart());
    if (StageRoot* stage = StageOf(c)) stage->RushStart();

    // The length comes from skillPower, not skillDuration: a power of 4 rushes for 4 seconds.
    co_await engine::WaitForSeconds(static_cast<float>(skillPower));

    if (effectObj) effectObj->SetActive(false);
    c.FinishSkill();
    c.RushEnd();
    // Looked up afresh, since the stage may differ after the wait.
    if (StageRoot* stage = StageOf(c)) stage->RushEnd();
}
