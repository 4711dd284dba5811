#pragma once
#include "lobby/LobbyPanel.h"

#include <vector>

class ShopRandomBoxProductObj;

// The shop panel. Here its opening and closing, what the screen-ratio pass calls, and the random-box
// products that the first-death tutorial presses: the cells of shop rows 103, 102 and 101, each
// opened by its box's key.
class ShopUI : public LobbyPanel {
public:
    std::vector<ShopRandomBoxProductObj*> randomboxProductObjs;

    // Takes the template's random-box products, or makes the three when it has none.
    void Awake() override;
    // Lays the shop's rows out again after the panels were resized.
    void RepositionAll() {}
    // The tab the top bar's currencies open; the tabs' contents are not built yet.
    enum class Tab { NONE, GOLD, JEWEL };
    Tab shownTab = Tab::NONE;
    void GoldTabButtonClick() { shownTab = Tab::GOLD; }
    void JewelTabButtonClick() { shownTab = Tab::JEWEL; }
};
