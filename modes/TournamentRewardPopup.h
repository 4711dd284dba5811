#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"
#include "modes/TournamentRewardData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UIScrollView;
}  // namespace engine
class InvenItemInfoObj;
class InvenItemData;
class TournamentUI;

// One item slot of a reward row: the item icon with its count; a tap names the item in the
// popup's bubble.
class TournamentRewardItem : public engine::Component {
public:
    InvenItemInfoObj* icon = nullptr;
    std::string uid;
    std::string nameCode;
    // The owning row's bubble, given the item's name and the slot's position in the row.
    std::function<void(const std::string&, engine::Vector3)> showInfo;

    void MakeParts();
    void SetData(const InvenItemData& item, int count);
    void ClickItem();
};

// What the two kinds of reward row share: the items of a reward row, centred 110 apart.
class TournamentRewardRow : public engine::Component {
public:
    static constexpr std::size_t kSlots = 4;
    const TournamentRewardData* data = nullptr;
    std::array<TournamentRewardItem*, kSlots> itemsObj{};

    void MakeItems();
    void ShowItems(const TournamentRewardData& row);
    // The x of slot i of n items.
    static float SlotX(std::size_t i, std::size_t n) { return 55.0f - 55.0f * static_cast<float>(n) + 110.0f * static_cast<float>(i); }
};

// A rank row: the bracket ("4~10", or 1 alone) and its items.
class TournamentRankRewardObj : public TournamentRewardRow {
public:
    engine::UILabel* rankLabel = nullptr;
    void MakeParts();
    void Init(const TournamentRewardData& row);
    static std::string RankText(int minRank, int maxRank, const std::string& kept);
};

// A tier row: the tier's icon, its items and its claim button.
class TournamentTierRewardObj : public TournamentRewardRow {
public:
    engine::UISprite* tierSprite = nullptr;
    engine::UISprite* getButton = nullptr;
    engine::UILabel* getButtonLabel = nullptr;
    engine::GameObject* checkObj = nullptr;
    engine::GameObject* redDot = nullptr;
    TournamentUI* tournamentUI = nullptr;

    void MakeParts();
    void Init(const TournamentRewardData& row);
    void SetButton();
    bool CheckRedDot();
    // Claims the tier's reward once the tier is reached, through the lobby's claim grant.
    void GetButtonClick();
    int Tier() const;
};

// The tournament's reward popup: the rank rewards of the player's tier this season and the tier
// rewards of the four tiers with their claims.
class TournamentRewardPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    TournamentUI* tournamentUI = nullptr;
    engine::UISprite* rankRewardButton = nullptr;
    engine::UISprite* tierRewardButton = nullptr;
    engine::GameObject* rewardRankObj = nullptr;
    engine::GameObject* rewardTierObj = nullptr;
    engine::UIScrollView* rankRewardPanel = nullptr;
    engine::GameObject* rankRewardGrid = nullptr;
    std::vector<TournamentRankRewardObj*> rankRewardList;
    // The tier whose rank rows are built; 0 none.
    int setRankReward = 0;
    engine::UIScrollView* tierRewardPanel = nullptr;
    engine::GameObject* tierRewardGrid = nullptr;
    std::vector<TournamentTierRewardObj*> tierRewardList;
    engine::GameObject* tierRewardRedDot = nullptr;
    engine::GameObject* infoObj = nullptr;
    engine::UISprite* infoBg = nullptr;
    engine::UILabel* infoLabel = nullptr;
    // The tier rewards claimed, in order, for the screens and the driver.
    struct Claim {
        int tier = 0;
        GrantLines lines;
    };
    std::vector<Claim> claims;

    static const char* TierSprite(int tier);

    void MakeParts();
    void UIOn();
    void UIOff();
    void RankRewardButtonClick();
    void TierRewardButtonClick();
    void SetRankReward();
    void SetTierReward();
    void SetReward();
    bool CheckRedDot();
    void ShowRankRewardItemInfo(const std::string& text, engine::Vector3 at);
    void ShowItemInfo(const std::string& text, engine::Vector3 at);

private:
    bool partsMade = false;
};
