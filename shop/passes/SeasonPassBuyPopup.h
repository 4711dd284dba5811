#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

#include <string>

namespace engine {
class UILabel;
}

class SeasonPassUI;

// The purchase popup of the season pass: pass 1 (product 2012) and pass 2 (2013, or 2014 as the
// upgrade once pass 1 is bought this season), each after the check that no other device signed in.
class SeasonPassBuyPopup : public engine::Component {
public:
    static constexpr int kPass1 = 2012;
    static constexpr int kPass2 = 2013;
    static constexpr int kPass2Upgrade = 2014;

    void Awake() override { Bind(); }
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    void SetBuyButtonPriceLabel();
    void BuyButton1Click();
    void BuyButton2Click();
    void BuyPass1();
    void BuyPass2();
    void CheckLoginFail();
    // The time left until end, in whole days, else hours, else minutes; empty once it has passed.
    static std::string RemainText(engine::DateTime now, engine::DateTime end);
    // The pass bought for the current season: 0, 1 or 2.
    static int BoughtPass();

    SeasonPassUI* seasonPassUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject *BuyButton1 = nullptr, *BuyButton2 = nullptr, *BuyButton1Off = nullptr, *BuyButton2Off = nullptr;
    engine::UILabel *BuyButton1Label = nullptr, *BuyButton2Label = nullptr, *seasonEndLabel = nullptr;
    engine::GameObject* blockObj = nullptr;

private:
    // Runs buy unless another device signed in since; the block covers the popup meanwhile.
    void CheckLogin(void (SeasonPassBuyPopup::*buy)());
    void Buy(int product, void (SeasonPassUI::*success)());
    void Bind();
    bool bound = false;
};
