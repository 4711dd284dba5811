#pragma once
// Items of the sample player's six slots with the options a test names, as a loaded profile
// carries them.
#include "data/EquipmentData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runtest {

struct Option {
    std::string name;
    float value;
};

// Equips an item of that rarity with up to five options in the slot; answers the item.
inline std::shared_ptr<EquipmentData> Equip(EquipmentSlotType slot, ItemData::Rarity rarity, const std::vector<Option>& options) {
    auto item = std::make_shared<EquipmentData>();
    item->equipmentType = slot;
    item->rarity = rarity;
    std::pair<std::string*, float*> fields[] = {{&item->option1, &item->option1Value}, {&item->option2, &item->option2Value},
                                                {&item->option3, &item->option3Value}, {&item->option4, &item->option4Value},
                                                {&item->option5, &item->option5Value}};
    for (std::size_t k = 0; k < options.size() && k < 5; ++k) {
        *fields[k].first = options[k].name;
        *fields[k].second = options[k].value;
    }
    LoginManager::player->SetEquip(static_cast<int>(slot), item);
    return item;
}

}  // namespace runtest
