#pragma once
#include <string>

// An extra option of a skill book: a row of the option table with its pick weight, and, on a
// book, the rolled copy of that row with its value.
class SkillAdditionalOptionData {
public:
    int uid = 0;
    std::string name;
    std::string option;
    int probability = 0;
    int minValue = 0;
    int maxValue = 0;
    int devidedValue = 0;
    int pMin = 0;
    int pMax = 0;
    float optionValue = 0;
    int optionIntValue = 0;

    // A fresh copy of a row for rolling; a missing row (an id the table lacks) gives an empty option.
    static SkillAdditionalOptionData CopyOf(const SkillAdditionalOptionData* data);

    void SetProbabilityRange(int min) {
        pMin = min;
        pMax = min + probability - 1;
    }
    bool CheckRandomSelect(int select) const { return pMin <= select && select <= pMax; }

    // One of minValue, minValue + step, ... up to the last whole step within maxValue.
    void SetRandomOptionValue();
    std::string GetOptionString() const;

    int GetUid() const { return uid; }
    void SetUid(int value) { uid = value; }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& GetOption() const { return option; }
    void SetOption(std::string value) { option = std::move(value); }
    int GetProbability() const { return probability; }
    void SetProbability(int value) { probability = value; }
    int GetMinValue() const { return minValue; }
    void SetMinValue(int value) { minValue = value; }
    int GetMaxValue() const { return maxValue; }
    void SetMaxValue(int value) { maxValue = value; }
    int GetDevidedValue() const { return devidedValue; }
    void SetDevidedValue(int value) { devidedValue = value; }
    int GetPMin() const { return pMin; }
    void SetPMin(int value) { pMin = value; }
    int GetPMax() const { return pMax; }
    void SetPMax(int value) { pMax = value; }
    float GetOptionValue() const { return optionValue; }
    void SetOptionValue(float value) { optionValue = value; }
    int GetOptionIntValue() const { return optionIntValue; }
    void SetOptionIntValue(int value) { optionIntValue = value; }
};
