/*
 * Heals the character on each BuffEffect call and shows the animation, whose finish callback hides
 * the visual again through Finish and BuffEnd.
 */
#include "buffs/VampireBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimation.h"

void VampireBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    // A re-buy initialises again; the finish is set once.
    if (effectAnimation != nullptr && !finishSet) {
        // Callbacks add up in the list, and this one holds a pointer to this object, which must
        // live as long as the animation can finish.
        effectAnimation->onFinished.emplace_back([this] { Finish(); });
        finishSet = true;
    }
}

void VampireBuffObj::BuffEffect() {
    CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    // Power counts thousandths: a base life of 2000 and a power of 5 heal 10.
    const double heal = character->GetBaseLife().ToDouble() * static_cast<double>(stageBuffData.power) / 1000.0;
    character->AddLife(static_cast<float>(heal));
    if (effectObj != nullptr) effectObj->SetActive(true);
    if (effectAnimation != nullptr) effectAnimation->Play();
}

void VampireBuffObj::BuffEnd() {
    if (effectObj != nullptr) effectObj->SetActive(false);
}
