#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class BingoEventUI;
class EventBingoRewardData;

// What a bingo reward's marker and count slot share: the claimed mark with its pop, the claimable
// mark, and the bubble naming the first reward item.
class BingoRewardMark : public engine::Component {
public:
    BingoEventUI* bingoEventUI = nullptr;
    engine::GameObject* getObj = nullptr;
    engine::GameObject* getableObj = nullptr;
    engine::GameObject* infoObj = nullptr;
    engine::UILabel* infoLabel = nullptr;
    engine::UISprite* infoBgSprite = nullptr;
    std::shared_ptr<EventBingoRewardData> data;
    // How often the claimed mark popped in.
    int pops = 0;

    void SetGetObj(bool on);
    void SetGetableObj(bool on);
    // A claimed reward shows its bubble alone; one not claimable yet shows it and still asks, as a
    // tap on a claimable one does.
    void RewardClick();
    void HideInfo();
    // The marker's or slot's parts under it, made when missing.
    void MakeParts();

protected:
    virtual void Claim() = 0;

private:
    void ShowInfo();
};

// One line's marker beside the board: a row's, a column's or the diagonal's first reward with its
// quantity, claimed by a tap once the line is complete.
class BingoEventRewardObj : public BingoRewardMark {
public:
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* quantityLabel = nullptr;
    // An `EventBingoRewardData::Type` value.
    int rewardType = 0;
    // The line's key less one; 0 for the diagonal.
    int rewardIndex = 0;

    void SetData(std::shared_ptr<EventBingoRewardData> row, int type, int index);
    void Init();
    // What the quantity label shows: patrol hours at today's patrol rates, else the quantity.
    static int ShownQuantity(const std::string& uid, int quantity);

protected:
    void Claim() override;
};
