#pragma once
#include "lobby/LobbyPanel.h"
#include "shop/passes/PassLadder.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PassLevelObj;
class PassRewardObj;
class PassRootUI;

// A page of pass ladders under the pass root screen, one tab per ladder: a strip of columns, one per
// row, with the row's threshold marker and its reward cells on three tracks, the buy buttons of the
// two bought tracks, the open marker at the last open row and the tab's red dot. The growth
// packages, the hunting pass and the stage pass are its three kinds.
class PassLadderUI : public LobbyPanel {
public:
    static constexpr int kColumnWidth = 300;

    // A tab's parts and cells.
    struct Tab {
        engine::GameObject* page = nullptr;
        engine::GameObject* tabButton = nullptr;
        engine::GameObject* tabRedDot = nullptr;
        std::array<engine::GameObject*, 3> trackRoots{};
        engine::GameObject* levelObjRoot = nullptr;
        engine::UISprite* itemGridBGSprite = nullptr;
        std::array<engine::UISprite*, 2> unchargedBGSprites{};
        std::array<engine::GameObject*, 2> buyButtons{};
        std::array<engine::GameObject*, 2> activeButtons{};
        std::array<engine::UILabel*, 2> priceLabels{};
        engine::GameObject* levelOpenBGObj = nullptr;
        std::map<int, PassLevelObj*> levelObjs;
        std::array<std::map<int, PassRewardObj*>, 3> cells;
        int openIndex = -1;
    };

    void Init() override;
    void UIOn() override;
    void UIOff() override;
    // Any tab with a reward to claim.
    bool CheckRedDot() override;
    // A tab's reward waits; shown on its tab button's dot.
    bool CheckTabRedDot(int tab);
    void TabButtonClick(int tab);
    void CreateProduct();
    void RefreshReward();
    void SetOpenLevel();
    void SetGradationBG();
    // A bought track's buy button: its product, unless bought already.
    void BuyButtonClick(int tab, int track);
    // Its product was bought: the track opens and its reached rows light their dots; nothing is
    // granted.
    void BuySuccess(int tab, int track);
    // A cell's tap: the checks in order (purchase, threshold, claimed), each with its toast, then
    // the claim.
    void ClaimCell(PassRewardObj& cell);

    std::vector<PassLadder> ladders;
    std::vector<Tab> tabs;
    PassRootUI* passRootUI = nullptr;
    engine::GameObject* blockObj = nullptr;
    // The text code of the last toast, for the driver's lines and the tests.
    std::string lastTextPopup;

protected:
    virtual std::vector<PassLadder> MakeLadders() const = 0;
    // The toasts of a refused claim: not bought, threshold not reached, taken already.
    virtual std::array<const char*, 3> ClaimMessages() const = 0;
    // The tab labels' text code.
    virtual const char* TabName() const = 0;
    // The page lays itself out again on opening when the progress its rule reads has grown.
    virtual bool ProgressGrew() { return false; }
    // Which cells of a track a purchase unlocks: its open rows.
    virtual bool OpensOnPurchase(const PassLadder& ladder, const PassLadder::Rung& rung) const { return ladder.Open(rung); }
    // The growth page puts its close on the lobby's back key; the others leave it to the root.
    virtual bool TakesBackKey() const { return false; }

private:
    void Layout(bool reuse);
    void Bind();
    bool bound = false;
};
