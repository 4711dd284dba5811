#pragma once
#include "engine/Routine.h"
#include "lobby/LobbyPanel.h"

#include <string>
#include <vector>

class InfiniteModeRankUI;
class InfiniteModeRewardObj;
class SpriteAnimation_UI;

namespace engine {
class Animator;
class UILabel;
class UIPanel;
}  // namespace engine

// The infinite-mode screen: the best distance, the character running and dashing over a scrolling
// scene, the distance rewards, the ranking and the play button that starts an infinite run.
class InfiniteModeUI : public LobbyPanel {
public:
    InfiniteModeRankUI* infiniteModeRankUI = nullptr;
    engine::UILabel* distanceLabel = nullptr;
    engine::GameObject* infoObj = nullptr;
    engine::GameObject* playerObj = nullptr;
    engine::Animator* playerAnimator = nullptr;
    SpriteAnimation_UI* effectAnimation = nullptr;
    // The scene's layers, each a list of pieces: the ground and three backgrounds, far last.
    std::vector<engine::GameObject*> block, bg1, bg2, bg3;
    std::string rewardPrefab = "UI/InfiniteModeRewardObj";
    engine::UIPanel* rewardPanel = nullptr;
    engine::GameObject* rewardGrid = nullptr;
    std::vector<InfiniteModeRewardObj*> infiniteModeRewardList;
    engine::RoutineHandle dashCoroutine;
    engine::RoutineHandle moveCoroutine;
    // Units a second.
    float blockMoveSpeed1 = 300, bgMoveSpeed1 = 200, bgMoveSpeed2 = 100, bgMoveSpeed3 = 50;
    // A piece left of this goes round to the right end of its layer.
    float bgMoveEnd = -1328;

    // Takes or makes the parts (also before its first activation).
    void Awake() override;
    void MakeParts();
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    void RankButtonClick();
    // Starts an infinite run (the lobby's starter).
    void PlayButtonClick();
    void InfoObjOn();
    void InfoObjOff();
    // A distance reward of the listed group is reached and not taken.
    bool CheckRedDot() override;
    // The reward list scrolled to its first waiting reward.
    void MoveRewardPosition();
    // The lobby's infinite-mode ranking; none outside the lobby or before its panel is made.
    static InfiniteModeRankUI* LobbyRanking();

    static constexpr int kListedMode = 1;

private:
    void CreateRewardList();
    void SetSpeeds(float ground, float near, float middle, float far);
    void StartAnimation();
    engine::Routine Dash();
    engine::Routine Scroll();
    bool partsMade = false;
};
