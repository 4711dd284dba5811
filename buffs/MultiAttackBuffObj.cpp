/*
 * Keeps a list of shadow objects made from a template and passes each attack state on to all of
 * them. Init grows the list to the stack count, and BuffEffect leaves the timing to the shadows.
 */
#include "buffs/MultiAttackBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/MultiAttackObj.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"

void MultiAttackBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, 0);
    const CharacterObject* character = buffhits::Character();
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || !app->templates().Contains(shadowPrefab)) return;
    // attackCount outlives the call, so going from 1 stack to 3 makes two more shadows, and a
    // repeated or lower count makes none.
    while (attackCount < newOverlap) {
        engine::GameObject* made = app->templates().Instantiate(shadowPrefab, gameObject());
        auto* shadow = made != nullptr ? made->GetComponent<MultiAttackObj>() : nullptr;
        if (shadow == nullptr) return;
        made->transform().SetLocalPosition({-0.1f, 0, 0});
        made->transform().SetLocalScale({1, 1, 1});
        made->SetActive(true);
        // Raised before the shadow's Init, which divides by this number and so needs it to start
        // at 1.
        ++attackCount;
        const engine::AnimatorController* controller =
            character != nullptr && character->m_Anim != nullptr ? character->m_Anim->runtimeAnimatorController() : nullptr;
        shadow->Init(controller, attackCount);
        if (character != nullptr) shadow->SetAttackSpeed(character->atkSpeed);
        multiAttackObjs.push_back(shadow);
    }
}

void MultiAttackBuffObj::BuffEffect(const std::string& state) {
    for (MultiAttackObj* shadow : multiAttackObjs) shadow->BuffEffect(state);
}
