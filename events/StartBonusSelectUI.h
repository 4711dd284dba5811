#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

class PopupObj;
class StartBonusSelectObj;
class StartBonusUI;

// The start bonus's choice page: the equipment of catalog "10002" four to a row, one selected,
// confirmed through a popup.
class StartBonusSelectUI : public engine::Component {
public:
    static constexpr const char* kCatalog = "10002";

    StartBonusUI* startBonusUI = nullptr;
    std::vector<StartBonusSelectObj*> selectObjList;
    engine::GameObject* itemRoot = nullptr;
    engine::UIButton* selectButton = nullptr;
    engine::UISprite* selectButtonSprite = nullptr;
    PopupObj* selectPopupObj = nullptr;
    int selectIndex = -1;

    void Awake() override;
    void UIOn();
    void SetRewardList();
    void SelectItem(int index);
    void SetSelectButton();
    void SelectButtonClick();
    // The confirmation's action: the choice is stored and the wait begins.
    void SelectItem();
    void Close();
};
