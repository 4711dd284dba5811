/*
 * Halves the run's own time scale and the engine's together; a coroutine then waits, sets both to
 * 1 and finishes the skill.
 */
#include "character/AllSlowSkillObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
constexpr float kSlow = 0.5f;

void SetBothTimeScales(CharacterObject* character, float scale) {
    if (character && character->runHooks) character->runHooks->SetRunTimeScale(scale);
    engine::Time::SetTimeScale(scale);
}
}  // namespace

void AllSlowSkillObj::Awake() {
    if (effectObj) effectObj->SetActive(false);
}

void AllSlowSkillObj::UseSkill() {
    if (effectObj) effectObj->SetActive(true);
    StartCoroutine(AllSlow());
}

// A skillPower of 4 waits 2 game seconds, which take 4 real seconds at half speed.
engine::Routine AllSlowSkillObj::AllSlow() {
    SetBothTimeScales(characterObject, kSlow);
    // Game time runs at the slow scale, so this lasts skillPower seconds of real time.
    co_await engine::WaitForSeconds(static_cast<float>(skillPower) * kSlow);
    // Both scales go to 1 whatever they were before the skill.
    SetBothTimeScales(characterObject, 1);
    if (characterObject) characterObject->FinishSkill();
}
