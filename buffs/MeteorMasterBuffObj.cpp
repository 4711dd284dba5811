/*
 * Gathers the run's fire, ice and lightning meteor buffs on the first effect call that finds a
 * character, then sends them out together on later calls. The collected pointers stay in
 * meteorBuffObjs, and the points stored by SetTargetPosition are read at each drop, so they must
 * be set beforehand.
 */
#include "buffs/MeteorMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/MeteorBuffObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void MeteorMasterBuffObj::SetTargetPosition(engine::Vector3 start, engine::Vector3 target) {
    startPosition = start;
    targetPosition = target;
}

void MeteorMasterBuffObj::BuffEffect() {
    CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    if (!initBuff) {
        // Set before the search, so a buff not held now is not looked for again.
        initBuff = true;
        for (const BuffData::EFFECT element : {BuffData::EFFECT::METEORF, BuffData::EFFECT::METEORI, BuffData::EFFECT::METEORL}) {
            const int e = static_cast<int>(element);
            if (!buffhits::RunOwns(*character, e)) continue;
            const auto held = character->buffObjDic.find(e);
            auto* meteor = held != character->buffObjDic.end() ? held->second->GetComponent<MeteorBuffObj>() : nullptr;
            if (meteor == nullptr) continue;
            meteor->Init();
            meteor->SetScaleUp(static_cast<float>(stageBuffData.chance1));
            meteor->SetStop(true);
            meteorBuffObjs.push_back(meteor);
        }
        return;
    }
    if (!TryActivate()) return;
    const engine::Vector3 starts[] = {{-0.1f, 0, 0}, {0, 0.14f, 0}, {0.1f, 0, 0}};
    const engine::Vector3 aims[] = {{-0.1f, 0, 0}, {0, 0.1f, 0}, {0.1f, 0, 0}};
    // Offsets go by list place, not element: with ice absent, lightning is second and takes the
    // middle pair.
    for (std::size_t i = 0; i < meteorBuffObjs.size() && i < 3; ++i)
        meteorBuffObjs[i]->MeteorOn(startPosition + starts[i], targetPosition + aims[i]);
}
