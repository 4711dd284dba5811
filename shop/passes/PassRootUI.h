#pragma once
#include "lobby/LobbyPanel.h"

#include <array>

class GrowthPackageUI;
class HuntingPassUI;
class StagePassUI;

// The pass root screen: six tab buttons over one content area showing the stage pass page (tabs
// 1 to 3), the growth package page (tabs 1 and 2) or the hunting pass page, with the tabs' red dots.
class PassRootUI : public LobbyPanel {
public:
    enum Button { STAGE1, STAGE2, STAGE3, GROWTH1, GROWTH2, HUNTING1 };

    void Awake() override;
    // Opens on stage pass tab 1, whatever was shown last.
    void UIOn() override;
    // The six tab dots, each page's own tab dot with them.
    bool CheckRedDot() override;
    void StagePassButtonClick();
    void StagePassButtonClick2();
    void StagePassButtonClick3();
    void GrowthPackageButtonClick();
    void GrowthPackageButtonClick2();
    void HuntingPassButtonClick1();
    // Which tab button shows its selected sprite.
    Button Selected() const { return selected; }

    engine::GameObject* passUIRoot = nullptr;
    StagePassUI* stagePassUI = nullptr;
    GrowthPackageUI* growthPackageUI = nullptr;
    HuntingPassUI* huntingPassUI = nullptr;
    std::array<engine::GameObject*, 6> tabButtons{};
    std::array<engine::GameObject*, 6> redDots{};

private:
    void Select(Button button);
    void Show(Button button);
    Button selected = STAGE1;
    bool bound = false;
};
