#pragma once
#include "lobby/LobbyPanel.h"
#include "lobby/TapOrHoldCell.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class UILabel;
}

class EquipmentData;
class FirstBuyPackageUI;
class InvenItemInfoObj;
class PackageData;

// One reward of the first-buy popup: an item with its count, or an equipment item whose details a
// tap or a 0.6 s hold shows.
class FirstBuyPackageRewardObj : public TapOrHoldCell {
public:
    static constexpr int kIconSide = 120;

    void Awake() override { Bind(); }
    void SetItem(const std::string& icon, int rarity, int num);
    void SetEquipment(const EquipmentData& equipData);
    void RewardClick();
    void InfoOn() override;

    InvenItemInfoObj* itemObj = nullptr;
    std::shared_ptr<EquipmentData> equipmentData;
    bool equipment = false;

private:
    void Tapped() override { RewardClick(); }
    void Bind();
    bool bound = false;
};

// The bonus of the first real-money purchase (package "firstBuyPackage"): before any purchase its
// button leads to the shop's jewel tab; after one it claims the bonus once, its equipment made in
// one recorded grant under the first-buy reason.
class FirstBuyPackageUI : public LobbyPanel {
public:
    static constexpr const char* kPackage = "firstBuyPackage";

    void Awake() override;
    void UIOn() override;
    // Fills the three cells: equipment line 0, item lines 0 and 1.
    void Init() override;
    void BuyButtonClick();

    engine::UILabel* buyButtonLabel = nullptr;
    std::array<FirstBuyPackageRewardObj*, 3> rewardObjs{};
    std::shared_ptr<const PackageData> firstBuyPackageData;
    bool init = false;

private:
    // In the grant record's turn: the bonus taken, its currencies paid, its equipment sent.
    void Claim();
    void Bind();
    bool bound = false;
};
