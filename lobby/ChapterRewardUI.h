#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ChapterRewardButtonObj;
class ChapterRewardData;
class ChapterRewardItemObj;
class LobbyUI;
class TextPopup;

// The chapter reward track on the lobby screen: its box, the claim of the box's reward into the
// items-received popup, the preview of a reward not reached yet and its floating messages.
class ChapterRewardUI : public engine::Component {
public:
    LobbyUI* lobbyUI = nullptr;
    std::vector<ChapterRewardButtonObj*> chapterRewardButtonObjs;
    engine::GameObject* rewardInfoObj = nullptr;
    engine::UISprite* rewardInfoBg = nullptr;
    engine::UILabel* rewardLabel = nullptr;
    std::string chapterRewardItemPrefab = "UI/ChapterRewardItem";
    std::vector<ChapterRewardItemObj*> chapterRewardItemObjList;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    int stage = 0;
    // The last floating message, for the screens and the driver.
    std::string lastTextPopup;

    void SetReward(int stageNumber, int chapterNumber, int clearState);
    // Claims and grants the reward of a stage's chapter; a claim the profile refuses pays nothing.
    void GetReward(int stageNumber, int chapterNumber);
    void ShowRewardInfo(const ChapterRewardData& row);
    void ShowTextPopup(const std::string& message);

private:
    ChapterRewardItemObj* Cell(std::size_t at);
};
