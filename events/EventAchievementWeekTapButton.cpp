/*
 * Runs one day tab of the panel: it shows the day, its lock and its red dot, and passes a click on
 * to the panel. Init has to come first, since it supplies the owner and the parts, and SetUnlock
 * has to precede SetSelect, which ignores a locked tab.
 */
#include "events/EventAchievementWeekTapButton.h"

#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/EventAchievementWeekUI.h"
#include "lobby/PanelParts.h"

void EventAchievementWeekTapButton::Init(EventAchievementWeekUI* owner, int tabDay) {
    eventAchievementWeekUI = owner;
    day = tabDay;
    engine::GameObject* root = gameObject();
    if (button == nullptr) {
        engine::TakeOrAdd<engine::UISprite>(root);
        if (root->GetComponent<engine::UIBoxCollider>() == nullptr) root->AddComponent<engine::UIBoxCollider>();
        button = engine::TakeOrAdd<engine::UIButton>(root);
        // The handler is added only along with the button, so a repeated Init does not make one
        // click count twice.
        button->onClick.Add(engine::Action::Of(this, &EventAchievementWeekTapButton::ButtonClick));
    }
    if (buttonLabel == nullptr) buttonLabel = lobbyparts::Widget<engine::UILabel>(root, "Label");
    if (lockObj == nullptr) lockObj = lobbyparts::Child(root, "Lock");
    if (redDot == nullptr) redDot = lobbyparts::Child(root, "RedDot", {50, 30, 0});
    engine::SetText(buttonLabel, MultiString::Format(MultiString::Text("word_days"), {std::to_string(day)}));
}

void EventAchievementWeekTapButton::ButtonClick() {
    if (unlock && eventAchievementWeekUI != nullptr) eventAchievementWeekUI->DayTapButtonClick(day);
}

void EventAchievementWeekTapButton::SetUnlock(bool on) {
    unlock = on;
    engine::Show(lockObj, !unlock);
}

void EventAchievementWeekTapButton::SetSelect(bool selected) {
    // A locked tab keeps its current sprite, even when the panel clears every selection.
    if (!unlock || button == nullptr) return;
    button->SetNormalSprite(selected ? "equipment_btn_02" : "equipment_btn_01");
}

void EventAchievementWeekTapButton::SetRedDotOn(bool on) { engine::Show(redDot, on); }
