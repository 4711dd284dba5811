/*
 * Declares a confirmation popup that finds its widgets on first use, whether that comes from
 * Awake, SetInfo or UIOn.
 */
#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
}
class SkillItemUI;

// The take-apart confirmation with the souls the picked books give.
class DisassemblePopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    SkillItemUI* skillItemUI = nullptr;
    engine::UILabel* numLabel = nullptr;
    // Set by SetInfo, handed over on confirm and then cleared; cancelling leaves it as it was.
    int soulNum = 0;

    void Awake() override { Bind(); }
    void SetInfo(int num);
    void UIOn();
    void UIOff();
    void ConfirmButtonClick();
    void CancelButtonClick() { UIOff(); }

private:
    void Bind();
    bool bound = false;
};
