/*
 * Draws one quest row and answers whether its reward can be claimed. AchievementUI::Counter and
 * Claimed read the player's tables for the row's category; SetData turns those into text, progress
 * bar and reward, then SetClear sets the button, the red dot and the claimed mark. A click on the
 * button goes back to the panel through AchievementUI::Clear, so the row itself grants nothing.
 */
#include "events/AchievementObj.h"

#include "client/AtlasManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/AchievementUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

using Condition = AchievementData::ClearCondition;
using Category = AchievementData::Category;

constexpr int kRewardIconSize = 95;

// For these two conditions the goal is a rarity step, not a tally, so the row shows a rarity word
// and a plain reached or not reached.
bool ReadOnce(Condition condition) {
    return condition == Condition::GETRARITYEQUIPMENT || condition == Condition::EQUIPRARITYSET;
}

// MAIN and NONE have no table here, so Counter gives 0 for them; the same holds for StateTable and
// Claimed.
const Player::IntDic* CounterTable(const Player& player, Category category) {
    switch (category) {
        case Category::DAILY: return &player.dailyDic;
        case Category::WEEKLY: return &player.weeklyDic;
        case Category::ACHIEVEMENT: return &player.achievementDic;
        default: return nullptr;
    }
}

const Player::IntDic* StateTable(const Player& player, Category category) {
    switch (category) {
        case Category::DAILY: return &player.dailyStateDic;
        case Category::WEEKLY: return &player.weeklyStateDic;
        case Category::ACHIEVEMENT: return &player.achievementStateDic;
        default: return nullptr;
    }
}

}  // namespace

// Counts are kept per condition, not per quest: two daily quests with the same condition and goals
// of 5 and 10 read the same number. A missing player, table or entry counts as 0.
int AchievementUI::Counter(const AchievementData& row) {
    const Player* player = LoginManager::player.get();
    const Player::IntDic* table = player != nullptr ? CounterTable(*player, row.category) : nullptr;
    const int* count = table != nullptr ? table->Find(static_cast<int>(row.clearCondition)) : nullptr;
    return count != nullptr ? *count : 0;
}

// The state is kept per quest uid, unlike the count, so quests sharing a condition are claimed
// separately. Values other than 1 mean not claimed.
bool AchievementUI::Claimed(const AchievementData& row) {
    const Player* player = LoginManager::player.get();
    const Player::IntDic* table = player != nullptr ? StateTable(*player, row.category) : nullptr;
    const int* state = table != nullptr ? table->Find(row.uid) : nullptr;
    return state != nullptr && *state == 1;
}

// Turns a rarity step into its display text: step 6 gives the hero word followed by " + 2". Steps
// outside 1 to 12 give an empty text.
std::string AchievementObj::UpgradeRarityWord(int step) {
    const auto word = [](const char* code) { return MultiString::Text(code); };
    switch (step) {
        case 1: return word("word_rarity_common");
        case 2: return word("word_rarity_uncommon");
        case 3: return word("word_rarity_rare");
        case 4: return word("word_rarity_hero");
        case 5: return word("word_rarity_hero") + " + 1";
        case 6: return word("word_rarity_hero") + " + 2";
        case 7: return word("word_rarity_legend");
        case 8: return word("word_rarity_legend") + " + 1";
        case 9: return word("word_rarity_legend") + " + 2";
        case 10: return word("word_rarity_legend") + " + 3";
        case 11: return word("word_rarity_myth");
        case 12: return word("word_rarity_myth") + " + 1";
        default: return "";
    }
}

void AchievementObj::Awake() { Bind(); }

// A row made under a closed panel is drawn before it wakes.
void AchievementObj::Bind() {
    // Both Awake and the drawing methods come through here, and the button's click is to be wired
    // once.
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    // Parts that are already set are kept. The order matters further down: the slider and count
    // hang under clearProgressObj, and the red dot under getButtonObj, so the parents are made
    // first.
    if (explainLabel == nullptr) explainLabel = Widget<engine::UILabel>(root, "Explain", {-250, 30, 0});
    if (clearProgressObj == nullptr) clearProgressObj = Child(root, "Progress", {-250, -30, 0});
    if (clearSlider == nullptr) clearSlider = Widget<engine::UIProgressBar>(clearProgressObj, "Slider");
    if (countLabel == nullptr) countLabel = Widget<engine::UILabel>(clearProgressObj, "Count");
    if (rewardObj == nullptr) rewardObj = Child(root, "Reward", {150, 0, 0});
    if (rewardIconSprite == nullptr) rewardIconSprite = Widget<engine::UISprite>(rewardObj, "Icon");
    if (rewardNumLabel == nullptr) rewardNumLabel = Widget<engine::UILabel>(rewardObj, "Num", {0, -45, 0});
    if (clearObj == nullptr) clearObj = Child(root, "Clear", {400, 0, 0});
    if (getButtonObj == nullptr) {
        lobbyparts::Button(root, "GetButton", this, &AchievementObj::ClearButtonClick, {400, 0, 0});
        getButtonObj = engine::FindChild(root, "GetButton");
        lobbyparts::Widget<engine::UISprite>(root, "GetButton");
    }
    if (redDotObj == nullptr) redDotObj = Child(getButtonObj, "RedDot", {60, 30, 0});
}

