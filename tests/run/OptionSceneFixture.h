#pragma once
// Equipment options worn in the real "Game" scene: the options' sample rows, changed as a test
// needs before the run reads them, on one item that gives all five of its options.
#include "BuffSceneFixture.h"
#include "SampleEquipment.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"

#include <vector>

namespace runtest {

class OptionScene : public BuffScene {
protected:
    EquipmentBuffData& Row(float uid) { return *store->GetEquipmentBuffData(static_cast<int>(uid)); }
    void Wear(const std::vector<Option>& options) { Equip(EquipmentSlotType::NECKLACE, ItemData::Rarity::MYTH, options); }
    // Starts the run wearing the equipment options of these rows, in order, with no critical hits;
    // answers the character's object of that effect, as its class.
    template <typename T>
    T* StartWearing(BuffData::EFFECT effect, const std::vector<float>& rows) {
        std::vector<Option> options;
        for (float uid : rows) options.push_back({"equipBuff", uid});
        Wear(options);
        Start();
        NoCriticals();
        return Owned<T>(effect);
    }
};

}  // namespace runtest
