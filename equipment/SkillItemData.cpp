#include "equipment/SkillItemData.h"

#include "data/Cell.h"
#include "data/DBManager.h"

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

std::string SkillItemData::GetAdditionalOptionString() const {
    std::string text;
    for (const auto& extra : skillAdditionalOptionDatas) {
        if (!text.empty()) text += '/';
        text += std::to_string(extra.uid) + '_' + std::to_string(extra.optionIntValue);
    }
    return text;
}

void SkillItemData::SetAdditionalOption(const std::string& optionString) {
    std::vector<SkillAdditionalOptionData> options;
    if (!optionString.empty()) {
        for (const std::string& piece : Cell::Split(optionString)) {
            const auto parts = Cell::Split(piece, '_');
            if (parts.size() < 2) throw std::invalid_argument("skill book option '" + piece + "' is not uid_value");
            const int optionUid = Cell::ParseInt(parts[0]);
            const auto row = DBManager::instance ? DBManager::instance->GetSkillAdditionalOptionData(optionUid) : nullptr;
            SkillAdditionalOptionData option = SkillAdditionalOptionData::CopyOf(row.get());
            option.uid = optionUid;
            option.optionIntValue = Cell::ParseInt(parts[1]);
            option.optionValue = static_cast<float>(option.optionIntValue) / 100.0f;
            options.push_back(std::move(option));
        }
    }
    skillAdditionalOptionDatas = std::move(options);
}
