#pragma once
#include "engine/Component.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemData.h"

class InfiniteModeRewardData;
class InfiniteModeUI;
class InvenItemInfoObj;

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

// A distance reward of the infinite-mode screen: its mark, up to three items, and the button that
// takes it once the best distance has reached the mark.
class InfiniteModeRewardObj : public engine::Component {
public:
    InfiniteModeUI* infiniteModeUI = nullptr;
    std::shared_ptr<InfiniteModeRewardData> data;
    engine::UILabel* scoreLabel = nullptr;
    engine::UISprite* itemBGSprite = nullptr;
    std::array<InvenItemInfoObj*, 3> itemObj{};
    engine::UIButton* getButton = nullptr;
    engine::GameObject* getCheckObj = nullptr;
    engine::GameObject* redDotObj = nullptr;
    // The triples read from the reward text, named or not.
    int shownRewards = 0;
    // A grant that waits for the grant record, where a second tap would pay twice; the screen's
    // opening clears it, so a grant refused meanwhile can be asked again.
    bool claiming = false;

    void SetData(std::shared_ptr<InfiniteModeRewardData> row);
    void SetGetButton();
    // The best distance has reached the mark and the reward is not taken.
    bool CheckRemainReward() const;
    void GetButtonClick();

    // A reward text's (uid, rarity, count) triples, at most three; "-" has none.
    struct Triple {
        std::string uid;
        int rarity = 0;
        int count = 0;
    };
    static std::vector<Triple> Triples(const std::string& rewardString);

private:
    void Bind();
    bool bound = false;
};
