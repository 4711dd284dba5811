#pragma once
#include "engine/Component.h"
#include "events/EventAchievementData.h"

#include <string>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
}  // namespace engine

// What the coin event's and the seven-day event's mission rows share: the description, the
// counter with its bar, and the claim button that turns into the claimed marker.
class EventMissionObj : public engine::Component {
public:
    engine::UILabel* explainLabel = nullptr;
    engine::UIProgressBar* countProgressBar = nullptr;
    engine::UILabel* countLabel = nullptr;
    engine::UIButton* getButton = nullptr;
    engine::UILabel* getButtonLabel = nullptr;
    engine::GameObject* clearedButtonObj = nullptr;
    engine::GameObject* redDot = nullptr;
    // The counter last shown, claimed, and the counter at its target.
    int count = 0;
    bool clear = false;
    bool checkCount = false;

    void Awake() override { Bind(); }
    void SetCount(int shown, bool claimed);
    void SetClear();
    bool GetClear() const { return clear; }
    bool GetCheckCount() const { return checkCount; }
    virtual void GetButtonClick() = 0;

    // The rarity word of a GETRARITYEQUIPMENT target (1 common to 6 myth), "" for others.
    static std::string RarityWord(int rarity);

protected:
    // Draws a new row's description and empty counter.
    void Describe(const std::string& explain, EventAchievementData::ClearCondition condition, int target);
    void Bind();
    EventAchievementData::ClearCondition condition = EventAchievementData::ClearCondition::NONE;
    int target = 0;

private:
    bool bound = false;
};
