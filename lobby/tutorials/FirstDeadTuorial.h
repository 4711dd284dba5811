#pragma once
#include "lobby/TutorialObj.h"

// The tutorial after the first lost run: its first part on the result screen leads back to the
// lobby, its second part there hands out one key and opens a key box in the shop with it.
class FirstDeadTuorial : public TutorialObj {
public:
    static constexpr const char* kKey = "heroKey";
    // The shop's product the key opens.
    static constexpr int kKeyProduct = 1;

    engine::GameObject* randomBoxButton = nullptr;

    bool CheckTutorial(TutoCheck check) override;
    void TutorialOn(int index, float delay) override;
    void TutorialOff(int index, int skip) override;
    // No clear record: the profile's firstDead keeps its progress.
    void ClearTutorial() override;
    void BuildParts() override;
};
