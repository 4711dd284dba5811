#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
}  // namespace engine

class BingoEventUI;

// One numbered cell of the bingo board: its marked look and the highlight the draw and the pick use.
class BingoEventObj : public engine::Component {
public:
    BingoEventUI* bingoEventUI = nullptr;
    engine::UILabel* numberLabel = nullptr;
    engine::GameObject* activeObj = nullptr;
    engine::GameObject* selectObj = nullptr;
    int index = 0;
    int number = 1;
    // The marked look popped in: how often the pop played.
    int pops = 0;

    void SetIndex(int at) { index = at; }
    void SetNumber();
    void SetActiveObj(bool on);
    void SetSelectMode(bool on);
    void ClickObj();
};
