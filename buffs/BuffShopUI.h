#pragma once
#include "data/OrderedDic.h"
#include "engine/Action.h"
#include "engine/Component.h"

#include <array>
#include <memory>
#include <vector>

class BuffSelectPopupObj;
class BuffShopButton;
class BuffShopMultiButton;
class GameUI;
class StageBuffData;

namespace engine {
class GameObject;
class TweenAlpha;
class UIButton;
class UILabel;
}

// The buff shop shown between maps. It stops the run while open and deals stage buffs drawn by
// weight from a pool built once per run: buffs at their stack cap leave it and the masters join
// it when their ingredients are owned. Picks cost nothing; free picks and affordable in-run
// levels bring further deals. Closing it lets the run go on and then runs the close action its
// opener gave.
class BuffShopUI : public engine::Component {
public:
    // The offers stand at these x on a deal of three, or of two.
    static constexpr std::array<float, 3> kThreeOfferX{-539, 0, 539};
    static constexpr std::array<float, 2> kTwoOfferX{-269.5f, 269.5f};
    static constexpr int kOffers = 3;
    static constexpr int kMultiOffers = 10;
    // The ten-offer pick asks for this many.
    static constexpr int kMultiPicks = 3;
    static constexpr int kPanelDepth = 25;
    // The infinite mode's cover before a new level's shop, played on real time: the run stands
    // at time scale 0 while the shop is open.
    static constexpr float kFadeSeconds = 0.5f;

    // The panel: open means shown.
    engine::GameObject* ui = nullptr;
    // The deal of three offers and the deal of ten.
    engine::GameObject* selectUI = nullptr;
    engine::GameObject* multiSelectUI = nullptr;
    std::array<engine::GameObject*, 3> rewardBuffButtons{};
    std::array<BuffShopButton*, 3> offerButtons{};
    std::vector<BuffShopMultiButton*> buffShopMultiButtonList;
    engine::GameObject* pauseButtonObj = nullptr;
    engine::UIButton* resetButton = nullptr;
    engine::UILabel* resetLabel1 = nullptr;
    engine::UIButton* closeButton = nullptr;
    BuffSelectPopupObj* buffSelectPopup = nullptr;
    engine::GameObject* fadeOutObj = nullptr;
    engine::TweenAlpha* fadeOutTween = nullptr;
    engine::GameObject* fadeInObj = nullptr;
    engine::TweenAlpha* fadeInTween = nullptr;
    // The in-run screen that owns the shop; set by the screen on creation.
    GameUI* gameUI = nullptr;

    // The current deal's offers, none where a place shows nothing.
    std::vector<std::shared_ptr<StageBuffData>> stageBuffs;
    // A pick of the current deal is taken: further taps are ignored.
    bool getBuff = false;
    // The current deal was opened free (a revival's, or any ten-offer deal).
    bool free = false;
    // Free picks owed in this opening, the current deal's pick included.
    int freeCount = 0;
    // The current weight raises of NORMAL rows and of all other rows.
    int normalUp = 0;
    int rareUp = 0;
    // The rerolls per run the profile's ability gives, and those left; set when the character is set up.
    int abilityResetMaxCount = 0;
    int abilityResetCount = 0;
    // Deals made in this run.
    int getBuffCount = 0;
    // The offer picked last, for the infinite mode's fade.
    int selectIndex = 0;
    bool rareUpBuff = false;
    // The pool: copies of stage rows by uid, and the same as a weighted list.
    RowDic<int, StageBuffData> shopBuffDic;
    std::vector<std::shared_ptr<StageBuffData>> shopBuffProbabilityList;
    // Offers chosen so far in the ten-offer pick, in the order chosen.
    std::vector<int> multiSelectIndexList;
    std::vector<std::shared_ptr<StageBuffData>> buffList;
    // Picks made in stop shops in this run.
    int buyCount = 0;
    // Open as a shop (a shop stop), not as a free pick.
    bool shopOn = false;

    void Awake() override;

    void SetStageBuffDic();
    void SetStageBuffProbabilityDic(int normalUp, int rareUp);
    // One deal of offers.
    void SetBuff(bool free);
    // Ten free offers, of which three are taken.
    void SetMultiBuff();
    // Lays the deal out for 3 offers, or for 2 with the third hidden.
    void SetBuffNum(int num);
    void SetFreeCount(int count) { freeCount = count; }
    // One acceptable weighted draw for offer place `index`; none when no acceptable row of weight
    // above 0 is left.
    std::shared_ptr<StageBuffData> GetRandomBuff(int index);
    // One weighted draw; none over an empty range.
    std::shared_ptr<StageBuffData> GetRandomShopBuffData_Probability();
    void GetBuff(int index, bool free);
    // The pick animation has ended: the next deal, or the close.
    void SelectEnd(int index);
    void SelectMultiBuff(int index);
    void ConfirmMultiBuff();
    void CancelMultiBuff();
    // The pool after a buff was gained: capped buffs leave, masters join.
    void RefreshBuffList(int getBuffUid);
    void SetResetButton();
    void ResetButtonClick();
    // Opens the shop and keeps the action to run once it has closed. In infinite mode past the
    // first cleared level a paid shop opens behind the cover that changes the background.
    void UIOn(const engine::Action& closeAction);
    // The cover has come down: the shop shows; a paid one puts the new level's background and
    // tiles in place.
    void FinishFadeOut();
    // The cover after a pick in infinite mode has lifted: the run goes on.
    void FinishFadeIn();
    // Closes the shop: the run goes on, then the kept close action runs once.
    void UIOff();
    // No pick: the shop closes.
    void CloseButtonClick();
    // The shop's own pause: the pause panel over the shop, leaving the run stopped as it is.
    void PauseButtonClick();
    // Shown, or coming up behind the cover.
    bool IsOpen() const;
    // The uids on offer in the current deal, in place order (0 for a hidden place).
    std::vector<int> DealUids() const;

private:
    bool Acceptable(const StageBuffData& row, int index) const;
    bool OwnedAtCap(int uid) const;
    bool Owns(int uid) const;
    bool MasterCanJoin(int master) const;
    // Tells the run what this deal offers.
    void ReportDeal(bool multi) const;
    // Hides the places with nothing on offer.
    bool ShowOffers(int places);
    // Not one offer in the deal's places.
    bool NothingOnOffer() const;
    // Every deal the open shop makes, the first as it opens, closes it as the close button does
    // when it offers nothing, or the run would wait at time scale 0 behind an empty panel.
    void CloseIfNothingOnOffer();
    void GiveToRun(const StageBuffData& row) const;
    void ShowBuffInfo(const std::shared_ptr<StageBuffData>& row) const;

    engine::Action closeAction;
    bool poolBuilt = false;
    int dealPlaces = kOffers;
};
