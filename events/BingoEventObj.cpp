/*
 * Shows one board cell's state and passes its taps to the board by zero-based index, while the
 * label reads index + 1.
 */
#include "events/BingoEventObj.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "events/BingoEventUI.h"

void BingoEventObj::SetNumber() {
    number = index + 1;
    if (numberLabel != nullptr) numberLabel->SetText(std::to_string(number));
}

void BingoEventObj::SetActiveObj(bool on) {
    if (activeObj == nullptr) return;
    // Only a change from hidden to shown counts; repeating true adds nothing.
    if (on && !activeObj->activeSelf()) ++pops;
    activeObj->SetActive(on);
}

void BingoEventObj::SetSelectMode(bool on) {
    if (selectObj != nullptr) selectObj->SetActive(on);
}

void BingoEventObj::ClickObj() {
    if (bingoEventUI != nullptr) bingoEventUI->BingoObjClick(index);
}
