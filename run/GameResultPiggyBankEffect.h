#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

class GameResultUI;

namespace engine {
class TweenScale;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

// The result screen's piggy bank: jewels fly in, then the gauge fills from the stack before the
// run to the stack after it. Built in code when the screen gives no effect.
class GameResultPiggyBankEffect : public engine::Component {
public:
    GameResultUI* gameResultUI = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::TweenScale* iconTweenScale = nullptr;
    // A jewel template's name; empty builds plain jewels.
    std::string jewelObj;
    engine::UILabel* startLabel = nullptr;
    engine::UILabel* goalLabel = nullptr;
    engine::UIProgressBar* gauge = nullptr;
    int effectJewelNum = 10;
    int returnJewel = 0;
    int level = 0;
    int before = 0;
    int after = 0;
    int stackMax = 0;
    int min = 0;
    int max = 0;
    bool gaugeStart = false;
    int gaugeSoundNum = -1;

    void Awake() override;
    // The bank's picture by level, the reward it pays between min and max, the gauge at before.
    void SetInfo(int bankLevel, int stackBefore, int stackAfter, int stackLimit, int rewardMin, int rewardMax);
    // The jewels start flying in.
    void EffectOn();
    // A jewel has arrived; the last one starts the gauge.
    void GoalJewel();

    // The gauge's share of a full bank; an empty limit reads full.
    static float GaugeAt(int stack, int stackLimit);
    // The picture of a bank level.
    static const char* PiggySprite(int bankLevel);

private:
    engine::Routine JewelRoutine();
    engine::Routine GaugeRoutine();
};
