#pragma once
// Equipment options worn in the real "Game" scene: the options' sample rows, changed as a test
// needs before the run reads them, on one item that gives all five of its options.
#include "BuffSceneFixture.h"
#include "SampleEquipment.h"

#include "buffs/EquipmentBuffData.h"

#include <vector>

namespace runtest {

class OptionScene : public BuffScene {
protected:
    EquipmentBuffData& Row(float uid) { return *store->GetEquipmentBuffData(static_cast<int>(uid)); }
    void Wear(const std::vector<Option>& options) { Equip(EquipmentSlotType::NECKLACE, ItemData::Rarity::MYTH, options); }
};

}  // namespace runtest
