/*
 * Shows how many souls a disassembly yields and passes that number on when the player confirms.
 * SetInfo stores and displays the amount, UIOn shows the popup, and the confirm button sends the
 * stored amount to the skill item screen before closing. SetInfo has to run before a confirmation,
 * because confirming resets the amount to zero.
 */
#include "equipment/DisassemblePopup.h"

#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "equipment/SkillItemUI.h"

#include <string>

// The flag makes repeated calls harmless: a second pass would add the click handlers again, and
// one press would then run them twice.
void DisassemblePopup::Bind() {
    if (bound) return;
    bound = true;
    ui = gameObject();
    numLabel = engine::FindChildComponent<engine::UILabel>(ui, "Num");
    if (auto* confirm = engine::FindChildComponent<engine::UIButton>(ui, "ConfirmButton")) {
        confirm->onClick.Add(engine::Action::Of(this, &DisassemblePopup::ConfirmButtonClick));
    }
    if (auto* cancel = engine::FindChildComponent<engine::UIButton>(ui, "CancelButton")) {
        cancel->onClick.Add(engine::Action::Of(this, &DisassemblePopup::CancelButtonClick));
    }
}

void DisassemblePopup::SetInfo(int num) {
    Bind();
    soulNum = num;
    if (numLabel != nullptr) numLabel->SetText("× " + std::to_string(num));
}

void DisassemblePopup::UIOn() {
    Bind();
    gameObject()->SetActive(true);
}

void DisassemblePopup::UIOff() { gameObject()->SetActive(false); }

void DisassemblePopup::ConfirmButtonClick() {
    if (skillItemUI != nullptr) skillItemUI->Disassemble(soulNum);
    UIOff();
    soulNum = 0;
}
