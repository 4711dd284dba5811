#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LobbyUI;

// The lobby's main-quest banner: the current step of the main chain with its progress and reward.
// A tap claims a finished step through the lobby's grant, or opens the screen where an unfinished
// one is done.
class MainQuestUI : public engine::Component {
public:
    LobbyUI* lobbyUI = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::UILabel* countLabel = nullptr;
    engine::UISprite* rewardIconSprite = nullptr;
    engine::UILabel* rewardNumLabel = nullptr;
    // The reward's rarity frame.
    engine::UISprite* bgSprite = nullptr;
    // The equipment-slot badge of an equipment reward.
    engine::GameObject* partIconObj = nullptr;
    engine::UISprite* partIconSprite = nullptr;
    // The relic badge.
    engine::GameObject* sObj = nullptr;
    // The finished step's highlight.
    engine::GameObject* completeEffectObj = nullptr;
    // The chain's finished look.
    engine::GameObject* finishObj = nullptr;
    engine::GameObject* allClearObj = nullptr;
    // The row the banner shows.
    int questUID = 0;

    // Redraws the banner from the profile.
    void SetMainQuest();
    void ClickQuest();
    void ForcedBuy() { ClickQuest(); }

    // What the last tap did, for the screens and the driver: "claimed", "refused" (no room for its
    // equipment, or the grant's record busy), "opened" (a screen for an unfinished step), "none".
    std::string lastTap;
    // The screen the last unfinished tap opened ("shop", "seasonPass", "randomBox", ...), "" for none.
    std::string lastRoute;

    // The progress text of a step: conditions reached once read as one of one.
    static std::string CountText(int condition, int count, int clearNum);

private:
    void ShowFinished(bool allClear);
    void OpenRoute(int condition);
};
