/*
 * Draws one mission row and keeps the two flags that ByState groups rows by. Describe comes first,
 * because SetCount measures against the condition and target it stores. SetCount then fills the
 * counter and bar and picks between the claim button and the claimed marker, while SetClear marks
 * the row claimed without a new counter. All three bind the widgets first, so a row can be filled
 * before Awake has run.
 */
#include "events/EventMissionObj.h"

#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"

#include <algorithm>

namespace {

using Condition = EventAchievementData::ClearCondition;

// A GETRARITYEQUIPMENT target is a rarity grade, not an amount, so the counter is out of 1: target
// 4 reads "0 / 1", not "0 / 4".
std::string CounterText(Condition condition, int shown, int target) {
    if (condition == Condition::GETRARITYEQUIPMENT) return std::to_string(shown) + " / 1";
    return std::to_string(shown) + " / " + std::to_string(target);
}

}  // namespace

std::string EventMissionObj::RarityWord(int rarity) {
    switch (rarity) {
        case 1: return MultiString::Text("word_rarity_common");
        case 2: return MultiString::Text("word_rarity_uncommon");
        case 3: return MultiString::Text("word_rarity_rare");
        case 4: return MultiString::Text("word_rarity_hero");
        case 5: return MultiString::Text("word_rarity_legend");
        case 6: return MultiString::Text("word_rarity_myth");
        default: return "";
    }
}

// A row made under a closed panel is drawn before it wakes.
void EventMissionObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    // Only fields that are still null are filled, so a widget assigned beforehand is kept.
    if (explainLabel == nullptr) explainLabel = Widget<engine::UILabel>(root, "Explain", {-250, 30, 0});
    if (countProgressBar == nullptr) countProgressBar = Widget<engine::UIProgressBar>(root, "CountBar", {-250, -30, 0});
    if (countLabel == nullptr) countLabel = Widget<engine::UILabel>(root, "Count", {-250, -30, 0});
    // The button has to exist before its label and red dot, which are placed under its object
    // below.
    if (getButton == nullptr) {
        getButton = lobbyparts::Button(root, "GetButton", this, &EventMissionObj::GetButtonClick, {400, 0, 0});
        Widget<engine::UISprite>(root, "GetButton");
    }
    if (getButtonLabel == nullptr) getButtonLabel = Widget<engine::UILabel>(getButton->gameObject(), "Label");
    if (clearedButtonObj == nullptr) clearedButtonObj = Child(root, "Cleared", {400, 0, 0});
    if (redDot == nullptr) redDot = Child(getButton->gameObject(), "RedDot", {60, 30, 0});
}

void EventMissionObj::Describe(const std::string& explain, Condition rowCondition, int rowTarget) {
    Bind();
    condition = rowCondition;
    target = rowTarget;
    const std::string value = condition == Condition::GETRARITYEQUIPMENT ? RarityWord(target) : std::to_string(target);
    engine::SetText(explainLabel, MultiString::Format(MultiString::Text(explain), {value}));
    engine::SetText(countLabel, CounterText(condition, count, target));
    engine::SetText(getButtonLabel, "0 / " + std::to_string(target));
    count = 0;
    clear = false;
}

void EventMissionObj::SetCount(int shown, bool claimed) {
    Bind();
    count = shown;
    clear = claimed;
    const bool reached = count >= target;
    // The count is compared as a grade here: with target 4, a 5 shows "1 / 1" and a full bar, a 3
    // shows "0 / 1" and an empty one.
    if (condition == Condition::GETRARITYEQUIPMENT) {
        engine::SetText(countLabel, reached ? "1 / 1" : "0 / 1");
        if (countProgressBar != nullptr) countProgressBar->SetValue(reached ? 1.0f : 0.0f);
    } else {
        engine::SetText(countLabel, CounterText(condition, count, target));
        // A target of 0 or less counts as full, which also avoids the division. A count of 7
        // against 5 gives 1.4, cut to 1 for the bar while the label still reads "7 / 5".
        const float part = target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
        if (countProgressBar != nullptr) countProgressBar->SetValue(std::min(part, 1.0f));
    }
    if (clear) {
        engine::Show(redDot, false);
        engine::Show(getButton, false);
        engine::Show(clearedButtonObj, true);
    } else {
        engine::Show(clearedButtonObj, false);
        engine::Show(getButton, true);
        engine::SetText(getButtonLabel, MultiString::Text("word_get"));
        engine::Show(redDot, reached);
        getButton->SetNormalSprite(reached ? "common_box_102" : "common_box_110");
    }
    // Claimed rows can have this set too; ByState tests GetClear first, so they still land in the
    // claimed group.
    checkCount = reached;
}

void EventMissionObj::SetClear() {
    Bind();
    clear = true;
    getButton->SetNormalSprite("common_box_110");
    engine::SetText(getButtonLabel, MultiString::Text("word_finish"));
}
