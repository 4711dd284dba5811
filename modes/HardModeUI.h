#pragma once
#include "modes/StageRowPanel.h"

#include <set>
#include <string>
#include <vector>

#include "modes/RewardLines.h"

class HardListObj;

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The hard-mode screen: the hard stages in the snapping row, one open after another; its play button
// starts the centred one, and each cleared hard stage pays its reward once.
class HardModeUI : public StageRowPanel {
public:
    // The centred hard stage and the stage last under the centre during a drag.
    int& nowHardStage = nowStage;
    int& tempHardStage = tempStage;
    engine::GameObject* infoUIObj = nullptr;
    engine::UILabel* infoLabel = nullptr;
    engine::UISprite* infoBGSprite = nullptr;
    engine::UISprite* BGSprite = nullptr;
    engine::GameObject* infoTitleObj = nullptr;
    engine::GameObject* infoCloseButton = nullptr;

    HardModeUI();
    // Also takes the information panel and its button.
    void Awake() override;
    // Opens on the player's hard stage, the last one once every hard stage is cleared.
    void UIOn() override;
    // A reward waits: some hard stage is cleared and not paid.
    bool CheckRedDot() override;
    void PlayButtonClick();
    void GetReward(int stage);
    void InfoUIOn();
    void InfoUIOff();
    HardListObj* Cell(int stage) const;

    // The grant lines of a hard stage's rewards.
    static RewardLines GetRewardLines(int stage);

protected:
    std::vector<std::shared_ptr<StageData>> Rows() const override;
    int OpenStage() const override;
    std::string ButtonName() const override { return "PlayButton"; }
    void ButtonClick() override { PlayButtonClick(); }
    float AwayScale() const override { return 0; }
    StageListObj* AddCell(engine::GameObject* object) override;

private:
    // Stages whose grant waits for the grant record, where a second tap would pay twice; an opening
    // forgets them, so a grant refused meanwhile can be asked again.
    std::set<int> waitingRewards;
    void Toast(const std::string& code);
};
