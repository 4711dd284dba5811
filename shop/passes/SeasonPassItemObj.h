#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <memory>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class SeasonPassItemData;
class SeasonPassUI;

// One reward cell on a season pass track: its icon and quantity, a check once claimed, a lock while
// it cannot be claimed and a red dot while it can. A press released before 0.6 s claims it (or says
// why not); a press held that long shows the reward's name; a release after the track was dragged
// does nothing.
class SeasonPassItemObj : public engine::Component {
public:
    // A cell counts as dragged when its world x moved more than this since the press.
    static constexpr float kDragDistance = 0.08f;
    static constexpr float kHoldSeconds = 0.6f;

    // A cell under parent, bound to the panel.
    static SeasonPassItemObj* Create(engine::GameObject* parent, SeasonPassUI* panel);

    void Awake() override { Bind(); }
    void Init(std::shared_ptr<SeasonPassItemData> data);
    void SetButton();
    void SetLock(bool locked);
    void GetButtonClick();
    void GetButtonPress();
    void GetButtonRelease();
    void ShowRewardInfo();
    void SetSeasonPassUI(SeasonPassUI* panel) { seasonPassUI = panel; }
    const std::shared_ptr<SeasonPassItemData>& GetSeasonPassItemData() const { return seasonPassItemData; }
    // The reward is on the charged track and no pass is bought for the current season.
    bool NeedsPass() const;
    bool Locked() const;
    bool RedDot() const;

    SeasonPassUI* seasonPassUI = nullptr;
    std::shared_ptr<SeasonPassItemData> seasonPassItemData;
    engine::UISprite *bgSprite = nullptr, *bgOutlineSprite = nullptr, *iconSprite = nullptr;
    engine::GameObject* boxIconObj = nullptr;
    engine::UISprite *boxIconSprite = nullptr, *boxIconBg = nullptr;
    engine::GameObject* boxIconSFrame = nullptr;
    engine::UILabel* quantityLabel = nullptr;
    engine::GameObject *getButton = nullptr, *lockObj = nullptr, *checkObj = nullptr, *redDotObj = nullptr;
    int level = 0;
    int rarity = 0;
    bool gain = false;
    bool pressed = false;
    float pressTime = 0;
    engine::RoutineHandle pressCoroutine;
    engine::Vector3 pressPosition;

private:
    engine::Routine PressStart();
    void Claim();
    void Bind();
    bool bound = false;
};
