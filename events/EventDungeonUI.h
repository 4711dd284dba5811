#pragma once
#include "lobby/LobbyPanel.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class Timer;

// The event dungeon entry: while a dungeon cycle event runs, the day's doubled gold or scroll
// dungeon runs left and the start of one.
class EventDungeonUI : public LobbyPanel {
public:
    engine::UILabel* nameLabel = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* remainLabel = nullptr;
    engine::UILabel* eventInfoLabel = nullptr;
    Timer* timer = nullptr;
    // 0 none, 1 gold dungeon, 2 scroll dungeon.
    int dungeonType = 0;

    void Awake() override;
    void UIOn() override;
    void SetData(int type);
    void GoButtonClick();
    // The doubled runs left today: the event's limit less those used, never below 0.
    static int Remaining(int limit, int used);
};
