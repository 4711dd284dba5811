#pragma once
#include "data/ItemData.h"
#include "data/SkillAdditionalOptionData.h"

#include <string>
#include <vector>

// A skill book: a row of the skill-book table, and an owned book with its rolled extra options.
class SkillItemData : public ItemData {
public:
    enum class SkillType { NONE = 0, MAINSKILL = 1, SUBSKILL1 = 2, SUBSKILL2 = 3, END = 3 };

    SkillType skillType = SkillType::NONE;
    int skillUid = 0;
    std::vector<SkillAdditionalOptionData> skillAdditionalOptionDatas;

    SkillItemData() { itemType = ItemType::NONE; }

    // What OptionOpen answers; the caller charges the price on OPENED only.
    enum OptionOpenResult { OPENED = 0, NOT_ENOUGH_GOLD = 1, NOT_ENOUGH_SOUL = 2, ALREADY_OPENED = 3, RARITY_TOO_LOW = 4 };

    // Copies the skill-book row (the instance id only when the row has one; never rarity or options).
    void SetData(const SkillItemData& row);
    // The extra options as stored with the owned book: "uid_value" entries joined by "/", the
    // value in hundredths of a percent; empty without options.
    std::string GetAdditionalOptionString() const;
    // Replaces the options with those of the stored text; an uid the option table lacks gives an
    // option with no name and no kind. Empty text is a book without options; a piece that is not
    // "uid_value" is logged and left out.
    void SetAdditionalOption(const std::string& optionString);
    // Rolls the extra options when the signed-in profile can pay for them: one for RARE, two for
    // HERO, three for LEGEND, four for MYTH. A book below RARE would get none, so it is refused
    // before anything is paid.
    int OptionOpen();
    // The percent of the character's attack (or life) that the book's "attack" ("hp") options add.
    float GetOptionAtk(float characterAtk) const { return OptionSum("attack") * characterAtk / 100.0f; }
    float GetOptionHp(float characterHp) const { return OptionSum("hp") * characterHp / 100.0f; }

    int GetSkillUid() const { return skillUid; }
    void SetSkillUid(int value) { skillUid = value; }
    SkillType GetSkillType() const { return skillType; }
    void SetSkillType(SkillType value) { skillType = value; }
    std::vector<SkillAdditionalOptionData>& GetSkillAdditionalOptionDatas() { return skillAdditionalOptionDatas; }

private:
    float OptionSum(std::string_view option) const;
};

template <>
struct EnumNames<SkillItemData::SkillType> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "MAINSKILL", "SUBSKILL1", "SUBSKILL2"};
};
