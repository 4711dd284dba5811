/*
 * Fills a book from its table row, turns its extra options into stored text and back, and rolls
 * new ones. The option list is the shared state: SetAdditionalOption and OptionOpen write it,
 * while OptionSum and GetAdditionalOptionString read it. OptionOpen compares gold and souls with
 * the price but takes neither.
 */
#include "equipment/SkillItemData.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "engine/Log.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

void SkillItemData::SetData(const SkillItemData& row) {
    // A row without an instance id must not wipe the id of an owned book.
    if (!row.instanceId.empty()) instanceId = row.instanceId;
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
    // Repeated options add up: "attack" entries of 12.5 and 3 sum to 15.5, so GetOptionAtk returns
    // 31 for an attack of 200.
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
    // Built aside and moved in at the end, so the old options go as a whole, even for empty text.
    std::vector<SkillAdditionalOptionData> options;
    if (!optionString.empty()) {
        for (const std::string& piece : Cell::Split(optionString)) {
            const auto parts = Cell::Split(piece, '_');
            int optionUid = 0;
            int value = 0;
            try {
                if (parts.size() != 2) throw std::invalid_argument("not uid_value");
                optionUid = Cell::ParseInt(parts[0]);
                value = Cell::ParseInt(parts[1]);
            } catch (const std::exception&) {
                engine::Log::Warning("skill book {}: option '{}' is not uid_value, left out", instanceId, piece);
                continue;
            }
            const auto row = DBManager::instance ? DBManager::instance->GetSkillAdditionalOptionData(optionUid) : nullptr;
            SkillAdditionalOptionData option = SkillAdditionalOptionData::CopyOf(row.get());
            // "7_1250" gives uid 7 and 12.5 percent. The uid is set after the copy, so an entry
            // without a table row still keeps its uid when stored again.
            option.uid = optionUid;
            option.optionIntValue = value;
            option.optionValue = static_cast<float>(value) / 100.0f;
            options.push_back(std::move(option));
        }
    }
    skillAdditionalOptionDatas = std::move(options);
}

int SkillItemData::OptionOpen() {
    // The order of the checks decides the answer: a book with options is refused whatever the
    // balance. A balance equal to the price passes.
    if (!skillAdditionalOptionDatas.empty()) return ALREADY_OPENED;
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->gold < Player::SettingInt("skill_addOptionGold")) return NOT_ENOUGH_GOLD;
    if (player->skillSoul < Player::SettingInt("skill_addOptionSoul")) return NOT_ENOUGH_SOUL;
    const int count = static_cast<int>(rarity) - 2;
    if (count < 1 || DBManager::instance == nullptr) return RARITY_TOO_LOW;
    for (int i = 0; i < count; ++i) {
        const auto row = DBManager::instance->GetRandomAdditionalOption();
        SkillAdditionalOptionData option = SkillAdditionalOptionData::CopyOf(row.get());
        option.SetRandomOptionValue();
        skillAdditionalOptionDatas.push_back(std::move(option));
    }
    return OPENED;
}
