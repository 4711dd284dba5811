#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PassLadderUI;

// One reward cell of a pass ladder page: its icon (a box on its rarity frame), quantity, lock,
// check and red dot; a tap claims it or says why not.
class PassRewardObj : public engine::Component {
public:
    static PassRewardObj* Create(engine::GameObject* parent, PassLadderUI* page);
    void Awake() override { Bind(); }
    // The reward of a row's track (1 free, 2 first bought, 3 second bought) on a tab.
    void Init(int tab, int rowUid, int track);
    void SetButton();
    void SetLock(bool locked);
    void GetButtonClick();
    bool Locked() const;
    bool RedDot() const;

    PassLadderUI* page = nullptr;
    engine::UISprite *bgSprite = nullptr, *bgOutlineSprite = nullptr, *iconSprite = nullptr;
    engine::GameObject* boxIconObj = nullptr;
    engine::UISprite* boxIconSprite = nullptr;
    engine::UISprite* boxIconBg = nullptr;
    engine::GameObject* boxIconSFrame = nullptr;
    engine::UILabel* quantityLabel = nullptr;
    engine::GameObject *getButton = nullptr, *lockObj = nullptr, *checkObj = nullptr, *redDotObj = nullptr;
    int tab = 0;
    int rowUid = 0;
    int threshold = 0;
    int rewardType = 0;
    bool gain = false;

private:
    void Bind();
    bool bound = false;
};