// Binds first, so it can be called before the row wakes. A null row is stored and the widgets are
// left as they are; ClearButtonClick then ignores clicks.
void AchievementObj::SetData(std::shared_ptr<AchievementData> row) {
    Bind();
    data = std::move(row);
    if (data == nullptr) return;
    const AchievementData& r = *data;
    const std::string value = ReadOnce(r.clearCondition) ? UpgradeRarityWord(r.clearNum) : std::to_string(r.clearNum);
    engine::SetText(explainLabel, MultiString::Format(MultiString::Text(r.explain), {value}));

    clearCount = AchievementUI::Counter(r);
    clear = AchievementUI::Claimed(r);
    // A goal of step 7 with a best of 5 shows "0 / 1" and an empty bar; from 7 on it shows "1 / 1"
    // and a full one.
    if (ReadOnce(r.clearCondition)) {
        const bool reached = clearCount >= r.clearNum;
        engine::SetText(countLabel, reached ? "1 / 1" : "0 / 1");
        if (clearSlider != nullptr) clearSlider->SetValue(reached ? 1.0f : 0.0f);
    } else {
        engine::SetText(countLabel, std::to_string(clearCount) + "/" + std::to_string(r.clearNum));
        // A goal of 0 or less counts as complete, which also avoids dividing by zero. The bar
        // stops at full while the label does not: 15 of 10 shows "15/10" with the bar at 1.0.
        const float part = r.clearNum > 0 ? static_cast<float>(clearCount) / static_cast<float>(r.clearNum) : 1.0f;
        if (clearSlider != nullptr) clearSlider->SetValue(std::min(part, 1.0f));
    }
    SetClear(clear);

    // Without a panel the reward is blank, and the number label below is then emptied instead of
    // showing 0.
    const AchievementUI::Reward reward = achievementUI != nullptr ? achievementUI->RewardShown(r) : AchievementUI::Reward{};
    if (rewardIconSprite != nullptr) {
        rewardIconSprite->SetAtlas(AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon");
        rewardIconSprite->SetSpriteName(reward.icon);
        if (!reward.icon.empty()) GetItemListObj::FitIcon(*rewardIconSprite, kRewardIconSize);
    }
    engine::SetText(rewardNumLabel, reward.icon.empty() && reward.count == 0 ? "" : std::to_string(reward.count));
}

// Redraws the claim state alone, so it can follow a claim without a new SetData. The counter is
// read again here, while the progress label and bar keep what SetData drew.
void AchievementObj::SetClear(bool claimed) {
    Bind();
    clear = claimed;
    // MAIN and NONE are ruled out because their count is 0 here, and a goal of 0 would otherwise
    // make them look ready.
    checkCount = data != nullptr && data->category != Category::MAIN && data->category != Category::NONE &&
                 AchievementUI::Counter(*data) >= data->clearNum;
    engine::Show(clearObj, clear);
    engine::Show(getButtonObj, !clear);
    // Once claimed, the button is hidden, so its sprite needs no update and the dot is forced off.
    if (clear) {
        engine::Show(redDotObj, false);
        return;
    }
    const bool ready = checkCount;
    if (getButtonObj != nullptr) {
        if (auto* button = getButtonObj->GetComponent<engine::UIButton>()) {
            button->SetNormalSprite(ready ? "common_box_102" : "common_box_103");
        }
    }
    engine::Show(redDotObj, ready);
}

void AchievementObj::ClearButtonClick() {
    // Uses the count SetData stored, and ignores the click for a row already claimed, short of its
    // goal or without a panel.
    if (data == nullptr || clear || clearCount < data->clearNum || achievementUI == nullptr) return;
    achievementUI->Clear(data->uid, static_cast<int>(data->category));
}
