/*
 * Copies option rows, rolls a value and formats it. The roll must come before GetOptionString,
 * which prints the rolled optionValue.
 */
#include "data/SkillAdditionalOptionData.h"

#include "engine/Random.h"

#include <fmt/format.h>

SkillAdditionalOptionData SkillAdditionalOptionData::CopyOf(const SkillAdditionalOptionData* data) {
    SkillAdditionalOptionData copy;
    // The pick range and rolled value are not copied.
    if (data == nullptr) return copy;
    copy.uid = data->uid;
    copy.name = data->name;
    copy.option = data->option;
    copy.probability = data->probability;
    copy.minValue = data->minValue;
    copy.maxValue = data->maxValue;
    copy.devidedValue = data->devidedValue;
    return copy;
}

void SkillAdditionalOptionData::SetRandomOptionValue() {
    // With 100 to 350 in steps of 100 this is 2, so 300 is the highest value; a zero step gives
    // minValue.
    const int steps = devidedValue == 0 ? 0 : (maxValue - minValue) / devidedValue;
    const int k = engine::Random::Global().Range(0, steps + 1);
    optionIntValue = minValue + k * devidedValue;
    // The integer counts hundredths: 250 becomes 2.5 and prints as "2.5%".
    optionValue = static_cast<float>(optionIntValue) / 100.0f;
}

std::string SkillAdditionalOptionData::GetOptionString() const {
    if (option == "attack" || option == "hp" || option == "critical" || option == "dodge") {
        return fmt::format("{} + {}%", name, optionValue);
    }
    return name;
}
