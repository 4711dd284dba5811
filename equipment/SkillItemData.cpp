#include "equipment/SkillItemData.h"

void SkillItemData::SetData(const SkillItemData& row) {
    uid = row.uid;
    name = row.name;
    explain = row.explain;
    iconName = row.iconName;
    itemType = row.itemType;
    skillType = row.skillType;
    skillUid = row.skillUid;
}

float SkillItemData::OptionSum(std::string_view option) const {
    float sum = 0;
    for (const auto& extra : skillAdditionalOptionDatas) {
        if (extra.option == option) sum += extra.optionValue;
    }
    return sum;
}
